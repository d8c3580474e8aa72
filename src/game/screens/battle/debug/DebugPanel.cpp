/*
 * Rewrites one text field whenever the pointer hovers over the screen. The position is read in the
 * screen's coordinates, converted to logic units and from these to view units, and the counters
 * are taken from the render info at that moment. Nothing refreshes the text in between, so the
 * counters stand still while the pointer does.
 */
#include "game/screens/battle/debug/DebugPanel.h"

#include "game/model/LockStepManager.h"
#include "game/screens/battle/BattleScreen.h"

#include <fmt/format.h>

namespace mq::game {

void DebugPanel::init()
{
    const gpu::TextFormat format{.size = 48, .color = 0xCCCC99, .horizontalAlign = gpu::HAlign::Left, .bold = true};
    _text = addChild(create<gpu::TextField>(100, 30, "\n\n\n\n", format));
    _text->setAutoSize(gpu::TextField::AutoSize::BothDirections);
    _text->setPosition(10, 250);
}

void DebugPanel::load(BattleScreen& screen)
{
    _screen = &screen;
    setVisible(!RenderInfo::releaseProfile);
    // Loading again first drops the earlier listener, so that no touch is handled twice and a
    // former screen no longer reaches the panel.
    _touches.close();
    if (visible())
        _touches.listen(&screen, gpu::TOUCH, {this, &DebugPanel::onTouch});
}

void DebugPanel::onTouch(const gpu::TouchEvent& event)
{
    const gpu::Touch* hover = event.getTouch(_screen.get(), gpu::TouchPhase::Hover);
    // A touch in another phase leaves the last text standing.
    if (!hover)
        return;
    const Point onScreen = hover->getLocation(_screen.get());
    const Point logic = _screen->viewPort->screenToLogic(onScreen.x, onScreen.y);
    const Point view = _screen->viewPort->logicToView(logic.x, logic.y);
    const auto describe = [](Point point, int decimals) {
        return toFixed(point.x, decimals) + "  " + toFixed(point.y, decimals);
    };
    _text->setText(fmt::format("view :  {}\nUI    :  {}\nlogi  :  {}{}", describe(onScreen, 0), describe(view, 0),
                               describe(logic, 1), describeState()));
}

std::string DebugPanel::describeState() const
{
    const Ref<battle::WorldState> state = _screen->renderInfo->state;
    // Without a state the panel shows just the three positions.
    if (!state)
        return {};
    std::string text = fmt::format("\nunits: {}\nqueue: {}\ntick: {}\ntime: {}", state->gameState->units.size(),
                                   state->gameState->commandQueue.size(), state->timeManager.performedSteps,
                                   state->timeManager.gameTime);
    // Only a lockstep server keeps this count; with another one the cast gives nothing and the
    // line is left out.
    if (const Ref<LockStepManager> lockStep = _screen->server().as<LockStepManager>())
        text += fmt::format("\nparadoxes: {}", lockStep->paradoxCount);
    return text;
}

} // namespace mq::game
