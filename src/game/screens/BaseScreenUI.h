#pragma once

#include "game/view/DesignSpace.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::app {
class ILocale;
}

namespace mq::display {
class NativeTextArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class BaseScreen;
class CustomButton;
struct ScreenLabels;

/// What a screen shows, in design units. A subclass builds its lasting parts in init(), fills them in load(), places
/// them in updateLayout() and lets go in clear(). What it subscribes or asks for in a showing goes through
/// showing(), which ends it all when the screen is hidden, before clear().
class BaseScreenUI : public gpu::Sprite, public ILayoutMeasurable, public ShowingHolder {
public:
    static constexpr Point UI_SIZE = game::UI_SIZE;

    BaseScreenUI();

    /// Called once, after init(), when the screen has added this.
    virtual void initialize(BaseScreen&) {}
    /// Before each showing. The first one comes before the first resize(), while the base size is still 0.
    virtual void load() {}
    /// After each showing; it must bear being called twice.
    virtual void clear() {}
    virtual void onAnimationFinished() {}
    /// False when the UI has handled the back step itself.
    virtual bool tryBack() { return true; }

    /// Takes pixels. With `fitHeight` the base height is the design height, otherwise the base width the design width.
    virtual void resize(int width, int height, bool fitHeight);
    int baseWidth() const override;
    int baseHeight() const override;

    const Ref<CustomButton>& backButton() const { return _backButton; }
    /// The back button's caption, which lies below it; null without a back button.
    const Ref<display::NativeTextArea>& backLabel() const { return _backTF; }
    void setBackButton(Ref<CustomButton> button) { _backButton = std::move(button); }
    void setVisibleBackBtn(bool visible);

    /// The showing under way, from load() (or whatever comes first) to the screen's hiding.
    ShowingScope& showing() final { return _showing; }

protected:
    /// Places the back button; overrides call it first.
    virtual void updateLayout();
    /// Where a scrolled list must end so that it does not pass under the back button: a little above the button once
    /// it is placed, else the bottom of the screen.
    double scrolledContentBottom() const;
    /// The round button at the bottom, with its label in `_cache`. A second call does nothing.
    void addBackButton();
    /// Sets the screen's text atlas and makes its label layer under the name that the layer goes by; the subclass
    /// adds the layer last. Gives the maker of the screen's labels.
    ScreenLabels useLabels(Ref<display::TextureCache> cache, const std::string& layerName);

    // The root view's shared panels.
    static void showCurrencyPanel();
    static void updateCurrencyPanel();
    static void hideCurrencyPanel();
    static void showSettingsButton();
    static void hideSettingsButton();
    static void showMainButtonsPanel();
    static void hideMainButtonsPanel();
    static void showBackground();
    static void hideBackground();

    Ref<display::NativeTextArea> _backTF;
    Ref<CustomButton> _backButton;
    /// A subclass that wants its labels in one batch makes this and adds it last.
    Ref<gpu::RenderLayer> _labelLayer;
    /// A subclass picks one of the atlases of GameSYS for its labels.
    Ref<display::TextureCache> _cache;
    /// The texts below "screens".
    const Ref<app::ILocale> _locale;

private:
    ShowingScope _showing;
    double _baseWidth = 0;
    double _baseHeight = 0;
};

} // namespace mq::game
