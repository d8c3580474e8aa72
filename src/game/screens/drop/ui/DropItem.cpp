/*
 * Plays the reveal of one chest reward: a card flies from the chest to its place and turns over,
 * then an information panel slides in beside it and starts counting. A show call fills textures
 * and labels, then control runs through enter(), a delay for a new chest, the entrance animation's
 * events and the slide to endEntrance(); skipAnim() jumps to that same end. setPlaces() must come
 * first, because positions are read when the entrance starts. The same objects serve one reward
 * after another, so each show call has to undo what the previous reward left behind.
 */
#include "game/screens/drop/ui/DropItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/model/drop/IAccount.h"
#include "game/screens/drop/ui/DropProgressItems.h"
#include "game/utils/EnterFramer.h"
#include "game/utils/TextUtil.h"
#include "platform/tween/Tween.h"
#include "util/layout/LayoutUtil.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr const char* CARD_ANIMATION = "card_drop/anim";
constexpr const char* ENTRANCE = "up";
constexpr const char* EXIT = "off";
constexpr const char* EFFECT = "0";
constexpr const char* FACE_EVENT = "face";
constexpr int COMMON = 1;
// The bones and effect armatures are named with the rarities 2 to 4; a common reward has none of
// them.
constexpr int HIGHEST_RARITY = 4;

/// The chest opens its lid before the first reward comes.
constexpr double FIRST_ITEM_DELAY = 0.3;
constexpr double CARD_MOVE_SECONDS = 0.4;
constexpr double SLIDE_SECONDS = 0.2;
// Time from the start of the exit to its callback. The exit animation's own length is not
// consulted.
constexpr double FADE_SECONDS = 0.2;

constexpr int NAME_SIZE = 52;
// The panel's width less its padding on both sides: 440 - 2 * 30 = 380.
constexpr int NAME_WIDTH = 380;
constexpr int DESCRIPTION_SIZE = 42;
constexpr int COUNT_SIZE = 42;
/// The count keeps this far from both ends of its room.
constexpr int COUNT_MARGIN = 10;

// The information panel beside the card, and how far to its right it starts its slide.
constexpr int PANEL_WIDTH = 440;
constexpr int PANEL_PADDING = 30;
constexpr int CARD_GAP = 50;
constexpr int SLIDE_DISTANCE = 80;

} // namespace

void DropImageItem::init()
{
    // Added from back to front, so that both borders draw over the picture.
    _picture = addChild(create<gpu::Image>());
    _border = addChild(create<gpu::Image>());
    _commonBorder = addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER));
    DesignHelper::centerGridBorder(_border);
    DesignHelper::centerGridBorder(_commonBorder);
}

void DropImageItem::load(const Ref<gpu::Texture>& picture, const Ref<gpu::Texture>& border)
{
    _picture->setTexture(picture);
    LayoutUtil::setSize(_picture, SIZE.x, SIZE.y);
    // Visibility is set both ways on every load, because a money reward hides the borders and the
    // next card needs them again.
    _border->setVisible(static_cast<bool>(border));
    _commonBorder->setVisible(static_cast<bool>(border));
    if (!border)
        return;
    _border->setTexture(border);
    // The same insets as the large card of the collection.
    LayoutUtil::setSameSize(_border, _picture, -8, -11);
    LayoutUtil::setSameSize(_commonBorder, _picture, 4, 1);
    // Centring follows sizing, since it depends on the final width and height.
    LayoutUtil::moveToSameCenter(_commonBorder, _picture, 0, -1);
    LayoutUtil::moveToSameCenter(_border, _picture, 0, -3);
}

void DropItem::init()
{
    _cardAnimation = GameSYS::assets->guiAnimations->createFastArmature(CARD_ANIMATION);
    // The frame event swaps the back for the face in the middle of the entrance; the completion
    // starts the panel's slide.
    _cardAnimation->onFrameEvent.addHandler({this, &DropItem::onCardEvent});
    _cardAnimation->onComplete.addHandler({this, &DropItem::onCardComplete});
    _cardAnimation->display()->setVisible(false);
    addChild(_cardAnimation->display());

    // Neither side is added as a child: they take turns as the display of the "card" bone, and so
    // follow its motion.
    _back = create<gpu::Image>();
    _face = create<DropImageItem>();

    // The count takes the place of the bone's own room, whose width it may use less the margins.
    const Ref<gpu::DisplayObject> room = _cardAnimation->getBone("number").display();
    // Measured before the bone's display is replaced below. A bone without a display gives 0, and
    // the count then ends at x = -10.
    _countRoomWidth = room ? room->width() : 0;
    _countRoom = create<gpu::Sprite>();
    _countLabel = _labels.uncached().add(*_countRoom, "", COUNT_SIZE);
    _cardAnimation->getBone("number").setDisplay(_countRoom);

    buildInformation();
    setTouchable(false);
}

