/*
 * Presses, drags and disables buttons with a simulated mouse, and reads the outcome from the
 * textures shown, the bounds of the content and a count of clicks. `addButton()` places a button
 * at a fixed spot with a handler that raises `clicks`, so the same mouse points serve several
 * tests. Shrinking and settling are animations, so a test has to run frames between a gesture and
 * a check of size or glow. The last test instead lays out a long list of skins, enabled and
 * disabled, and photographs them.
 */
#include "frameworks/gpu/ITextureProvider.h"
#include "game/GUI/DesignHelper.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioManager.h"
#include "game/gfx/Textures.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "tests/game/widgets/WidgetFixture.h"
#include "tests/support/Thrown.h"

namespace mq::game {

namespace {

class ButtonTest : public WidgetFixture {
protected:
    static constexpr Point INSIDE{110, 110};
    static constexpr Point OUTSIDE{600, 600};

    ButtonTest() { preloadAssets(); }

    /// At (100, 100), around `content`.
    Ref<CustomButton> addButton(const ButtonSkin& skin)
    {
        // Every call wraps the same `content` quad, so a test must finish measuring it in one
        // button before it adds another.
        const auto button = root->addChild(CustomButton::withIcon(content, {this, [this] { ++clicks; }}, skin));
        button->setPosition(100, 100);
        return button;
    }

