/*
 * Runs a real battle screen on a battle server in the same process, with assets read from the
 * built content folder. setUpGameView builds the shared game environment and has to come before
 * the first ShownBattle, which then loads its battle and switches the view to it. From there
 * runFor drives everything: it moves the battle's time, hands the server's state for that time to
 * the screen and runs a frame. Commands and units put in between show up as later steps fetch new
 * states.
 */
#include "tests/support/game/ShownBattle.h"

#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GUI/windows/GpuWindowsBridge.h"
#include "game/GUI/windows/WindowsManager.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/MainGFX.h"
#include "game/gfx/PreloadManager.h"
#include "game/lib/AssetLibrary.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/battle/AssetsByUnit.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/uiComponents/input/StageTextImplementations.h"
#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "platform/gpu/Engine.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "tests/support/Paths.h"
#include "tests/support/game/Account.h"
#include "tests/support/game/GameData.h"
#include "tests/support/game/ScriptedSAPI.h"
#include "util/content/cache/ContentResult.h"

namespace mq::test {

using namespace game;
using display::StarSYS;

namespace {

constexpr int FRAME_TIME = 16;

class BuiltContentGFX final : public MainGFX {
    // Reads the file and reports it before returning, so a load is answered within the call that
    // asked for it.
    void performLoad(const std::string& url) override
    {
        const std::string file = readFile(builtContentFolder() / url);
        onContentLoaded({.content{.bytes = create<const Bytes>(file.begin(), file.end())}, .url = url});
    }
};

// The condition is checked before each frame, so nothing runs if it already holds. A wait ends in
// an error after 1001 frames, which is 16016 milliseconds. The battle's own _time stands still
// meanwhile.
template <class Condition> void runUntil(Condition isReached)
{
    for (int frame = 0; !isReached(); ++frame) {
        if (frame > 1000)
            throw Error("The battle screen did not get ready");
        runtime::runFor(FRAME_TIME);
    }
}

void awaitAssets()
{
    runUntil([] { return GameSYS::gfx->isComplete(); });
}

// Both players get the same deck, with every card at level 2; only "b" can have boss abilities.
// The fixed seed starts the random numbers of each battle alike.
Value startState(const BattleSetup& setup)
{
    Value cards = Value::array();
    for (const int id : setup.deck)
        cards.push(Value::object({{"id", id}, {"level", 2}}));
    Value players = Value::array();
    for (const std::string id : {"a", "b"}) {
        const Value abilities = id == "b" ? setup.bossAbilities : Value::array();
        players.push(
            Value::object({{"id", id}, {"level", 3}, {"rate", 0}, {"cards", cards}, {"abilities", abilities}}));
    }
    const Value gameState = Value::object({{"fieldId", 1},
                                           {"arenaId", setup.arenaId},
                                           {"unlimitedMana", true},
                                           {"random", Value::object({{"seed", 7}})},
                                           {"players", players}});
    return Value::object({{"inited", false}, {"players", Value::array({"a", "b"})}, {"gameState", gameState}});
}

} // namespace

// The order matters: the stage and juggler come from the started engine, the texture provider from
// the new texture manager, and the view is created only once the main UI and battle models have
// loaded.
void setUpGameView()
{
    create<ScriptedSAPI>();
    loadLibraries();
    logInPlayer();

    // The cheat panel's state box needs one once the panel shows.
    GameSYS::stageTextFactory = create<ClassicStageTextImplementationFactory>();
    StarSYS::gpuDisplay = create<gpu::Engine>(&display::GpuRoot::make);
    StarSYS::gpuDisplay->start();
    StarSYS::stage = StarSYS::gpuDisplay->stage();
    StarSYS::juggler = StarSYS::gpuDisplay->juggler();
    runtime::runFrame();

    GameSYS::currentQuality = AssetLibItem::QUALITY_SD;
    GameSYS::currentPlatform = AssetLibItem::PLATFORM_ANDROID;
    GameSYS::gfx = create<BuiltContentGFX>();
    GameSYS::preloadManager = create<PreloadManager>();
    GameSYS::textureManager = create<display::TextureManager>();
    CustomButton::textureProvider = GameSYS::textureManager;
    GameSYS::assets = create<GFXAssets>();
    GameSYS::preloadManager->preloadMainUI({});
    GameSYS::preloadManager->preloadBattleModels({});
    awaitAssets();

    const Ref<GameView> view = create<GameView>();
    WindowsManager::initialize(create<GpuWindowsBridge>(view->windowsLayer()));
    create<BackStackManager>();
    // Static, so that the manager outlives this function.
    static const Ref<ReplayModeManager> replayMode = create<ReplayModeManager>();
    view->setupLayers();
    view->resize(runtime::Stage::instance().stageWidth(), runtime::Stage::instance().stageHeight());
}

// The viewer is "a" or "b", and the other becomes the opponent. The battle's assets are awaited
// before the screen loads, and the switch has to end before the first step of battle time shows a
// state.
ShownBattle::ShownBattle(const BattleSetup& setup)
{
    GameSYS::playerId = setup.viewer;
    GameSYS::opponentId = setup.viewer == "a" ? "b" : "a";
    server->init(startState(setup));
    GameSYS::preloadManager->loadBattle(*server->getInitialState(), {});
    awaitAssets();

    AssetsByUnit::startPooling();
    screen->load(server, setup.isReplay, server->getInitialState());
    screen->gameState = server->getInitialState()->gameState;
    GameView::instance()->switchScreen(screen);
    runUntil([] { return !GameView::instance()->isSwitching(); });
    runFor(FRAME_TIME);
}

// The battle screen is replaced and the switch finished before pooling stops, so pooling lasts as
// long as the screen is in use.
ShownBattle::~ShownBattle()
{
    GameView::instance()->switchScreen(create<DefaultScreen>());
    runUntil([] { return !GameView::instance()->isSwitching(); });
    AssetsByUnit::stopPooling();
}

void ShownBattle::runFor(int milliseconds)
{
    // Steps are at most 16 milliseconds and the last takes the rest: 40 become 16, 16 and 8, so
    // _time lands exactly on the end.
    for (const int end = _time + milliseconds; _time < end;) {
        const int frameTime = std::min(FRAME_TIME, end - _time);
        _time += frameTime;
        runtime::advanceVirtualTime(frameTime);
        // The state is handed over after both clocks have moved and before the frame runs, so the
        // frame works with the state of its own time.
        show();
        runtime::runFrame();
    }
}

void ShownBattle::show()
{
    screen->onNewState(server->getState(_time), server->getWorldLogic(), screen->type);
}

void ShownBattle::play(const std::string& player, int cardId, const battle::Dot& place, int lateBy)
{
    battle::UseCommand command(place.x, place.y, cardId);
    send(player, command, lateBy);
}

// Fills in the caller's command and passes it to the server as JSON. Ids count up across both
// players. With lateBy 100 at time 500 the command is stamped 400, as if it had arrived late.
void ShownBattle::send(const std::string& player, battle::BaseCommand& command, int lateBy)
{
    command.id = _commandCount++;
    command.pid = player;
    command.timeStamp = _time - lateBy;
    server->pushInput(Value::object({{"input", command.toJSON()}}));
}

// Places a unit straight into the battle logic, without a card or a command. Waiting for its
// assets runs frames but no battle time, so the unit enters at the current _time.
Ref<battle::Unit> ShownBattle::put(int kind, const std::string& owner, const battle::Dot& place)
{
    GameSYS::preloadManager->loadUnits({logic().libraries.unit->getItem(kind)});
    awaitAssets();

    const Ref<battle::Unit> unit = logic().libraries.unit->getUnit(kind);
    unit->owner = owner;
    unit->setTo(place);
    unit->setStrength(1, unit->health);
    // Buildings and towers are registered separately from moving units, and the unit's library
    // entry decides which it is.
    if (logic().libByUnit(*unit).isBuildingOrTower)
        logic().addBuiding(unit);
    else
        logic().addUnit(unit);
    return unit;
}

} // namespace mq::test
