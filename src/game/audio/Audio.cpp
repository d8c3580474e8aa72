/*
 * Runs one sound channel for an id and keeps AudioManager's lists in step with it. play() gets the
 * sound from the manager, opens a channel and registers the player; stop(), which also runs when
 * the channel completes, undoes this. The players share PLAYING_SOUNDS, by which play() skips a
 * start too close to another of the same id.
 */
#include "game/audio/Audio.h"

#include "game/audio/AudioManager.h"
#include "platform/audio/Sound.h"
#include "platform/core/Numbers.h"

#include <limits>

namespace mq::game {

Audio::Audio(int id, AudioType kind) : _id(id), _kind(kind), _loops(kind == AudioType::MUSIC ? 0 : 1) {}

void Audio::play(int startMilliseconds)
{
    // stop() takes the player off the manager's list, which may hold its last reference.
    const Ref<Audio> self = this;
    stop();
    if (_id == 0 || startedTooRecently())
        return;
    AudioManager& manager = AudioManager::instance();
    const Ref<audio::Sound> sound = manager.getAudio(_id, _kind);
    if (!sound)
        return;

    _volume = AudioManager::getAudioVolume(_id);
    _channel = sound->play(startMilliseconds, _loops > 0 ? _loops : std::numeric_limits<int>::max(), effectiveVolume());
    if (!_channel)
        return;
    _channel->onComplete.addHandler({this, &Audio::stop});
    manager.add(self);
    PLAYING_SOUNDS[_id] = this;
}

bool Audio::startedTooRecently() const
{
    const auto latest = PLAYING_SOUNDS.find(_id);
    // With the default of 17, a latest player at 17 ms blocks the start and one at 18 does not.
    return latest != PLAYING_SOUNDS.end() && latest->second && latest->second->position() <= minimumMilisecondsDelay;
}

int Audio::stop()
{
    if (!_channel)
        return 0;
    const Ref<Audio> self = this;
    // The entry goes even when it names a later player.
    PLAYING_SOUNDS.erase(_id);
    // Read while the channel exists, since position() is 0 without one.
    _lastStopPosition = position();
    // Comes before the channel stops, so that a completion signal cannot enter stop() again.
    _channel->onComplete.removeHandlersOf(this);
    _channel->stop();
    _channel.reset();
    AudioManager::instance().remove(self);
    return _lastStopPosition;
}

void Audio::resume()
{
    if (!isPlaying())
        play(_lastStopPosition);
}

int Audio::position() const
{
    return _channel ? trunc32(_channel->position()) : 0;
}

void Audio::setId(int id)
{
    if (id == _id)
        return;
    const Ref<Audio> self = this;
    const bool wasPlaying = isPlaying();
    // Still under the old id, as stop() erases the PLAYING_SOUNDS entry by _id.
    stop();
    _id = id;
    if (wasPlaying)
        play();
}

void Audio::setVolume(double volume)
{
    _volume = volume;
    if (_channel)
        _channel->setVolume(effectiveVolume());
}

double Audio::effectiveVolume() const
{
    const AudioManager& manager = AudioManager::instance();
    return _volume * (_kind == AudioType::MUSIC ? manager.musicVolume() : manager.soundVolume());
}

} // namespace mq::game
