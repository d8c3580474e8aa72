/*
 * Draws a recorded battle with its two sides, score and buttons, and handles watching and sharing
 * it. init() creates the parts once, and load() fills them from a replay, so one item can show
 * many replays in turn. load() leaves the score plate, decks and buttons unplaced: a subclass
 * calls layOutBattle() after it, with the height its own lines need, and then fitBackground(),
 * which measures the placed watch button. Sharing goes through a window whose answer arrives in
 * onShareAnswer().
 */
#include "game/screens/replayTV/ui/ReplayBattleItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/cards/ReplayTVCardsPanel.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainGameManager.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <cmath>

namespace mq::game {

namespace {

// The 108 by 108 middle stretches when the plate gets its width and height, while the borders, 74
// wide at the left and 64 high at the top, keep their size.
constexpr Rectangle BG_GRID{74, 64, 108, 108};
constexpr Point ICON_CORNER{25, 20};
constexpr int NAME_GAP = 10;
constexpr int CLAN_TITLE_OVERLAP = 12;
constexpr int NAME_SIZE = 32;
constexpr int DECKS_GAP = 20;
constexpr int DECK_INSET = 2;
constexpr int BUTTONS_GAP = 15;
constexpr int BUTTON_INSET = 20;
constexpr int BUTTON_SPACING = 15;
constexpr Point BUTTON_SIZE{260, 110};
constexpr int BOTTOM_PADDING = 20;

} // namespace

// The style is kept by reference, so it must outlive the item; a temporary would leave _style
// dangling. The layers and the cache are held by the item itself.
ReplayBattleItem::ReplayBattleItem(const Style& style, Ref<gpu::RenderLayer> labelLayer,
                                   Ref<gpu::RenderLayer> cardLayer, Ref<gpu::RenderLayer> cardContentLayer,
                                   Ref<gpu::RenderLayer> clanIconLayer, Ref<display::TextureCache> cache)
    : _parts{{std::move(labelLayer), std::move(cache)}, nullptr}, _style(style), _cardLayer(std::move(cardLayer)),
      _cardContentLayer(std::move(cardContentLayer)), _clanIconLayer(std::move(clanIconLayer))
{
}

void ReplayBattleItem::init()
{
    const auto& textures = *GameSYS::textures;
    _bg = addChild(create<gpu::Image>(textures.bg.bg_message_02()));
    _bg->setScale9Grid(BG_GRID);
    _bg->setWidth(WIDTH);

    for (Side& side : _sides) {
        side.clanIcon = addChild(create<gpu::Image>());
        side.clanIcon->setRenderLayer(_clanIconLayer);
        side.name = _parts.addPlain(*this, NAME_SIZE);
        side.clanTitle = _parts.addPlain(*this, NAME_SIZE);
        side.deck = addChild(create<ReplayTVCardsPanel>(_parts.layer, _cardLayer, _cardContentLayer, _parts.cache));
    }

    _scorePlate = addChild(create<gpu::Image>(textures.dups.ico_count_01()));
    LayoutUtil::moveToCenterX(_scorePlate, WIDTH / 2.0);
    _score = _parts.addDigits(*this);

    _watch = _parts.addButton(*this, AppSYS::locale->text(_style.watchKey), {this, &ReplayBattleItem::onWatch},
                              ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE);
    _share = addChild(TextFieldButton::withText(AppSYS::locale->text(_style.shareKey),
                                                {this, &ReplayBattleItem::onShare}, ButtonSkin::RECT_BLUE_BUTTON,
                                                _style.shareFontSize, _parts.cache, _parts.layer));
    // This button is built with its own font size, so its size is set by hand to match the watch
    // button.
    _share->setBaseWidth(BUTTON_SIZE.x);
    _share->setBaseHeight(BUTTON_SIZE.y);
}

void ReplayBattleItem::load(Ref<ShortReplay> replay)
{
    _replay = std::move(replay);
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        // The first player goes to the left side and the second to the right. The check keeps a
        // shorter list from being read past its end, and players after the second are ignored.
        if (i < _replay->players.size())
            loadSide(_sides[i], _replay->players[i], i == 0);
    }
    _score->setText(scoreText(_replay->players));
    checkVisibleShareButon();
    checkEnabledShareButon();
}

