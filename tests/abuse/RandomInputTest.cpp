// Random input thrown at the whole game against the local server, under the sanitizers: taps, drags, back presses,
// typing, window resizes and cut connections, as a new player (still in the tutorial) and as an advanced one. A run
// fails on a crash, an uncaught or logged error, or when it is stuck: a screen left blocked for longer than any
// legitimate wait (a tutorial step whose every hole leads nowhere usable blocks the screen too), a battle that never
// ends, or a loading screen that never goes.
//
// The runs with faults also stall the server's answers, and restart the server or take it away for a few seconds.
// The errors that those rightly cause are let be, and so is the error box: it is a way out, and ends the run.
//
// ./check runs a short, fixed slice of each (`ctest -L abuse`). The long run, 200,000 inputs as each player:
//
//     tools/abuse [INPUTS] [SEED] [RUNS]
//
// A failure prints its seed and its last inputs; the same seed and count replay it, and every run ends with a digest
// of its inputs to tell two runs apart, and MQ_ABUSE_TRACE=FILE writes every input there, with its game time, to tell
// where they part:
//
//     MQ_ABUSE_SEED=7 MQ_ABUSE_INPUTS=20000 build/sanitized/bin/abuse-tests --gtest_filter=RandomInput.AsANewPlayer
//
// MQ_ABUSE_FAULTS=cut,stall leaves out the server's restarts and outages.

#include "app/AppSYS.h"
#include "app/project/MainPreloadScreen.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GameSYS.h"
#include "game/model/IServerManager.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/uiComponents/button/BaseButton.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/BackStackManager.h"
#include "game/view/overlays/HitAreaWithHoles.h"
#include "game/view/overlays/TutorialBlockManager.h"
#include "localserver/Server.h"
#include "platform/core/Text.h"
#include "platform/gpu/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "tests/support/FrameDoubles.h"
#include "tests/support/Input.h"
#include "tests/support/Logged.h"
#include "tests/support/game/Journey.h"
#include "util/IFatalErrorManager.h"
#include "util/RandomUtil.h"

#include <cxxabi.h>
#include <deque>
#include <fmt/format.h>
#include <random>

#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define MQ_HAS_SANITIZER_CALLBACKS 1
#endif

