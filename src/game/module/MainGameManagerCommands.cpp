// The developer console's commands on the player's data, the server, the screens and the battle tools, and the other
// ways into the debug menu. The console opens only for an administrator, and the server refuses the cheats of anybody
// else.

#include "app/AppSYS.h"
#include "app/project/App.h"
#include "app/project/debugGesture/DebugGestureManager.h"
#include "display/debug/TextFieldStyleDebug.h"
#include "frameworks/gpu/editor/VisualEditor.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/PreloadManager.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/TutorialLibrary.h"
#include "game/model/ReplayData.h"
#include "game/model/drop/DropFactory.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/module/RequestArguments.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/sync/SyncDebugger.h"
#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/screens/battle/animations/BaseProjectileAnimation.h"
#include "game/screens/battle/animations/BaseUnitAnimation.h"
#include "game/screens/battle/views/BuildingBar.h"
#include "game/screens/battle/views/UnitBar.h"
#include "game/view/overlays/DebugMenu.h"
#include "game/view/overlays/DropAnimationController.h"
#include "platform/core/Json.h"
#include "platform/runtime/Stage.h"
#include "platform/tween/DelayedCall.h"
#include "platform/vector/Stage.h"
#include "sapi/socket/TBSocket.h"
#include "sapi/tools/DebugClipboard.h"
#include "util/IBaseCorePAPI.h"
#include "util/console/IConsole.h"
#include "util/layout/LayoutGroup.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

using enum ConsoleArgType;

// Named values for the fourth argument of addCommand(), so that a registration does not end in a
// bare true or false. Of the commands registered here only "buyCard" passes KEEPS_CONSOLE.
constexpr bool HIDES_CONSOLE = true;
constexpr bool KEEPS_CONSOLE = false;

/// How long before its end "breakMarketTimer" leaves the day's offer.
constexpr double MARKET_OFFER_LEFT = 4000;
/// What "sendText" uploads.
constexpr const char* TEST_TEXT = "это тестовая строка. всем оставаться на своих местах.";
// The text and the arena that "sendMessage" uses for its type "battle", which reads no second
// argument.
constexpr const char* TEST_BATTLE_INVITATION = "go to battle";
constexpr int TEST_BATTLE_ARENA = 1;
// buildEveryAnimation() asks for each unit in both colours, so 10 units make 20 unit lookups and
// 20 projectile lookups.
constexpr const char* ANIMATION_COLORS[] = {"red", "blue"};

/// A short battle on the first arena for "replaySomthing": two players trade two troops each. It carries no libraries:
/// the game's own are put in when it is played, so that the sample keeps up with them.
constexpr std::string_view TMP_REPLAY = R"({
  "initialState": {"inited": false, "players": ["sample.1", "sample.2"], "now": 1500000000000,
    "started": 1500000000000, "gameState": {"fieldId": 1, "arenaId": 1, "random": {"seed": 7031},
    "players": [
      {"id": "sample.1", "name": "Blue", "level": 3, "cards": [{"id": 5, "level": 3}, {"id": 6, "level": 3},
        {"id": 7, "level": 3}, {"id": 9, "level": 3}, {"id": 11, "level": 3}, {"id": 39, "level": 3},
        {"id": 8, "level": 3}, {"id": 40, "level": 3}]},
      {"id": "sample.2", "name": "Red", "level": 3, "cards": [{"id": 6, "level": 3}, {"id": 5, "level": 3},
        {"id": 7, "level": 3}, {"id": 9, "level": 3}, {"id": 11, "level": 3}, {"id": 39, "level": 3},
        {"id": 8, "level": 3}, {"id": 40, "level": 3}]}]}},
  "inputs": [
    {"id": 0, "localId": 1, "action": 3, "timeStamp": 2000, "pid": "sample.1", "x": 6.5, "y": 24, "cardId": 5},
    {"id": 1, "localId": 1, "action": 3, "timeStamp": 3000, "pid": "sample.2", "x": 17.5, "y": 13, "cardId": 6},
    {"id": 2, "localId": 2, "action": 3, "timeStamp": 9000, "pid": "sample.1", "x": 17.5, "y": 25, "cardId": 6},
    {"id": 3, "localId": 2, "action": 3, "timeStamp": 10000, "pid": "sample.2", "x": 6.5, "y": 12, "cardId": 5}]
})";

