#include "game/screens/Top/TopScreen.h"

#include "display/textureCache/TextureCache.h"
#include "game/GameSYS.h"
#include "game/data/Server.h"
#include "game/screens/Top/TopContent.h"
#include "game/screens/Top/TopScreenTitle.h"
#include "game/view/overlays/BlockArea.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int TITLE_TOP = 150;

} // namespace

void TopScreenUI::init()
{
    useLabels(GameSYS::secondScreensCachPack(), "label layer");
    _cache->pauseSyncWithGPU();
    _title = addChild(create<TopScreenTitle>(ScreenLabels{_labelLayer, _cache}));
    _cache->resumeSyncWithGPU();
    _holder = addChild(create<gpu::Sprite>());
    addChild(_labelLayer);
    hideMainButtonsPanel();
    addBackButton();
    _title->onPlayersTopClick.addHandler({this, &TopScreenUI::goToPlayersTop});
    _title->onClansTopClick.addHandler({this, &TopScreenUI::goToClansTop});
}

void TopScreenUI::onAnimationFinished()
{
    if (!_current)
        goToPlayersTop();
    else
        show(_title->clansChosen() ? _clans : _players, !_title->clansChosen());
}

void TopScreenUI::clear()
{
    _players.rows.reset();
    _clans.rows.reset();
    // Its drags start anywhere on the stage, also on the screens that follow.
    if (_current)
        _current->clear();
}

void TopScreenUI::goToPlayersTop()
{
    show(_players, true);
}

void TopScreenUI::goToClansTop()
{
    show(_clans, false);
}

void TopScreenUI::show(Tab& tab, bool players)
{
    if (_current) {
        _current->clear();
        _current->removeFromParent();
    }
    if (!tab.content)
        tab.content = players ? Ref<TopContent>(create<PlayersTopContent>()) : create<TopContent>();
    _current = _holder->addChild(tab.content);
    if (tab.rows)
        tab.content->loadData(tab.kind, *tab.rows);
    else
        request(tab);
    updateLayout();
}

void TopScreenUI::request(Tab& tab)
{
    // Input stays blocked until the answer, so no other tab can be chosen meanwhile.
    const std::string tag = tab.blockTag;
    GameSYS::blockArea->block(tag);
    // An answer after the screen has gone lets go of the input but fills nothing: the next visit asks again.
    const Handler<const sapi::SAPIResult&> fill = showing().guard(this, [this, &tab](const sapi::SAPIResult& result) {
        tab.rows = result.data.getList();
        tab.content->loadData(tab.kind, *tab.rows);
        updateLayout();
    });
    const auto onAnswer = [fill, tag](const sapi::SAPIResult& result) {
        fill(result);
        GameSYS::blockArea->unBlock(tag);
    };
    sendRequest(tab.method, Value::object(), {this, onAnswer}, {this, [tag] { GameSYS::blockArea->unBlock(tag); }});
}

void TopScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    _title->setY(TITLE_TOP);
    LayoutUtil::moveToCenterX(_title, LayoutUtil::halfOf(baseWidth()));
    // By the lists' design width, which the rows do not fill.
    _holder->setPosition(LayoutUtil::halfOf(baseWidth() - TopScreenTitle::WIDTH), LayoutBox(_title).bottom());
}

} // namespace mq::game
