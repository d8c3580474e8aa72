#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <map>
#include <vector>

namespace mq::audio {
class Sound;
}

namespace mq::game {

class Audio;
enum class AudioType;

/// The two global volumes, the decoded sounds and streamed music, and the players that are playing.
class AudioManager {
public:
    /// The most plays of one sound at the same time.
    static constexpr int MAX_SOUNDS = 5;

    static AudioManager& instance();
    AudioManager(const AudioManager&) = delete;

    double soundVolume() const { return _sounds.volume; }
    double musicVolume() const { return _musics.volume; }
    void setSoundVolume(double volume) { _sounds.setVolume(volume); }
    void setMusicVolume(double volume) { _musics.setVolume(volume); }

    /// A pause forgets what an earlier pause had stopped.
    void globalSoundsPause() { _sounds.pause(); }
    void globalSoundsResume() { _sounds.resume(); }
    void globalSoundsStop() { _sounds.stop(); }
    void globalMusicsPause() { _musics.pause(); }
    void globalMusicsResume() { _musics.resume(); }
    void globalMusicsStop() { _musics.stop(); }
    void globalPause();
    void globalResume();
    void globalStop();
    /// Stops everything for good: nothing is left to resume.
    void clear();

    /// The effects of that id that are playing now.
    int playingCount(int id) const;
    /// As a battle loads: lets go of the decoded effects that have not played since the previous battle began
    /// loading, unless a player is playing them or has them paused. One that plays again is decoded again.
    void forgetSoundsOfEarlierBattles();
    /// What the decoded sounds and the streamed music (its bytes and the rings of its playbacks) hold, once any
    /// decoding has ended: for a look at what holds memory.
    std::int64_t heldBytes() const;

private:
    friend class Audio;

    /// The players of one kind.
    struct Group {
        void setVolume(double value);
        void pause();
        void resume();
        void stop();

        double volume = 1;
        std::vector<Ref<Audio>> playing;
        std::vector<Ref<Audio>> paused;
    };

    AudioManager() = default;

    /// None when the id is unknown, has not been fetched yet, or plays too often already.
    Ref<audio::Sound> getAudio(int id, AudioType kind);
    /// Keeps the track among the last that played, and forgets one that falls off their end.
    void noteMusicPlayed(int id);
    static double getAudioVolume(int id);
    void add(const Ref<Audio>& player) { groupOf(*player).playing.push_back(player); }
    void remove(const Ref<Audio>& player) { std::erase(groupOf(*player).playing, player); }
    Group& groupOf(const Audio& player);

    /// A decoded effect or a streamed track, and for an effect the battle of its last play.
    struct Entry {
        Ref<audio::Sound> sound;
        /// The number of battles that had begun loading when it last played.
        int playedInBattle = 0;
    };

    bool hasPlayer(int id) const;

    std::map<int, Entry> _repository;
    /// The battles that have begun loading.
    int _battlesLoaded = 0;
    /// The music tracks whose samples are kept, the last played last.
    std::vector<int> _recentMusic;
    Group _sounds;
    Group _musics;
};

} // namespace mq::game
