/*
 * Draws a card's face and keeps its price and tint in step with the owner's mana. `build` must run
 * before the rest, since it makes the parts; `showCard` then sets a card, and each state goes
 * through `followClone` and afterwards `followMana`, because a copy changes the price. A clone
 * card starts with "?" and no picture, and takes both from the card that it copies.
 */
#include "game/screens/battle/hud/hand/CardFace.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void CardFace::build(gpu::Sprite& container, const Look& look)
{
    const Ref<display::ExternalAssetLibrary> cards = GameSYS::assets->getEAL("Cards");
    _cloneBg = container.addChild(cards->createImage("cards/clone_bg.png"));
    _picture = container.addChild(create<gpu::Image>(GameSYS::textures->misc.card_03()));
    _cloneFrame = container.addChild(cards->createImage("cards/clone.png"));
    // A clone frame 200 wide at a scale of 0.5 gives a card 100 wide, and the other images are
    // fitted to it.
    _size = Point{_cloneFrame->width(), _cloneFrame->height()} * look.imageScale;
    for (const Ref<gpu::Image>& image : {_cloneBg, _picture, _cloneFrame})
        image->readjustSize(_size.x, _size.y);

    _belt = container.addChild(create<gpu::Sprite>());
    _beltStrip = _belt->addChild(create<gpu::Image>(GameSYS::textures->bg.bg_02()));
    _price = _belt->addChild(create<gpu::Sprite>());
    _manaIcon = _price->addChild(create<gpu::Image>(look.manaIcon));
    _cost = look.cost;
    _price->addChild(_cost->display());
    _beltStrip->readjustSize(_size.x, _manaIcon->height() + 4);
    _belt->setY(_size.y - _beltStrip->height());

    _tint = container.addChild(create<gpu::Image>(look.tint));
    _tint->readjustSize(_size.x, _size.y);

    // The picture is not among them, so hiding it is left to the caller.
    for (const Ref<gpu::DisplayObject>& part :
         std::array<Ref<gpu::DisplayObject>, 4>{_cloneBg, _cloneFrame, _belt, _tint})
        part->setVisible(false);
}

void CardFace::showCard(const Ref<const battle::CardLibItem>& card)
{
    _lib = card;
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(card->unitId);
    _clone = kind ? kind->abilitiesById[battle::AbilityFactory::CLONE].as<battle::CloneAbilityLibItem>() : nullptr;
    const bool isClone = static_cast<bool>(_clone);
    dropCopy();
    // At a price of 0, a clone without a copy counts as ready and is not tinted.
    _mana = isClone ? 0 : card->mana;
    showCost(isClone ? "?" : std::to_string(_mana));
    _picture->setTexture(GameSYS::assets->getCardTexture(card->id));
    _picture->setVisible(!isClone);
    _cloneBg->setVisible(isClone);
    _cloneFrame->setVisible(isClone);
    _beltStrip->setVisible(!isClone);
    _belt->setVisible(true);
}

void CardFace::followClone(const battle::PlayerData& owner, const battle::GameLogic& logic)
{
    if (!_clone)
        return;
    const int copied = cardCopiedBy(*_clone, owner, logic);
    if (copied != NO_CARD && copied != _cloneCard)
        setCloneCard(copied);
}

void CardFace::setCloneCard(int cardId)
{
    _cloneCard = cardId;
    _mana = trunc32(CardAdaptedLibrary::instance()->require(cardId).mana + _clone->manaDiff);
    showCost(std::to_string(_mana));
    _picture->setTexture(GameSYS::assets->getCardTexture(cardId));
    // The price shows whether the content is visible, so a copy that comes while it is hidden does
    // not bring up the picture.
    _picture->setVisible(_price->visible());
}

void CardFace::showCost(const std::string& text)
{
    _cost->setText(text);
    LayoutUtil::moveRightOf(_cost, _manaIcon);
    LayoutGroup price(_manaIcon, _cost);
    price.arrangeToSameCenterY(LayoutBox(_beltStrip));
    LayoutUtil::moveToSameCenterX(price, _beltStrip);
}

bool CardFace::followMana(double lastMana, double mana)
{
    if (mana < _mana)
        setFilling(mana);
    else
        setReady();
    // True only as the price is reached: at a price of 4, going from 3 to 5 gives true, and from 5
    // to 5 false.
    return lastMana < _mana && mana >= _mana;
}

void CardFace::setFilling(double mana)
{
    if (_mayTint && !_tint->visible())
        _picture->setFilter(gpu::ColorMatrix::saturation(-1));
    _tint->setVisible(_mayTint);
    // With 3 of 4 paid, 0.25 remains: the tint shrinks to a quarter, and its texture is cropped
    // alike, not squashed.
    const double unpaid = 1 - mana / _mana;
    _tint->setScaleY(unpaid);
    _tint->setTexCoords({0, 0, 1, unpaid});
}

void CardFace::setReady()
{
    _picture->setFilter(std::nullopt);
    _tint->setVisible(false);
}

} // namespace mq::game