// Parses the text anew at each call, so every playback starts from a ReplayData of its own and
// nothing is carried over from the last one.
Ref<ReplayData> sampleReplay()
{
    Value record = parseJson(TMP_REPLAY);
    // The libraries have to go in before parse(), which is handed the finished record.
    record.set("libs", liveBattleLibs().toJSON());
    const auto replay = create<ReplayData>();
    replay->parse(record);
    return replay;
}

/// Seven steps from a release: down, right and up, a press and a release each.
std::vector<app::GestureEvent> debugMenuGesture()
{
    // PAUSE goes with the steps that move and TAP with those that press, so the rhythm of the
    // whole gesture is set by these two values.
    constexpr std::int64_t PAUSE = 350;
    constexpr std::int64_t TAP = 100;
    // The list opens with a tap on the spot, then each of the three moves adds itself and one more
    // tap: 1 + 3 * 2 = 7 steps.
    std::vector<app::GestureEvent> steps{{0, 0, TAP, true}};
    for (const Point move : {Point{0, 1}, Point{1, 0}, Point{0, -1}})
        steps.insert(steps.end(), {app::GestureEvent{move.x, move.y, PAUSE, false}, {0, 0, TAP, true}});
    return steps;
}

// Each call makes a new menu on the vector stage. The reference is not kept, so nothing here can
// close or reuse the menu later.
void openDebugMenu()
{
    create<DebugMenu>(vec::Stage::instance());
}

// Looks the player up at each call and dereferences the result unchecked, so a command may run
// only once the player exists. Registering the commands needs no player, because the handlers come
// here only when they are run.
Player& player()
{
    return *Player::instance();
}

PlayerController& controller()
{
    return Player::instance()->controller;
}

/// Marks the last step of the tutorial as done and starts again, as a player who has finished it.
void skipTutorial()
{
    // Captures nothing, so it can still be called after this function has returned. That matters
    // when the player has not yet changed his name: setName() then gets it as its callback, and
    // otherwise it is called directly. The restart sits in the handler of the answer, so it does
    // not overtake the request that stores the step.
    const auto finish = [] {
        sendRequest("tutorial.step", Value::object({{"id", TutorialLibrary::instance()->maxStepItem()->id}}),
                    unowned([](const sapi::SAPIResult&) { AppSYS::corePAPI->restartApplication(); }));
    };
    // The tutorial is where a player names himself.
    if (player().nameData.countChangeName() == 0)
        controller().setName(nameForSkippedTutorial(), unowned(finish));
    else
        finish();
}

// Cards.

void buyOfferedCard(const ConsoleArgs& args)
{
    const int cardId = args.getInt(0);
    // A copy, since a purchase may bring new offers.
    const std::vector<Ref<MarketCardData>> offers = player().market.availableCards;
    // The loop does not stop at a match: if two offers hold the wanted card, both are bought with
    // the same count. An offer may be without a card, hence the test before its id is read.
    for (const Ref<MarketCardData>& offer : offers)
        if (offer->card && offer->card->id == cardId)
            controller().buyCard(offer, args.getInt(1));
}

// Changes both sides: the server is told by the request and the local collection is updated at
// once, without waiting for the answer.
void addCards(const ConsoleArgs& args)
{
    const int cardId = args.getInt(0);
    const int count = args.getInt(1);
    sendRequest("card.hack", Value::object({{"id", cardId}, {"count", count}, {"action", "add"}}));
    // The card comes from the library and not from the player's collection, so the command also
    // works for a card that he does not have yet.
    player().cards.addCard(CardAdaptedLibrary::instance()->require(cardId), count);
}

