/*
 * Checks the small vector-drawn widgets by what appears on the stage and by the sizes they report.
 * The button tests put a button on the vector stage, drive it with simulated mouse input and read
 * single pixels back, so each colour check depends on the press, release and selection steps
 * before it. The label and text area tests need no stage and read the inner text field instead.
 */
#include "display/components/mini/nat/MiniButton.h"
#include "display/components/mini/nat/MiniLabel.h"
#include "display/components/mini/nat/MiniTextArea.h"
#include "platform/vector/Stage.h"
#include "tests/support/Input.h"
#include "tests/support/StageFixture.h"

namespace mq::display {

namespace {

using MiniWidgetsTest = test::StageFixture;

TEST_F(MiniWidgetsTest, AButtonDarkensWhenPressedAndWhenSelected)
{
    const auto button = create<MiniButton>("OK", nullptr, MiniButton::Width::Fixed, 0x3366FF);
    button->setIsToggle(true);
    vec::Stage::instance().addChild(button->display());
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x3366FF));
    EXPECT_THAT(test::colorAt(99, 10), test::IsColor(0x000000));

    test::moveMouse({10, 10});
    // Hovering leaves the colour alone; only pressing or selecting darkens it.
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x3366FF));
    test::pressMouse({10, 10});
    // Each darkening keeps two thirds of every channel: 0x33, 0x66, 0xFF (51, 102, 255) become 34,
    // 68, 170. The release then selects the toggle, which looks the same as pressed.
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x2244AA));
    test::releaseMouse({10, 10});
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x2244AA));
    test::pressMouse({10, 10});
    // Pressed while selected darkens twice, rounding down: 34, 68, 170 become 22, 45, 113.
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x162D71));

    button->setAlpha(0.8);
    button->setIsEnabled(false);
    // Disabling halves the alpha that was set, and enabling brings that value back rather than 1.
    EXPECT_NEAR(button->display()->alpha(), 0.4, 0.01);
    button->setIsEnabled(true);
    EXPECT_NEAR(button->display()->alpha(), 0.8, 0.01);
}

TEST_F(MiniWidgetsTest, APlainButtonIsGreyWithAFrameTwoWide)
{
    const auto button = create<MiniButton>("OK");
    vec::Stage::instance().addChild(button->display());
    EXPECT_EQ(button->width(), 100);
    EXPECT_EQ(button->height(), 20);
    EXPECT_EQ(button->label()->textAlign(), mq::text::Align::Center);
    // At each edge: two pixels of frame, then the background.
    struct Pixel {
        int x, y;
        std::uint32_t color;
    };
    for (const Pixel pixel : {Pixel{1, 10, 0x000000},
                              {2, 10, 0xCCCCCC},
                              {98, 10, 0x000000},
                              {97, 10, 0xCCCCCC},
                              {10, 1, 0x000000},
                              {10, 2, 0xCCCCCC},
                              {10, 18, 0x000000},
                              {10, 17, 0xCCCCCC}})
        EXPECT_THAT(test::colorAt(pixel.x, pixel.y), test::IsColor(pixel.color)) << pixel.x << "," << pixel.y;
    test::moveMouse({10, 10});
    test::pressMouse({10, 10});
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x888888));
    // Without this release the button would still be pressed, and the colours below would come out
    // darkened.
    test::releaseMouse({10, 10});

    // A colour of its own, then the default again; a selected colour of its own darkens in turn.
    button->setBgColor(0x3366FF);
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x3366FF));
    button->setBgColor(MiniButton::DEFAULT_COLOR);
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0xCCCCCC));
    button->setIsToggle(true);
    button->setIsSelected(true);
    // With no selected colour set, selection uses the darkened background: 0xCC is 204, and two
    // thirds of it is 136, or 0x88.
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x888888));
    button->setSelectedBGColor(0x00FF33);
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x00FF33));
    test::pressMouse({10, 10});
    EXPECT_THAT(test::colorAt(10, 10), test::IsColor(0x00AA22));
}

TEST_F(MiniWidgetsTest, ALabelOfTwoLinesTightensItsSpacing)
{
    const auto single = create<MiniLabel>("mine");
    const auto twoLines = create<MiniLabel>("mine\ncart");
    EXPECT_EQ(single->display()->getTextFormat().leading, 0);
    EXPECT_EQ(twoLines->display()->numLines(), 2);
    // The negative leading pulls the lines together while the font size stays the same. The height
    // must still exceed one and a half single lines, so the second line is not cut off.
    EXPECT_EQ(twoLines->display()->getTextFormat().leading, -4);
    EXPECT_GT(twoLines->height(), single->height() * 3 / 2);
    EXPECT_EQ(twoLines->display()->getTextFormat().size, MiniStyle::FONT_SIZE);
}

TEST_F(MiniWidgetsTest, AnAutomaticButtonFollowsItsLabel)
{
    const auto button = create<MiniButton>("", nullptr, MiniButton::Width::OfContent);
    // An empty label still leaves a button 20 wide; otherwise the width is the label's plus 8.
    EXPECT_EQ(button->width(), 20);
    button->setLabelText("Send the log");
    button->setContentAutoWidth(true);
    EXPECT_EQ(button->width(), button->label()->width() + 8);
}

TEST_F(MiniWidgetsTest, ATextAreaCutsOrGrows)
{
    const auto area = create<MiniTextArea>("word");
    const auto field = area->display()->getChildAt(0);
    area->setVAlign(Align::BOTTOM);
    // The default area is 100 high, so bottom alignment puts the field's lower edge at 100.
    EXPECT_DOUBLE_EQ(field->y() + field->height(), 100);

    area->setText(std::string(400, 'm'));
    // The text has no spaces to break at and far exceeds the area, so the field is cut to the
    // area's 100 by 100.
    EXPECT_EQ(field->getBounds(nullptr), (Rectangle{0, 0, 100, 100}));
    area->setAutoHeight(true);
    // Automatic height alone keeps the width, so the long word is broken over many lines.
    // Automatic width then lets it run on a single line, and the height falls to that of one line.
    EXPECT_GT(area->height(), 300);
    area->setAutoWidth(true);
    EXPECT_LT(area->height(), 30);
}

} // namespace

} // namespace mq::display
