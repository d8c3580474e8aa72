/*
 * Turns a field angle into one of twelve clip directions and plays the matching label, mirrored
 * for the left half. play() remembers label, callback, direction and flip; switchDirection()
 * reuses the label and callback to swap the clip at its current time. Both end in show(), which
 * alone sets the index and the mirroring.
 */
#include "game/screens/battle/animations/DirectionalAnimation.h"

#include "frameworks/gpu/SimpleMultiAtlasMC.h"

#include <numbers>

namespace mq::game {

namespace {

using std::numbers::pi;

constexpr int NUM_DIRECTIONS = DirectionalAnimation::NUM_DIRECTIONS;
constexpr double SECTOR = 2 * pi / NUM_DIRECTIONS;
/// Where the sector that faces down the screen begins.
constexpr double STARTING_ANGLE = pi / 2 - SECTOR / 2;

double screenAngle(double angle, bool flipped)
{
    // A flipped field is seen from the other side, which is half a turn. From atan2's range the
    // result is never below -2π, so the loop brings it to 0 or more.
    if (flipped)
        angle -= pi;
    for (int turn = 0; turn < 2 && angle < 0; ++turn)
        angle += 2 * pi;
    return angle;
}

int sectorOf(double angle)
{
    return trunc32(angle / (2 * pi) * NUM_DIRECTIONS);
}

/// Counts from straight down, by way of the right; an angle that is not a number faces down.
int directionIndex(double direction, bool flipped)
{
    const double angle = screenAngle(direction, flipped) - STARTING_ANGLE;
    // Sectors grow clockwise on screen while labels run the other way, hence the subtraction.
    // Right is 0° - 75° = -75°, then 285°, sector 9, index 3. Down is sector 0, and the final
    // remainder turns 12 into 0.
    return (NUM_DIRECTIONS - sectorOf(angle < 0 ? angle + 2 * pi : angle)) % NUM_DIRECTIONS;
}

} // namespace

DirectionalAnimation::DirectionalAnimation(bool isSimple)
{
    if (isSimple)
        _mc = create<display::SimpleMultiAtlasMC>();
    else
        _mc = create<display::MultiAtlasMC>();
}

double DirectionalAnimation::quantizeAngle(double angle, bool flipped)
{
    // Half a sector is added so that truncation rounds to the nearest: 50° becomes 80° without it
    // being lost, as 65° / 30° gives 2, so 60°. An angle of 350° gives 12, which is 2π and not 0.
    return sectorOf(screenAngle(angle, flipped) + SECTOR / 2) * SECTOR;
}

void DirectionalAnimation::load(display::ExternalAssetLibrary& library, const std::string& armatureName)
{
    _mc->add(library, armatureName);
}

void DirectionalAnimation::play(std::string_view label, double direction, bool flipped, const Handler<>& onLoopComplete,
                                int startOffset, double speed)
{
    // Set before the early return, so that a new speed reaches a clip that is already running.
    _speedMulti = speed == 0 || std::isnan(speed) ? 1 : speed;
    if (label == _currentLabel && direction == _currentDirection && flipped == _currentFlipped)
        return;
    _currentLabel = label;
    _currentCallback = onLoopComplete;
    _currentDirection = direction;
    _currentFlipped = flipped;
    show(directionIndex(direction, flipped), startOffset);
}

void DirectionalAnimation::switchDirection(double direction, bool flipped)
{
    const int index = directionIndex(direction, flipped);
    // Before the first play there is no label to show, and a turn within the same sector leaves
    // the clip alone.
    if (!_currentLabel.empty() && index != _currentIndex)
        show(index, _mc->elapsedTime());
}

void DirectionalAnimation::show(int index, double startTime)
{
    const bool isMirrored = index >= NUM_PREPARED;
    _currentIndex = index;
    _mc->setScaleX(isMirrored ? -1 : 1);
    // Index 9 has no art of its own and shows label 12 - 9 = 3 mirrored.
    _mc->setupPlayback(_currentLabel + std::to_string(isMirrored ? NUM_DIRECTIONS - index : index), startTime,
                       _currentCallback);
}

} // namespace mq::game
