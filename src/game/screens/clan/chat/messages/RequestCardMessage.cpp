/*
 * Shows a request for a card in the clan chat and lets the other members donate to it. The parts
 * are built once in init and then filled from the message and the player's own card data in
 * showMessage. Changes to the card's count or the player's donation count lead back to showStock,
 * which refreshes the counts and decides whether the donate button works. A repeating delayed call
 * watches for expiry until the message is dropped. A donation goes to the player's controller, and
 * its answer reloads the message and plays the drop.
 */
#include "game/screens/clan/chat/messages/RequestCardMessage.h"

#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/uiComponents/ProgressBar.h"
#include "game/view/overlays/DropAnimationController.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int HEIGHT = 340;
constexpr int SENDER_SIZE = 32;
/// Between the title and the sender's name.
constexpr int NAME_GAP = 20;
constexpr Rectangle CARD_PLACE{30, 88, 136, 168};
constexpr int COUNTS_X = 196;
constexpr Rectangle BAR_PLACE{COUNTS_X, 196, 520, 56};
constexpr std::uint32_t OWN_COLOR = 0x69FB2E;
constexpr std::uint32_t COUNT_COLOR = 0x6AE837;

} // namespace

bool RequestCardMessage::isExpired(const ClanMessage& request)
{
    // The comparison is strict: a request made at 1000 with an interval of 500 still stands at
    // 1500 and is expired at 1501.
    return serverNow() > request.creation + ControlLibrary::instance()->cardAskInterval;
}

void RequestCardMessage::init()
{
    BaseClanMessage::init();
    setBackground(GameSYS::textures->bg.clan_bg_03_01());
    fitHeight(HEIGHT);
    _title = _parts.add(*_content, {}, TITLE_SIZE);
    _sender = _parts.addPlain(*_content, SENDER_SIZE);
    _rank = _parts.addPlain(*_content, NOTE_SIZE, ChatParts::GREY);
    _info = ChatParts::addInfoButton(*_content, {this, &RequestCardMessage::onInfoClick});
    LayoutUtil::moveToSameRight(_info, _bg, -PADDING);
    _info->setY(TOP_PADDING);
    addCardAndCounts();
    addAgeLine();
    _age->move(PADDING, 276);
    _donate = _parts.addButton(*_content, textOf("screens.Clans.donate"), {this, &RequestCardMessage::onDonateClick},
                               ButtonSkin::RECT_BLUE_BUTTON, {260, 110});
    LayoutUtil::moveToSameRight(_donate, _bg, -PADDING);
    LayoutUtil::moveToSameBottom(_donate, _bg, -PADDING);

    // This can fire before any message has been shown, which is why showStock checks for a card
    // first. The subscription lasts until onDropped closes the scope.
    _showing.on(Player::instance()->clan.onChangeCountDonation, {this, &RequestCardMessage::showStock});
}

void RequestCardMessage::addCardAndCounts()
{
    // Children are drawn in the order they are added, so the borders lie over the picture and the
    // amount lies over both.
    _picture = _content->addChild(create<gpu::Image>());
    const auto commonBorder = _content->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    LayoutUtil::setSameLayout(commonBorder, CARD_PLACE);
    _rarityBorder = _content->addChild(create<gpu::Image>());
    const auto amount = _parts.add(*_content, "x1", 32);
    LayoutUtil::moveToSameRight(amount, CARD_PLACE, -10);
    LayoutUtil::moveToSameBottom(amount, CARD_PLACE, -8);

    _haveCaption = _parts.addPlain(*_content, 32);
    _haveCaption->setText(textOf("cardRequest.have"));
    _haveCaption->move(COUNTS_X, CARD_PLACE.y + 6);
    _owned = _parts.addDigits(*_content, COUNT_COLOR);
    _needed = _parts.addDigits(*_content);

    const auto receivedCaption = _parts.addPlain(*_content, 32);
    receivedCaption->setText(textOf("cardRequest.recieved"));
    receivedCaption->setX(COUNTS_X);
    LayoutUtil::moveAbove(receivedCaption, BAR_PLACE, -4);
    _progress = _content->addChild(create<ProgressBar>());
    _gifted = _parts.addDigits(*_content, COUNT_COLOR);
    _incoming = _parts.addDigits(*_content);
}

