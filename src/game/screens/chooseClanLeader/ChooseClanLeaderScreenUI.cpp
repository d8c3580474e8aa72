/*
 * Puts a search box above the list of members who can take over the clan. load() reads clanData,
 * so that has to be set first; it fills both panels with the caches suspended, then lays them out.
 * clear() hands both panels their own clean-up.
 */
#include "game/screens/chooseClanLeader/ChooseClanLeaderScreenUI.h"

#include "display/textureCache/TextureCache.h"
#include "game/GameSYS.h"
#include "platform/gpu/RenderLayer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int TOP = 150;
constexpr int GAP = 30;

} // namespace

void ChooseClanLeaderScreenUI::init()
{
    useLabels(GameSYS::fourthScreensCachPack(), "label layer");
    _resultPanel = addChild(create<SearchClanMembersResultPanel>(_cache));
    _searchPanel = addChild(create<SearchClanMembersPanel>(ScreenLabels{_labelLayer, _cache}));
    addChild(_labelLayer);
    addBackButton();
}

void ChooseClanLeaderScreenUI::load()
{
    TextureCache::suspendAllCaches();
    _searchPanel->load();
    _resultPanel->load(clanData);
    updateLayout();
    TextureCache::resumeAllCaches();
    hideMainButtonsPanel();
}

void ChooseClanLeaderScreenUI::clear()
{
    _searchPanel->clear();
    _resultPanel->clear();
}

void ChooseClanLeaderScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    // Without a height yet, the list's hit area would come out negative.
    if (baseHeight() == 0)
        return;
    LayoutUtil::moveToPosition(_searchPanel, LayoutUtil::halfOf(baseWidth() - _searchPanel->baseWidth()), TOP);
    // A search panel 200 high puts the list at 150 + 200 + 30 = 380, and the hit area takes the
    // rest of the screen.
    const double listTop = TOP + _searchPanel->baseHeight() + GAP;
    _resultPanel->setPosition(0, listTop);
    _resultPanel->setScreenHeight(baseHeight());
    _resultPanel->setHitAreaSize(baseWidth(), baseHeight() - listTop);
    _resultPanel->updateCurrentContentAlphas();
}

} // namespace mq::game
