/*
 * Builds a card's picture, cost and name, fills them for a given card and plays an opening
 * animation once. The card place is not added to the pop-up here, since it comes into view through
 * a slot of the armature. startShow subscribes advance to the frames, and that subscription ends
 * with the animation or earlier through stopShow.
 */
#include "game/screens/cards/ui/BaseCardPopUp.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/screens/ScreenLabels.h"
#include "game/utils/EnterFramer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr Rectangle PICTURE{0, 0, 188, 235};
constexpr Point MANA_ICON_PLACE{-40, -4};
constexpr int NAME_SIZE = 30;

} // namespace

void BaseCardPopUp::init()
{
    _cardPlace = create<gpu::Sprite>();
    _picture = _cardPlace->addChild(create<gpu::Image>());
    _picture->readjustSize(PICTURE.width, PICTURE.height);
    _manaIcon = _cardPlace->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_mana_04()));
    _manaIcon->setPosition(MANA_ICON_PLACE.x, MANA_ICON_PLACE.y);
    _mana = display::VivarLabelFactory::default42BitmapLabel();
    _cardPlace->addChild(_mana->display());
    _name = ScreenLabels().add(*_cardPlace, "", NAME_SIZE);
    _name->setAutoWidth(false);
    _name->setWidth(PICTURE.width);
}

void BaseCardPopUp::showCard(const CardData& card)
{
    _picture->setTexture(GameSYS::assets->getCardTexture(card.libId));
    // Repeated after each change of texture, so that the picture keeps its 188 by 235 whatever
    // size the texture has.
    LayoutUtil::setSameSize(_picture, PICTURE);
    _mana->setText(DefaultCardItem::manaText(*card.lib));
    // Centred after the text is set, because a cost of two digits is wider than one.
    LayoutUtil::moveToSameCenter(_mana, _manaIcon, 0, 6);
    _name->setText(card.lib->title);
    LayoutUtil::moveToSameBottom(_name, PICTURE, -4);
}

void BaseCardPopUp::startShow(const Ref<display::TBArmature>& armature)
{
    _armature = armature;
    addChild(_armature->display());
    _armature->animation().gotoAndPlay("on", {.playTimes = 1});
    // A step of no time puts the parts into their opening pose now, not at the next frame.
    _armature->advanceTime(0);
    EnterFramer::addEnterFrameUpdate(_playing, {this, &BaseCardPopUp::advance});
}

void BaseCardPopUp::stopShow()
{
    _playing.close();
    // Null as long as nothing has been started, so stopping is allowed before the first show.
    if (!_armature)
        return;
    for (skeletal::Slot& slot : _armature->slots())
        slot.setDisplay(nullptr);
    _armature->display()->removeFromParent();
}

void BaseCardPopUp::advance(const EnterFrameEvent& frame)
{
    // The step comes before the check, so the pop-up is left in the final pose.
    _armature->advanceTime(frame.seconds());
    if (_armature->animation().isComplete())
        _playing.close();
}

} // namespace mq::game
