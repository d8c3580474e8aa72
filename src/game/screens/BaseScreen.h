#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/IScreenView.h"
#include "game/view/IBackStackObject.h"

namespace mq::game {

/// A screen that leaves all that is seen to a BaseScreenUI, which it scales to the display. Most screens derive from
/// ScreenOf below.
class BaseScreen : public IScreenView, public ILayoutMeasurable, public IBackStackObject {
public:
    explicit BaseScreen(ScreenKind kind) : _kind(kind) {}

    ScreenKind kind() const final { return _kind; }
    /// The bottom menu is shown with these.
    bool isOneOfFiveBaseScreens() const { return tabIndexOf(_kind) >= 0; }
    const Ref<BaseScreenUI>& ui() const { return _ui; }
    /// From onShow() to onHide().
    bool isActive() const { return _isActive; }
    /// The screen's own showing, which ends when it is hidden; it outlasts a change of UI.
    ShowingScope& showing() { return _showing; }

    /// Loads the UI and is ready at once. A screen that must fetch data first overrides it.
    void prepare(const Handler<>& onReady) override;
    void onShow() override { _isActive = true; }
    void onResize(int width, int height) override;
    void onAnimationFinished() override { _ui->onAnimationFinished(); }
    void onHide() override;
    bool tryBack() override { return _ui->tryBack(); }

    /// In pixels.
    int baseWidth() const override { return _baseWidth; }
    int baseHeight() const override { return _baseHeight; }

protected:
    /// Makes, adds and initializes the UI.
    void init() override;
    virtual Ref<BaseScreenUI> createUI() = 0;
    /// Clears the old UI; the new one is not initialized.
    void setUI(Ref<BaseScreenUI> ui);

private:
    ScreenKind _kind;
    Ref<BaseScreenUI> _ui;
    int _baseWidth = 0;
    int _baseHeight = 0;
    bool _isActive = false;
    ShowingScope _showing;
};

/// A screen with one UI of a known class:
///
///     class TopScreen final : public ScreenOf<ScreenKind::Top, TopScreenUI> {};
template <ScreenKind KIND, class UI> class ScreenOf : public BaseScreen {
public:
    ScreenOf() : BaseScreen(KIND) {}

    Ref<UI> ui() const { return BaseScreen::ui().template as<UI>(); }

private:
    Ref<BaseScreenUI> createUI() override { return create<UI>(); }
};

/// The empty screen that is shown while a battle is being prepared.
class DefaultScreen final : public ScreenOf<ScreenKind::Default, BaseScreenUI> {};

} // namespace mq::game