// Builds the panel's parts once, without positions: those depend on the texts and are set by
// layOutInformation() for each reward.
void DropItem::buildInformation()
{
    _information = addChild(create<gpu::Sprite>());
    _information->setVisible(false);
    _panel = _information->addChild(create<gpu::Image>(GameSYS::textures->bg.bg_item_01()));
    DesignHelper::centerGrid(_panel);
    _arrow = _information->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_arrow_left_01()));
    _name = _labels.add(*_information, "", NAME_SIZE);
    _description = _labels.add(*_information, "", DESCRIPTION_SIZE);
    // Both counters exist from the start and share the panel; the show methods make one visible
    // and hide the other.
    _cardProgress = _information->addChild(create<CardDropProgressItem>(_labels));
    _moneyProgress = _information->addChild(create<MoneyDropProgressItem>(_labels));
}

// Only stores the points. A card move already running keeps its old end.
void DropItem::setPlaces(Point chest, Point card)
{
    _chestPlace = chest;
    _cardPlace = card;
}

// The id must belong to one of the player's cards, as its library entry is read at once. The
// received copies must already be in the card's count, because the progress item subtracts them
// again.
void DropItem::showCardDrop(int cardId, int count)
{
    _isCardDrop = true;
    _id = cardId;
    _count = count;
    _card = Player::instance()->cards.getCardByID(cardId);
    _rarity = _card->lib->rarity;
    // Has to be hidden before the entrance: onCardComplete() takes a visible panel as a sign that
    // the slide has been started.
    _information->setVisible(false);
    // Nothing else gives the armatures time, so without this update the card would stay at its
    // first frame.
    EnterFramer::addEnterFrameUpdate(showing(), {this, &DropItem::advance});

    showCount(count);
    _back->setTexture(GameSYS::assets->getShirt(-1, _rarity));
    _face->load(GameSYS::assets->getCardTexture(cardId), DesignHelper::getBorderByRarity(_rarity));

    // Each suspension needs its resume below, so no early return may come between them.
    display::TextureCache::suspendAllCaches();
    fitName(_card->lib->title);
    _description->setText(DesignHelper::getRarityName(_rarity).value_or("") + AppSYS::locale->text("drop.card"));
    _description->setColor(DesignHelper::getColorByRarity(_rarity));
    _description->setVisible(true);
    _cardProgress->load(_card, count);
    display::TextureCache::resumeAllCaches();
    _cardProgress->setVisible(true);
    _moneyProgress->setVisible(false);
    // Comes after the texts and the visibility flags, because the positions depend on both.
    layOutInformation();
    enter();
}

// Money follows the path of a common card: the plain back and no effects. The amount must already
// be in the player's balance.
void DropItem::showMoneyDrop(int currencyId, int amount)
{
    const bool isGold = currencyId == CURRENCY_GOLD;
    _isCardDrop = false;
    _id = currencyId;
    _count = amount;
    _card = nullptr;
    _rarity = COMMON;
    _back->setTexture(GameSYS::assets->getShirt(-1, COMMON));
    _information->setVisible(false);
    EnterFramer::addEnterFrameUpdate(showing(), {this, &DropItem::advance});
    showCount(amount);

    const auto& faces = GameSYS::textures->imgs;
    // The null border leaves the picture without any frame.
    _face->load(isGold ? faces.card_gold_01() : faces.card_crystal_01(), nullptr);
    display::TextureCache::suspendAllCaches();
    fitName(AppSYS::locale->text(isGold ? "gold" : "screens.Market.crystals.title"));
    _moneyProgress->load(amount, isGold);
    display::TextureCache::resumeAllCaches();
    _cardProgress->setVisible(false);
    // Hidden before the layout, which then moves the counter up to stand directly under the name.
    _description->setVisible(false);
    _moneyProgress->setVisible(true);
    layOutInformation();
    enter();
}

