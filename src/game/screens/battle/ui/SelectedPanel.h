#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"

namespace mq::battle {
struct Unit;
struct WorldState;
} // namespace mq::battle

namespace mq::gpu {
class Image;
class TextField;
} // namespace mq::gpu

namespace mq::game {

struct RenderInfo;
class TextFieldButton;
class UnitDoll;

/// An administrator's table of one unit's figures: of the unit under the pointer or, with `trackFixedObject`, of the
/// one fixed by a press, which its buttons can kill, stun and move.
class SelectedPanel final : public gpu::Sprite {
public:
    explicit SelectedPanel(bool trackFixedObject = false) : _trackFixedObject(trackFixedObject) {}

    /// The fixed variant puts its move preview into `parent`.
    void init(Ref<RenderInfo> renderInfo, gpu::DisplayObjectContainer* parent = nullptr);
    /// Visible exactly while there is a unit to show.
    void renderState(const battle::WorldState& state);
    void clear();
    void hideButtons();

    /// Milliseconds until the swing that is under way, or the next one, deals its damage.
    static double timeToHit(double stepSize, double duration, double point, double left, double delay);
    /// The values of the rows, in their order.
    std::vector<std::string> values() const;

private:
    struct Row {
        Ref<gpu::TextField> title;
        Ref<gpu::TextField> value;
    };

    void init() override;
    Ref<gpu::TextField> addField(const std::string& text);
    void addRow(const std::string& title);
    void fill(const battle::Unit& unit);
    void setValue(std::size_t row, const std::string& text);
    void fitBackground();
    Ref<battle::Unit>& unitSlot() const;
    void sendCheat(const char* cheat, const std::vector<double>& params);
    void onMoveTouch(const gpu::TouchEvent& event);
    void endMove();

    const bool _trackFixedObject;
    Ref<RenderInfo> _renderInfo;
    Ref<gpu::Image> _background;
    Ref<gpu::Sprite> _columns;
    std::vector<Row> _rows;
    std::vector<Ref<TextFieldButton>> _buttons;
    Ref<UnitDoll> _movePreview;
    std::optional<Point> _moveStart;
};

} // namespace mq::game
