/*
 * Hangs a card's face on a bone of an armature, so that one animation moves all its parts. The
 * card's id, the visibility of its content and the animation are set separately by the hand;
 * `update` moves the animation on and, when "off" has run out, empties the place and brings the
 * armature back to rest.
 */
#include "game/screens/battle/hud/hand/BattleCardView.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"

namespace mq::game {

void BattleCardView::init()
{
    const RootTextureFolder& textures = *GameSYS::textures;
    const auto container = create<gpu::Sprite>();
    const auto background = container->addChild(create<gpu::Image>(textures.bg.card_01()));
    // The background is in the container already, so the parts added here are drawn over it.
    build(*container, {.imageScale = _imageScale,
                       .tint = textures.bg.card_tint_time_battle(),
                       .manaIcon = textures.imgs.ico_mana_01_02(),
                       .cost = display::VivarLabelFactory::default42BitmapLabel()});
    _picture->setVisible(false);
    // Its rim shows around the picture, and sets the card off from the arena.
    constexpr double RIM = 5;
    background->setPosition(-RIM, -RIM);
    background->readjustSize(_size.x + 2 * RIM, _size.y + 2 * RIM);

    _armature = GameSYS::assets->getEAL("hand card")->createFastArmature("buttle/mainAnim_blue");
    _armature->getBone("card").setDisplay(container);
    addChild(_armature->display());
    rest();
}

bool BattleCardView::setCard(int cardId)
{
    // Setting the id it already has does nothing, so a caller may repeat it with each state.
    // `clear` leaves NO_CARD, after which the same id counts as new.
    if (std::exchange(_currentCard, cardId) == cardId)
        return false;
    if (cardId == NO_CARD) {
        _belt->setVisible(false);
        return false;
    }
    showCard(CardAdaptedLibrary::instance()->getItem(cardId));
    return true;
}

void BattleCardView::setContentVisible(bool visible)
{
    if (cloneCard() != NO_CARD) {
        _cloneBg->setVisible(visible);
        _cloneFrame->setVisible(visible);
    }
    _picture->setVisible(visible);
    _price->setVisible(visible);
    // The bare strip marks the empty place, and `_mayTint` keeps `followMana` from tinting it.
    _beltStrip->setVisible(!visible);
    _mayTint = visible;
}

void BattleCardView::update(int milliseconds)
{
    skeletal::Animation& animation = _armature->animation();
    if (!animation.isPlaying())
        return;
    _armature->advanceTime(milliseconds / 1000.0);
    if (animation.isComplete() && animation.lastAnimationName() == "off") {
        setContentVisible(false);
        rest();
    }
}

void BattleCardView::play(std::string_view animation)
{
    _armature->animation().gotoAndPlay(animation, {.playTimes = 1});
}

void BattleCardView::rest()
{
    _armature->animation().gotoAndStop("press");
}

void BattleCardView::clear()
{
    disable = false;
    // Before `dropCopy`, since the clone's background and frame are hidden only while
    // `cloneCard()` names a copy.
    setContentVisible(false);
    setCard(NO_CARD);
    dropCopy();
    rest();
}

} // namespace mq::game
