/*
 * Runs the introduction as a chain of callbacks: the greeting leads to the dialog, the dialog to
 * the cursor, and the first card used after that to the handler given to run. No step counter is
 * kept; what is on the screen decides how far the script has come.
 */
#include "game/module/modeManagers/FirstBattleScript.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/gfx/GFXAssets.h"
#include "game/screens/battle/hud/BattleUI.h"
#include "game/screens/battle/hud/hand/BattleCardsPanel.h"
#include "game/screens/battle/hud/hand/NextCardPanel.h"
#include "game/view/overlays/TutorialBlockManager.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int GREETING_SECONDS = 4;
constexpr int CURSOR_MOVE_SECONDS = 2;
// Counted from zero, so it is the third of the hand's items.
constexpr int POINTED_CARD = 2;

Ref<gpu::Sprite> createGreeting(const char* textKey)
{
    const auto greeting = create<gpu::Sprite>();
    greeting->addChild(GameSYS::assets->tutorialLib->createImage("imgs/char_02.png"));

    const auto label = display::VivarLabelFactory::getDefaultLabel();
    label->setFontSize(42);
    label->setAutoWidth(false);
    label->setWidth(600);
    label->setText(AppSYS::locale->text(textKey));
    LayoutUtil::moveToPosition(label, 410, 20);
    greeting->addChild(label->display());
    return greeting;
}

} // namespace

FirstBattleScript::FirstBattleScript(Ref<BattleUI> hud) : _hud(std::move(hud)) {}

void FirstBattleScript::run(bool afterLose, const Handler<>& onDone)
{
    _onDone = onDone;
    GameSYS::tutorialBlockManager->showStartImg(
        createGreeting(afterLose ? "tutorial.failGreetingMessage" : "tutorial.greetingMessage"),
        TutorialAnchor(_hud->nextCardPanel(), {}), GREETING_SECONDS, {this, &FirstBattleScript::explainHud});
}

void FirstBattleScript::explainHud()
{
    WindowsHelper::showTutorialWindow({this, &FirstBattleScript::pointAtCard});
}

void FirstBattleScript::pointAtCard()
{
    // The hand follows the panel rather than the card, which moves on its own as it is picked up and dealt.
    const auto& panel = _hud->cardsPanel();
    const auto card = panel->cardItems().at(POINTED_CARD);
    // The middle of the card's top edge, carried over into the panel's coordinates because the
    // anchor hangs on the panel. A card 120 wide gives (60, 0) in its own space.
    const Point cardTop = panel->globalToLocal(card->localToGlobal({card->baseWidth() / 2.0, 0}));
    GameSYS::tutorialBlockManager->showFirstCardCursor(
        GameSYS::assets->tutorialLib->createImage("imgs/tutor_cur_01.png"), TutorialAnchor(panel, cardTop),
        CURSOR_MOVE_SECONDS);
    // Subscribed only at this step and only once: a card used earlier does not end the script, and
    // later cards do not call back again.
    _hud->cardsPanel()->onCardUse.addOnce({this, &FirstBattleScript::onCardUse});
}

void FirstBattleScript::onCardUse()
{
    // The cursor goes first, since the handler gives control back to the mode.
    stop();
    _onDone();
}

void FirstBattleScript::stop()
{
    GameSYS::tutorialBlockManager->hideCursor();
}

} // namespace mq::game
