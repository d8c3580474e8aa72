/*
 * Runs the chat's header: it shows the clan's badge, members and trophies, and switches the
 * request button between a countdown and a shining button. load() subscribes to the clan's signals
 * and then fills each part once by hand. checkRequestCardBtnState() and countDown() call each
 * other until the waiting time is over, even while the panel is hidden. A friendly-battle offer
 * reports back through two callbacks, which share _hasOfferFailed.
 */
#include "game/screens/clan/chat/ChatTitle.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/ClanMembership.h"
#include "game/screens/clan/chat/ChatButtonFaces.h"
#include "game/utils/EnterFramer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int SIDE_MARGIN = 55;
constexpr int LABELS_X = 190;
constexpr int BUTTON_GAP = 20;

// The player is a member too, so a clan of one has no mates. The clan is tested because the
// countdown can lead here while the panel is hidden.
bool hasClanMates()
{
    return membership().clan && membership().clan->members.size() > 1;
}

Ref<CustomButton> headerButton(const Ref<gpu::DisplayObject>& face, const CustomButton::ClickHandler& onClick,
                               const ButtonSkin& skin)
{
    auto button = CustomButton::withIcon(face, onClick, skin);
    button->setBaseWidth(ChatTitle::BTN_WIDTH);
    button->setBaseHeight(ChatTitle::BTN_HEIGTH);
    return button;
}

} // namespace

void ChatTitle::init()
{
    // This container is added before the two layers, so everything put into it later still lies
    // beneath them.
    const auto place = addChild(create<gpu::Sprite>());
    const auto parts = ChatParts::layeredOver(*this, _cache);
    addPlate(*place, GameSYS::textures->bg.clan_main_bg_02(), BG_WIDTH, BG_HEIGTH);
    _badge = place->addChild(create<gpu::Image>());
    _online = parts.add(*place, {}, 36);
    _online->move(LABELS_X, 24);
    _cup = place->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _cup->setPosition(LABELS_X, 80);
    _trophies = parts.addDigits(*place);
    addButtons(*place, parts);
}

void ChatTitle::addButtons(gpu::Sprite& place, const ChatParts& parts)
{
    const auto battleFace = create<BattleBtnContent>(parts);
    battleFace->showBattle(BTN_WIDTH);
    _battleBtn = headerButton(battleFace, {this, &ChatTitle::onBattleClick}, ButtonSkin::RECT_GREEN_BUTTON);
    // The battle button stands at x = 1150 - 55 - 258 = 837 and y = (170 - 130) / 2 = 20. It is
    // placed first because the timer button is measured from it, at x = 837 - 20 - 258 = 559.
    _battleBtn->setPosition(BG_WIDTH - SIDE_MARGIN - BTN_WIDTH, (BG_HEIGTH - BTN_HEIGTH) / 2.0);

    _timerFace = create<RequestCardBtnContent>(parts, BTN_WIDTH, BTN_HEIGTH);
    _timerFace->showTimerState();
    _timerBtn = place.addChild(headerButton(_timerFace, {}, ButtonSkin::RECT_ORANGE_BUTTON));
    // This button just displays the time, so it has no click handler and stays disabled.
    _timerBtn->setIsDisabled(true);
    _timerBtn->setPosition(_battleBtn->x() - BUTTON_GAP - BTN_WIDTH, _battleBtn->y());

    _requestBtn = headerButton(
        create<RequestCardBtnContent>(parts, BTN_WIDTH, BTN_HEIGTH),
        [] { MainModeManager::instance()->goToRequestCards(); }, ButtonSkin::RECT_ORANGE_BUTTON);
    _shine = GameSYS::assets->guiAnimations2->createFastArmature("card_request_shine/mainAnim");
    // The request button is shown through the animation's slot, not added to the header directly.
    // The shine must ignore touches, or it could take the taps meant for the button.
    _shine->getSlot("btn").setDisplay(_requestBtn);
    _shine->getSlot("shine").display()->setTouchable(false);
    // Takes the same spot as the timer button; checkRequestCardBtnState() keeps one of the two
    // visible.
    place.addChild(_shine->display())->setPosition(_timerBtn->position());
    place.addChild(_battleBtn);
}