// Takes away no more than the player has, and changes the server and the local card by the same
// amount.
void takeCards(const ConsoleArgs& args)
{
    const int cardId = args.getInt(0);
    // Without such a card there is nothing to take, and the server is not asked at all.
    const Ref<CardData> card = player().cards.getCardByID(cardId);
    if (!card)
        return;
    // Limits the count to what is held: with 4 cards and 10 typed, 4 are taken. A typed zero or
    // negative number stays as it is and ends at the next test, so this command cannot add cards.
    const int count = std::min(args.getInt(1), card->count.intValue());
    if (count <= 0)
        return;
    // Taking is an "add" with a negative count. It has to be the limited count, or the server
    // would subtract more than the client does.
    sendRequest("card.hack", Value::object({{"id", cardId}, {"count", -count}, {"action", "add"}}));
    card->count.add(-count);
    // The count was changed on the card itself, so the collection's signal is sent by hand to make
    // its listeners refresh.
    player().cards.onCardCountChanged.send();
}

void removeCard(const ConsoleArgs& args)
{
    const int cardId = args.getInt(0);
    // Sent before the card is looked up, so the server gets the request even when the client knows
    // of no such card. takeCards() does it the other way round.
    sendRequest("card.hack", Value::object({{"id", cardId}, {"action", "remove"}}));
    const Ref<CardData> card = player().cards.getCardByID(cardId);
    if (!card)
        return;
    // Emptying the count is not enough: playerHas is a flag of its own and the decks hold their
    // own references, so all three are brought in line here.
    card->count.setValue(0);
    card->playerHas = false;
    // The deck size is a setting of the balance library and is cut to a whole number to serve as
    // the loop's limit.
    const int slots = trunc32(BalanceAdaptedLibrary::instance()->maxCardsInDeck);
    // Every deck and every slot is gone through, as the same card may sit in several decks. A slot
    // that held it is left empty.
    for (const Ref<Deck>& deck : player().cards.decks)
        for (int slot = 0; slot < slots; ++slot)
            if (deck->cardAt(slot) == card)
                deck->setCard(nullptr, slot);
    // Comes last, so that listeners find the count, the flag and the decks already changed.
    player().cards.onCardCountChanged.send();
}

// Chests.

void buyMarketChest(const ConsoleArgs& args)
{
    // The index counts within the chests that are on offer when the command runs. With three of
    // them 0 to 2 are accepted, while -1 or 3 sends nothing.
    const auto chests = controller().getAvailableMarketChests();
    const int index = args.getInt(0);
    if (index < 0 || index >= std::ssize(chests))
        return;
    // The server gets the chest's id, not the typed index. The contents are known only from the
    // "drop" of its answer, so the player's data changes there and not here.
    sendRequest("chest.buy", Value::object({{"id", chests[index]->id}}), unowned([](const sapi::SAPIResult& result) {
                    controller().applyDrop(DropFactory::parseDrop(result.data.getValue("drop")));
                }));
}

/// The chest of that slot, if there is one.
Ref<DefaultChest> slotChest(const ConsoleArgs& args)
{
    const auto& slots = player().chests.defaultChestSlots;
    // An index outside the list gives null, just as a slot without a chest does, so callers need a
    // single test for both.
    const int index = args.getInt(0);
    return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

// Lets "openChest" and "forceOpen" share the lookup of the slot. The method passed in must take
// the chest as its only parameter. If the slot has no chest, nothing is called.
void onSlotChest(void (PlayerController::*action)(Ref<DefaultChest>), const ConsoleArgs& args)
{
    if (const Ref<DefaultChest> chest = slotChest(args))
        (controller().*action)(chest);
}

void openFakeChest(const ConsoleArgs& args)
{
    // A made-up answer in the form that DropFactory reads, so this function asks the server for
    // nothing. The card counts add up to the stated total: 1 + 55 + 25 + 7 = 88.
    const Value drop = parseJson(R"([
        {"id": 3, "tryCount": 2, "total": 88, "value": [{"id": 16, "count": 1}, {"id": 56, "count": 55},
            {"id": 26, "count": 25}, {"id": 9, "count": 7}]},
        {"id": 1, "value": 1337},
        {"id": 2, "value": 14}])");
    const Ref<BaseDropItem> parsed = DropFactory::parseDrop(drop);
    // The order matters to listeners: the request is announced first with the typed library id,
    // then the drop is applied, and only then is it announced as received. Whoever handles the
    // last signal finds the player's data already changed.
    controller().onChestDropRequested.send(args.getInt(0));
    controller().applyDrop(parsed);
    controller().onChestDropReceived.send(parsed);
}

