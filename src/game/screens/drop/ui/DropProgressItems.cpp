/*
 * Count a player's holding up from its value before a reward to its value now, for cards and for
 * money. load() expects the reward to be included already, subtracts it and shows the earlier
 * value; startProgress() then begins steps that reschedule themselves by delayed calls until the
 * received amount is reached. For cards the bar and the number run as two independent chains, and
 * the bar's chain alone sets the ended flag. load() cancels pending steps, so one item can serve
 * many rewards.
 */
#include "game/screens/drop/ui/DropProgressItems.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/uiComponents/ProgressBar.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

using display::VivarLabelFactory;

namespace {

/// Both counts reach the received amount in five steps.
constexpr int COUNT_STEPS = 5;
// The bar steps twice as often as the number beside it, so each has a delayed call of its own.
constexpr double BAR_STEP_SECONDS = 0.05;
constexpr double TEXT_STEP_SECONDS = 0.1;
constexpr double MONEY_STEP_SECONDS = 0.05;
constexpr std::uint32_t LEVEL_UP_COLOR = 0x8AEB4C;
constexpr int BAR_HEIGHT = 60;

} // namespace

void CardDropProgressItem::init()
{
    _level = _labels.add(*this, "", 36);
    _bar = addChild(create<ProgressBar>());
    _bar->isClipType = true;
    _owned = VivarLabelFactory::default32BitmapLabel();
    _needed = VivarLabelFactory::default32BitmapLabel();
    for (const auto& number : {_owned, _needed}) {
        number->setRenderLayer(_labels.layer);
        addChild(number->display());
    }
    _levelUp = _labels.addText(*this, "cards.levelUp", 26, LEVEL_UP_COLOR);
}

void CardDropProgressItem::load(Ref<CardData> card, int receivedCount)
{
    // A step left from the previous reward would advance the new reward's counters.
    _barStep.kill();
    _textStep.kill();
    _card = std::move(card);
    _receivedCount = receivedCount;
    _barProgress = 0;
    _textProgress = 0;
    _progressEnded = false;
    _neededCount = _card->upgradePriceCardValue();
    // With 12 copies now and 5 of them received, the count starts from 7.
    _ownedBefore = _card->count.intValue() - receivedCount;

    const int rarity = _card->lib->rarity;
    _level->setText(AppSYS::locale->text("cards.levelText") + std::to_string(_card->level.intValue()));
    _level->setColor(DesignHelper::getColorByRarity(rarity));
    _needed->setText("/" + std::to_string(_neededCount));
    _owned->setText(std::to_string(_ownedBefore));
    _levelUp->setVisible(false);
    showBar(_ownedBefore);
    // Last, because the two numbers are centred by the width of their texts.
    place();
}

void CardDropProgressItem::startProgress()
{
    stepBar();
    stepText();
}

// Advances by a fifth of the needed copies, not of the received ones. With 7 owned before, 5
// received and 20 needed the step is 4: the bar shows 11, then 12 instead of 15, and the third
// call ends it. When no copies are needed the first call ends at once, so a step of 0 cannot
// repeat.
void CardDropProgressItem::stepBar()
{
    if (_barProgress >= _receivedCount || _ownedBefore + _barProgress >= _neededCount) {
        // The notice waits for the bar to stop, and appears only if the card can be upgraded.
        _levelUp->setVisible(_card->isReadyForUpgrade());
        _progressEnded = true;
        return;
    }
    _barProgress += _neededCount / static_cast<double>(COUNT_STEPS);
    // Capped both by the copies held now and by the end of the bar, since the last step may pass
    // either.
    showBar(std::min({_ownedBefore + _barProgress, static_cast<double>(_ownedBefore + _receivedCount),
                      static_cast<double>(_neededCount)}));
    _barStep = tween::delayedCall(BAR_STEP_SECONDS, {this, &CardDropProgressItem::stepBar});
}

// Counts in whole copies and does not affect progressEnded(). The last call writes the card's
// current count, whatever the steps added up to.
void CardDropProgressItem::stepText()
{
    if (_textProgress >= _receivedCount) {
        _owned->setText(std::to_string(_card->count.intValue()));
        return place();
    }
    // At least 1, because the division gives 0 below five copies and the count would never end. 12
    // copies go by 2 in six steps, 7 copies by 1 in seven.
    _textProgress += std::max(1, _receivedCount / COUNT_STEPS);
    _owned->setText(std::to_string(std::min(_ownedBefore + _textProgress, _card->count.intValue())));
    place();
    _textStep = tween::delayedCall(TEXT_STEP_SECONDS, {this, &CardDropProgressItem::stepText});
}