void RequestCardMessage::showMessage()
{
    // The card must be set before anything below runs: showCard and showStock read it, and the
    // subscription hangs on its count.
    _card = Player::instance()->cards.getCardByID(_message->cardId);
    _showing.on(_card->count.onChange, {this, &RequestCardMessage::showStock});
    showHeading();
    showCard();
    showGifts();
    showStock();
    // A repeated call while a check is pending must not start a second chain of checks beside the
    // first.
    if (!_expiryCheck.isPending())
        _expiryCheck = tween::delayedCall(1, {this, &RequestCardMessage::checkExpiry});
}

void RequestCardMessage::onDropped()
{
    // The check re-arms itself, so without this it would go on running for a message no longer
    // shown.
    _expiryCheck.kill();
    _showing.close();
}

void RequestCardMessage::showHeading()
{
    const bool isOwn = _message->uid == Player::instance()->uid();
    // donateAvailable answers from this visibility, so hiding the button for another reason would
    // change that answer too. A donation that is merely impossible disables the button instead, in
    // showStock.
    _donate->setVisible(!isOwn);
    _info->setVisible(!isOwn);
    _title->setColor(isOwn ? OWN_COLOR : ChatParts::WHITE);
    // The second key is spelt with a Cyrillic Es, as in the catalogue.
    _title->setText(textOf(isOwn ? "screens.Clans.YourCardRequest" : "screens.Сlans.CardRequest"));
    _title->move(PADDING, TOP_PADDING);

    _sender->setText(nameOrDefault(_message->name, _message->uid));
    _rank->setText(DesignHelper::RANKS[_message->ownerRank]);
    // The name stands right of the title, up to the info button or the message's edge.
    const double rightBound = isOwn ? WIDTH - PADDING : _info->x() - 14;
    // The title must already have its text and place, since the room left for the name is measured
    // from its right edge. With the title ending at 400 and a right bound of 900, the name gets
    // 900 - 20 - 400 = 480.
    fitToRoom(*_sender, SENDER_SIZE, rightBound - NAME_GAP - (_title->x() + _title->width()));
    LayoutGroup sender(_sender, _rank);
    _sender->setY(TOP_PADDING);
    sender.arrangeInVerticalLineWithSpacing(-4);
    sender.arrangeToSameRight();
    LayoutUtil::moveToRightBound(sender, rightBound);
}

void RequestCardMessage::showCard()
{
    _picture->setTexture(GameSYS::assets->getSmallCard(_card->libId));
    // The size shrinks by twice the offset, which keeps the picture centred in its place: 136 by
    // 168 at (30, 88) becomes 128 by 160 at (34, 92). The rarity border is inset by 3 and so
    // reaches one unit further out on each side.
    LayoutUtil::setSameLayout(_picture, CARD_PLACE, 4, 4, -8, -8);
    _rarityBorder->setTexture(DesignHelper::getBorderByRarity(_card->rarity->id));
    LayoutUtil::setSameLayout(_rarityBorder, CARD_PLACE, 3, 3, -6, -6);
}

void RequestCardMessage::showGifts()
{
    const int total = _message->totalGiftedCards();
    const bool hasRoom = _message->incoming > 0;
    // A request for no cards gets a maximum of 1 and a value of 0, so the bar stays empty rather
    // than having a range of zero. The text below still shows the real numbers.
    _progress->setup(GameSYS::textures->bg.pb_card_01_emp(), GameSYS::textures->bg.pb_03(), {}, 0,
                     hasRoom ? _message->incoming : 1);
    _progress->setValue(hasRoom ? total : 0);
    LayoutUtil::setSameLayout(_progress, BAR_PLACE);

    _gifted->setText(std::to_string(total));
    _incoming->setText("/" + std::to_string(_message->incoming));
    // The two texts are grouped only after both are set, because centring depends on their widths.
    // With 3 of 10 received they read as "3/10" in the middle of the bar.
    LayoutGroup counts(_gifted, _incoming);
    counts.arrangeInHorizontalLineWithSpacing(0);
    LayoutUtil::moveToSameCenter(counts, BAR_PLACE);
}