// The server.

void sendTypedRequest(const ConsoleArgs& args)
{
    const std::string name = args.getString(0);
    // The second argument may be left out. Missing and empty are treated alike, and both send the
    // request with an empty object.
    const std::string arguments = args.has(1) ? args.getString(1) : std::string();
    if (arguments.empty())
        return sendRequest(name, Value::object());
    // Text that cannot be parsed gives no value, and then no request goes out.
    if (const std::optional<Value> params = parseRequestArguments(arguments))
        sendRequest(name, *params);
}

void blockReconnect(const ConsoleArgs& args)
{
    const int seconds = args.getInt(0);
    // The marker keeps the failure from being fatal, so it only sets off the lost-connection handling.
    AppSYS::sapi->pushRequest(sapi::SAPIRequest(std::string("incorrectAPI ") + app::App::ALLOWED_SAPI_ERROR));
    // The flag is static, so it holds for the socket class as a whole and stays set until the
    // delayed call below clears it.
    sapi::TBSocket::reconnectIsBlocked = true;
    logger().log(fmt::format("Reconnect is blocked for {} seconds", seconds));
    // The typed number is passed on as the delay: after "disableSocket 30" the flag is cleared 30
    // seconds later. The handler captures nothing, so it depends on no object that might be gone
    // by then.
    tween::delayedCall(seconds, unowned([] {
                           sapi::TBSocket::reconnectIsBlocked = false;
                           logger().log("Reconnect is unblocked");
                       }));
}

// Messages.

void sendClanMessage(const ConsoleArgs& args)
{
    // The type must match exactly. "card" also needs a second argument, the card's id, and without
    // it nothing is sent; the same goes for an unknown type.
    const std::string type = args.getString(0);
    const std::string param = args.has(1) ? args.getString(1) : std::string();
    if (type == "battle")
        controller().sendBattleMessage(TEST_BATTLE_INVITATION, TEST_BATTLE_ARENA);
    else if (type == "card" && !param.empty())
        controller().requestCard(trunc32(parseInt(param)));
}

void askForUsualMessage()
{
    // The window answers later through this callback, so the text is sent from there. Closing it
    // without confirming sends nothing.
    WindowsHelper::showSendMessage(unowned([](bool confirmed, const std::string& text) {
        if (confirmed)
            controller().sendUsualMessage(text);
    }));
}

void showFakeDrop()
{
    // One group is handed to all three calls, which is what puts the gold, the crystals and the
    // experience in one row. The player's amounts are not touched here.
    const LayoutGroup row;
    for (const int kind :
         {DropAnimationController::GOLD, DropAnimationController::CRYSTAL, DropAnimationController::EXPERIENCE})
        GameSYS::dropAnimController->showAnim(kind, 1, row);
}

} // namespace

