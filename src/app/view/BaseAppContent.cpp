/*
 * Stacks the application frame's layers in one sprite, from the game at the back to the popup
 * message and developer label at the front. The size last given to updateLayout is kept, so that
 * what is added or opened later can be laid out from it. Since addChild puts a newcomer on top,
 * rearrangeChildren then restores the order. The log and console panels are stored first and
 * become children only while open. The corner panels share one layout pass, because the place of
 * some depends on the width of others.
 */
#include "app/view/BaseAppContent.h"

#include "app/AppSYS.h"
#include "app/IBaseGame.h"
#include "app/screen/BasePreloadScreen.h"
#include "app/view/BaseAppDevOverlay.h"
#include "app/view/BaseAppMessageBox.h"
#include "app/view/BaseAppPopupMessage.h"
#include "app/view/CornerPanels.h"
#include "platform/core/Numbers.h"
#include "root/RootSYS.h"
#include "util/DeveloperPanel.h"

namespace mq::app {

void BaseAppContent::init()
{
    // Affects the content itself only; its children still receive mouse events.
    setMouseEnabled(false);
    if (const Value& clientDev = RootSYS::startVars["game"]["clientDev"]; clientDev.truthy()) {
        const auto overlay = create<BaseAppDevOverlay>(clientDev);
        addChild(overlay);
        _devOverlay = overlay;
    }
}

void BaseAppContent::updateLayout(int width, int height)
{
    _baseWidth = width;
    _baseHeight = height;
    setScrollRect(Rectangle{0, 0, static_cast<double>(width), static_cast<double>(height)});

    if (_game)
        _game->setLayout(0, 0, width, height);
    if (_preloadScreen)
        _preloadScreen->setLayout(0, 0, width, height);
    if (_logPanel)
        layOutLogPanel();
    if (_consolePanel)
        _consolePanel->setLayout(0, height, width, 0);
    for (const Ref<BaseAppMessageBox>& box : _messageBoxes)
        center(*box);
    updateCornerPanelsLayout();
    if (_popupMessage)
        _popupMessage->setLayout(0, 0, width, height);
}

void BaseAppContent::rearrangeChildren()
{
    // Moving each layer in turn to the last index leaves the final entry on top. A child missing
    // from this list would sink to the back, so a new kind of layer must be entered here.
    std::vector<Ref<vec::DisplayObject>> backToFront{_gameSprite, _preloadScreen};
    backToFront.insert(backToFront.end(), _messageBoxes.begin(), _messageBoxes.end());
    backToFront.insert(backToFront.end(), {_fpsPanel, _contentLoadPanel, _timePanel, _logButtonPanel, _logPanel,
                                           _consolePanel, _popupMessage, _devOverlay.lock()});
    for (const Ref<vec::DisplayObject>& layer : backToFront) {
        // Skips layers that are absent, or stored but not shown, such as a closed log panel: only
        // a child of this sprite has an index to set.
        if (layer && layer->parent() == this)
            setChildIndex(layer, numChildren() - 1);
    }
}

void BaseAppContent::addPreloadScreen(Ref<BasePreloadScreen> screen)
{
    _preloadScreen = std::move(screen);
    // The size is set before initialize(), so the screen already has it there.
    _preloadScreen->setLayout(0, 0, _baseWidth, _baseHeight);
    _preloadScreen->initialize();
    addChild(_preloadScreen);
    rearrangeChildren();
}

void BaseAppContent::removePreloadScreen()
{
    // The field is emptied before the removal starts, so code called during it finds no screen,
    // while the temporary reference keeps the object alive.
    if (_preloadScreen)
        removeChild(std::exchange(_preloadScreen, nullptr));
}

void BaseAppContent::addGame(Ref<IBaseGame> game)
{
    _game = std::move(game);
    // The view is kept apart from the game because ordering works on display objects, while layout
    // goes through the game.
    _gameSprite = _game->getView();
    addChild(_gameSprite);
    _game->setLayout(0, 0, _baseWidth, _baseHeight);
    rearrangeChildren();
}

// Load the box first: its size grows as its parts are added, and centring reads that size.
void BaseAppContent::addMessageBox(const Ref<BaseAppMessageBox>& box)
{
    _messageBoxes.push_back(box);
    addChild(box);
    center(*box);
    rearrangeChildren();
}

void BaseAppContent::removeMessageBox(const Ref<BaseAppMessageBox>& box)
{
    removeChild(box);
    std::erase(_messageBoxes, box);
}

void BaseAppContent::center(BaseAppMessageBox& box) const
{
    // Truncated to whole pixels: a box 215 wide in a content 800 wide goes to 292, not 292.5. A
    // box wider than the content gets a negative x and overhangs both sides.
    box.setX(trunc32(0.5 * (_baseWidth - box.baseWidth())));
    box.setY(trunc32(0.5 * (_baseHeight - box.baseHeight())));
}

void BaseAppContent::toggleLogPanel(std::optional<bool> state, bool scrollToEnd)
{
    if (!_logPanel)
        return;
    // Without a state the panel flips. A state that it already has matches neither branch, so
    // nothing is announced twice.
    const bool open = state.value_or(!_logPanelIsAdded);
    if (open && !_logPanelIsAdded)
        openLogPanel();
    else if (!open && _logPanelIsAdded)
        closeLogPanel();
    // Also covers a panel that was open before the call.
    if (_logPanelIsAdded && scrollToEnd)
        _logPanel->scrollToEnd();
}

void BaseAppContent::layOutLogPanel()
{
    // Leaves the top strip free: in a content 600 high, the panel starts at 18 and is 582 high.
    _logPanel->setLayout(0, LOG_PANEL_DY, _baseWidth, _baseHeight - LOG_PANEL_DY);
}

void BaseAppContent::openLogPanel()
{
    addChild(_logPanel);
    _logPanelIsAdded = true;
    layOutLogPanel();
    _logPanel->show();
    rearrangeChildren();
    // Sent last, when the flag, layout and order are settled, so a listener sees the panel as
    // open.
    AppSYS::onLogIsToggled.send(true);
}

void BaseAppContent::closeLogPanel()
{
    _logPanel->hide();
    _logPanelIsAdded = false;
    removeChild(_logPanel);
    AppSYS::onLogIsToggled.send(false);
}

void BaseAppContent::addConsolePanel(Ref<DeveloperPanel> panel)
{
    _consolePanel = std::move(panel);
    // Sets the height that later calls from updateLayout keep by passing 0.
    _consolePanel->setLayout(0, _baseHeight, _baseWidth, CONSOLE_PANEL_HEIGHT);
}

void BaseAppContent::toggleConsolePanel()
{
    if (!AppSYS::adminMode || !_consolePanel)
        return;
    // The panel's own visibility serves as the open state. It is read once, before it changes, so
    // the signal below reports the new state.
    const bool open = !_consolePanel->visible();
    if (open) {
        addChild(_consolePanel);
        rearrangeChildren();
        _consolePanel->show();
    } else {
        _consolePanel->hide();
        removeChild(_consolePanel);
    }
    AppSYS::onConsoleIsToggled.send(open);
}

void BaseAppContent::addFPSPanel(const Ref<BaseAppFPSPanel>& panel)
{
    _fpsPanel = panel;
    addCornerPanel(panel, {this, &BaseAppContent::onFPSPanelClick});
}

void BaseAppContent::addContentLoadPanel(const Ref<BaseAppContentLoadPanel>& panel)
{
    _contentLoadPanel = panel;
    addCornerPanel(panel, {this, &BaseAppContent::hideContentLoadPanel});
}

void BaseAppContent::addTimePanel(const Ref<BaseAppTimePanel>& panel)
{
    _timePanel = panel;
    addCornerPanel(panel, {this, &BaseAppContent::hideTimePanel});
}

void BaseAppContent::addLogButtonPanel(const Ref<BaseAppLogButtonPanel>& panel)
{
    _logButtonPanel = panel;
    // A lambda, because toggleLogPanel takes parameters that a click does not supply.
    addCornerPanel(panel, {this, [this] { toggleLogPanel(); }});
}

void BaseAppContent::addCornerPanel(const Ref<CornerPanel>& panel, const Handler<vec::MouseEvent&>& onClick)
{
    addChild(panel);
    rearrangeChildren();
    // Lays out all the corner panels, as the newcomer's width can shift a neighbour.
    updateCornerPanelsLayout();
    panel->onMouse(vec::Mouse::Click).addHandler(onClick);
}

void BaseAppContent::onFPSPanelClick(const vec::MouseEvent& event)
{
    if (event.modifiers.ctrl)
        _fpsPanel.as<BaseAppFPSPanel>()->switchPeriod();
    else
        hideFPSPanel();
}

void BaseAppContent::setShown(const Ref<CornerPanel>& panel, bool isShown)
{
    if (!panel)
        return;
    if (isShown)
        panel->show();
    else
        panel->hide();
    // A hidden panel gives up its room, so the others must be placed again.
    updateCornerPanelsLayout();
}

void BaseAppContent::toggle(const Ref<CornerPanel>& panel)
{
    // For a missing panel this passes false, and setShown returns at once.
    setShown(panel, panel && !panel->visible());
}

void BaseAppContent::updateCornerPanelsLayout()
{
    const auto room = [](const Ref<CornerPanel>& panel) {
        return panel && panel->visible() ? trunc32(panel->width()) : 0;
    };
    const auto place = [&](const Ref<CornerPanel>& panel, int left) {
        if (panel)
            panel->setLayout(left, 0, _baseWidth - left, _baseHeight);
    };
    // With a content 800 wide, an FPS panel 60, a time panel 50 and a log button 30 wide, the load
    // panel starts at 60 and the log button at 800 - 50 - 30 = 720. With the time panel hidden,
    // the button moves to 770. The time panel is handed the right edge itself, with a width of 0.
    place(_fpsPanel, 0);
    place(_contentLoadPanel, room(_fpsPanel));
    place(_timePanel, _baseWidth);
    place(_logButtonPanel, _baseWidth - room(_timePanel) - room(_logButtonPanel));
}

} // namespace mq::app
