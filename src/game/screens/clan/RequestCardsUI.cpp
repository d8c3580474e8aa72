/*
 * Builds the screen where a player picks a card to request, and keeps its card list clear of the
 * back button. init() creates the parts once, load() fills the card panel and clear() empties it
 * again, while updateLayout() hangs the other parts on the title bar. The stage height stored by
 * resize() feeds both the layout and the pixel conversion for the pop-up. The Info button shows
 * the request limits of the arena that matches the player's rating.
 */
#include "game/screens/clan/RequestCardsUI.h"

#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/gpu/HitArea.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/ui/RequestCardsPanel.h"
#include "game/screens/clan/ui/SelectedRequestCardPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::TextureCache;

namespace {

/// Below the currency panel.
constexpr int TITLE_Y = 150;
constexpr Point TITLE_SIZE{1000, 110};
constexpr int LIST_GAP = 12;
constexpr double INFO_SCALE = 0.82;
constexpr int INFO_MARGIN = 20;

// Gives an empty string when the library has no such rarity, so the hint then shows the bare
// number.
std::string rarityTitle(int id)
{
    const auto rarity = RarityLibrary::instance()->getItem(id);
    return rarity ? rarity->title : "";
}

/// A player without a clan has no member record, and is judged by their own rating.
double ratingForRequests()
{
    const Player& player = *Player::instance();
    const auto& clan = player.clan.clan;
    // Null both without a clan and when the clan holds no record for this player; the player's own
    // rating is used in either case.
    const auto member = clan ? clan->uidToMember(player.uid()) : nullptr;
    return member ? member->rate : player.rate.rate.value();
}

} // namespace

void RequestCardsUI::init()
{
    _cache = GameSYS::thirdScreensCachPack();
    // Added first, so it lies beneath the other parts; it has no size until updateLayout()
    // stretches it over the screen.
    _hitArea = addChild(create<display::HitArea>(0, 0));
    _hitArea->setAlpha(0);
    // Each suspend needs its resume, so an early return must not be put between the two calls.
    TextureCache::suspendAllCaches();
    _cardsPanel = addChild(create<RequestCardsPanel>(_cache));
    TextureCache::resumeAllCaches();
    _cardsPanel->onUseCardShow.addHandler({this, &RequestCardsUI::keepPopUpAboveBackButton});

    _titleBar = addPlate(*this, GameSYS::textures->bg.bg_txt_03(), TITLE_SIZE.x, TITLE_SIZE.y);
    const auto icon = create<gpu::Image>(GameSYS::textures->imgs.ico_btn_01a_info());
    _infoButton =
        addChild(CustomButton::withIcon(icon, {this, &RequestCardsUI::onInfoClick}, ButtonSkin::ROUND_BUTTON));
    _infoButton->setScale(INFO_SCALE);
    _labelLayer = addChild(create<gpu::RenderLayer>("lable layer"));
    _title = display::VivarLabelFactory::getDefaultLabel(_cache);
    _title->setRenderLayer(_labelLayer);
    _title->setFontSize(52);
    _title->setText(_locale->text("CardRequest"));
    addChild(_title->display());
    addBackButton();
}

void RequestCardsUI::load()
{
    TextureCache::suspendAllCaches();
    _cardsPanel->loadCardsPanels();
    _cardsPanel->updateContentPosition();
    hideMainButtonsPanel();
    TextureCache::resumeAllCaches();
}

void RequestCardsUI::clear()
{
    _cardsPanel->clearCardsPanels();
}

void RequestCardsUI::resize(int width, int height, bool fitHeight)
{
    // updateLayout() reads this height, so it is stored before the base class handles the resize.
    _stageHeight = height;
    BaseScreenUI::resize(width, height, fitHeight);
}

void RequestCardsUI::updateLayout()
{
    _cardsPanel->setHeight(_stageHeight);
    _cardsPanel->setHitAreaSize(baseHeight(), baseWidth());
    // The bar is placed first, because the Info button, the title and the list all take their
    // positions from it.
    _titleBar->setY(TITLE_Y);
    LayoutUtil::moveToCenterX(_titleBar, LayoutUtil::halfOf(baseWidth()));
    LayoutUtil::moveToSameRight(_infoButton, _titleBar, -INFO_MARGIN);
    LayoutUtil::moveToSameCenterY(_infoButton, _titleBar);
    LayoutUtil::moveToSameCenter(_title, _titleBar);
    // With a bar 110 high the list starts at 150 + 110 + 12 = 272.
    _cardsPanel->setPosition(0, _titleBar->y() + _titleBar->height() + LIST_GAP);
    LayoutUtil::setSize(_hitArea, baseWidth(), baseHeight());
    _cardsPanel->updateRequestCardsPanelAlphas();
    BaseScreenUI::updateLayout();
}

void RequestCardsUI::onInfoClick()
{
    // The arena follows from the rating; when none is found, no hint appears.
    const auto arena = ArenaLibrary::instance()->getCurrentArena(ratingForRequests());
    if (!arena)
        return;
    const std::string text = std::to_string(arena->incomingCommonLimit) + rarityTitle(RarityLibrary::COMMON_TYPE) +
                             " \n" + std::to_string(arena->incomingRareLimit) + rarityTitle(RarityLibrary::RARE_TYPE);
    GameSYS::popUpMessageManager->showUsualHint(CAPACITY_TITLE + std::to_string(arena->id), text, _infoButton);
}

/// The list moves up at once when the pop-up would reach below the top of the back button.
void RequestCardsUI::keepPopUpAboveBackButton()
{
    // There is nothing to move without an open pop-up or a back button, and before the first
    // resize() the height is 0 and could not serve as the divisor below.
    const auto& popUp = _cardsPanel->selectedCard();
    if (!popUp || !_backButton || _stageHeight <= 0)
        return;
    // Both edges are taken in global coordinates, since the pop-up and the button have different
    // parents.
    const double popUpBottom = popUp->localToGlobal({0, static_cast<double>(popUp->getCurrentHeigth())}).y;
    const double backTop = _backButton->localToGlobal({0, 0}).y;
    if (popUpBottom <= backTop)
        return;
    const auto& place = _cardsPanel->panelPlace();
    // The overlap is in pixels but the list's y is in layout units, hence the factor. On a stage
    // half as high as UI_SIZE.y, an overlap of 60 pixels moves the list up by 120 units.
    place->setY(place->y() - (popUpBottom - backTop) * UI_SIZE.y / _stageHeight);
}

} // namespace mq::game
