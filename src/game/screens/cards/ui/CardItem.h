#pragma once

#include "game/screens/cards/ui/CardLayers.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
class TBFastArmature;
class TextArea;
} // namespace mq::display

namespace mq::game {

class CardData;
struct EnterFrameEvent;
class ProgressBar;

/// The tile of one card: its picture with cost, level and copies, or, while the player lacks it, where it is found.
class CardItem final : public ShowingPanel<gpu::Sprite>, public ILayoutMeasurable {
public:
    /// The size of the outer frame.
    static constexpr int WIDTH = 260;
    static constexpr int HEIGHT = 326;

    Signal1<const Ref<CardItem>&> onCLick;

    explicit CardItem(Ref<CardData> card, Ref<display::TextureCache> cache = nullptr);

    /// Shows the card as it is now, and follows its copies until clear().
    void load();
    /// Without layers the tile draws itself whole.
    void setLayers(const CardLayers& layers = {});
    /// Only a tile that is on the stage catches fire.
    void flame();

    const Ref<CardData>& cardData() const { return _card; }
    /// A number also for a clone card, whose tile shows "?".
    int manaPrice() const;
    /// Whether a scrolling list may fade the tile.
    bool canUpdateAlpha() const { return _canUpdateAlpha; }
    void setCanUpdateAlpha(bool can) { _canUpdateAlpha = can; }

    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override { return HEIGHT; }
    /// The flame reaches beyond the frame and must not move the tile's neighbours.
    Rectangle measure(const Matrix& matrix) const override { return matrix.transformBounds({0, 0, WIDTH, HEIGHT}); }

private:
    void clearPanel() override;

    using Label = Ref<display::TextArea>;

    void init() override;
    void buildOwnedLook();
    void buildLockedLook();
    void buildNewMarker();
    void buildFlame();
    Ref<gpu::Image> addContent(gpu::Sprite& look, const Ref<gpu::Texture>& texture);
    Label addNumber(gpu::Sprite& look, Label label);
    Label addLabel(gpu::Sprite& look, int size, std::uint32_t color = ScreenLabels::WHITE);

    void showLook();
    void showLock();
    void showProgress();
    void stopFlame();
    void advanceFlame(const EnterFrameEvent& frame);
    void onTap();

    const Ref<CardData> _card;
    const Ref<display::TextureCache> _cache;
    int _shownLevel = -1;
    int _shownCount = -1;
    bool _canUpdateAlpha = false;

    Ref<gpu::Image> _picture;
    Ref<gpu::Sprite> _ownedLook;
    Ref<ProgressBar> _progress;
    Label _levelLabel;
    Label _countLabel;
    Label _neededLabel;
    Ref<gpu::Sprite> _lockedLook;
    Label _lockLine;
    Label _arenaLine;
    Ref<gpu::Sprite> _newMarker;
    Ref<gpu::Sprite> _flamePlace;
    Ref<display::TBFastArmature> _flame;

    // The parts, by the layer that they go through.
    std::vector<Ref<gpu::Image>> _content;
    std::vector<Label> _numbers;
    std::vector<Label> _labels;
    /// While the flame burns.
    ShowingScope _burning;
};

using CardItems = std::vector<Ref<CardItem>>;

} // namespace mq::game
