#pragma once

#include "platform/vector/Sprite.h"

namespace mq {
class BaseLogPanel;
class DeveloperPanel;
} // namespace mq

namespace mq::app {

class BaseAppContentLoadPanel;
class BaseAppFPSPanel;
class BaseAppLogButtonPanel;
class BaseAppMessageBox;
class BaseAppPopupMessage;
class BaseAppTimePanel;
class BasePreloadScreen;
class CornerPanel;
class IBaseGame;

/// Holds everything that the application frame shows, keeps it in order and lays it out. An operation on a panel that
/// has not been added does nothing.
class BaseAppContent final : public vec::Sprite {
public:
    static constexpr int CONSOLE_PANEL_HEIGHT = 60;
    static constexpr int LOG_PANEL_DY = 18;

    int baseWidth() const { return _baseWidth; }
    int baseHeight() const { return _baseHeight; }
    void updateLayout(int width, int height);

    void addPreloadScreen(Ref<BasePreloadScreen> screen);
    void removePreloadScreen();
    void addGame(Ref<IBaseGame> game);
    void addMessageBox(const Ref<BaseAppMessageBox>& box);
    void removeMessageBox(const Ref<BaseAppMessageBox>& box);
    void addPopupMessage(Ref<BaseAppPopupMessage> popup) { _popupMessage = std::move(popup); }

    const Ref<BaseLogPanel>& logPanel() const { return _logPanel; }
    void addLogPanel(Ref<BaseLogPanel> panel) { _logPanel = std::move(panel); }
    /// A state forces the viewer open or closed. Announced through `AppSYS::onLogIsToggled`.
    void toggleLogPanel(std::optional<bool> state = {}, bool scrollToEnd = true);

    /// The console draws upward from the y it is given, keeps its height for a height of 0, and is visible while open.
    void addConsolePanel(Ref<DeveloperPanel> panel);
    /// For administrators only. Announced through `AppSYS::onConsoleIsToggled`.
    void toggleConsolePanel();

    void addFPSPanel(const Ref<BaseAppFPSPanel>& panel);
    void showFPSPanel() { setShown(_fpsPanel, true); }
    void hideFPSPanel() { setShown(_fpsPanel, false); }
    void toggleFPSPanel() { toggle(_fpsPanel); }

    void addContentLoadPanel(const Ref<BaseAppContentLoadPanel>& panel);
    void showContentLoadPanel() { setShown(_contentLoadPanel, true); }
    void hideContentLoadPanel() { setShown(_contentLoadPanel, false); }
    void toggleContentLoadPanel() { toggle(_contentLoadPanel); }

    void addTimePanel(const Ref<BaseAppTimePanel>& panel);
    void showTimePanel() { setShown(_timePanel, true); }
    void hideTimePanel() { setShown(_timePanel, false); }
    void toggleTimePanel() { toggle(_timePanel); }

    void addLogButtonPanel(const Ref<BaseAppLogButtonPanel>& panel);
    void showLogButtonPanel() { setShown(_logButtonPanel, true); }
    void hideLogButtonPanel() { setShown(_logButtonPanel, false); }

private:
    void init() override;
    void rearrangeChildren();
    void center(BaseAppMessageBox& box) const;
    void layOutLogPanel();
    void openLogPanel();
    void closeLogPanel();

    void addCornerPanel(const Ref<CornerPanel>& panel, const Handler<vec::MouseEvent&>& onClick);
    void onFPSPanelClick(const vec::MouseEvent& event);
    void setShown(const Ref<CornerPanel>& panel, bool isShown);
    void toggle(const Ref<CornerPanel>& panel);
    void updateCornerPanelsLayout();

    int _baseWidth = 0;
    int _baseHeight = 0;
    Ref<BasePreloadScreen> _preloadScreen;
    Ref<IBaseGame> _game;
    Ref<vec::Sprite> _gameSprite;
    /// In the order they were shown in.
    std::vector<Ref<BaseAppMessageBox>> _messageBoxes;
    Ref<CornerPanel> _fpsPanel;
    Ref<CornerPanel> _contentLoadPanel;
    Ref<CornerPanel> _timePanel;
    Ref<CornerPanel> _logButtonPanel;
    Ref<BaseLogPanel> _logPanel;
    bool _logPanelIsAdded = false;
    Ref<DeveloperPanel> _consolePanel;
    Ref<BaseAppPopupMessage> _popupMessage;
    Weak<vec::DisplayObject> _devOverlay;
};

} // namespace mq::app
