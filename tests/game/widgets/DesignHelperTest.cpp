/*
 * Checks what DesignHelper looks up by rarity or texture name, and the window background and buy
 * button it builds from such pieces. The fixture loads the assets first, because textures are
 * fetched by name from GameSYS::textureManager. The rarity test turns a returned texture back into
 * a name through nameOf, so that its table can list plain file names. The buy button is taken
 * apart through its content sprite, where the price is child 0 and the icon child 1.
 */
#include "game/GUI/DesignHelper.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GUI/windows/GpuWindow.h"
#include "game/GameSYS.h"
#include "game/uiComponents/button/IconButtonContent.h"
#include "platform/gpu/Texture.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/game/OnScreen.h"

namespace mq::game {

namespace {

class DesignHelperTest : public WidgetFixture {
protected:
    DesignHelperTest() { preloadAssets(); }

    /// The name of the interface texture, "" for none, and "?" for one of no table's names.
    static std::string nameOf(const Ref<gpu::Texture>& texture)
    {
        if (!texture)
            return "";
        for (const char* name : {"bg/card_br_01.png", "bg/card_br_02.png", "bg/card_br_03.png", "bg/card_br_04.png",
                                 "imgs/ico_card_01_01.png", "imgs/ico_card_01_02.png", "imgs/ico_card_01_03.png"}) {
            const auto named = GameSYS::textureManager->getTexture(name);
            // Pictures packed into one atlas share a root, so the area within it has to match as
            // well.
            if (texture->root() == named->root() && texture->rootArea() == named->rootArea())
                return name;
        }
        // Kept apart from "", so that an unexpected texture can't pass for a missing one.
        return "?";
    }
};

TEST_F(DesignHelperTest, RarityTablesEndWhereTheirEntriesDo)
{
    // The tables differ in length: borders and drop images stop at rarity 4, colours at 5.
    // Rarities 3 and 4 share a drop image. Rows 0 and 6 lie just outside every table and yield no
    // texture and colour 0.
    const struct {
        int rarity;
        const char *border, *dropImage;
        std::uint32_t color;
    } cases[] = {
        {0, "", "", 0},
        {1, "bg/card_br_01.png", "imgs/ico_card_01_01.png", 0x86D1F8},
        {3, "bg/card_br_03.png", "imgs/ico_card_01_03.png", 0xEB48EF},
        {4, "bg/card_br_04.png", "imgs/ico_card_01_03.png", 0xF24130},
        {5, "", "", 0x83EB4E},
        {6, "", "", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rarity);
        EXPECT_EQ(nameOf(DesignHelper::getBorderByRarity(row.rarity)), row.border);
        EXPECT_EQ(nameOf(DesignHelper::getCardDropImg(row.rarity)), row.dropImage);
        EXPECT_EQ(DesignHelper::getColorByRarity(row.rarity), row.color);
    }
}

TEST_F(DesignHelperTest, GridsAreTheDrawnOnesAtTwiceTheirSize)
{
    // The expected numbers are the doubled ones, so this grid is drawn as {30, 34, 68, 60}.
    EXPECT_EQ(DesignHelper::getGridByTexture("bg/window_bg_01.png"), (Rectangle{60, 68, 136, 120}));
    EXPECT_EQ(DesignHelper::getGridByTexture("bg/card_info_uniqe_bg_01.png"), (Rectangle{96, 350, 68, 40}));
    // A texture without a grid yields nullopt, which addBG below passes on as a background that
    // isn't sliced.
    EXPECT_EQ(DesignHelper::getGridByTexture("bg/window_bg_02.png"), std::nullopt);

    Rectangle rect{1, 2, 3, 4};
    // scaleRect doubles the rectangle it is given and also returns the result. After two calls {1,
    // 2, 3, 4} has become {4, 8, 12, 16}, in the argument as well as in the return value.
    DesignHelper::scaleRect(rect);
    EXPECT_EQ(DesignHelper::scaleRect(rect), (Rectangle{4, 8, 12, 16}));
    EXPECT_EQ(rect, (Rectangle{4, 8, 12, 16}));

    const auto window = create<GpuWindow>();
    const auto plain = DesignHelper::addBG(window, "bg/window_bg_02.png");
    EXPECT_EQ(plain->scale9Grid(), std::nullopt);
    EXPECT_EQ(plain->width(), 1050);
    // Without a texture name, addBG uses a background with the same grid as window_bg_01.
    EXPECT_EQ(DesignHelper::addBG(window)->scale9Grid(), (Rectangle{60, 68, 136, 120}));
}

TEST_F(DesignHelperTest, TheBuyButtonShowsThePriceBesideItsCurrencyOnAGreenButton)
{
    const struct {
        bool isCoin;
        const char *icon, *otherIcon;
        Point shift;
    } cases[] = {
        {false, "imgs/ico_crystal_01.png", "imgs/ico_coin_01.png", {-20, -5}},
        {true, "imgs/ico_coin_01.png", "imgs/ico_crystal_01.png", {0, -5}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.icon);
        const auto button = root->addChild(DesignHelper::getBuyForMoneyButton(250, 0xFFFFFF, {}, row.isCoin));
        // Compares addresses: the button has to use this very skin object, not one that looks
        // alike.
        EXPECT_EQ(&button->skin(), &ButtonSkin::RECT_GREEN_BUTTON);
        EXPECT_EQ(button->baseHeight(), 125);
        EXPECT_TRUE(test::findText("250", button));
        EXPECT_TRUE(findImage(button, row.icon));
        EXPECT_FALSE(findImage(button, row.otherIcon));

        const auto content = button->content().as<IconButtonContent>()->getIcon().as<gpu::Sprite>();
        EXPECT_EQ(content->position(), row.shift);
        // The fraction of the content's width is dropped before the margin is added: content 100.7
        // wide would make a button of 135.
        EXPECT_EQ(button->baseWidth(), trunc32(content->width()) + 35);
        const Rectangle label = content->getChildAt(0)->bounds();
        const Rectangle icon = content->getChildAt(1)->bounds();
        // Drawn over the price, the icon hides its first ten units.
        EXPECT_NEAR(label.x, icon.right() - 10, 1);
        // The price's middle sits 5 units below the icon's, since y grows downward.
        EXPECT_NEAR(label.center().y, icon.center().y + 5, 1);
        // All rows share one root, so each button leaves before the next is added.
        button->removeFromParent();
    }
}

} // namespace

} // namespace mq::game