// Refreshes what depends on the player's own stock and donations. It runs from showMessage and
// from both subscriptions, so it may touch only what is already built.
void RequestCardMessage::showStock()
{
    if (!_card)
        return;
    // A card the player does not own counts as 0, and the upgrade price beside it is hidden.
    _owned->setText(std::to_string(_card->playerHas ? _card->count.intValue() : 0));
    _needed->setText("/" + std::to_string(_card->upgradePriceCardValue()));
    _needed->setVisible(_card->playerHas);
    LayoutUtil::moveRightOf(_owned, _haveCaption, 10);
    LayoutUtil::moveRightOf(_needed, _owned);
    LayoutGroup(_owned, _needed).arrangeToSameCenterY(_haveCaption);
    _donate->setIsDisabled(!canDonate());
}

// Checks the player's stock and overall donation allowance first, then the limit for this one
// request. It reads the card without a check, so a message must have been shown before.
bool RequestCardMessage::canDonate() const
{
    const Player& player = *Player::instance();
    const ArenaLibItem& arena = *player.rate.arena();
    // The card's weight counts against the arena's allowance, not the number of copies. With 8
    // donated and a maximum of 10, a card of weight 2 still passes, while one of weight 3 would
    // make 11 and is refused.
    if (!_card->playerHas || _card->count.value() < 1 ||
        player.clan.countDonation + _card->rarity->cardWeight > arena.maxCountDonation)
        return false;

    // The limits per request apply only from the second copy on. With a common limit of 4, a
    // player who has given 3 may give one more, and one who has given 4 may not. Rarities other
    // than common and rare have no such limit here.
    const int given = _message->giftedBy(player.uid());
    if (given > 0 && _card->rarity->id == RarityLibrary::COMMON_TYPE)
        return given < arena.outGoingCommonLimit;
    if (given > 0 && _card->rarity->id == RarityLibrary::RARE_TYPE)
        return given < arena.outGoingRareLimit;
    return true;
}

void RequestCardMessage::checkExpiry()
{
    // The chain ends at expiry because the check is not armed again on that path, so one chain
    // reports an expired request once.
    if (isExpired(*_message))
        _onExpired();
    else
        _expiryCheck = tween::delayedCall(1, {this, &RequestCardMessage::checkExpiry});
}

void RequestCardMessage::onDonateClick()
{
    // Further taps are ignored until the answer arrives, so one request to the controller is under
    // way at a time.
    if (std::exchange(_isGiftInProgress, true))
        return;
    Player::instance()->controller.sendCard(_message->id, _message->cardId,
                                            {this, &RequestCardMessage::onGiftAnswered});
}

void RequestCardMessage::onGiftAnswered(bool success, const Ref<BaseDropItem>& drop)
{
    // Cleared before the result is looked at, so that a failed donation can be tried again.
    _isGiftInProgress = false;
    if (!success)
        return;
    // By the time the answer comes, the player may have no clan, this message may be off the
    // display, or the clan may no longer hold it. The reload is skipped then, but the drop is
    // still loaded.
    const auto& clan = Player::instance()->clan.clan;
    if (const auto current = clan && parent() ? clan->messageById(_message->id) : nullptr)
        load(current);
    GameSYS::dropAnimController->loadDrop(drop);
}

void RequestCardMessage::onInfoClick()
{
    const Player& player = *Player::instance();
    const int given = player.clan.countDonation;
    std::string text = textOf("screens.Clans.donateInfoDescription") + std::to_string(given) + "/" +
                       std::to_string(player.rate.arena()->maxCountDonation) + "\n";
    // The remaining time is shown only once something has been donated. The difference is divided
    // by 1000 before formatting: 90000 left gives 90.
    if (given > 0) {
        const double end = player.clan.cardDonationLastTime + ControlLibrary::instance()->cardDonatInterval;
        text += textOf("screens.Clans.donateInfoTimer") + shortDuration(trunc32((end - serverNow()) / 1000));
    }
    GameSYS::popUpMessageManager->showUsualHint(textOf("screens.Clans.donateInfoTitle"), text, _info);
}

} // namespace mq::game
