/*
 * Runs the wait for an opponent, from preparing the screen to the start of the battle. load() and
 * onShow() set up a showing, and cancel() or tryBack() may clear _wantsSearch, the one record of
 * the player's choice. startSearch() reads it and either goes back to the battle choice or calls
 * requestOpponent(). From there requestOpponent() and onAnswer() take turns until an answer holds
 * a battle, which MainGameManager then starts. onShow() has to run before startSearch(), since the
 * flag starts out false.
 */
#include "game/screens/battleSearch/BattleSearchUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenLabels.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/battleChoice/ArenaPicture.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/EnterFramer.h"
#include "platform/runtime/Runtime.h"
#include "util/layout/LayoutUtil.h"
#include "util/log/ILogger.h"

#include <fmt/chrono.h>
#include <utility>

namespace mq::game {

namespace {

void returnToMainScreen()
{
    MainModeManager::instance()->gotoBattleChoice();
}

/// The two players' logs of one battle can be lined up by this entry.
void logOpponentFound()
{
    constexpr std::int64_t EPOCH = 1'467'244'800'000;
    // wallTime() counts milliseconds, so the division gives the seconds that time_t needs. At
    // 1'467'244'801'500 the line ends in 1500. The printed clock time depends on the device's time
    // zone, the number does not.
    const std::int64_t now = runtime::wallTime();
    logger().log(fmt::format("Opponent found at {:%c} {}", fmt::localtime(std::time_t{now / 1000}), now - EPOCH));
}

} // namespace

void BattleSearchUI::init()
{
    constexpr int BAND_WIDTH = 1526;
    _labelLayer = create<gpu::RenderLayer>();
    _cache = GameSYS::firstScreensCachPack();
    const ScreenLabels labels{_labelLayer, _cache};

    _topBG = addPlate(*this, GameSYS::textures->bg.bg_txt_03(), BAND_WIDTH, 570);
    _botBG = addPlate(*this, GameSYS::textures->bg.bg_message_02(), BAND_WIDTH, 250);
    _stateContainer = addChild(create<gpu::Sprite>());
    _state = labels.addText(*this, "screens.BattleSearch.searching", 62);
    _estimate = labels.add(*this, "", 38, 0xFFDF7F);
    _arenaName = labels.add(*this, "", 62);
    _tipTitle = labels.addText(*this, "screens.BattleSearch.tip", 42);
    _tipText = labels.add(*this, "", 32);
    _botBG->setVisible(false);
    _tipTitle->setVisible(false);
    _tipText->setVisible(false);

    _cancelButton =
        addChild(TextFieldButton::withText(AppSYS::locale->text("buttons.cancel"), {this, &BattleSearchUI::cancel},
                                           ButtonSkin::RECT_RED_BUTTON, 62, _cache, _labelLayer));
    _cancelButton->setBaseWidth(450);
    _cancelButton->setBaseHeight(170);
    addChild(_labelLayer);
}

void BattleSearchUI::load()
{
    _arenaImg = addArenaPicture(*this);
    _estimate->setText(_locale->text("BattleSearch.time") + " " +
                       AppSYS::locale->text("time.second", {{"value", ControlLibrary::instance()->searchTime()}}));
    // The armature is made on the first load and kept; later loads only restart its animation.
    if (!_arm) {
        _arm = GameSYS::assets->getEAL("loader75")->createArmature("mainAnim");
        addChild(_arm->display());
    }
    _arm->animation().gotoAndPlay("0");
    EnterFramer::addEnterFrameUpdate(showing(), {this, &BattleSearchUI::advance});
}

void BattleSearchUI::onShow()
{
    _wantsSearch = true;
    _cancelButton->setVisible(true);
    _cancelButton->setIsDisabled(false);
    _arenaName->setText(Player::instance()->rate.arena()->title);
    // load() puts the arena picture, and once the armature, among the children after init() has
    // added this layer, so it is added again to come last.
    addChild(_labelLayer);
}

void BattleSearchUI::clear()
{
    if (_arm)
        _arm->resetAnimation();
    // Emptying the field along with the removal lets updateLayout() skip the picture and a second
    // clear() pass over it.
    if (_arenaImg)
        removeChild(std::exchange(_arenaImg, nullptr));
}

void BattleSearchUI::updateLayout()
{
    using namespace LayoutUtil;
    const int centerX = baseWidth() / 2;
    const int centerY = baseHeight() / 2;

    // Goes first, because the state, its animation and the estimate take their heights from the
    // band's new y.
    moveToCenter(_topBG, centerX, 425);
    _stateContainer->setPosition(centerX, _topBG->y() + 40);
    if (_arm)
        _arm->display()->setPosition(centerX, _topBG->y() + 210);
    moveToCenter(_state, centerX, _topBG->y() + 436);
    moveToCenter(_estimate, centerX, _topBG->y() + 506);

    moveToCenter(_arenaName, centerX, centerY + 480);
    moveToCenter(_cancelButton, centerX, baseHeight() - 320);
    moveToCenterX(_botBG, centerX);
    moveToBottomBound(_botBG, baseHeight());

    if (_arenaImg) {
        // Kept apart from the picture's own position, which a transition may change. With centerY
        // 960 and a picture 600 high, y is 960 - 300 + 60 = 720.
        _arenaImgX = centerX;
        _arenaImgY = centerY - halfOf(_arenaImg->baseHeight()) + 60;
        _arenaImg->setPosition(_arenaImgX, _arenaImgY);
    }
}

void BattleSearchUI::advance(const EnterFrameEvent& frame)
{
    _arm->advanceTime(frame.seconds());
}

bool BattleSearchUI::tryBack()
{
    // A disabled button means that the search was cancelled or has begun, so a further back step
    // changes nothing.
    if (!_cancelButton->isDisabled())
        cancel();
    return false;
}

void BattleSearchUI::cancel()
{
    _wantsSearch = false;
    _cancelButton->setIsDisabled(true);
}

void BattleSearchUI::startSearch()
{
    if (!_wantsSearch)
        return returnToMainScreen();
    // Hiding is for the player; disabling is for tryBack(), which asks whether the button is
    // disabled and not whether it is visible.
    _cancelButton->setVisible(false);
    _cancelButton->setIsDisabled(true);
    requestOpponent();
}

void BattleSearchUI::requestOpponent()
{
    // The server API judges a failure as always; should the game go on, nothing is left to wait for here.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest("battle.search", Value::object()), {this, &BattleSearchUI::onAnswer},
                              sapi::SAPIOptions{.dropCallback = returnToMainScreen, .needCheckTimeout = false});
}

void BattleSearchUI::onAnswer(const sapi::SAPIResult& result)
{
    const Value& state = result.data.value();
    // An empty state brings no battle, so the same request goes out again at once, with no count
    // of the tries.
    if (state.size() == 0)
        return requestOpponent();
    MainGameManager::instance()->startBattle(state, BattleType::MATCHMAKING);
    logOpponentFound();
}

} // namespace mq::game