// Writes the count and places it while the card is still face down; showFace() reveals it. With a
// room of 120, a text 80 wide is centred at x = 20, while one 110 wide exceeds the usable 100 and
// starts at 120 - 10 - 110 = 0.
void DropItem::showCount(int count)
{
    _countLabel->setText("X" + std::to_string(count));
    _countLabel->display()->setVisible(false);
    const double width = _countLabel->display()->width();
    const double room = _countRoomWidth - 2 * COUNT_MARGIN;
    // A count that does not fit ends at the room's edge instead of running over the card's corner.
    const double left = width > room ? _countRoomWidth - COUNT_MARGIN - width : (_countRoomWidth - width) / 2;
    _countLabel->display()->setX(left);
}

void DropItem::layOutInformation()
{
    constexpr int LINE_GAP = 12;
    constexpr int PROGRESS_HEIGHT = 150;

    LayoutUtil::moveToPosition(_name, PANEL_PADDING, PANEL_PADDING);
    LayoutUtil::moveBelow(_description, _name, LINE_GAP);
    LayoutUtil::moveToSameLeft(_description, _name);
    const Ref<gpu::Sprite> progress = _isCardDrop ? Ref<gpu::Sprite>(_cardProgress) : Ref<gpu::Sprite>(_moneyProgress);
    if (_description->visible())
        LayoutUtil::moveBelow(progress, _description, 2 * LINE_GAP);
    else
        LayoutUtil::moveBelow(progress, _name, 2 * LINE_GAP);
    progress->setX(PANEL_PADDING);
    // The counter's height is a fixed allowance, not a measurement: a counter at y = 160 gives a
    // panel of 160 + 150 + 30 = 340.
    LayoutUtil::setSize(_panel, PANEL_WIDTH, progress->y() + PROGRESS_HEIGHT + PANEL_PADDING);
    LayoutUtil::moveLeftOf(_arrow, _panel, -6);
    // The panel's top is level with the card's top, so half the card's height points the arrow at
    // the card's middle.
    LayoutUtil::moveToCenterY(_arrow, DropImageItem::SIZE.y / 2);
}

void DropItem::fitName(const std::string& name)
{
    // The size is worked out from the full NAME_SIZE each time, so a long name does not leave
    // later short ones small.
    _name->setFontSize(TextUtil::getCurrentSize(name, NAME_SIZE, NAME_WIDTH, true));
    _name->setText(name);
}

void DropItem::enter()
{
    setUpEffects();
    // A start still pending from an earlier show call would otherwise run the entrance a second
    // time.
    _delayedStart.kill();
    if (_newChest)
        _delayedStart = tween::delayedCall(FIRST_ITEM_DELAY, {this, &DropItem::startEntrance});
    else
        startEntrance();
}

void DropItem::setUpEffects()
{
    // The exchange empties the member first, so _effects never holds a disposed armature.
    for (const auto& effect : std::exchange(_effects, {}))
        effect->dispose();
    // The previous reward left its face in this bone, so the back is put in again before the card
    // comes out.
    _cardAnimation->getBone("card").setDisplay(_back);
    LayoutUtil::setSize(_back, DropImageItem::SIZE.x, DropImageItem::SIZE.y);
    // Rarity 3 shows only "number3"; rarity 1 shows none. The glow bones are hidden for every
    // rarity.
    for (int rarity = COMMON + 1; rarity <= HIGHEST_RARITY; ++rarity) {
        _cardAnimation->getBone(fmt::format("number{}", rarity)).setVisible(rarity == _rarity);
        _cardAnimation->getBone(fmt::format("glow{}", rarity)).setVisible(false);
    }
    const bool hasEffects = _rarity > COMMON;
    _cardAnimation->getBone("fire").setVisible(hasEffects);
    _cardAnimation->getBone("shine").setVisible(hasEffects);
    if (!hasEffects)
        return;

    auto& library = *GameSYS::assets->guiAnimations;
    for (const auto& [bone, name] : {std::pair{"fire", "card_drop/fire"}, std::pair{"shine", "card_drop/rays"}}) {
        // Rarity 3 gives "card_drop/fire3" and "card_drop/rays3".
        const auto effect = library.createFastArmature(fmt::format("{}{}", name, _rarity));
        _effects.push_back(effect);
        _cardAnimation->getBone(bone).setDisplay(effect->display());
    }
}

