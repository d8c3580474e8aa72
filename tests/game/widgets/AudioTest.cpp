/*
 * Starts sounds and music through the audio manager and checks which of them are let play, what
 * pausing does to them and how many bytes they hold. Players are started with `play()`, and
 * virtual time is then moved by hand, so that gaps between starts and the ends of sounds fall at
 * known moments. Memory is checked by comparing `tracksHold()` with sums of `mp3Bytes()` for
 * music, which is held compressed, and `decodedBytes()` for effects, which are held as samples.
 */
#include "game/audio/Audio.h"
#include "game/audio/AudioManager.h"
#include "game/lib/SoundLibrary.h"
#include "platform/audio/MusicStream.h"
#include "platform/audio/Sound.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/Logged.h"

namespace mq::game {

namespace {

using namespace AudioConstants;

class AudioTest : public WidgetFixture {
protected:
    // The player comes back even when the manager refuses to start it, so a test must ask
    // `isPlaying()` to learn whether it sounds.
    static Ref<Audio> play(int id, AudioType kind = AudioType::SOUND)
    {
        const auto player = create<Audio>(id, kind);
        player->play();
        return player;
    }

    static std::int64_t mp3Bytes(int id)
    {
        return static_cast<std::int64_t>(SoundLibrary::instance()->getItem(id)->getSoundBA().size());
    }

    static std::int64_t decodedBytes(int id)
    {
        // Decodes a copy of its own instead of asking the manager, so that measuring an effect
        // does not change what the manager holds.
        const Bytes mp3 = SoundLibrary::instance()->getItem(id)->getSoundBA();
        return static_cast<std::int64_t>(audio::Sound::fromMp3(mp3)->samples().size_bytes());
    }

    /// What the sounds and the tracks hold, without the rings of the music's playbacks. Those come and go with the
    /// device's and the filling thread; a ring that goes between reading the whole and reading the rings would count as
    /// the tracks', so the whole is read again until the rings stood still around it.
    std::int64_t tracksHold() const
    {
        for (;;) {
            const std::int64_t ringsBefore = audio::MusicStream::ringBytes();
            const std::int64_t whole = manager.heldBytes();
            if (audio::MusicStream::ringBytes() == ringsBefore)
                return whole - ringsBefore;
        }
    }

