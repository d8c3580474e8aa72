/*
 * Extends the common battle item with an icon and the rating that the player won or lost, in the
 * journal's own style. load() has the base class take the replay and lay out the battle, then sets
 * the rating and lines it up with _watch, and fits the background at the end.
 */
#include "game/screens/journal/ui/ReplayViewItem.h"

#include "game/gfx/Textures.h"
#include "game/model/ReplayData.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr ReplayBattleItem::Style JOURNAL_STYLE{.noClanKey = "withoutClan",
                                                .watchKey = "screens.Journal.watch",
                                                .shareKey = "screens.Journal.share",
                                                .shareFontSize = 42,
                                                .origin = ReplayData::ORIGIN_JOURNAL};
constexpr int SCORE_TOP = 20;
constexpr int RATE_INSET = 20;
constexpr int RATE_GAP = 2;
constexpr int RATE_SIZE = 42;

} // namespace

std::string rateDiffText(int rateDiff)
{
    // std::to_string() writes the minus itself, so only a gain needs a sign added: -12 gives "-12"
    // and 0 gives "0".
    return rateDiff > 0 ? "+" + std::to_string(rateDiff) : std::to_string(rateDiff);
}

ReplayViewItem::ReplayViewItem(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                               Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                               Ref<display::TextureCache> cache)
    : ReplayBattleItem(JOURNAL_STYLE, std::move(labelLayer), std::move(cardLayer), std::move(cardContentLayer),
                       std::move(clanIconLayer), std::move(cache))
{
}

void ReplayViewItem::init()
{
    ReplayBattleItem::init();
    _rateIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _rateDiff = _parts.add(*this, {}, RATE_SIZE);
}

void ReplayViewItem::load(Ref<ShortReplay> replay)
{
    // The argument is moved away here, so the lines below read the replay from _replay.
    ReplayBattleItem::load(std::move(replay));
    layOutBattle(SCORE_TOP);
    const ReplayPlayerInfo* own = _replay->getUserInfo(true);
    // If the replay holds no such player entry, the rating reads "0".
    _rateDiff->setText(rateDiffText(own ? own->rateDiff : 0));
    _rateIcon->setX(RATE_INSET);
    LayoutUtil::moveRightOf(_rateDiff, _rateIcon, RATE_GAP);
    // Grouped, so that icon and number are centred on _watch as one.
    LayoutUtil::moveToSameCenterY(LayoutGroup(_rateIcon, _rateDiff), _watch);
    fitBackground();
}

} // namespace mq::game