namespace mq::test {
namespace {

/// Virtual milliseconds. No request, transition or dialog of the game legitimately holds the screen this long.
constexpr int LONGEST_LEGITIMATE_BLOCK = 30'000;
/// A battle lasts three minutes and one more of extra time; this leaves room for its start and its end.
constexpr int LONGEST_LEGITIMATE_BATTLE = 6 * 60'000;
/// From a start or a restart to the first screen, with every retry of a start-up request.
constexpr int LONGEST_LEGITIMATE_LOADING = 90'000;
/// The game gives up its socket for good after a hundred reconnections in one run, and asks for a restart; a run
/// cuts it at most this often, spread over its inputs, to stay within that. A fault costs a few reconnections.
constexpr int MOST_CUTS = 40;
/// How long the server stays away when it is taken away, and how long a stall lasts and holds each answer back.
constexpr std::pair<int, int> OUTAGE = {1'000, 10'000};
constexpr std::pair<int, int> STALL = {2'000, 20'000};
constexpr std::pair<int, int> STALLED_ANSWER = {500, 15'000};
/// A long run tells how far it has come after each so many inputs.
constexpr int PROGRESS_EVERY = 10'000;
/// How many of the last inputs a failure shows.
constexpr std::size_t REMEMBERED_INPUTS = 40;

/// What the game logs, rightly, when the driver cuts its connection.
constexpr const char* CUT_CONNECTION_ERRORS[] = {"SOCKET CLOSED"};
/// What it logs, rightly, when the server is away or slow, and when it gives up with the error box.
constexpr const char* SERVER_FAULT_ERRORS[] = {"SOCKET ERROR",        "SOCKET CRASHED",  "reconnection limit",
                                               "CONNECTION FORCIBLY", "request timeout", "Fatal error triggered"};

/// The window sizes a resize picks from: phones and tablets either way up, and a few extremes.
constexpr std::pair<int, int> WINDOW_SIZES[] = {{640, 1136}, {750, 1334}, {1080, 1920}, {720, 1280}, {1536, 2048},
                                                {1136, 640}, {1280, 720}, {320, 480},   {900, 1024}, {2000, 600},
                                                {480, 1600}, {1, 1},      {200, 200}};

/// The tutorial's holes are judged only in a window at least this big: in the extremes above nothing can be played,
/// with or without the tutorial, and the next resize mends that.
constexpr std::pair<int, int> SMALLEST_PLAYABLE_WINDOW = {320, 480};

/// Texts typed whole, besides random ones: markup, format directives, quotes, scripts and a very long line.
const std::vector<std::string>& typedTexts()
{
    static const std::vector<std::string> texts = {
        "Tester",      "0",           "-1",          "99999999999999999999", "<b>bold</b>", "[color=#ff0000]",
        "%s%n %d {0}", "' OR 1=1 --", "Привет, мир", "日本語のテキスト",     "🙂🐉👍🏽",    "\u200b\u202e",
        "   ",         "a\tb",        "\\n\\u0000",  std::string(600, 'W'),  "ünïcödé ẞ ﬁ", "#clan @everyone",
    };
    return texts;
}

/// A seed and a count, from the environment where set: MQ_ABUSE_SEED and MQ_ABUSE_INPUTS.
struct Slice {
    std::uint32_t seed;
    int inputs;
    /// Whether the server too is random: slow, restarted, away for a while.
    bool withServerFaults = false;
};

Slice sliceFromEnvironment(Slice fixed)
{
    const auto number = [](const char* name, long long fallback) {
        const char* text = std::getenv(name);
        return text && *text ? std::stoll(text) : fallback;
    };
    return {static_cast<std::uint32_t>(number("MQ_ABUSE_SEED", fixed.seed)),
            static_cast<int>(number("MQ_ABUSE_INPUTS", fixed.inputs)), fixed.withServerFaults};
}

std::string nameOfClass(const gpu::DisplayObject& object)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(object).name();
}

/// The inputs of the run that is under way, for a sanitizer's report: it ends the process before any catch.
std::deque<std::string>*& inputsForTheSanitizer()
{
    static std::deque<std::string>* inputs = nullptr;
    return inputs;
}

void printLastInputs()
{
    if (const auto* inputs = inputsForTheSanitizer())
        std::fprintf(stderr, "The last inputs, oldest first:\n  %s\n",
                     join({inputs->begin(), inputs->end()}, "\n  ").c_str());
}

class RandomInput : public Journey {
protected:
    /// A nameless player who has done that many of the tutorial's steps, and is in the midst of the rest.
    void startInTheTutorialAfter(std::size_t steps)
    {
        startOn(local.seed([steps](server::Account& account) {
            account.name.clear();
            account.nameChangedTimes = 0;
            account.tutorialSteps.resize(steps);
        }));
    }

    /// Rated into the fifth arena, with a clan, most cards, gold, crystals and chests.
    void startAsAdvancedPlayer()
    {
        const std::vector<int> cards = local->content.unlockedCards(5, 2);
        const Device player = local.seed([&](server::Account& account) {
            account.level = 9;
            account.rate = 1300;
            account.gold = 250'000;
            account.crystals = 20'000;
            for (const int cardId : cards)
                account.cards[cardId] = {.count = 40, .level = 3};
            for (const char* type : {"default", "paid", "default"})
                account.awardChest(local->content.chestOf(5, type).id);
            account.pve.arena = 2;
        });
        local.foundClan(player);
        startOn(player);
    }

