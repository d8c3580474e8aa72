/*
 * Builds and refreshes the tile of one card from two overlapping looks, one for an owned card and
 * one for a card the player lacks; showLook() makes exactly one of them visible. init() creates
 * the parts and files most of them in _content, _numbers or _labels, lists that setLayers() walks
 * to route them to render layers. load() brings the tile up to date from the shared CardData and
 * runs again when the count changes. A card ready for upgrade also gets a flame over its bar,
 * advanced each frame through _burning.
 */
#include "game/screens/cards/ui/CardItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/HitArea.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/screens/cards/ui/CardLock.h"
#include "game/uiComponents/ProgressBar.h"
#include "game/utils/EnterFramer.h"
#include "util/RandomUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::VivarLabelFactory;

namespace {

constexpr Rectangle FRAME{0, 0, CardItem::WIDTH, CardItem::HEIGHT};
constexpr Rectangle PICTURE{6, 6, 248, 314};
constexpr Rectangle BAR{12, 267, 236, 47};
constexpr Rectangle LEVEL_STRIP{12, 227, 236, 42};
constexpr Rectangle LOCKED_STRIP{10, 230, 240, 84};
/// The width at which the bar and its flame are drawn.
constexpr double BAR_ART_WIDTH = 260;

void fitInto(const Ref<gpu::Image>& image, const Rectangle& area)
{
    LayoutUtil::setSameLayout(image, area);
}

// The art is 260 wide and BAR is 236, so the scale is 236 / 260, about 0.908, for height as well
// as width.
void layOverBar(gpu::DisplayObject& object)
{
    object.setPosition(BAR.topLeft());
    object.setScale(BAR.width / BAR_ART_WIDTH);
}

} // namespace

CardItem::CardItem(Ref<CardData> card, Ref<display::TextureCache> cache)
    : _card(std::move(card)), _cache(std::move(cache))
{
}

// Children are added from back to front. Without render layers this order decides what covers
// what, so the marker and the flame come after both looks.
void CardItem::init()
{
    addChild(create<display::HitArea>(WIDTH, HEIGHT));
    _picture = addChild(create<gpu::Image>(GameSYS::assets->getCardTexture(_card->libId)));
    fitInto(_picture, PICTURE);
    buildOwnedLook();
    buildLockedLook();
    if (AppSYS::adminMode) {
        const Label id = addNumber(*this, VivarLabelFactory::default42BitmapLabel());
        id->setText(std::to_string(_card->libId));
        LayoutUtil::moveToSameCenter(id, FRAME);
    }
    buildNewMarker();
    buildFlame();
    showLook();
    display::StarMouseUtil::addClickEventListener(this, {this, &CardItem::onTap});
}

void CardItem::buildOwnedLook()
{
    _ownedLook = addChild(create<gpu::Sprite>());
    gpu::Sprite& look = *_ownedLook;

    const auto levelStrip = addContent(look, GameSYS::textures->bg.bg_txt_03());
    DesignHelper::centerGrid(levelStrip);
    fitInto(levelStrip, LEVEL_STRIP);
    _progress = look.addChild(create<ProgressBar>());
    _progress->isClipType = true;
    layOverBar(*_progress);
    fitInto(addContent(look, DesignHelper::getBorderByRarity(_card->lib->rarity)), PICTURE);
    addContent(look, DesignHelper::COMMON_BORDER);

    const auto manaIcon = addContent(look, GameSYS::textures->imgs.ico_mana_04());
    manaIcon->setPosition(2, 6);
    const Label mana = addNumber(look, VivarLabelFactory::default42BitmapLabel());
    mana->setText(DefaultCardItem::manaText(*_card->lib));
    LayoutUtil::moveToSameCenter(mana, manaIcon, 0, 6);

    _countLabel = addNumber(look, VivarLabelFactory::default32BitmapLabel());
    _neededLabel = addNumber(look, VivarLabelFactory::default32BitmapLabel());
    _levelLabel = addLabel(look, 30, DesignHelper::getColorByRarity(_card->lib->rarity));
}

void CardItem::buildLockedLook()
{
    _lockedLook = addChild(create<gpu::Sprite>());
    fitInto(addContent(*_lockedLook, GameSYS::textures->bg.pb_card_lvl_01_bg()), LOCKED_STRIP);
    _lockLine = addLabel(*_lockedLook, 28);
    _arenaLine = addLabel(*_lockedLook, 28, DesignHelper::CARD_RARITY_COLORS[2]);
}

void CardItem::buildNewMarker()
{
    _newMarker = addChild(create<gpu::Sprite>());
    _newMarker->setVisible(false);
    const auto flag = addContent(*_newMarker, GameSYS::textures->bg.cards_01_item_01());
    LayoutUtil::moveToSameRight(flag, FRAME);
    flag->setY(14);
    const Label label = addLabel(*_newMarker, 30);
    label->setText(AppSYS::locale->text("screens.Cards.card.new"));
    LayoutUtil::moveToSameCenter(label, flag, 5, -2);
}

void CardItem::buildFlame()
{
    _flame = GameSYS::assets->guiAnimations2->createFastArmature("card_up/mainAnim");
    _flamePlace = addChild(create<gpu::Sprite>());
    _flamePlace->addChild(_flame->display());
    _flamePlace->setVisible(false);
    // The flame lies over the bar, so it is kept out of touch handling and taps there still reach
    // the tile.
    _flamePlace->setTouchable(false);
    layOverBar(*_flamePlace);
}

// Registering the image in _content is what lets setLayers() find it; one added to the look
// directly would be drawn in place.
Ref<gpu::Image> CardItem::addContent(gpu::Sprite& look, const Ref<gpu::Texture>& texture)
{
    return _content.emplace_back(look.addChild(create<gpu::Image>(texture)));
}