// A handler is bound to this object where the command uses the manager's members, and is unowned
// where it works through globals alone. A new command should follow the same rule: an unowned
// handler has no manager to reach.
void MainGameManager::registerConsoleCommands()
{
    IConsole& console = *AppSYS::console;
    console.addCommand("replaySomthing",
                       {this,
                        [this] {
                            // The data is loaded before the switch, so that the replay mode
                            // already has its recording when it becomes the current one.
                            _modes.replay->loadData(sampleReplay(), ReplayData::ORIGIN_TV);
                            switchToMode(_modes.replay);
                        }},
                       "Запустить реплей", HIDES_CONSOLE);
    console.addCommand("saveProblemsToFile",
                       {this,
                        [this] {
                            // Without a debugger, as before the first battle, the command does
                            // nothing.
                            if (const auto debugger = battleSyncDebugger())
                                debugger->saveProblemsToFile();
                        }},
                       "Сохранить в файл перечень расхождений с сервером", HIDES_CONSOLE);
    console.addCommand("recompareStates",
                       {this,
                        [this] {
                            if (const auto debugger = battleSyncDebugger())
                                debugger->compareStates();
                        }},
                       "пересравнить сохранённые состояния", HIDES_CONSOLE);
    // The last two lists belong together by position: the first entry is read by getInt(0) as the
    // id and the second by getInt(1) as the count.
    console.addCommand("buyCard", unowned(&buyOfferedCard), "купить карточку (id, количество)", KEEPS_CONSOLE,
                       {"id", "count"}, {Int, Int});
    // The body is empty: unlike "plusCard" or "removeCard" it names neither a card nor an action.
    // The local collection is not changed here.
    console.addCommand("buyCards", unowned([] { sendRequest("card.hack", Value::object()); }), "купить все карточки",
                       HIDES_CONSOLE);
    // The browser was never built; the name stays for those who type it.
    console.addCommand("textureBrowser", unowned([] {}), "открыть браузер текстур", HIDES_CONSOLE);
    console.addCommand("visualEditor", unowned(&display::VisualEditor::toggle), "вкл/выкл вызуальный редактор",
                       HIDES_CONSOLE);
    // The handler captures this and not _mainMode, so the mode is read when the command runs. It
    // may be registered before the main mode exists, but it may be run only afterwards.
    console.addCommand("editor", {this, [this] { _mainMode->toggleEditor(); }}, "редактор анимации юнитов",
                       HIDES_CONSOLE);
    console.addCommand("requestFullLib", unowned([] { sendRequest("lib", Value::object()); }),
                       "запросить у сервера все либы", HIDES_CONSOLE);
    console.addCommand("hack", unowned([](const ConsoleArgs& args) { controller().hack(args.getInt(0)); }),
                       "хакнуть что-нибудь", HIDES_CONSOLE, {"id"}, {Int});
    registerChestCommands();
    registerProfileCommands();
    registerCardAndViewCommands();
    registerServerCommands();
}

void MainGameManager::registerChestCommands()
{
    IConsole& console = *AppSYS::console;
    console.addCommand("buyChest", unowned(&buyMarketChest), "купить сундук.", HIDES_CONSOLE, {"размер"}, {Int});
    console.addCommand("openFree", unowned([] { controller().openFreeChest(); }), "открыть бесплатный сундук",
                       HIDES_CONSOLE);
    console.addCommand("openKing", unowned([] { controller().openKingChest(); }), "открыть коронный сундук",
                       HIDES_CONSOLE);
    console.addCommand("startChest", unowned([](const ConsoleArgs& args) {
                           if (const Ref<DefaultChest> chest = slotChest(args))
                               controller().startDefaultChest(chest);
                       }),
                       "начать открывать сундук", HIDES_CONSOLE, {"индекс"}, {Int});
    console.addCommand("openChest",
                       unowned([](const ConsoleArgs& args) { onSlotChest(&PlayerController::openDefaultChest, args); }),
                       "открыть сундук", HIDES_CONSOLE, {"индекс"}, {Int});
    console.addCommand("forceOpen",
                       unowned([](const ConsoleArgs& args) { onSlotChest(&PlayerController::forceOpen, args); }),
                       "форсировать сундук", HIDES_CONSOLE, {"индекс"}, {Int});
    console.addCommand("breakMarketTimer", unowned([] {
                           // Moving the stamp back by a whole period would end the offer right
                           // now; adding MARKET_OFFER_LEFT puts the end at serverNow() + 4000.
                           // Only the local stamp is moved.
                           player().market.stamp = serverNow() - PlayerMarketData::REFRESH_PERIOD + MARKET_OFFER_LEFT;
                       }),
                       "форсировать обновление маркета", HIDES_CONSOLE);
}