void ChatTitle::load()
{
    // Set before checkRequestCardBtnState() runs below, which animates the shine only while this
    // is true.
    _isLoaded = true;
    PlayerClanData& clan = membership();
    showing().on(clan.onCardRequestStampBegin, {this, &ChatTitle::checkRequestCardBtnState});
    showing().on(clan.onSettingsChanged, {this, &ChatTitle::showBadge});
    showing().on(clan.onClanOnlineChanged, {this, &ChatTitle::showMembers});
    showing().on(clan.onMemberJoin, {this, &ChatTitle::showMembers});
    showing().on(clan.onMemberLeaveClan, {this, &ChatTitle::showMembers});
    showing().on(clan.onClanRateChanged, {this, &ChatTitle::showTrophies});
    showMembers();
    showTrophies();
    showBadge();
    checkRequestCardBtnState();
}

void ChatTitle::clearPanel()
{
    _isLoaded = false;
}

void ChatTitle::showBadge()
{
    _badge->setTexture(GameSYS::assets->getClanIcon(membership().clan->clanIcon));
    // The image takes the size of its new texture, and is centred after that because its height
    // may have changed.
    _badge->readjustSize();
    _badge->setX(SIDE_MARGIN);
    LayoutUtil::moveToCenterY(_badge, BG_HEIGTH / 2.0);
}

void ChatTitle::showMembers()
{
    _online->setText(DesignHelper::textOf("online") + " " + std::to_string(membership().membersOnline) + "/" +
                     std::to_string(membership().clan->members.size()));
    // Both buttons need someone to answer, so they follow the number of members on every join and
    // leave.
    _requestBtn->setIsDisabled(!hasClanMates());
    _battleBtn->setIsDisabled(!hasClanMates());
}

void ChatTitle::showTrophies()
{
    _trophies->setText(std::to_string(membership().clan->rate));
    LayoutUtil::moveRightOf(_trophies, _cup, 8);
    LayoutUtil::moveToSameCenterY(_trophies, _cup);
}

void ChatTitle::checkRequestCardBtnState()
{
    // The stamp is the server time, in milliseconds, at which the next request is allowed.
    const bool isCoolingDown = serverNow() < membership().cardStamp;
    // A signal can lead here while a countdown is running; without this, two would tick side by
    // side.
    _countdown.kill();
    _timerBtn->setVisible(isCoolingDown);
    _shine->display()->setVisible(!isCoolingDown);
    if (isCoolingDown) {
        _shining.close();
        return countDown();
    }

    _shine->animation().gotoAndPlay("ani1");
    // While the panel is hidden the shine gets no frame updates. The next load() comes through
    // here again and starts them.
    if (_isLoaded)
        EnterFramer::addEnterFrameUpdate(_shining, {this, &ChatTitle::advanceShine});
    // Sent even when the panel is hidden, but not to a player who has nobody to ask.
    if (hasClanMates())
        Player::instance()->controller.canRequest.send();
}

void ChatTitle::countDown()
{
    // The remainder is cut to whole seconds, so 90500 ms shows as 90. Once it is negative, the
    // check above swaps the buttons.
    const double secondsLeft = (membership().cardStamp - serverNow()) / 1000;
    if (secondsLeft < 0)
        return checkRequestCardBtnState();
    _timerFace->setTimerValue(trunc32(secondsLeft));
    _countdown = tween::delayedCall(1, {this, &ChatTitle::countDown});
}

void ChatTitle::advanceShine(const EnterFrameEvent& frame)
{
    _shine->advanceTime(frame.seconds());
}

void ChatTitle::onBattleClick()
{
    // Each dialog starts afresh, so an earlier failure cannot silence a new offer.
    _hasOfferFailed = false;
    WindowsHelper::showFriendlyBattleWindow({this, &ChatTitle::onShowWindowDone}, {this, &ChatTitle::onRequestDone});
}

void ChatTitle::onShowWindowDone(bool isSent)
{
    // If the offer has already failed, its result went out before this call. Announcing it now
    // would start a wait that no further result would end.
    if (isSent && !_hasOfferFailed)
        onTryBattleSended.send(true);
}

void ChatTitle::onRequestDone(bool success, const std::string& messageID)
{
    // Recorded before the signal goes out, for onShowWindowDone() to read if the dialog closes
    // later.
    _hasOfferFailed = !success;
    onBattleSendedRequestDone.send(success, messageID);
}

} // namespace mq::game
