#include "game/audio/AudioManager.h"

#include "game/audio/Audio.h"
#include "game/lib/SoundLibrary.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/Sound.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace mq::game {

namespace {

/// The game has a handful of tracks that play in turn: the menu's, then a battle's and perhaps its overtime's. These
/// three keep their bytes and their measured length, so that they start at once when they come back; an older one is
/// measured again.
constexpr std::size_t MUSIC_TRACKS_KEPT = 3;

struct SoundFile {
    std::string name;
    Bytes mp3;
};

/// None when the id is unknown or its archive has not arrived yet.
std::optional<SoundFile> findSoundFile(int id)
{
    const Ref<SoundLibItem> item = SoundLibrary::instance()->getItem(id);
    if (!item) {
        logger().logWarning(fmt::format("Звук с идентификатором {} не найден", id));
        return std::nullopt;
    }
    Bytes mp3 = item->getSoundBA();
    if (mp3.empty())
        return std::nullopt;
    return SoundFile{item->name, std::move(mp3)};
}

} // namespace

AudioManager& AudioManager::instance()
{
    static AudioManager manager;
    return manager;
}

void AudioManager::globalPause()
{
    globalSoundsPause();
    globalMusicsPause();
}

void AudioManager::globalResume()
{
    globalSoundsResume();
    globalMusicsResume();
}

void AudioManager::globalStop()
{
    globalSoundsStop();
    globalMusicsStop();
}

void AudioManager::clear()
{
    globalStop();
    _sounds.paused.clear();
    _musics.paused.clear();
}

int AudioManager::playingCount(int id) const
{
    return static_cast<int>(
        std::ranges::count_if(_sounds.playing, [id](const Ref<Audio>& player) { return player->id() == id; }));
}

std::int64_t AudioManager::heldBytes() const
{
    std::int64_t bytes = audio::MusicStream::ringBytes();
    for (const auto& [id, entry] : _repository)
        bytes += entry.sound ? entry.sound->heldBytes() : 0;
    return bytes;
}

void AudioManager::forgetSoundsOfEarlierBattles()
{
    // A player's deck brings most of the last battle's sounds back in the next, so they stay; what no battle has played
    // since then goes. The samples of a sound still in the device's hands go with its last voice, not here.
    std::erase_if(_repository, [this](const auto& item) {
        const auto& [id, entry] = item;
        return entry.playedInBattle < _battlesLoaded && std::ranges::find(_recentMusic, id) == _recentMusic.end() &&
               !hasPlayer(id);
    });
    ++_battlesLoaded;
}

bool AudioManager::hasPlayer(int id) const
{
    const auto isOfId = [id](const Ref<Audio>& player) { return player->id() == id; };
    return std::ranges::any_of(_sounds.playing, isOfId) || std::ranges::any_of(_sounds.paused, isOfId);
}

Ref<audio::Sound> AudioManager::getAudio(int id, AudioType kind)
{
    // An empty entry is tried again at the next play: its archive may have arrived by then.
    Entry& entry = _repository[id];
    entry.playedInBattle = _battlesLoaded;
    Ref<audio::Sound>& sound = entry.sound;
    if (!sound) {
        if (const std::optional<SoundFile> file = findSoundFile(id)) {
            // Music is streamed; the oldest track lets go of its bytes before the new one is measured, not after.
            if (kind == AudioType::MUSIC) {
                noteMusicPlayed(id);
                sound = audio::Sound::streamMp3(file->mp3, file->name);
            } else {
                sound = audio::Sound::fromMp3(file->mp3, file->name);
            }
        }
    }
    const Ref<audio::Sound> found = sound;
    if (found && kind == AudioType::MUSIC)
        noteMusicPlayed(id);
    return playingCount(id) < MAX_SOUNDS ? found : nullptr;
}

void AudioManager::noteMusicPlayed(int id)
{
    std::erase(_recentMusic, id);
    _recentMusic.push_back(id);
    if (_recentMusic.size() <= MUSIC_TRACKS_KEPT)
        return;
    // Not playing, as only the last track plays; a playback would keep the bytes to its end all the same.
    _repository.erase(_recentMusic.front());
    _recentMusic.erase(_recentMusic.begin());
}

double AudioManager::getAudioVolume(int id)
{
    const Ref<SoundLibItem> item = SoundLibrary::instance()->getItem(id);
    return item ? item->volume : 1;
}

AudioManager::Group& AudioManager::groupOf(const Audio& player)
{
    return player.kind() == AudioType::MUSIC ? _musics : _sounds;
}

void AudioManager::Group::setVolume(double value)
{
    volume = value;
    for (const Ref<Audio>& player : playing)
        player->updateVolume();
}

void AudioManager::Group::pause()
{
    paused = playing;
    stop();
}

void AudioManager::Group::resume()
{
    for (const Ref<Audio>& player : std::exchange(paused, {}))
        player->resume();
}

void AudioManager::Group::stop()
{
    while (!playing.empty())
        playing.front()->stop();
}

} // namespace mq::game
