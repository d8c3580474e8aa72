#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace mq::tween {

namespace {

/// A bend nearer to one end than this share of the way would swing the curve far past the other end.
constexpr double MIN_BEND_SHARE = 0.25;

double valueAt(const Track& track, double share)
{
    // Every track has its start once the tween has begun, and only then is it stepped.
    const double start = *track.start; // NOLINT(bugprone-unchecked-optional-access)
    const double straight = std::lerp(start, track.end, share);
    if (!track.waypoint)
        return straight;
    // The parabola that is level with the straight way at both ends and meets the waypoint.
    const auto [value, at] = *track.waypoint;
    const double rise = value - std::lerp(start, track.end, at);
    return straight + rise * share * (1 - share) / (at * (1 - at));
}

} // namespace

Tween::Tween(double duration, Weak<std::byte> target, const void* identity)
    : _duration(std::max(0.0, duration)), _target(std::move(target)), _identity(identity)
{
}

void Tween::setEase(Ease ease, double overshoot)
{
    _ease = ease;
    _overshoot = overshoot;
}

void Tween::addTrack(const Track& track)
{
    _tracks.push_back(track);
    if (const Ref<std::byte> target = _target.lock(); target && track.start)
        track.set(target.get(), *track.start);
}

void Tween::addCurve(Track x, Track y, Point start, Point bend, Point end)
{
    const double before = (bend - start).length();
    const double whole = before + (end - bend).length();
    const double at = whole > 0 ? std::clamp(before / whole, MIN_BEND_SHARE, 1 - MIN_BEND_SHARE) : 0.5;
    addTrack({x.channel, x.get, x.set, start.x, end.x, Track::Waypoint{bend.x, at}});
    addTrack({y.channel, y.get, y.set, start.y, end.y, Track::Waypoint{bend.y, at}});
}

void Tween::killRivals()
{
    const bool wasPlaying = isPlaying();
    pause();
    killTweensAt(_identity);
    if (wasPlaying)
        play();
}

void Tween::apply(const Move& move)
{
    const Ref<std::byte> target = _target.lock();
    if (!target)
        return;
    if (!std::exchange(_begun, true))
        begin(target.get());

    double progress = move.time < 0 ? 0 : _duration > 0 ? move.time / _duration : 1;
    if (_yoyo && std::fmod(move.repetition, 2) == 1)
        progress = 1 - progress;
    const double share = applyEase(_ease, progress, _overshoot);
    // By index: a setter may start a tween that takes a track away.
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        _tracks[i].set(target.get(), valueAt(_tracks[i], share));
}

void Tween::begin(void* target)
{
    for (Track& track : _tracks)
        if (!track.start)
            track.start = track.get(target);
    if (isPlaying())
        takeOverChannels();
}

void Tween::takeOverChannels()
{
    const auto isMine = [this](const Track& track) {
        return track.channel != Channel::Other &&
               std::ranges::find(_tracks, track.channel, &Track::channel) != _tracks.end();
    };
    for (const Ref<Animation>& animation : scheduled()) {
        auto* rival = dynamic_cast<Tween*>(animation.get());
        if (rival && rival != this && rival->_identity == _identity && rival->_begun && rival->isPlaying())
            std::erase_if(rival->_tracks, isMine);
    }
}

void killTweensAt(const void* identity)
{
    for (const Ref<Animation>& animation : Animation::scheduled()) {
        auto* tween = dynamic_cast<Tween*>(animation.get());
        // The address of a dead target may be a new object's by now.
        if (tween && tween->isPlaying() && tween->_identity == identity && tween->_target)
            tween->kill();
    }
}

} // namespace mq::tween
