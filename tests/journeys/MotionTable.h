#pragma once

#include "game/screens/animation/Pose.h"
#include "game/view/GameView.h"
#include "platform/runtime/Runtime.h"
#include "tests/journeys/PieceStates.h"

#include <algorithm>
#include <cmath>

// A transition's motions as its design gives them, and a clock that stops the game at any moment of a run, so that
// every piece can be compared with where that design puts it.

namespace mq::test {

/// How a motion spreads its way over its time.
enum class Curve { Linear, QuadOut, BackIn, BackOut };

/// One row of a motion table. Times are in steps. Poses are relative to where the piece is laid out, as the transitions
/// take them. A piece sits in the `from` of its first motion from the start of the run; a motion without `from` starts
/// where the piece stands.
struct Motion {
    std::string piece;
    double start;
    double duration;
    game::Pose from;
    game::Pose to;
    Curve curve = Curve::Linear;
};

/// The share of the way covered after that share of the time, by the textbook formulas.
inline double eased(Curve curve, double share)
{
    constexpr double overshoot = 1.70158;
    switch (curve) {
    case Curve::Linear:
        return share;
    case Curve::QuadOut:
        return 1 - (1 - share) * (1 - share);
    case Curve::BackIn:
        return share * share * ((overshoot + 1) * share - overshoot);
    case Curve::BackOut: {
        const double rest = share - 1;
        return rest * rest * ((overshoot + 1) * rest + overshoot) + 1;
    }
    }
    return share;
}

/// Where the table puts the piece `time` steps into the run, given where the piece is laid out.
inline PieceState expectedAt(const std::vector<Motion>& table, const PieceState& laidOut, double time)
{
    const auto apply = [&](PieceState pose, const game::Pose& look) {
        if (look.dx)
            pose.x = laidOut.x + *look.dx;
        if (look.dy)
            pose.y = laidOut.y + *look.dy;
        if (look.scale)
            pose.scaleX = pose.scaleY = *look.scale;
        if (look.scaleY)
            pose.scaleY = *look.scaleY;
        if (look.alpha)
            pose.alpha = *look.alpha;
        return pose;
    };
    std::vector<const Motion*> motions;
    for (const Motion& motion : table) {
        if (motion.piece == laidOut.name)
            motions.push_back(&motion);
    }
    std::ranges::stable_sort(motions, {}, &Motion::start);

    PieceState now = laidOut;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const Motion& motion = *motions[i];
        const PieceState from = apply(now, motion.from);
        if (time < motion.start)
            return i == 0 ? from : now;
        const PieceState to = apply(from, motion.to);
        if (time < motion.start + motion.duration) {
            const double way = eased(motion.curve, (time - motion.start) / motion.duration);
            const auto between = [way](double a, double b) { return a + (b - a) * way; };
            now.x = between(from.x, to.x);
            now.y = between(from.y, to.y);
            now.scaleX = between(from.scaleX, to.scaleX);
            now.scaleY = between(from.scaleY, to.scaleY);
            // A display object's alpha stays within 0 and 1, however far a back ease swings.
            now.alpha = std::clamp(between(from.alpha, to.alpha), 0.0, 1.0);
            return now;
        }
        now = to;
    }
    return now;
}

/// Position, scale and alpha agree to a hair; visibility and parent are not the table's business.
inline testing::AssertionResult standsAsExpected(const PieceState& shown, const PieceState& expected)
{
    constexpr double hair = 1e-6;
    const bool same = std::abs(shown.x - expected.x) < hair && std::abs(shown.y - expected.y) < hair &&
                      std::abs(shown.scaleX - expected.scaleX) < hair &&
                      std::abs(shown.scaleY - expected.scaleY) < hair && std::abs(shown.alpha - expected.alpha) < hair;
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << shown << ", expected " << expected;
}

/// Runs the game to exact moments of a transition, counted from the frame in which the switch put the new screen on
/// the stage: the frame in which its transition began.
class TransitionClock {
public:
    /// `stepSeconds` is the transition's step at the speed factor 1.
    explicit TransitionClock(double stepSeconds) : _stepSeconds(stepSeconds) {}

    /// The switch may already have begun it.
    void waitForStart(game::ScreenKind kind)
    {
        const auto hasBegun = [kind] {
            const game::GameView& view = *game::GameView::instance();
            const auto screen = view.currentScreen();
            return screen && screen->kind() == kind && screen->parent() && view.isSwitching();
        };
        for (int frame = 0; !hasBegun(); ++frame) {
            if (frame == 2000)
                throw Error("The transition never began");
            runtime::advanceVirtualTime(16);
            runtime::runFrame();
        }
        _start = runtime::getTimer();
    }

    /// Runs one frame at the whole millisecond nearest to that many steps into the run, and returns the steps that
    /// the transition has then played.
    double runTo(double steps)
    {
        const auto at = _start + static_cast<std::int64_t>(std::lround(steps * _stepSeconds * 1000));
        if (at > runtime::getTimer())
            runtime::advanceVirtualTime(at - runtime::getTimer());
        runtime::runFrame();
        return static_cast<double>(runtime::getTimer() - _start) / 1000 / _stepSeconds;
    }

private:
    double _stepSeconds;
    std::int64_t _start = 0;
};

/// Samples pieces at moments of a run, and compares them afterwards with a table, once the places where the pieces
/// are laid out are known.
class MotionCheck {
public:
    explicit MotionCheck(double stepSeconds) : _clock(stepSeconds) {}

    TransitionClock& clock() { return _clock; }

    /// At each of `moments`, in steps and rising.
    void sample(const std::vector<double>& moments, const NamedPieces& pieces)
    {
        for (const double moment : moments) {
            const double played = _clock.runTo(moment);
            _samples.emplace_back(played, statesOf(pieces));
        }
    }

    /// Every sample of every piece. `laidOut` holds the pieces in the order of the samples.
    void expectAgainst(const std::vector<Motion>& table, const std::vector<PieceState>& laidOut) const
    {
        for (const auto& [played, shown] : _samples) {
            ASSERT_EQ(shown.size(), laidOut.size());
            for (std::size_t i = 0; i < shown.size(); ++i)
                EXPECT_TRUE(standsAsExpected(shown[i], expectedAt(table, laidOut[i], played)))
                    << "after " << played << " steps";
        }
    }

private:
    TransitionClock _clock;
    std::vector<std::pair<double, std::vector<PieceState>>> _samples;
};

} // namespace mq::test