void CardDropProgressItem::showBar(double shown)
{
    const bool isFull = shown >= _neededCount;
    // Set up again at every step, because the fill's texture changes once the bar is full. The
    // size is therefore applied again afterwards.
    _bar->setup(GameSYS::textures->bg.pb_card_01_emp(), DesignHelper::CARD_PROGRESS_TEXTURES[isFull ? 1 : 0], {}, 0,
                _neededCount);
    // With nothing left to collect the bar stays full.
    _bar->setValue(_neededCount > 0 ? shown : 1);
    LayoutUtil::setSize(_bar, WIDTH, BAR_HEIGHT);
}

// Runs after each change of the owned number: another digit widens it, which pushes the needed
// number along and shifts the centre of the pair.
void CardDropProgressItem::place()
{
    constexpr int BAR_TOP = 56;
    _level->display()->setPosition(0, 0);
    LayoutUtil::moveToPosition(_bar, 0, BAR_TOP);
    LayoutUtil::moveRightOf(_needed->display(), _owned->display());
    LayoutUtil::moveToSameCenterY(_needed->display(), _owned->display());
    LayoutUtil::moveToSameCenter(LayoutGroup(_owned->display(), _needed->display()), _bar);
    LayoutUtil::moveBelow(_levelUp, _bar, 8);
}

void MoneyDropProgressItem::init()
{
    constexpr int PLATE_WIDTH = 380;
    constexpr int PLATE_HEIGHT = 80;

    _title = _labels.add(*this, "", 36);
    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.currency_bg_01()));
    DesignHelper::centerGrid(_background);
    LayoutUtil::setSize(_background, PLATE_WIDTH, PLATE_HEIGHT);
    _icon = addChild(create<gpu::Image>());
    _number = VivarLabelFactory::default42BitmapLabel();
    _number->setRenderLayer(_labels.layer);
    addChild(_number->display());
}

void MoneyDropProgressItem::load(int amount, bool coins)
{
    // Stops a count still running for the previous reward before its fields are overwritten.
    _nextStep.kill();
    _amount = amount;
    _coins = coins;
    _progress = 0;
    _progressEnded = false;

    const auto& icons = GameSYS::textures->imgs;
    _title->setText(AppSYS::locale->text(coins ? "drop.money" : "drop.crystal"));
    _icon->setTexture(coins ? icons.ico_coin_01() : icons.ico_crystal_01());
    // The two icons may differ in size, so the image takes that of its new texture.
    _icon->readjustSize();
    showNumber(balance() - amount);

    _title->display()->setPosition(0, 0);
    LayoutUtil::moveBelow(_background, _title, 10);
    LayoutUtil::moveToSameCenterY(_icon, _background);
    LayoutUtil::moveToSameLeft(_icon, _background, -20);
}

void MoneyDropProgressItem::startProgress()
{
    step();
}

// Adds a fifth of the amount each time, in fractions that showNumber() cuts off. For 7 received
// and a balance of 107 it shows 101, 102 and 104 on the way. An amount of 0 ends in the first
// call.
void MoneyDropProgressItem::step()
{
    if (_progress >= _amount) {
        showNumber(balance());
        _progressEnded = true;
        return;
    }
    _progress = std::min<double>(_amount, _progress + _amount / static_cast<double>(COUNT_STEPS));
    // The balance is read afresh at each step, so a change from elsewhere appears in the running
    // count.
    showNumber(balance() - _amount + _progress);
    _nextStep = tween::delayedCall(MONEY_STEP_SECONDS, {this, &MoneyDropProgressItem::step});
}

double MoneyDropProgressItem::balance() const
{
    const PlayerMoneyData& money = Player::instance()->money;
    return (_coins ? money.soft : money.hard).value();
}

void MoneyDropProgressItem::showNumber(double value)
{
    _number->setText(std::to_string(trunc32(value)));
    // Centred again for each text, as its width varies; the offset of 30 keeps it off the plate's
    // middle, away from the icon at the left.
    LayoutUtil::moveToSameCenter(_number->display(), _background, 30);
}

} // namespace mq::game
