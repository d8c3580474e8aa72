/*
 * Loads cards, progress bars and an arena picture into their widgets and checks the images, texts
 * and colours that come out. `card()` sets the level and count a case needs on the player's card,
 * and the widget is then loaded with it. A test may also change the count through the widget's
 * `cardData()` and call `setCardCount()`, which refreshes the progress without a new load. How
 * full a card's bar is shows in the width of the fill's texture coordinates, from 0 to 1.
 */
#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/GUI/cards/DefaultSmallCardItem.h"
#include "game/data/ShortReplay.h"
#include "game/gfx/GFXAssets.h"
#include "game/lib/ArenaLibrary.h"
#include "game/uiComponents/ArenaAnimationItem.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/Texture.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/game/OnScreen.h"

namespace mq::game {

namespace {

class CardWidgetsTest : public WidgetFixture {
protected:
    CardWidgetsTest() { preloadAssets(); }

    Ref<CardData> card(int id, int level, int count) const
    {
        const Ref<CardData> data = player->cardByLibID(id);
        data->level.setValue(level);
        data->count.setValue(count);
        return data;
    }
};

TEST(ProgressBarTest, FillsBetweenItsBoundsInEitherOrder)
{
    // At 100 pixels wide, the expected widths below read as percent of the range.
    const auto texture = gpu::Texture::fromColor(100, 10, 0xFFFFFF);
    const auto bar = create<ProgressBar>();
    const auto fill = bar->getChildAt(1).as<gpu::Image>();
    struct Case {
        double min, max, value, width;
    };
    // Values outside the bounds are held at the nearer end. Reversed bounds are put in order
    // first, so 2 between 10 and 0 fills 20 and not 80. With equal bounds there is no range to
    // divide by: the bar is full only for a value above them and empty at 3 itself.
    for (const Case& c : {Case{0, 10, -5, 0},
                          {0, 10, 5, 50},
                          {0, 10, 15, 100},
                          {10, 0, 2, 20},
                          {3, 3, 3, 0},
                          {3, 3, 4, 100},
                          {3, 3, 2, 0}}) {
        bar->setup(texture, texture, {}, c.min, c.max);
        bar->setValue(c.value);
        EXPECT_EQ(fill->width(), c.width) << c.value << " in " << c.min << ".." << c.max;
        EXPECT_EQ(fill->visible(), c.width > 0);
    }

    // A clipping bar cuts its fill instead of squeezing it: half of the 300 pixel background gives
    // 150, and the texture coordinates end at 0.5 to match.
    bar->isClipType = true;
    bar->setup(texture, texture);
    bar->setBgScale9Grid({4, 4, 2, 2}, 300);
    bar->setValue(0.5);
    EXPECT_EQ(fill->width(), 150);
    EXPECT_EQ(fill->texCoords(), (Rectangle{0, 0, 0.5, 1}));
}

TEST_F(CardWidgetsTest, TheLargeCardShowsItsProgressUnlessThisLoadHidesIt)
{
    const auto item = create<DefaultCardItem>();
    // The second upgrade of a common card takes five copies.
    item->load(card(5, 2, 3), true, false);
    EXPECT_FALSE(findImage(item, "bg/pb_card_01_emp.png"));
    EXPECT_FALSE(findImage(item, "imgs/ico_mana_04.png"));

    // The same widget is loaded again, so hiding the progress must hold for one load only.
    item->load(card(5, 2, 3), false);
    EXPECT_TRUE(findImage(item, "imgs/ico_mana_04.png"));
    EXPECT_TRUE(findImage(item, "bg/card_br_01.png"));
    // Three copies of the five needed: 3 / 5 = 0.6.
    EXPECT_EQ(findImage(item, "bg/pb_card_01_full_01.png")->texCoords().width, 0.6);

    // The count changes behind the widget's back, and `setCardCount()` has to pick it up. With 5
    // of 5 the fill changes to its other texture.
    item->cardData()->count.setValue(5);
    item->setCardCount();
    EXPECT_TRUE(findImage(item, "bg/pb_card_01_ful_02l.png"));
}

TEST_F(CardWidgetsTest, TheLargeCardCountsCopiesTowardTheNextUpgrade)
{
    constexpr const char* COLLECTING = "bg/pb_card_01_full_01.png";
    constexpr const char* READY = "bg/pb_card_01_ful_02l.png";
    using Texts = std::vector<std::string>;
    const struct {
        int id, level, count;
        // In the order shown: the cost, the copies owned and, unless the card is at its last
        // level, the copies that the next upgrade takes.
        Texts shown;
        std::uint32_t countColor;
        const char* fill;
        double filled;
    } cases[] = {
        // Common cards take 10 copies from the third level, and none at the tenth, whose bar is full once a copy is
        // left.
        {5, 3, 7, {"3", "7", "/10"}, 0xFFFFFF, COLLECTING, 0.7},
        {5, 3, 10, {"3", "10", "/10"}, 0x80EA52, READY, 1},
        {5, 10, 0, {"3", "0"}, 0xFFFFFF, nullptr, 0},
        {5, 10, 40, {"3", "40"}, 0xFFFFFF, COLLECTING, 1},
        // The clone costs what the card that it copies does.
        {56, 1, 1, {"?", "1", "/2"}, 0xFFFFFF, COLLECTING, 0.5},
    };
    // One widget serves all the rows, so each load must also undo the last: the third row has to
    // lose the full bar, the green count and the "/10" of the second.
    const auto item = root->addChild(create<DefaultCardItem>());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown[1]);
        item->load(card(row.id, row.level, row.count), false);
        EXPECT_EQ(test::shownTexts(item), row.shown);
        const auto owned = test::findText(row.shown[1], item);
        ASSERT_TRUE(owned);
        EXPECT_EQ(owned.as<display::BaseTextAreaRenderer>()->format().color, row.countColor);
        for (const char* fill : {COLLECTING, READY}) {
            const auto image = findImage(item, fill);
            // This compares pointers, not text. It works because the rows use the same two
            // constants; a row with the name written out as a literal might match neither. A null
            // `fill` expects both images to be absent.
            EXPECT_EQ(static_cast<bool>(image), fill == row.fill) << fill;
            if (image)
                EXPECT_DOUBLE_EQ(image->texCoords().width, row.filled);
        }
    }
    item->cardData()->count.setValue(2);
    item->setCardCount();
    EXPECT_EQ(test::shownTexts(item), (Texts{"?", "2", "/2"}));
}

