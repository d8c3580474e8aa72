#pragma once

#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/core/Signal.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::display {
class HitArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class CustomButton;
class TBScrollerGpu;

/// A scrolling list of region buttons that a clan form shows in place of its own content; a tap sends the button's
/// index. Each list has an atlas and a render layer of its own for its labels.
class SelectRegionContent : public gpu::Sprite, public ITBScrollerReceiver {
public:
    static constexpr int BUTTON_HEIGTH = 130;
    static constexpr int BUTTON_WIDTH = 840;
    static constexpr int PADDING = 12;

    Signal1<int> onRegionSelect;

    /// The forms give the width of the clan screen and the height from its title down.
    void resize(int width, int height);
    void onScrollerMove() override { updateCurrentContentAlphas(); }
    void updateCurrentContentAlphas();
    /// Back to the first button.
    void firstShow();
    /// Scrolls, by touch and by the wheel, while the list is open: until `picking` ends. The list is kept for the whole
    /// game, and a wheel turn elsewhere must not move it meanwhile.
    void activate(ShowingScope& picking);

    const std::vector<Ref<CustomButton>>& buttons() const { return _buttons; }

protected:
    void init() override;
    /// A subclass makes its buttons, then calls the base.
    virtual void createRegions();
    void addButton(const std::string& text);

private:
    void onButtonClick(CustomButton& button);

    Ref<display::HitArea> _hitArea;
    Ref<display::TextureCache> _cache;
    Ref<gpu::RenderLayer> _labelLayer;
    Ref<gpu::Sprite> _contentPlace;
    Ref<TBScrollerGpu> _scroller;
    std::vector<Ref<CustomButton>> _buttons;
};

/// The region list of the create and settings form: one button per region.
class CreateSelectRegionContent final : public SelectRegionContent {
public:
    CreateSelectRegionContent();
    ~CreateSelectRegionContent() override;
    /// None until made.
    static CreateSelectRegionContent* instance() { return _instance; }

private:
    void createRegions() override;
    static inline CreateSelectRegionContent* _instance = nullptr;
};

/// The region list of the clan search: "any region" first, then one button per region.
class SearchSelectRegionContent final : public SelectRegionContent {
public:
    SearchSelectRegionContent();
    ~SearchSelectRegionContent() override;
    static SearchSelectRegionContent* instance() { return _instance; }

private:
    void createRegions() override;
    static inline SearchSelectRegionContent* _instance = nullptr;
};

/// The region buttons fade out toward the picker's bottom edge: opaque down to `height` - 500, gone from
/// `height` - 300.
double regionButtonAlpha(double top, double height);

} // namespace mq::game