    AudioManager& manager = AudioManager::instance();
};

TEST_F(AudioTest, ASoundThatWasMissingPlaysOnceItsArchiveHasArrived)
{
    // The archives are not loaded yet. The same id plays after `preloadAssets()`, so a failed
    // start must not be remembered against it.
    EXPECT_FALSE(play(VICTORY)->isPlaying());
    EXPECT_FALSE(play(9999)->isPlaying());
    EXPECT_EQ(test::loggedNotes("Звук с идентификатором 9999 не найден").size(), 1u);

    preloadAssets();
    // Only a weak reference is kept: while it sounds, the player is kept alive from elsewhere, and
    // once the sound ends it must be gone.
    const Weak<Audio> player = play(VICTORY);
    EXPECT_TRUE(player->isPlaying());
    runtime::runFor(10'000);
    EXPECT_FALSE(player);
}

TEST_F(AudioTest, ABurstOfOneSoundIsThinnedOut)
{
    preloadAssets();
    const auto first = play(VICTORY);
    first->play();
    EXPECT_TRUE(first->isPlaying());
    // The same sound may start again after 18 milliseconds but not after 17.
    runtime::advanceVirtualTime(17);
    EXPECT_FALSE(play(VICTORY)->isPlaying());

    for (int attempt = 0; attempt < 7; ++attempt) {
        runtime::advanceVirtualTime(18);
        play(VICTORY);
    }
    // The first player and seven more tries, each 18 milliseconds apart, would make eight; five at
    // once is the limit. Stopping one makes room for the next.
    EXPECT_EQ(manager.playingCount(VICTORY), 5);
    first->stop();
    EXPECT_TRUE(play(VICTORY)->isPlaying());
}

TEST_F(AudioTest, TheFirstOfTwoPlayersStoppingNoLongerHoldsBackAThird)
{
    preloadAssets();
    const auto first = play(VICTORY);
    runtime::advanceVirtualTime(18);
    const auto second = play(VICTORY);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(play(VICTORY)->isPlaying()) << "the second has only just begun";

    // No time passes between the two tries for a third player, so it is this stop alone that lets
    // it start, although the second began at the same instant.
    first->stop();
    EXPECT_TRUE(play(VICTORY)->isPlaying());
}

TEST_F(AudioTest, ASecondPauseForgetsWhatTheFirstStopped)
{
    preloadAssets();
    const auto music = play(MUSIC_MENU, AudioType::MUSIC);
    const auto click = play(BUTTON_CLICK);
    manager.globalPause();
    // The second pause finds nothing playing and replaces the list left by the first, so the
    // resume has nothing to start.
    manager.globalPause();
    manager.globalResume();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(click->isPlaying());
}

TEST_F(AudioTest, MusicIsStreamedAndTheLastThreeTracksKeepTheirBytes)
{
    preloadAssets();
    const Ref<Audio> music = play(MUSIC_MENU, AudioType::MUSIC);
    const std::int64_t menu = tracksHold();
    EXPECT_EQ(menu, mp3Bytes(MUSIC_MENU));
    EXPECT_GE(audio::MusicStream::ringBytes(), audio::MusicStream::RING_FRAMES * audio::STEREO * 2);
    // Going back to the menu's track makes it recent again. With three tracks kept, MUSIC_FIGHT_2
    // therefore pushes out MUSIC_FIGHT_1 and not the menu's.
    for (const int id : {MUSIC_FIGHT_1, MUSIC_OVERTIME_1, MUSIC_MENU, MUSIC_FIGHT_2})
        music->setId(id);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(tracksHold(), menu + mp3Bytes(MUSIC_OVERTIME_1) + mp3Bytes(MUSIC_FIGHT_2));

    music->setId(MUSIC_FIGHT_1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(tracksHold(), menu + mp3Bytes(MUSIC_FIGHT_2) + mp3Bytes(MUSIC_FIGHT_1))
        << "the overtime's track, the least recent, goes";

    const std::int64_t withMusic = tracksHold();
    play(VICTORY);
    EXPECT_EQ(tracksHold(), withMusic + decodedBytes(VICTORY)) << "a sound stays decoded, and takes no track's place";
}

TEST_F(AudioTest, AnEffectThatAWholeBattleDidNotPlayIsLetGoAsTheNextLoadsAndDecodedAgainWhenItPlays)
{
    preloadAssets();
    // The stopped track keeps its bytes and forms the base for the sums below.
    play(MUSIC_MENU, AudioType::MUSIC)->stop();
    const std::int64_t music = tracksHold();
    // Each call marks the start of a battle and drops the effects that were not played since the
    // call before. This first one opens the period in which both effects are then played.
    manager.forgetSoundsOfEarlierBattles();
    play(VICTORY);
    play(BUTTON_CLICK);
    runtime::runFor(10'000);
    const std::int64_t both = music + decodedBytes(VICTORY) + decodedBytes(BUTTON_CLICK);
    EXPECT_EQ(tracksHold(), both);

    manager.forgetSoundsOfEarlierBattles();
    EXPECT_EQ(tracksHold(), both) << "both played in the battle before";
    play(BUTTON_CLICK);
    runtime::runFor(10'000);
    manager.forgetSoundsOfEarlierBattles();
    EXPECT_EQ(tracksHold(), both - decodedBytes(VICTORY)) << "the music that stopped before them keeps its bytes";

    const Weak<Audio> victory = play(VICTORY);
    EXPECT_EQ(tracksHold(), both);
    runtime::advanceVirtualTime(1000);
    EXPECT_EQ(victory->position(), 1000);
    runtime::runFor(10'000);
    EXPECT_FALSE(victory) << "it played to its end";

    // The first call drops the click, last played before the previous call, but keeps VICTORY,
    // which was played since. The second call drops VICTORY too, and only the music is left.
    for (int battle = 0; battle < 2; ++battle)
        manager.forgetSoundsOfEarlierBattles();
    EXPECT_EQ(tracksHold(), music);
}

TEST_F(AudioTest, AnEffectThatPlaysOrIsPausedKeepsItsSamplesAsBattlesLoad)
{
    preloadAssets();
    const Ref<Audio> click = play(BUTTON_CLICK);
    // The pause catches only what sounds now, so the click is paused while VICTORY, started
    // afterwards, plays on.
    manager.globalSoundsPause();
    const Weak<Audio> victory = play(VICTORY);
    const std::int64_t both = tracksHold();
    for (int battle = 0; battle < 3; ++battle)
        manager.forgetSoundsOfEarlierBattles();
    EXPECT_EQ(tracksHold(), both);
    runtime::advanceVirtualTime(1000);
    EXPECT_EQ(victory->position(), 1000);

    runtime::runFor(10'000);
    EXPECT_FALSE(victory) << "it played to its end";
    manager.forgetSoundsOfEarlierBattles();
    EXPECT_EQ(tracksHold(), decodedBytes(BUTTON_CLICK)) << "the paused one stays";
    manager.globalSoundsResume();
    EXPECT_TRUE(click->isPlaying());
}

TEST_F(AudioTest, MusicSwitchesPausesAndFollowsItsOwnVolume)
{
    preloadAssets();
    const auto music = play(MUSIC_MENU, AudioType::MUSIC);
    runtime::advanceVirtualTime(500);
    music->setId(MUSIC_MENU);
    manager.globalPause();
    // Stopping music that is already paused returns 0 and does not keep it from resuming. The next
    // 500 milliseconds pass while it is paused, so the position stays at 500; loading the same id
    // did not set it back either.
    EXPECT_EQ(music->stop(), 0);
    runtime::advanceVirtualTime(500);
    manager.globalResume();
    EXPECT_EQ(music->position(), 500);

    music->setId(MUSIC_FIGHT_1);
    EXPECT_EQ(music->position(), 0);
    const auto click = play(BUTTON_CLICK);
    manager.setSoundVolume(0);
    EXPECT_EQ(std::pair(click->effectiveVolume(), music->effectiveVolume()), std::pair(0.0, 0.29));
    manager.setSoundVolume(1);
    EXPECT_GT(click->effectiveVolume(), 0);
    EXPECT_EQ(click->effectiveVolume(), click->volume());

    runtime::advanceVirtualTime(600'000);
    runFrames(1);
    EXPECT_TRUE(music->isPlaying());
    manager.globalPause();
    // Clearing also forgets what the pause had stopped, so the resume after it starts nothing.
    manager.clear();
    manager.globalResume();
    EXPECT_FALSE(music->isPlaying());
}

} // namespace

} // namespace mq::game