CardItem::Label CardItem::addNumber(gpu::Sprite& look, Label label)
{
    look.addChild(label->display());
    return _numbers.emplace_back(std::move(label));
}

CardItem::Label CardItem::addLabel(gpu::Sprite& look, int size, std::uint32_t color)
{
    return _labels.emplace_back(ScreenLabels{.cache = _cache}.add(look, "", size, color));
}

void CardItem::load()
{
    setAlpha(1);
    _canUpdateAlpha = true;
    // The handler is the whole of load(), so a changed count also re-reads ownership, the lock
    // text and the new marker.
    showing().on(_card->count.onChange, {this, &CardItem::load});

    showLook();
    if (!_card->playerHas)
        showLock();
    _newMarker->setVisible(_card->playerHas && _card->isNew);
    // Both remembered values start at -1, so the first load() draws the progress. Later it is
    // redrawn only on a difference: going from 3 copies to 4 redraws, loading again at 4 does not.
    if (_card->level.intValue() != _shownLevel || _card->count.intValue() != _shownCount)
        showProgress();
}

void CardItem::clearPanel()
{
    setAlpha(1);
}

void CardItem::showLook()
{
    _ownedLook->setVisible(_card->playerHas);
    _lockedLook->setVisible(!_card->playerHas);
}

void CardItem::showLock()
{
    // No lock means that the arena is open and the card just has not been found, so one line is
    // centred on the strip, whose middle is at y 230 + 84 / 2 = 272. With a lock that line moves
    // up to 254 and the place goes below it at 290.
    const auto lock = CardLock::of(_card->libId);
    _lockLine->setText(
        AppSYS::locale->text(lock ? "screens.Cards.card.locked" : "screens.Cards.card.lockedAvailableArena"));
    _arenaLine->setVisible(lock.has_value());
    LayoutUtil::moveToSameCenter(_lockLine, LOCKED_STRIP, 0, lock ? -18 : 0);
    if (lock) {
        _arenaLine->setText(lock->place);
        LayoutUtil::moveToSameCenter(_arenaLine, LOCKED_STRIP, 0, 18);
    }
}

void CardItem::showProgress()
{
    constexpr std::uint32_t READY_COLOR = 0x80EA52;
    _shownLevel = _card->level.intValue();
    _shownCount = _card->count.intValue();
    const int needed = _card->upgradePriceCardValue();
    const bool isReady = _card->isReadyForUpgrade();

    _levelLabel->setText(AppSYS::locale->text("screens.Cards.card.level") + std::to_string(_shownLevel));
    _countLabel->setText(std::to_string(_shownCount));
    _countLabel->setColor(isReady ? READY_COLOR : ScreenLabels::WHITE);
    _neededLabel->setText("/" + std::to_string(needed));
    _progress->setup(GameSYS::textures->bg.pb_card_01_emp(), DesignHelper::CARD_PROGRESS_TEXTURES[isReady ? 1 : 0], {},
                     0, needed);
    _progress->setValue(_shownCount);
    if (isReady)
        flame();
    else
        stopFlame();

    // Placement waits until the texts are set, because centring depends on the size of the labels.
    // The needed count is first attached to the right of the owned one, then the pair is centred
    // as a group: with 3 copies of 10, the whole "3/10" sits in the middle of the bar.
    LayoutUtil::moveToSameCenter(_levelLabel, LEVEL_STRIP);
    LayoutUtil::moveRightOf(_neededLabel, _countLabel);
    LayoutUtil::moveToSameCenterY(_neededLabel, _countLabel);
    LayoutUtil::moveToSameCenter(LayoutGroup(_countLabel, _neededLabel), BAR);
}

void CardItem::setLayers(const CardLayers& layers)
{
    // The layer follows ownership as it is at this call, and load() does not touch it, so call
    // setLayers() again after ownership changes.
    _picture->setRenderLayer(_card->playerHas ? layers.cardImageLayer : layers.filterLayer);
    _progress->setRenderLayer(layers.cardContentLayer);
    _flamePlace->setRenderLayer(layers.overlayLayer);
    for (const auto& image : _content)
        image->setRenderLayer(layers.cardContentLayer);
    for (const auto& number : _numbers)
        number->setRenderLayer(layers.numbersLayer);
    for (const auto& label : _labels)
        label->setRenderLayer(layers.labelLayer);
}

// Off the stage nothing starts, so a tile loaded before it is added needs another call once it is
// there.
void CardItem::flame()
{
    if (!stage())
        return;
    // Each flame starts somewhere else, so that neighbours do not flicker in step.
    if (const auto burning = _flame->animation().gotoAndPlay("ani1"))
        _flame->advanceTime(RandomUtil::getNumber(burning->totalTime()));
    _flamePlace->setVisible(true);
    EnterFramer::addEnterFrameUpdate(_burning, {this, &CardItem::advanceFlame});
}

void CardItem::stopFlame()
{
    _flamePlace->setVisible(false);
    // Closing the scope ends the per-frame calls to advanceFlame().
    _burning.close();
}

void CardItem::advanceFlame(const EnterFrameEvent& frame)
{
    _flame->advanceTime(frame.seconds());
}

int CardItem::manaPrice() const
{
    return _card->lib->mana;
}

void CardItem::onTap()
{
    // Listeners run first and still see isNew as it was. The exchange then clears it, so the first
    // tap on a new card hides the marker and sends onCardsChange, while later taps send just
    // onCLick.
    onCLick.send(this);
    if (std::exchange(_card->isNew, false)) {
        _newMarker->setVisible(false);
        Player::instance()->controller.onCardsChange.send();
    }
}

} // namespace mq::game