    /// Starts the game and throws `inputs` random inputs at it. Any failure names the seed and the last inputs.
    void run(Slice slice, const std::function<void()>& start)
    {
        for (const char* error : CUT_CONNECTION_ERRORS)
            allowError(error);
        _withServerFaults = slice.withServerFaults;
        if (_withServerFaults) {
            for (const char* error : SERVER_FAULT_ERRORS)
                allowError(error);
        }
        _random.seed(slice.seed);
        if (const char* trace = std::getenv("MQ_ABUSE_TRACE"); trace && *trace)
            _trace.reset(std::fopen(trace, "w"));
        // The game draws chances of its own, the tutorial battle's seed among them: from the run's seed, they repeat.
        RandomUtil::setSeed(slice.seed % LARGEST_GAME_SEED + 1);
        if (_withServerFaults)
            holdAnswersBack();
        start();
        _cutSpacing = slice.inputs / MOST_CUTS;
        std::printf("Random input: seed %u, %d inputs%s\n", slice.seed, slice.inputs,
                    _withServerFaults ? ", with server faults" : "");
        inputsForTheSanitizer() = &_lastInputs;
#ifdef MQ_HAS_SANITIZER_CALLBACKS
        __sanitizer_set_death_callback(&printLastInputs);
#endif
        const auto began = runtime::getTimer();
        int done = 0;
        try {
            for (; done < slice.inputs && !endedInTheErrorBox(); ++done) {
                throwOne(done);
                watchForABlock();
                if ((done + 1) % PROGRESS_EVERY == 0) {
                    std::printf("Random input: %d done\n", done + 1);
                    std::fflush(stdout);
                }
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << fmt::format("Random input, seed {}, failed at input {} of {}:\n{}\nThe last inputs, "
                                         "oldest first:\n  {}\nThe faults, oldest first:\n  {}",
                                         slice.seed, done + 1, slice.inputs, error.what(),
                                         join({_lastInputs.begin(), _lastInputs.end()}, "\n  "),
                                         join(_faultsMade, "\n  "));
        }
        inputsForTheSanitizer() = nullptr;
        RandomUtil::setSeed(0);
        saveScreenshot(std::string("random-input-") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::printf("Random input: %d inputs over %.0f s of game time, inputs digest %016llx\n", done,
                    static_cast<double>(runtime::getTimer() - began) / 1000,
                    static_cast<unsigned long long>(_inputsDigest));
        std::printf("Random input: %d cuts, %d stalls, %d restarts, %d outages\n", _faults[Fault::Cut],
                    _faults[Fault::Stall], _faults[Fault::Restart], _faults[Fault::Outage]);
        if (endedInTheErrorBox())
            reportTheErrorBox(done);
        for (const auto& [screen, count] : _inputsByScreen)
            std::printf("  %6d on %s\n", count, screen.c_str());
    }

private:
    int draw(int from, int to) { return std::uniform_int_distribution(from, to)(_random); }
    bool chance(int percent) { return draw(1, 100) <= percent; }
    template <class Items> const auto& pick(const Items& items)
    {
        return items[static_cast<std::size_t>(draw(0, static_cast<int>(std::size(items)) - 1))];
    }

    Point randomPoint()
    {
        const gpu::Stage& stage = *display::StarSYS::stage;
        return {static_cast<double>(draw(0, std::max(0, stage.stageWidth() - 1))),
                static_cast<double>(draw(0, std::max(0, stage.stageHeight() - 1)))};
    }

    /// Half the time the centre of something that a touch would reach, to get deep into the screens.
    Point aim(std::string& what)
    {
        if (chance(50)) {
            const std::vector<Shown> targets = findAllTouchable();
            if (!targets.empty()) {
                const Shown& target = pick(targets);
                const Point centre = shownBounds(target).center();
                what = fmt::format("({:.0f}, {:.0f}) on {}", centre.x, centre.y, nameOfClass(*target));
                return centre;
            }
        }
        const Point point = randomPoint();
        what = fmt::format("({:.0f}, {:.0f})", point.x, point.y);
        return point;
    }

    std::string randomText()
    {
        if (chance(50))
            return pick(typedTexts());
        static constexpr std::string_view LETTERS = "abcXYZ019 _-.,!?@#$%&*()<>[]{}\"'\\/";
        std::string text;
        for (int length = draw(1, 30); length > 0; --length)
            text += pick(LETTERS);
        return text;
    }

    void remember(std::string input)
    {
        // FNV-1a, over every input of the run.
        constexpr std::uint64_t PRIME = 0x100000001b3;
        for (const char character : input)
            _inputsDigest = (_inputsDigest ^ static_cast<unsigned char>(character)) * PRIME;
        _inputsDigest = (_inputsDigest ^ '\n') * PRIME;
        if (_trace)
            std::fprintf(_trace.get(), "%lld %s\n", static_cast<long long>(runtime::getTimer()), input.c_str());
        _lastInputs.push_back(std::move(input));
        if (_lastInputs.size() > REMEMBERED_INPUTS)
            _lastInputs.pop_front();
    }

    // The mix, in percent: mostly touches, since they lead somewhere; the rest tests what the screens must survive.
    void throwOne(int index)
    {
        const int roll = draw(1, 100);
        std::string what;
        const std::string screen = currentScreen() ? std::string(nameOf(currentScreen()->kind())) : "none";
        ++_inputsByScreen[screen];
        const auto note = [&](const std::string& input) {
            remember(fmt::format("#{} on {}: {}", index, screen, input));
        };
        if (roll <= 58) {
            const Point point = aim(what);
            note("tap " + what);
            tap(point);
        } else if (roll <= 72) {
            const Point from = aim(what);
            const Point to = randomPoint();
            const int milliseconds = draw(40, 1200);
            note(fmt::format("drag {} to ({:.0f}, {:.0f}) in {} ms", what, to.x, to.y, milliseconds));
            drag(from, to, milliseconds);
        } else if (roll <= 80) {
            if (backLeavesTheGame())
                return note("back skipped: it would leave the game from its tab screen");
            note("back");
            pressBack();
        } else if (roll <= 87) {
            typeSomething(note);
        } else if (roll <= 96) {
            const int milliseconds = draw(50, 4000);
            note(fmt::format("wait {} ms", milliseconds));
            wait(milliseconds);
        } else if (roll <= 98) {
            const auto [width, height] = pick(WINDOW_SIZES);
            note(fmt::format("resize to {} x {}", width, height));
            resizeWindow(width, height);
        } else if (index - _lastCut >= _cutSpacing) {
            _lastCut = index;
            injectFault(note);
        } else {
            note("fault skipped: too soon after the last");
        }
    }

    enum class Fault { Cut, Stall, Restart, Outage };

    /// A cut, and in the runs with server faults also the others: the server holds its answers back for a while,
    /// restarts at once, or is away for a few seconds.
    void injectFault(const std::function<void(const std::string&)>& note)
    {
        const int roll = _withServerFaults ? draw(1, 100) : 1;
        const Fault drawn = roll <= 40   ? Fault::Cut
                            : roll <= 70 ? Fault::Stall
                            : roll <= 90 ? Fault::Restart
                                         : Fault::Outage;
        const Fault fault = isLeftOut(drawn) ? Fault::Cut : drawn;
        ++_faults[fault];
        const auto noteFault = [&](const std::string& input) {
            note(input);
            _faultsMade.push_back(
                fmt::format("{} at {} s of game time", _lastInputs.back(), runtime::getTimer() / 1000));
        };
        switch (fault) {
        case Fault::Cut:
            noteFault("cut the connection");
            cutConnection();
            break;
        case Fault::Stall: {
            const int milliseconds = draw(STALL.first, STALL.second);
            _stalledAnswer = draw(STALLED_ANSWER.first, STALLED_ANSWER.second);
            _stallEnds = runtime::getTimer() + milliseconds;
            noteFault(fmt::format("stall the answers by {} ms for {} ms", _stalledAnswer, milliseconds));
            break;
        }
        case Fault::Restart:
            noteFault("restart the server");
            local.restart();
            holdAnswersBack();
            break;
        case Fault::Outage: {
            const int milliseconds = draw(OUTAGE.first, OUTAGE.second);
            noteFault(fmt::format("take the server away for {} ms", milliseconds));
            local.stop();
            wait(milliseconds);
            local.restart();
            holdAnswersBack();
            break;
        }
        }
        wait(FRAME);
    }

    /// MQ_ABUSE_FAULTS, where set, names the kinds that a run makes ("cut,stall,restart,outage"); the others become
    /// cuts. It tells which kind leads to what a run finds.
    static bool isLeftOut(Fault fault)
    {
        static constexpr const char* NAMES[] = {"cut", "stall", "restart", "outage"};
        const char* kinds = std::getenv("MQ_ABUSE_FAULTS");
        return kinds && *kinds &&
               std::string_view(kinds).find(NAMES[static_cast<int>(fault)]) == std::string_view::npos;
    }

    /// The server's answers and events wait while a stall lasts. They keep their order, as on one connection: none
    /// overtakes one held back before it. A restarted server needs to be told again.
    void holdAnswersBack()
    {
        local->api.latency = {this, [this](const Value&, double& delay) {
                                  const auto now = static_cast<double>(runtime::getTimer());
                                  const double stalled = now < static_cast<double>(_stallEnds) ? _stalledAnswer : 0;
                                  delay = std::max(stalled, _lastHeldUntil - now);
                                  _lastHeldUntil = now + delay;
                              }};
    }

    /// What the box reads, why it came, and what led there.
    void reportTheErrorBox(int done) const
    {
        constexpr std::size_t CAUSE_SHOWN = 400;
        const auto fatal = loggedNotes("Fatal error triggered");
        const std::string cause =
            fatal.empty() ? "" : utf8::substr(fatal.front()->packedContent().value_or(""), 0, CAUSE_SHOWN);
        std::printf("Random input: ended in the error box after input %d, which reads: %s\nIts cause: %s\nThe last "
                    "inputs, oldest first:\n  %s\nThe faults, oldest first:\n  %s\n",
                    done, join(shownTexts(), " | ").c_str(), cause.c_str(),
                    join({_lastInputs.begin(), _lastInputs.end()}, "\n  ").c_str(), join(_faultsMade, "\n  ").c_str());
    }

    static bool endedInTheErrorBox()
    {
        return AppSYS::fatalErrorManager && AppSYS::fatalErrorManager->fatalErrorWasTiggered();
    }

    /// Back on a tab screen with nothing in front of it puts the game in the background, as on any phone, where no
    /// random input reaches it any more. Back anywhere else must never do that, so it is pressed there.
    static bool backLeavesTheGame()
    {
        const auto& stack = game::BackStackManager::instance();
        if (!stack || stack->isBlocked() || stack->preventObject() ||
            vec::Stage::instance().focus().is<vec::TextField>())
            return false;
        const auto screen = currentScreen().as<game::BaseScreen>();
        return !screen || screen->isOneOfFiveBaseScreens();
    }

    void typeSomething(const std::function<void(const std::string&)>& note)
    {
        static constexpr runtime::Key EDITING_KEYS[] = {runtime::Key::Enter, runtime::Key::Backspace,
                                                        runtime::Key::Delete, runtime::Key::Left, runtime::Key::Tab};
        if (chance(25)) {
            const runtime::Key key = pick(EDITING_KEYS);
            if (key == runtime::Key::Backspace && backLeavesTheGame())
                return note("backspace skipped: away from a text field it is back, and would put the game away");
            note(fmt::format("key {}", static_cast<int>(key)));
            pressKey(key);
            wait(FRAME);
            return;
        }
        const std::string text = randomText();
        note("type \"" + cut(text, 60) + "\"");
        type(text);
    }

    static std::string cut(const std::string& text, std::size_t characters)
    {
        return utf8::length(text) <= characters ? text : utf8::substr(text, 0, characters) + "…";
    }

    /// A screen is blocked while it holds an input block, a switch or a dialog's effect, or the stage refuses
    /// touches. A battle may keep the menus' block for its whole length, so it is left out. The tutorial's overlay
    /// blocks every screen, the battle's too, when none of its holes leads anywhere.
    void watchForABlock()
    {
        watchTheLongOnes();
        const std::optional<std::string> trap = tutorialTrap();
        const bool blocked = trap || (!isScreen(currentScreen(), game::ScreenKind::Battle) &&
                                      (!isIdle() || !display::StarSYS::stage->touchable()));
        if (!blocked) {
            _blockedSince.reset();
            return;
        }
        const auto now = runtime::getTimer();
        if (!_blockedSince)
            _blockedSince = now;
        if (now - *_blockedSince <= LONGEST_LEGITIMATE_BLOCK)
            return;
        const auto seconds = (now - *_blockedSince) / 1000;
        giveUp(trap ? fmt::format("The tutorial has held the player for {} s: {}", seconds, *trap)
                    : fmt::format("The screen has refused the player for {} s", seconds));
    }

    /// A battle screen that stays past any battle's length, and a loading screen that stays past any start's.
    void watchTheLongOnes()
    {
        const auto now = runtime::getTimer();
        const auto lasted = [now](std::optional<std::int64_t>& since, bool holds) {
            if (!holds)
                since.reset();
            else if (!since)
                since = now;
            return since ? now - *since : 0;
        };
        // A lost first battle of the tutorial is fought again on the same screen: each battle has its own length.
        const bool inBattle = isScreen(currentScreen(), game::ScreenKind::Battle);
        if (const auto* screen = inBattle ? game::BattleScreen::instance().get() : nullptr;
            screen && screen->server() != _battleShown) {
            _battleShown = screen->server();
            _battleSince.reset();
        }
        if (const auto battle = lasted(_battleSince, inBattle); battle > LONGEST_LEGITIMATE_BATTLE)
            giveUp(fmt::format("The battle has gone on for {} s, since {} s of game time", battle / 1000,
                               *_battleSince / 1000));
        const bool loading = !endedInTheErrorBox() && (!currentScreen() || onStage<app::MainPreloadScreen>());
        if (const auto load = lasted(_loadingSince, loading); load > LONGEST_LEGITIMATE_LOADING)
            giveUp(fmt::format("The loading screen has been up for {} s, since {} s of game time", load / 1000,
                               *_loadingSince / 1000));
    }

    /// Why the tutorial's overlay leaves the player no way on, if it does: it swallows every touch outside its holes,
    /// and no hole shows its target where a touch would reach it and be answered. The reward reveal is let be: the
    /// chest's hint is left up over it, and it takes its touches from the stage, through the overlay.
    static std::optional<std::string> tutorialTrap()
    {
        const auto& overlay = GameSYS::tutorialBlockManager;
        const gpu::Stage& stage = *display::StarSYS::stage;
        const auto [width, height] = SMALLEST_PLAYABLE_WINDOW;
        if (!overlay || !overlay->isBlocking() || stage.stageWidth() < width || stage.stageHeight() < height ||
            isScreen(currentScreen(), game::ScreenKind::Drop))
            return std::nullopt;
        const auto openings = overlay->openings();
        if (openings.empty())
            return "it has no hole";
        std::vector<std::string> reasons;
        for (const auto& opening : openings) {
            std::optional<std::string> reason = whyUnusable(opening);
            if (!reason)
                return std::nullopt;
            reasons.push_back(std::move(*reason));
        }
        return join(reasons, "; ");
    }

    /// What keeps a touch in the hole from being answered, tried at points spread over the part in the window.
    static std::optional<std::string> whyUnusable(const game::TutorialBlockManager::Opening& opening)
    {
        constexpr int PROBES_A_SIDE = 3;
        const gpu::Stage& stage = *display::StarSYS::stage;
        const Rectangle window{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
        const Rectangle seen = opening.place.intersection(window);
        const std::string hole = fmt::format("the hole at ({:.0f}, {:.0f}, {:.0f} x {:.0f})", opening.place.x,
                                             opening.place.y, opening.place.width, opening.place.height);
        const auto& target = opening.target;
        const std::string cutFor = target ? " for " + nameOfClass(*target) : "";
        if (seen.isEmpty())
            return hole + cutFor + " lies off the window";
        if (target && !isShown(target))
            return hole + cutFor + ": it is hidden or gone";

        std::string reason = hole + cutFor + " shows nothing that takes a touch";
        for (int row = 0; row < PROBES_A_SIDE; ++row) {
            for (int column = 0; column < PROBES_A_SIDE; ++column) {
                const Point probe{seen.x + seen.width * (column + 0.5) / PROBES_A_SIDE,
                                  seen.y + seen.height * (row + 0.5) / PROBES_A_SIDE};
                gpu::DisplayObject* hit = display::StarSYS::stage->hitTest(probe);
                if (!hit || hit == &stage || dynamic_cast<game::HitAreaWithHoles*>(hit))
                    continue;
                if (target && !hit->isWithin(target.get())) {
                    reason = hole + cutFor + ": it is covered by " + nameOfClass(*hit);
                    continue;
                }
                if (isDisabled(*hit, target.get())) {
                    reason = hole + cutFor + ": it is disabled";
                    continue;
                }
                return std::nullopt;
            }
        }
        return reason;
    }

    /// Whether a button between the object and the hole's target, both included, ignores touches.
    static bool isDisabled(gpu::DisplayObject& hit, const gpu::DisplayObject* target)
    {
        for (const Shown& link : hit.ancestry()) {
            if (const auto button = link.as<game::CustomButton>(); button && button->isDisabled())
                return true;
            if (const auto button = link.as<game::BaseButton>(); button && button->isDisabled())
                return true;
            if (link.get() == target)
                break;
        }
        return false;
    }

    static constexpr int FRAME = 16;

    /// Seeds of the game's own chance run from 1 to this plus 1.
    static constexpr std::uint32_t LARGEST_GAME_SEED = 2147483646;

    std::mt19937 _random;
    std::uint64_t _inputsDigest = 0xcbf29ce484222325;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _trace{nullptr, &std::fclose};
    std::deque<std::string> _lastInputs;
    /// How far the run got: the screens it saw.
    std::map<std::string, int> _inputsByScreen;
    std::optional<std::int64_t> _blockedSince;
    std::optional<std::int64_t> _battleSince;
    /// Held, so that the next battle's cannot take its address.
    Ref<game::IServerManager> _battleShown;
    std::optional<std::int64_t> _loadingSince;
    bool _withServerFaults = false;
    std::map<Fault, int> _faults;
    /// What each fault was, where, and when.
    std::vector<std::string> _faultsMade;
    std::int64_t _stallEnds = 0;
    double _stalledAnswer = 0;
    /// When the last message held back goes out.
    double _lastHeldUntil = 0;
    int _cutSpacing = 0;
    int _lastCut = std::numeric_limits<int>::min() / 2;
};

// Without faults, each player's slice is cut in parts of a seed each, so that no test runs long: the new player's
// parts begin at different steps of the tutorial, two seeds from each step, to get as deep into it as one long run
// would. The first part of each takes the seed and count of the environment, and so is the long run.

TEST_F(RandomInput, AsANewPlayer)
{
    run(sliceFromEnvironment({.seed = 1, .inputs = 300}), [this] { startAsNewPlayer(); });
}

TEST_F(RandomInput, AsANewPlayerAfterTheFirstBattleAndTheUpgrade)
{
    run({.seed = 5, .inputs = 300}, [this] { startInTheTutorialAfter(2); });
}

TEST_F(RandomInput, AsANewPlayerAfterTheFirstTrainingBattle)
{
    run({.seed = 10, .inputs = 300}, [this] { startInTheTutorialAfter(3); });
}

TEST_F(RandomInput, AsANewPlayerAfterTheSecondTrainingBattle)
{
    run({.seed = 6, .inputs = 300}, [this] { startInTheTutorialAfter(4); });
}

TEST_F(RandomInput, AsANewPlayerBeforeTheLastTrainingBattle)
{
    run({.seed = 7, .inputs = 300}, [this] { startInTheTutorialAfter(5); });
}

TEST_F(RandomInput, AsANewPlayerOnceMore)
{
    run({.seed = 25, .inputs = 300}, [this] { startAsNewPlayer(); });
}

TEST_F(RandomInput, AsANewPlayerOnceMoreAfterTheFirstBattleAndTheUpgrade)
{
    run({.seed = 26, .inputs = 300}, [this] { startInTheTutorialAfter(2); });
}

TEST_F(RandomInput, AsANewPlayerOnceMoreAfterTheFirstTrainingBattle)
{
    run({.seed = 27, .inputs = 300}, [this] { startInTheTutorialAfter(3); });
}

TEST_F(RandomInput, AsANewPlayerOnceMoreAfterTheSecondTrainingBattle)
{
    run({.seed = 28, .inputs = 300}, [this] { startInTheTutorialAfter(4); });
}

TEST_F(RandomInput, AsANewPlayerOnceMoreBeforeTheLastTrainingBattle)
{
    run({.seed = 29, .inputs = 300}, [this] { startInTheTutorialAfter(5); });
}

TEST_F(RandomInput, AsAnAdvancedPlayer)
{
    run(sliceFromEnvironment({.seed = 2, .inputs = 375}), [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerASecondTime)
{
    run({.seed = 8, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerAThirdTime)
{
    run({.seed = 9, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerAFourthTime)
{
    run({.seed = 11, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerAFifthTime)
{
    run({.seed = 30, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerASixthTime)
{
    run({.seed = 31, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerASeventhTime)
{
    run({.seed = 32, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerAnEighthTime)
{
    run({.seed = 33, .inputs = 375}, [this] { startAsAdvancedPlayer(); });
}

// With faults, the same: parts of a seed each, the first of each player's taking the environment's seed and count.
// The new player's are shorter and twice as many, two seeds from each start, since its battles cost the most.

TEST_F(RandomInput, AsANewPlayerWithServerFaults)
{
    run(sliceFromEnvironment({.seed = 3, .inputs = 300, .withServerFaults = true}), [this] { startAsNewPlayer(); });
}

TEST_F(RandomInput, AsANewPlayerWithServerFaultsAfterTheFirstBattleAndTheUpgrade)
{
    run({.seed = 12, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(2); });
}

TEST_F(RandomInput, AsANewPlayerWithServerFaultsAfterTheFirstTrainingBattle)
{
    run({.seed = 13, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(3); });
}

TEST_F(RandomInput, AsANewPlayerWithServerFaultsAfterTheSecondTrainingBattle)
{
    run({.seed = 14, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(4); });
}

TEST_F(RandomInput, AsANewPlayerWithServerFaultsBeforeTheLastTrainingBattle)
{
    run({.seed = 15, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(5); });
}

TEST_F(RandomInput, AsANewPlayerWithOtherServerFaults)
{
    run({.seed = 20, .inputs = 300, .withServerFaults = true}, [this] { startAsNewPlayer(); });
}

TEST_F(RandomInput, AsANewPlayerWithOtherServerFaultsAfterTheFirstBattleAndTheUpgrade)
{
    run({.seed = 21, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(2); });
}

TEST_F(RandomInput, AsANewPlayerWithOtherServerFaultsAfterTheFirstTrainingBattle)
{
    run({.seed = 22, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(3); });
}

TEST_F(RandomInput, AsANewPlayerWithOtherServerFaultsAfterTheSecondTrainingBattle)
{
    run({.seed = 23, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(4); });
}

TEST_F(RandomInput, AsANewPlayerWithOtherServerFaultsBeforeTheLastTrainingBattle)
{
    run({.seed = 24, .inputs = 300, .withServerFaults = true}, [this] { startInTheTutorialAfter(5); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerWithServerFaults)
{
    run(sliceFromEnvironment({.seed = 4, .inputs = 600, .withServerFaults = true}),
        [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerWithServerFaultsAgain)
{
    run({.seed = 16, .inputs = 600, .withServerFaults = true}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerWithServerFaultsOnceMore)
{
    run({.seed = 17, .inputs = 600, .withServerFaults = true}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerWithServerFaultsYetAgain)
{
    run({.seed = 18, .inputs = 600, .withServerFaults = true}, [this] { startAsAdvancedPlayer(); });
}

TEST_F(RandomInput, AsAnAdvancedPlayerWithServerFaultsForTheLastTime)
{
    run({.seed = 19, .inputs = 600, .withServerFaults = true}, [this] { startAsAdvancedPlayer(); });
}

} // namespace
} // namespace mq::test