void DropItem::startEntrance()
{
    // From here until endEntrance() the entrance can be skipped.
    _animComplete = false;
    _newChest = false;
    _cardAnimation->display()->setVisible(true);
    _cardAnimation->animation().gotoAndPlay(ENTRANCE, {.playTimes = 1});
    for (const auto& effect : _effects)
        effect->animation().gotoAndPlay(EFFECT);

    const Point informationPlace{_cardPlace.x + DropImageItem::SIZE.x / 2 + CARD_GAP,
                                 _cardPlace.y - DropImageItem::SIZE.y / 2};
    // Only x differs from the final place, so the slide needs to move x alone. A card at x = 300
    // puts the panel's end at 300 + 200 + 50 = 550 and its start at 630.
    _information->setPosition(informationPlace.x + SLIDE_DISTANCE, informationPlace.y);
    // Set before the tween is made, so that the move begins at the chest.
    _cardAnimation->display()->setPosition(_chestPlace);
    _cardMove = tween::to(_cardAnimation->display(), CARD_MOVE_SECONDS).x(_cardPlace.x).y(_cardPlace.y);
}

void DropItem::onCardEvent(const std::string& label)
{
    if (label == FACE_EVENT)
        showFace();
}

// Called by the frame event and by skipAnim(); repeating it changes nothing.
void DropItem::showFace()
{
    _cardAnimation->getBone("card").setDisplay(_face);
    _countLabel->display()->setVisible(true);
}

void DropItem::onCardComplete(skeletal::Armature& armature)
{
    // Lets through only the first completion of a running entrance. The exit animation completes
    // here too and must not bring the panel back.
    if (_animComplete || armature.animation().lastAnimationName() != ENTRANCE || _information->visible())
        return;
    const double left = _cardPlace.x + DropImageItem::SIZE.x / 2 + CARD_GAP;
    _information->setVisible(true);
    _slide = tween::to(_information, SLIDE_SECONDS).x(left).onComplete({this, &DropItem::endEntrance});
}

void DropItem::skipAnim()
{
    if (_animComplete)
        return;
    _delayedStart.kill();
    // A surviving move would pull the card away from its final place, and a surviving slide would
    // call endEntrance() again and start a second count.
    for (const auto& motion : {_cardMove, _slide})
        if (motion)
            motion->kill();
    // Posed at the end rather than advanced there, so that the skipped events do not start the slide.
    _cardAnimation->animation().gotoAndStop(ENTRANCE, 0, 1);
    _cardAnimation->display()->setVisible(true);
    // The face event may not have come yet, and the pose alone does not swap the displays.
    showFace();
    _cardAnimation->display()->setPosition(_cardPlace);
    _information->setX(_cardPlace.x + DropImageItem::SIZE.x / 2 + CARD_GAP);
    _information->setVisible(true);
    endEntrance();
}

// The single end of both the played and the skipped entrance. The counter was loaded by the show
// call and has waited at its starting value until now.
void DropItem::endEntrance()
{
    _animComplete = true;
    if (_isCardDrop)
        _cardProgress->startProgress();
    else
        _moneyProgress->startProgress();
}

void DropItem::showFade(const Handler<>& callback, bool flag)
{
    if (!flag)
        return;
    _cardAnimation->animation().gotoAndPlay(EXIT, {.playTimes = 1});
    // Of two exits in quick succession, only the later one's callback remains.
    _fadeCall.kill();
    // The callback may be pending from elsewhere too, as the reveal's next step is: it is cancelled first, so that
    // the exit calls it once.
    tween::killDelayedCallsTo(callback);
    _fadeCall = tween::delayedCall(FADE_SECONDS, callback);
}

// False from the show call until the count is over, so it covers the entrance as well.
bool DropItem::progressEnded() const
{
    return _isCardDrop ? _cardProgress->progressEnded() : _moneyProgress->progressEnded();
}

void DropItem::clearPanel()
{
    // Marks the entrance as over, so that a late completion or a skip does nothing to the cleared
    // panel.
    _animComplete = true;
    _newChest = true;
    _delayedStart.kill();
    _fadeCall.kill();
    _cardAnimation->resetAnimation();
    _cardAnimation->display()->setVisible(false);
    for (const auto& effect : std::exchange(_effects, {}))
        effect->dispose();
    _information->setVisible(false);
    // A slide left running would start the count on a hidden panel.
    for (const auto& motion : {_cardMove, _slide})
        if (motion)
            motion->kill();
}

void DropItem::advance(const EnterFrameEvent& frame)
{
    skeletal::Animation& animation = _cardAnimation->animation();
    // A finished or stopped animation gets no more time and the card holds its pose, while the
    // effects below keep running.
    if (animation.isPlaying() && !animation.isComplete())
        _cardAnimation->advanceTime(frame.seconds());
    for (const auto& effect : _effects)
        effect->advanceTime(frame.seconds());
}

} // namespace mq::game
