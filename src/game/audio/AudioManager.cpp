#include "game/audio/AudioManager.h"

#include "game/audio/Audio.h"
#include "game/lib/SoundLibrary.h"
#include "platform/audio/Sound.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace mq::game {

namespace {

Ref<audio::Sound> decodeSound(int id)
{
    const Ref<SoundLibItem> item = SoundLibrary::instance()->getItem(id);
    if (!item) {
        logger().logWarning(fmt::format("Звук с идентификатором {} не найден", id));
        return nullptr;
    }
    const Bytes mp3 = item->getSoundBA();
    return mp3.empty() ? nullptr : audio::Sound::fromMp3(mp3, item->name);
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

Ref<audio::Sound> AudioManager::getAudio(int id)
{
    // An empty entry is tried again at the next play: its archive may have arrived by then.
    Ref<audio::Sound>& sound = _repository[id];
    if (!sound)
        sound = decodeSound(id);
    return playingCount(id) < MAX_SOUNDS ? sound : nullptr;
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
