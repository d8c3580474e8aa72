/*
 * Builds the headings of the card list's sections and the deck's cost line. The init methods make
 * the parts once, the load and set methods fill in texts that depend on the player, and the
 * updateContentPosition methods place the parts along the tile rows. Texts are set before the
 * layout calls that use their size. The parts are created in init, so the other methods need it to
 * have run.
 */
#include "game/screens/cards/ui/SectionTitles.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/NativeSprite.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/RarityLibrary.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/utils/TFGenerator.h"
#include "game/utils/TextUtil.h"
#include "platform/vector/TextField.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr int STRIP_WIDTH = 440;
constexpr int STRIP_HEIGHT = 80;

// The strip gets its size before the label is centred on it. The callers place the container by
// its left edge, so the strip starts at the container's origin.
Ref<gpu::Sprite> createTitleStrip(const ScreenLabels& labels, std::string_view key)
{
    auto container = create<gpu::Sprite>();
    const auto strip = container->addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_02()));
    DesignHelper::centerGrid(strip);
    LayoutUtil::setSize(strip, STRIP_WIDTH, STRIP_HEIGHT);
    LayoutUtil::moveToSameCenter(labels.addText(*container, key, 48), strip);
    return container;
}

std::string colouredRarity(int rarity)
{
    // The colour is padded to six hex digits, so 0x00FF00 becomes #00FF00 and keeps its leading
    // zeros. A rarity without a name gives an empty text.
    return TextUtil::formatHtmlColor(DesignHelper::getRarityName(rarity).value_or(""),
                                     fmt::format("#{:06X}", DesignHelper::getColorByRarity(rarity)));
}

// One HTML field holds the whole line, so that the rarity names can differ in colour within it.
// The refresh comes last, when the field has its text and is in the sprite.
Ref<gpu::Sprite> createRarityLine()
{
    const auto field =
        TFGenerator().label().fontDefault().bold().autoSizeLeft().white().setSize(34).vivarFilters().tf();
    field->setHtmlText(fmt::format("{}{}, {}, {} {} {}", AppSYS::locale->markup("screens.Cards.collection.rarity"),
                                   colouredRarity(RarityLibrary::COMMON_TYPE), colouredRarity(RarityLibrary::RARE_TYPE),
                                   colouredRarity(RarityLibrary::UNIQUE_TYPE), AppSYS::locale->markup("and"),
                                   colouredRarity(RarityLibrary::LEGENDARY_TYPE)));
    field->setX(0);
    const auto line = create<display::NativeSprite>();
    line->sprite->addChild(field);
    line->refresh();
    return line;
}

} // namespace

void BattleDeckTitleItem::init()
{
    constexpr int DECK_COUNT = 3;
    constexpr int BUTTON_STEP = 130;

    _titleCont = addChild(createTitleStrip(_labels, "screens.Cards.battleDeck.title"));
    _buttonsCont = addChild(create<gpu::Sprite>());
    for (int index = 0; index < DECK_COUNT; ++index) {
        // Players see 1 to 3, while the callback gets 0 to 2. The index is captured by value,
        // since the loop variable is gone by the time of a tap.
        const auto number = display::VivarLabelFactory::default42BitmapLabel();
        number->setText(std::to_string(index + 1));
        const auto button = CustomButton::withIcon(number->display(), {this, [this, index] { _onDeck(index); }},
                                                   ButtonSkin::SPECIAL_ROUND_BUTTON);
        button->setX(index * BUTTON_STEP);
        _buttons.push_back(_buttonsCont->addChild(button));
    }
}

void BattleDeckTitleItem::setCurentBtn()
{
    const int current = Player::instance()->cards.currentDeckIndex.intValue();
    // The other buttons are enabled in the same pass, so a call after a change of deck also frees
    // the button of the former one. The index is compared before it is raised.
    for (int index = 0; const auto& button : _buttons)
        button->setIsDisabled(index++ == current);
}

void BattleDeckTitleItem::updateContentPosition(int cardsX, int cardsWidth)
{
    // The last button sets the right edge, so init must have filled the list. With cardsX 100,
    // cardsWidth 900 and a last button at 260 that is 120 wide, the group goes to 100 + 900 - 260
    // - 120 = 620 and ends at 1000. The title strip is centred on the button's height.
    const auto& last = _buttons.back();
    _titleCont->setPosition(cardsX, (last->baseHeight() - STRIP_HEIGHT) / 2.0);
    _buttonsCont->setPosition(cardsX + cardsWidth - last->x() - last->baseWidth(), 0);
}

void DescriptionDeckPanel::init()
{
    _caption = ScreenLabels().addText(*this, "screens.Cards.battleDeck.energy", 40);
    _icon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_mana_01_02()));
    _value = ScreenLabels().add(*this, "", 42);
}

// A new value can change the width of the text, so the whole line is arranged again and moved back
// to the origin after it is set.
void DescriptionDeckPanel::loadPrice(double value)
{
    _value->setText(numberToString(value));
    LayoutGroup line(_caption, _icon, _value);
    line.arrangeInHorizontalLineWithSpacing(8);
    line.arrangeToSameCenterY();
    LayoutUtil::moveToPosition(line, 0, 0);
}

void CollectionCardsPanelTitle::init()
{
    _titleCont = addChild(createTitleStrip(_labels, "screens.Cards.collection.title"));
    _countCont = addChild(create<gpu::Sprite>());
    _countStrip = _countCont->addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_01()));
    LayoutUtil::setSize(_countStrip, STRIP_WIDTH, STRIP_HEIGHT);
    _countCaption = _labels.addText(*_countCont, "screens.Cards.collection.found", 38);
    _count = _labels.add(*_countCont, "", 38);
    _description = addChild(createRarityLine());
}

void CollectionCardsPanelTitle::setCount(int owned)
{
    // The total is read anew from the player at each call, while the caller gives the owned count.
    // With 12 of 80 cards the text is "12/80".
    _count->setText(fmt::format("{}/{}", owned, Player::instance()->cards.allCardsCount()));
    LayoutUtil::moveRightOf(_count, _countCaption, 6);
    LayoutUtil::moveToSameCenterY(_count, _countCaption);
    // Caption and count are centred as one group, so their spacing of 6 stays and a longer count
    // shifts both.
    LayoutUtil::moveToSameCenter(LayoutGroup(_countCaption, _count), _countStrip);
}

void CollectionCardsPanelTitle::updateContentPosition(int cardsX, int cardsWidth)
{
    _titleCont->setPosition(cardsX, 0);
    // With cardsX 100 and cardsWidth 900 the strip starts at 100 + 900 - 440 = 560 and ends at
    // 1000, flush with the rows.
    _countCont->setPosition(cardsX + cardsWidth - STRIP_WIDTH, 0);
    LayoutUtil::moveToCenterX(_description, cardsX + LayoutUtil::halfOf(cardsWidth));
    // The rarity line stands 14 below the strips, at y 94.
    _description->setY(STRIP_HEIGHT + 14);
}

void LockedCardsPanelTitle::init()
{
    _title = _labels.add(*this, "", 48);
}

void LockedCardsPanelTitle::load()
{
    const PlayerCardsData& cards = Player::instance()->cards;
    // std::ssize gives a signed count, so the comparisons with the int total don't mix signed and
    // unsigned.
    const auto owned = std::ssize(cards.playerCards());
    const int all = cards.allCardsCount();
    _title->setText(
        AppSYS::locale->text(owned < all ? "screens.Cards.collection.notFound" : "screens.Cards.collection.allFound"));
    // Once the owned count equals the total, the heading is hidden.
    _title->setVisible(owned != all);
}

} // namespace mq::game
