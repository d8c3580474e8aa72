/*
 * Shows two pictures with a score on each, the opponent's on top, and rewrites the numbers from
 * the game logic at every renderState().
 */
#include "game/screens/battle/hud/ScorePanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/WorldLogic.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

Ref<display::BitmapTextArea> addScoreLabel(gpu::Sprite& panel, const Ref<gpu::Image>& picture)
{
    const auto label = display::VivarLabelFactory::default42BitmapLabel();
    label->setText("0");
    panel.addChild(label->display());
    // Centred on the picture while the text is "0"; later scores change the text but do not place
    // the label again.
    LayoutUtil::moveToSameCenter(label, picture, -16, 48);
    return label;
}

} // namespace

void ScorePanel::init()
{
    const auto opponent = addChild(create<gpu::Image>(GameSYS::textures->imgs.battle_pic_02()));
    const auto player = addChild(create<gpu::Image>(GameSYS::textures->imgs.battle_pic_01()));
    // The gap is 80 design units in a replay and 50 otherwise. The player's picture must be in
    // place before its label is centred on it.
    LayoutUtil::moveBelow(player, opponent, DesignHelper::scaleNum(_isReplay ? 80 : 50));
    _opponentScore = addScoreLabel(*this, opponent);
    _playerScore = addScoreLabel(*this, player);
}

void ScorePanel::renderState(battle::WorldLogic& logic)
{
    _opponentScore->setText(std::to_string(logic.gameLogic.getScore(GameSYS::opponentId)));
    _playerScore->setText(std::to_string(logic.gameLogic.getScore(GameSYS::playerId)));
}

} // namespace mq::game
