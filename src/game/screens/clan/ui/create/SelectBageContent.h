#pragma once

#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

#include <map>

namespace mq::display {
class HitArea;
class StarMouseEvent;
} // namespace mq::display

namespace mq::game {

class TBScrollerGpu;

/// Every clan badge, six to a row; a tap sends the badge's id.
class SelectBageContent final : public ShowingPanel<gpu::Sprite>, public ITBScrollerReceiver {
public:
    static constexpr int ITEMS_COUNT_IN_ROW = 6;
    static constexpr int ITEM_X_PADDING = 20;
    static constexpr int ITEM_Y_PADDING = 150;
    static constexpr int ITEM_WIDTH = 112;

    Signal1<int> onBageClick;

    SelectBageContent();
    ~SelectBageContent() override;
    static SelectBageContent* instance() { return _instance; }

    void resize(int width, int height);
    /// Scrolls, by touch and by the wheel, while the grid is open: until `picking` ends. The grid is kept for the whole
    /// game, and a wheel turn elsewhere must not move it meanwhile.
    void activate(ShowingScope& picking);
    void onScrollerMove() override { updateCurrentContentAlphas(); }
    void updateCurrentContentAlphas();

    const std::vector<Ref<gpu::Image>>& badges() const { return _badges; }
    int badgeIdOf(const gpu::DisplayObject* badge) const;

private:
    /// Takes the badges away; the forms never call it.
    void clearPanel() override;

    void init() override;
    void onBadgeTap(display::StarMouseEvent& event);

    static inline SelectBageContent* _instance = nullptr;

    Ref<display::HitArea> _hitArea;
    Ref<gpu::Sprite> _bagePlace;
    Ref<TBScrollerGpu> _scroller;
    std::vector<Ref<gpu::Image>> _badges;
    std::map<const gpu::DisplayObject*, int> _ids;
};

/// Badges fade out toward the picker's bottom edge: opaque down to `height` - 500, gone from `height` - 250.
double badgeAlpha(double top, double height);
/// The badges offered by a library of that many pictures, which holds a small and a normal one per badge and badge 0.
int offeredBadgeCount(int pictureCount);

} // namespace mq::game