    Ref<gpu::Quad> content = create<gpu::Quad>(40, 20);
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedWithinTheBoundsOfThePress)
{
    const auto button = addButton(ButtonSkin::RECT_GREEN_BUTTON);
    test::moveMouse(INSIDE);
    EXPECT_TRUE(findImage(button, "buttons/btn_03b_over.png"));
    test::pressMouse(INSIDE);
    // Lets the face shrink, so that the corner used below lies outside what is drawn but inside
    // the bounds taken at the press.
    runFrames(20);
    // Leaving shows the idle look but does not end the press: coming back brings the pressed look
    // again, and the release there still clicks.
    test::moveMouse(OUTSIDE);
    EXPECT_TRUE(findImage(button, "buttons/btn_03b.png"));
    // The shrunken face no longer covers this corner.
    test::moveMouse({101, 101});
    EXPECT_TRUE(findImage(button, "buttons/btn_03b_down.png"));
    test::releaseMouse({101, 101});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(AudioManager::instance().playingCount(AudioConstants::BUTTON_CLICK), 1);

    runFrames(30);
    test::drag(INSIDE, OUTSIDE);
    runFrames(30);
    test::pressMouse(INSIDE);
    // Losing the mouse ends the press as a release outside does: the idle look returns and the
    // count stays at 1.
    test::loseMouse();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(findImage(button, "buttons/btn_03b.png"));
}

TEST_F(ButtonTest, ShrinksAndGlowsWhileHeldThenOvershootsAndSettles)
{
    const auto button = addButton(ButtonSkin::RECT_RED_BUTTON);
    const auto glow = findImage(button, "buttons/btn_square_r.png");
    // The content is 40 wide unscaled, so a measured width of 32 means a scale of 0.8.
    const auto scale = [&] { return content->getBounds(nullptr).width / 40; };

    test::pressMouse(INSIDE);
    runFrames(40);
    EXPECT_NEAR(scale(), 0.8, 1e-9);
    EXPECT_EQ(glow->alpha(), 1);
    EXPECT_NEAR(centerOf(glow).x, 141.5, 1e-9);

    test::releaseMouse(INSIDE);
    // The frame counts belong to the animation's timing: 14 frames after the release the face is
    // past its full size, and 6 later it rests at 1. A change of duration or easing has to change
    // them too.
    runFrames(14);
    EXPECT_NEAR(scale(), 1.07, 1e-9);
    runFrames(6);
    EXPECT_NEAR(scale(), 1, 1e-9);
    EXPECT_EQ(glow->alpha(), 0);
}

TEST_F(ButtonTest, ALongFrameEndsAnAnimationWithinIt)
{
    const auto button = addButton(ButtonSkin::RECT_RED_BUTTON);
    const auto glow = findImage(button, "buttons/btn_square_r.png");
    // Half a second passes in a single frame, longer than either animation. The end values must be
    // hit exactly, without overshooting and without waiting for another frame.
    const auto longFrame = [] {
        runtime::advanceVirtualTime(500);
        runtime::runFrame();
    };

    test::pressMouse(INSIDE);
    longFrame();
    EXPECT_NEAR(content->getBounds(nullptr).width / 40, 0.8, 1e-9);
    EXPECT_EQ(glow->alpha(), 1);

    button->setIsDisabled(true);
    longFrame();
    EXPECT_NEAR(content->getBounds(nullptr).width / 40, 1, 1e-9) << "disabling a held button releases it";
    EXPECT_EQ(glow->alpha(), 0);
}

TEST_F(ButtonTest, DisablingEndsAPressAndDimsTheContent)
{
    const auto button = addButton(ButtonSkin::RECT_GREEN_BUTTON);
    test::pressMouse(INSIDE);
    // Disabling comes between press and release, so the release finds no press to complete. The
    // tap that follows is refused because the button is still disabled.
    button->setIsDisabled(true);
    test::releaseMouse(INSIDE);
    runFrames(30);
    test::tap(INSIDE);
    EXPECT_EQ(clicks, 0);
    // The dimming is on the content's parent, so the content's own alpha is left to whoever owns
    // it.
    EXPECT_EQ(content->parent()->alpha(), 0.5);
    EXPECT_TRUE(findImage(button, "buttons/btn_03_disable.png"));

    button->setIsDisabled(false);
    EXPECT_TRUE(findImage(button, "buttons/btn_03b.png"));
    test::tap(INSIDE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SizesAndCentresByItsSkin)
{
    const auto button = addButton(ButtonSkin::RECT_RED_BUTTON);
    EXPECT_EQ(content->getBounds(button.get()).topLeft(), (Point{22, 19}));
    // A change of skin lays the content out again at once: its top moves from 19 to 20.
    button->changeSkin(ButtonSkin::RECT_BLUE_BUTTON_NARROW);
    EXPECT_EQ(content->getBounds(button.get()).topLeft(), (Point{22, 20}));
    EXPECT_TRUE(findImage(button, "buttons/btn_square_b.png"));

    // From here on the width follows the content with 50 pixels added: 100 gives 150, and 200
    // gives 250. Replacing the icon or the whole content measures it anew without a second call.
    button->setDynamicSize();
    button->content().as<IconButtonContent>()->reloadIcon(create<gpu::Quad>(100, 30));
    EXPECT_EQ(std::pair(button->baseWidth(), button->baseHeight()), std::pair(150, 43));
    button->setContent(create<IconButtonContent>(create<gpu::Quad>(200, 30)));
    EXPECT_EQ(button->baseWidth(), 250);

    const auto round = addButton(ButtonSkin::ROUND_BUTTON);
    // A skin of fixed size lets a width of 106 pass but throws at 100.
    round->setBaseWidth(106);
    EXPECT_EQ(test::thrownBy([&] { round->setBaseWidth(100); }), "Button skin size is fixed. Must not change it.");

    const auto badge = create<gpu::Quad>(40, 40);
    // The badge does not count toward the size: 40 wide at 75, it reaches to 115, yet the width
    // stays that of the icon, 100.
    EXPECT_EQ(create<IconButtonContent>(create<gpu::Quad>(100, 100), badge)->baseWidth(), 100);
    EXPECT_EQ(badge->position(), (Point{75, 75}));
}

TEST_F(ButtonTest, AnOverlaySkinKeepsItsIdleLookUnderTheContentAndDrawsTheStateAbove)
{
    const auto button = addButton(ButtonSkin::ROUND_BIG_RED_BOTTON_BUTTON);
    // The overlay is looked up while the button is disabled, when it is shown. Enabling hides that
    // image, which the test still holds, so its visibility can be asked.
    button->setIsDisabled(true);
    const auto idle = findImage(button, "buttons/btn_05a.png");
    const auto active = findImage(button, "buttons/btn_05_active.png");
    EXPECT_THAT(idle->parent()->children(), testing::ElementsAre(idle, button->content()->displayObject(), active));
    EXPECT_EQ(active->position(), (Point{12, 14}));
    button->setIsDisabled(false);
    EXPECT_FALSE(active->visible());
}

TEST_F(ButtonTest, AHandlerMayDisposeOfItsOwnButton)
{
    // A weak reference, since a strong one in the test would keep the button alive and hide
    // whether the removal destroys it.
    const Weak<CustomButton> button = addButton(ButtonSkin::DEFAULT);
    button->setOnClick([](CustomButton& clicked) { clicked.removeFromParent(true); });
    test::tap({140, 140});
    // The button went away inside its own click. Another mouse move and more frames show that no
    // hover or animation still reaches for it.
    test::moveMouse(OUTSIDE);
    runFrames(30);
    EXPECT_FALSE(button);
    // `setOnClick()` replaces the handler given by `addButton()`, so the counter is not raised.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATextButtonShrinksItsFontToFitAndNeverGrowsIt)
{
    const auto button = TextFieldButton::withText("Join the clan", {}, ButtonSkin::RECT_GREEN_BUTTON);
    button->setBaseWidth(600);
    EXPECT_EQ(button->fontSize(), 42);

    button->setBaseWidth(200);
    const int fitted = button->fontSize();
    EXPECT_LT(fitted, 42);
    // The text has to leave 30 pixels of the button's width free: 200 - 30 = 170.
    EXPECT_LE(button->content()->baseWidth(), 170);
    button->setText("Go");
    // The shorter text would fit at a larger size, but the font stays where the longer one had
    // brought it.
    EXPECT_EQ(button->fontSize(), fitted);

    button->setBaseWidth(20);
    // A width of 20 has no room for the text at all, and the size stops at 10.
    EXPECT_EQ(button->fontSize(), 10);
}

TEST_F(ButtonTest, EverySkinCoversItsBaseAreaInEveryState)
{
    using S = ButtonSkin;
    Point place{20, 20};
    for (const ButtonSkin* skin :
         {&S::ROUND_BUTTON, &S::SPECIAL_ROUND_BUTTON, &S::ORANGE_ROUND_BUTTON, &S::RED_ROUND_BUTTON,
          &S::SMALL_RED_ROUND_BUTTON, &S::SMALL_BLUE_ROUND_BUTTON, &S::SMALL_GREEN_ROUND_BUTTON,
          &S::ROUND_RED_BOTTON_BUTTON, &S::ROUND_BLUE_BOTTON_BUTTON, &S::ROUND_BIG_RED_BOTTON_BUTTON,
          &S::RECT_ORANGE_BUTTON, &S::RECT_GREEN_BUTTON, &S::RECT_BLUE_BUTTON, &S::RECT_GRAY_BUTTON,
          &S::RECT_RED_BUTTON, &S::RECT_BLUE_BUTTON_NARROW, &S::RECT_ORANGE_BUTTON_NARROW, &S::RECT_RED_BUTTON_NARROW,
          &S::BATTLE_BUTTON}) {
        for (const SkinState* look : skin->states()) {
            const auto texture = CustomButton::textureProvider->getTexture(look->textureName);
            // A texture overhangs the base area by `baseRect.x` on both sides, hence twice that; 2
            // pixels of difference are allowed.
            EXPECT_NEAR(texture->width(), look->baseRect.width + 2 * look->baseRect.x, 2)
                << skin->title << " " << look->title;
        }
        for (const bool isDisabled : {false, true}) {
            Ref<CustomButton> button;
            // Skins of fixed width get an icon, as they could not widen for a text.
            if (skin->fixedWidth) {
                button = CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_01c_close(), {}, *skin);
            } else {
                button = TextFieldButton::withText("Play on", {}, *skin);
                if (skin != &S::BATTLE_BUTTON)
                    button->setDynamicSize();
            }
            button->setIsDisabled(isDisabled);
            // Wraps before placing: a button that would pass 1130 starts a new row 200 pixels
            // lower.
            if (place.x + button->baseWidth() > 1130)
                place = {20, place.y + 200};
            root->addChild(button)->setPosition(place);
            place.x += button->baseWidth() + 30;
        }
    }
    root->addChild(DesignHelper::getBuyForMoneyButton(250, 0xFFFFFF, {}))->setPosition(20, 1900);
    const auto held = root->addChild(DesignHelper::getBuyForMoneyButton(12000, 0xFF0000, {}, true));
    held->setPosition(400, 1900);
    // This button is still held when the picture is taken, and the frames let it shrink first, so
    // the picture shows the pressed look as well.
    test::pressMouse(centerOf(held));
    runFrames(20);
    photograph("buttons");
}

} // namespace

} // namespace mq::game
