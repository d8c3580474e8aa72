/*
 * Passes each state to the two banners, keeps these centred and starts the overtime music.
 * initialize() has to run first, as the other methods use the banners unchecked. The banners are
 * placed on each layout and also whenever the overtime banner reports a change.
 */
#include "game/screens/battle/hud/BaseBattleUI.h"

#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/hud/time/DoubleManaPanel.h"
#include "game/screens/battle/hud/time/OverTimePanel.h"
#include "util/RandomUtil.h"

namespace mq::game {

namespace {

void playOvertimeMusic()
{
    constexpr std::array TRACKS{AudioConstants::MUSIC_OVERTIME_1, AudioConstants::MUSIC_OVERTIME_2,
                                AudioConstants::MUSIC_OVERTIME_3};
    Audio& music = *GameSYS::musicAudio();
    music.setId(TRACKS[RandomUtil::getInt(static_cast<int>(TRACKS.size()))]);
    if (!music.isPlaying())
        music.play();
}

} // namespace

void BaseBattleUI::initialize(BaseScreen& owner)
{
    // The cast to a reference throws std::bad_cast if the owner is not a battle screen.
    screen = &dynamic_cast<BattleScreen&>(owner);
    overTimePanel = addChild(create<OverTimePanel>());
    doubleManaPanel = addChild(create<DoubleManaPanel>());
    overTimePanel->onChange.addHandler({this, &BaseBattleUI::setPopPanelsPosition});
}

void BaseBattleUI::renderState(const battle::WorldState& state, battle::WorldLogic& logic)
{
    overTimePanel->renderState(state);
    doubleManaPanel->renderState(state, logic.gameLogic.balance().lateManaRegenStartTime);
    // The flag is set only once time has been added, so one track is drawn per load(). A rollback
    // loads the HUD again and allows a new draw.
    if (state.gameState->timeAdded && !std::exchange(_hasOvertimeMusic, true))
        playOvertimeMusic();
}

void BaseBattleUI::clear()
{
    overTimePanel->clear();
    doubleManaPanel->clear();
}

void BaseBattleUI::resize(int width, int height, bool fitHeight)
{
    BaseScreenUI::resize(width, height, fitHeight);
    overTimePanel->resize(baseWidth());
}

void BaseBattleUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    setPopPanelsPosition();
}

void BaseBattleUI::setPopPanelsPosition()
{
    for (const Ref<gpu::Sprite>& banner : std::array<Ref<gpu::Sprite>, 2>{overTimePanel, doubleManaPanel}) {
        // The pivot depends on the banner's current size, so it is renewed before the position
        // that counts from it. In a HUD 1000 high, an offset of 100 puts the banner at 600.
        banner->alignPivot();
        banner->setPosition(baseWidth() / 2.0, baseHeight() / 2.0 + _bannerOffset);
    }
}

} // namespace mq::game