void MainGameManager::registerProfileCommands()
{
    IConsole& console = *AppSYS::console;
    const auto setRate = [this](const ConsoleArgs& args) {
        const int rate = args.getInt(0);
        // The console takes the new rating itself but the server takes the difference: at 1200,
        // typing 1000 sends -200. It has to be worked out before the next line overwrites the old
        // rating, or it would be 0.
        sendRequest("hack", Value::object({{"type", "rate"}, {"value", rate - player().rate.rate.intValue()}}));
        player().rate.rate.setValue(rate);
        // Before the main mode exists there is no screen to leave, so only the rating changes.
        // Otherwise the main interface is preloaded again and the current screen is left, with the
        // new rating already in place.
        if (_mainMode) {
            GameSYS::preloadManager->preloadMainUI({}, true);
            _mainMode->goToPrevScreen();
        }
    };
    console.addCommand("setRate", {this, setRate}, "поменять рейтинг", HIDES_CONSOLE, {"абсолютное значение"}, {Int});
    console.addCommand("levelUpScreen", {this, [this] { _mainMode->gotoPlayerLevelUp(); }}, "окно левел апа",
                       HIDES_CONSOLE);
    // The uid is optional. Without it kick() gets an empty value, which stands for the player
    // himself leaving; with it, the uid is cut to a whole number first.
    console.addCommand("leaveClan", unowned([](const ConsoleArgs& args) {
                           controller().kick(args.has(0) ? std::optional<Uid>(trunc32(args.getNumber(0)))
                                                         : std::nullopt);
                       }),
                       "покинуть клан", HIDES_CONSOLE, {"uid"}, {Number});
    // Sends the request and changes the shown contact at once, without waiting for the answer.
    // skipTutorial() goes through the controller instead, because it needs to know when the name
    // has been set.
    console.addCommand("setName", unowned([](const ConsoleArgs& args) {
                           const std::string name = args.getString(0);
                           sendRequest("user.changeName", Value::object({{"name", name}}));
                           player().contact.setName(name);
                       }),
                       "поменять имя", HIDES_CONSOLE, {"name"}, {String});
    console.addCommand("sendMessage", unowned(&sendClanMessage), "сообщение поддерживает replay, battle, card",
                       HIDES_CONSOLE, {"type", "param"}, {String, String});
    console.addCommand("sendUsualMessage", unowned(&askForUsualMessage), "обычное сообщение", HIDES_CONSOLE);
}

void MainGameManager::registerCardAndViewCommands()
{
    IConsole& console = *AppSYS::console;
    console.addCommand("testAnimations", {this, &MainGameManager::testAnimations}, "Создать все анимации битвы",
                       HIDES_CONSOLE);
    console.addCommand("plusCard", unowned(&addCards), "Увеличить количество карточек", HIDES_CONSOLE,
                       {"id", "количество"}, {Int, Int});
    console.addCommand("minusCard", unowned(&takeCards), "Уменьшить количество карточек", HIDES_CONSOLE,
                       {"id", "количество"}, {Int, Int});
    console.addCommand("removeCard", unowned(&removeCard), "Убрать карточку у игрока", HIDES_CONSOLE, {"id"}, {Int});
    console.addCommand("userInfo", unowned([](const ConsoleArgs& args) {
                           sendRequest("user.get", Value::object({{"id", args.getNumber(0)}}));
                       }),
                       "информация о пользователе", HIDES_CONSOLE, {"uid"}, {Number});
    // The panel is one shared instance, so running the command again adds the same object and not
    // a second panel.
    console.addCommand("showTFStyle",
                       unowned([] { vec::Stage::instance().addChild(display::TextFieldStyleDebug::instance()); }),
                       "Показать панель настройки текстовых полей", HIDES_CONSOLE);
    // Writes a static value, so it applies to the unit bars as a class and not to a chosen one.
    // Here n is a factor of the animation's height, while "towerBar" takes the y itself.
    console.addCommand("unitBar", unowned([](const ConsoleArgs& args) { UnitBar::UNIT_BAR_Y = args.getNumber(0); }),
                       "установить у = высота анимации * n (юнит)", HIDES_CONSOLE, {"n"}, {Number});
    console.addCommand("towerBar",
                       unowned([](const ConsoleArgs& args) { BuildingBar::TOWER_BAR_Y = args.getNumber(0); }),
                       "установить у = n", HIDES_CONSOLE, {"n"}, {Number});
}