// Fills one side and mirrors it: the left one runs from the badge rightwards, the right one from
// the badge leftwards. A clanID of 0 or below means no clan, which gives badge 0 and the style's
// text for it.
void ReplayBattleItem::loadSide(Side& side, const ReplayPlayerInfo& player, bool left)
{
    side.name->setText(nameOrDefault(player.name, player.uid));
    const bool hasClan = player.clanID > 0;
    side.clanIcon->setTexture(GameSYS::assets->getClanIcon(hasClan ? player.clanIcon : 0, GFXAssets::IconSize::Small));
    // The texture may differ in size from the last one, and the placing below measures the badge,
    // so the size is updated first.
    side.clanIcon->readjustSize();
    side.clanTitle->setText(hasClan ? player.clanTitle : AppSYS::locale->text(_style.noClanKey));

    side.clanIcon->setY(ICON_CORNER.y);
    LayoutGroup lines(side.name, side.clanTitle);
    lines.arrangeInVerticalLineWithSpacing(-CLAN_TITLE_OVERLAP);
    if (left) {
        side.clanIcon->setX(ICON_CORNER.x);
        lines.arrangeToSameLeft();
        LayoutUtil::moveRightOf(lines, side.clanIcon, NAME_GAP);
    } else {
        LayoutUtil::moveToRightBound(side.clanIcon, WIDTH - ICON_CORNER.x);
        lines.arrangeToSameRight();
        // Gaps are signed along x: +10 moves the lines right of the left badge, -10 moves them
        // left of the right one, whose right edge lies at 1050 - 25 = 1025.
        LayoutUtil::moveLeftOf(lines, side.clanIcon, -NAME_GAP);
    }
    LayoutUtil::moveToSameCenterY(lines, side.clanIcon);
    side.deck->load(player, WIDTH, left);
}

// Works from top to bottom, each row measured from the one above, so the score text and the decks
// must be loaded first.
void ReplayBattleItem::layOutBattle(double scoreTop)
{
    _scorePlate->setY(scoreTop);
    LayoutUtil::moveToSameCenter(_score, _scorePlate);

    const double decksTop = LayoutBox(_scorePlate).bottom() + DECKS_GAP;
    _sides[0].deck->setPosition(DECK_INSET, decksTop);
    LayoutUtil::moveToRightBound(_sides[1].deck, WIDTH - DECK_INSET);
    _sides[1].deck->setY(decksTop);
    // The decks can differ in height, so the buttons go under the taller one.
    const double decksBottom = std::max(LayoutBox(_sides[0].deck).bottom(), LayoutBox(_sides[1].deck).bottom());

    LayoutUtil::moveToRightBound(_watch, WIDTH - BUTTON_INSET);
    LayoutUtil::moveToTopBound(_watch, decksBottom + BUTTONS_GAP);
    // The watch button ends at 1050 - 20 = 1030 and, 260 wide, starts at 770; the share button
    // then ends 15 before it, at 755.
    LayoutUtil::moveLeftOf(_share, _watch, -BUTTON_SPACING);
    LayoutUtil::moveToSameTop(_share, _watch);
}

void ReplayBattleItem::fitBackground()
{
    _bg->setHeight(LayoutBox(_watch).bottom() + BOTTOM_PADDING);
}

// Follows the background plate, so it gives the item's final height only after fitBackground().
int ReplayBattleItem::baseHeight() const
{
    return trunc32(_bg->height());
}

void ReplayBattleItem::checkVisibleShareButon()
{
    _share->setVisible(Player::instance()->clan.hasClan());
}

void ReplayBattleItem::checkEnabledShareButon()
{
    // No share yet leaves the time unset, which is no block.
    const double unlock = Player::instance()->controller.unlockReplayTime();
    // The block ends at the unlock time itself: with an unlock of 500 the button is disabled at
    // 499 and enabled at 500.
    _share->setIsDisabled(!std::isnan(unlock) && unlock > serverNow());
}

void ReplayBattleItem::onWatch()
{
    GameSYS::gameManager->goToWatchReplay(_replay->id, _style.origin);
}

void ReplayBattleItem::onShare()
{
    WindowsHelper::showShareReplayWindow({this, &ReplayBattleItem::onShareAnswer});
}

void ReplayBattleItem::onShareAnswer(bool confirmed, const std::string& text)
{
    // The participants go back exactly as the server sent them.
    if (confirmed)
        Player::instance()->controller.sendReplayMessage(_replay->id, ClanMessage::REPLAY_TV_TYPE, _replay->playersObj,
                                                         text);
}

} // namespace mq::game
