#pragma once

#include "game/audio/AudioConstants.h"
#include "platform/core/Ref.h"

#include <map>

namespace mq::audio {
class SoundChannel;
}

namespace mq::game {

/// A sound plays once and follows the sound volume; music repeats and follows the music volume.
enum class AudioType { SOUND, MUSIC };

/// Plays one id of the sound library at a time. It is kept alive while it plays:
///
///     create<Audio>(AudioConstants::CHEST_OPEN)->play();
class Audio : public Object {
public:
    /// A play is skipped while another player of the same id is no further than this into its track.
    int minimumMilisecondsDelay = 17;

    /// The id 0 plays nothing.
    explicit Audio(int id = 0, AudioType kind = AudioType::SOUND);

    /// Restarts a player that is playing. The volume becomes the library's.
    void play(int startMilliseconds = 0);
    /// Returns the position reached, or 0 when it was not playing.
    int stop();
    /// Goes on from where the last stop left off.
    void resume();
    bool isPlaying() const { return static_cast<bool>(_channel); }
    /// In milliseconds; 0 unless playing.
    int position() const;

    AudioType kind() const { return _kind; }
    int id() const { return _id; }
    /// A playing player switches to the new track at once.
    void setId(int id);
    double volume() const { return _volume; }
    void setVolume(double volume);
    /// Multiplies in the global volume anew.
    void updateVolume() { setVolume(_volume); }
    /// The number of plays from the next start on; 0 is without end.
    int loops() const { return _loops; }
    void setLoops(int loops) { _loops = loops > 0 ? loops : 0; }
    /// What reaches the speaker: the own volume times the global one.
    double effectiveVolume() const;

private:
    bool startedTooRecently() const;

    /// For each id, the player that started it last.
    static inline std::map<int, Weak<Audio>> PLAYING_SOUNDS;

    int _id;
    AudioType _kind;
    int _loops;
    double _volume = 1;
    Ref<audio::SoundChannel> _channel;
    int _lastStopPosition = 0;
};

} // namespace mq::game