void MainGameManager::registerServerCommands()
{
    IConsole& console = *AppSYS::console;
    console.addCommand("requestReplays", unowned([] { sendRequest("replay.get.usersList", Value::object()); }),
                       "запросить реплеи", HIDES_CONSOLE);
    console.addCommand("sendRequest", unowned(&sendTypedRequest), "отправить запрос", HIDES_CONSOLE,
                       {"имя ", "аргументы"}, {String, String});
    console.addCommand("openFakeChest", unowned(&openFakeChest), "открыть фальшивый сундук", HIDES_CONSOLE, {"lib id"},
                       {Int});
    console.addCommand("disableSocket", unowned(&blockReconnect), "тормознуть сокет", HIDES_CONSOLE, {"время в сек"},
                       {Int});
    console.addCommand("offTutorial", unowned(&skipTutorial), "отключить тутор", HIDES_CONSOLE);
    console.addCommand("sendText", unowned([] { GameSYS::clipboard()->sendText(TEST_TEXT); }), "", HIDES_CONSOLE);
    console.addCommand("fakeDrop", unowned(&showFakeDrop), "анимация дропа три в ряд", HIDES_CONSOLE);
    console.addCommand("rateTimer", unowned([] { controller().setAppRate(0, 0); }), "обнулить таймер", HIDES_CONSOLE);
}

Ref<SyncDebugger> MainGameManager::battleSyncDebugger() const
{
    // The mode is held as an interface, and the debugger is a field of the concrete class. The
    // cast gives null for an empty reference or another implementation, and callers have to test
    // for that.
    const auto battle = _modes.battle.as<BattleModeManager>();
    return battle ? battle->syncDebugger : nullptr;
}

void MainGameManager::testAnimations()
{
    // Once: a handler left behind would build everything again at every later load.
    const Handler<> build{this, &MainGameManager::buildEveryAnimation};
    // Removing the same handler first means that running the command twice before loading has
    // ended leaves one build and not two. It is made from the object and a method, so that an
    // equal one can be found again.
    GameSYS::gfx->onComplete.removeHandler(build);
    GameSYS::gfx->onComplete.addOnce(build);
    // No callback is passed, because the end of loading is taken from onComplete. The handler is
    // already in place there before either load starts, so even one that ends at once is noticed.
    GameSYS::preloadManager->preloadBattleModels({});
    GameSYS::preloadManager->loadUnits(UnitAdaptedLibrary::instance()->list());
}

void MainGameManager::buildEveryAnimation()
{
    // Set before the first animation is asked for, since no battle needs to be running that would
    // bring its own libraries.
    AnimUtil::gameLibs = liveBattleLibs();
    for (const Ref<battle::UnitLibItem>& unit : UnitAdaptedLibrary::instance()->list()) {
        for (const char* color : ANIMATION_COLORS) {
            // Given back at once: they were made only to see that they can be.
            if (const auto animation = AssetsByUnit::getAnimationByUnit(unit->id, color)) {
                // Cleared before it is handed back, so that whoever gets it next does not find
                // this unit's state in it.
                animation->clear();
                AssetsByUnit::pushUnitAnimation(animation);
            }
            // Projectiles are looked up by the unit's id as well. A unit without one gives null
            // and is passed over.
            if (const auto animation = AssetsByUnit::getAnimationByProjectile(unit->id, color)) {
                animation->clear();
                AssetsByUnit::pushProjectileAnimation(animation);
            }
        }
    }
    // Reached only after both colours of every unit have been tried, so a log without this line
    // means that the run broke off on the way.
    logger().log("All animations tested");
}

void MainGameManager::registerDebugMenuOpeners()
{
    // The administrator mode is tested at each key press and not when the handler is added, so a
    // change of mode after the start-up counts.
    runtime::Stage::instance().onKeyDown.addHandler({this, [](runtime::KeyEvent& event) {
                                                         if (AppSYS::adminMode && event.key == runtime::Key::F1)
                                                             openDebugMenu();
                                                     }});
    // The manager is held weakly, and lock() keeps it alive for the call. Where there is none, the
    // gesture is left out and F1 still works.
    if (const Ref<app::DebugGestureManager> gestures = app::DebugGestureManager::instance.lock())
        gestures->addGesture("debug menu", debugMenuGesture(), {this, [] { openDebugMenu(); }}, 0.3, 0.5);
}

} // namespace mq::game