TEST_F(CardWidgetsTest, CardsOfEveryRarityAreFramed)
{
    int column = 0;
    Ref<DefaultSmallCardItem> epic;
    for (const auto& data : {card(5, 2, 3), card(8, 1, 12), card(56, 1, 0), card(25, 3, 1)}) {
        const auto large = root->addChild(create<DefaultCardItem>());
        large->load(data, false);
        // `column` is still 0 to 3 here, which makes two rows of two. The frame check below raises
        // it, so the small cards use 1 to 4, both for the frame's number and for their place.
        large->setPosition(100 + column % 2 * 500, 50 + column / 2 * 560);
        const auto small = root->addChild(create<DefaultSmallCardItem>());
        small->load(data);
        EXPECT_TRUE(findImage(small, "bg/card_br_0" + std::to_string(++column) + ".png"));
        // Has to come before the card is moved, as the bounds include its position.
        EXPECT_EQ(small->bounds().topLeft(), Point{});
        small->setPosition(column * 160, 1200);
        if (data->libId == 56)
            epic = small;
    }
    const auto dropped = root->addChild(create<DefaultSmallCardItem>());
    dropped->loadForReplay({.libId = 9999, .level = 12});
    dropped->setPosition(800, 1200);
    photograph("card-widgets");

    const auto epicLevel = test::findText("lvl 1", epic);
    ASSERT_TRUE(epicLevel);
    EXPECT_EQ(epicLevel.as<display::BaseTextAreaRenderer>()->format().color, 0xEB48EFu);
}

TEST_F(CardWidgetsTest, AnArenaPictureAnswersOnlyItsLatestLoad)
{
    const auto item = create<ArenaAnimationItem>();
    const ArenaLibItem& arena = *ArenaLibrary::instance()->getItem(2);
    // The two handlers add different amounts, so the sum tells which ran: 1 is the second alone,
    // 11 would be both.
    item->load(arena, {this, [this] { sends += 10; }});
    item->load(arena, {this, [this] { sends += 1; }});
    item->play();
    // The picture is not there yet right after `play()`, and the item reports a width of 1 until
    // frames have run.
    EXPECT_EQ(item->width(), 1);
    runFrames(10);
    EXPECT_EQ(sends, 1);
    // A single child shows that the replaced load left no second picture behind.
    EXPECT_EQ(item->numChildren(), 1);
    EXPECT_EQ(item->arenaY(), 525);
    EXPECT_GT(item->width(), 300);
}

} // namespace

} // namespace mq::game
