/*
 * Drives TBStageText by taps, typed text and keys, and watches the editor it opens while it has
 * the focus. That editor is a vec::TextField holding the focus of the vec stage, which is where
 * editor() finds it, so it yields null once the box has lost focus. The box's signals each append
 * a word to diary, which lets a test check their order and number in one comparison. addBox sets
 * GameSYS::stageTextFactory before it creates the box, and so decides between the device and the
 * classic implementation.
 */
#include "game/GameSYS.h"
#include "game/uiComponents/input/StageTextImplementations.h"
#include "game/uiComponents/input/TBStageText.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"
#include "tests/game/widgets/WidgetFixture.h"

namespace mq::game {

namespace {

class InputBoxTest : public WidgetFixture {
protected:
    // Inside the box, which covers x 100 to 500 and y 100 to 220.
    static constexpr Point ON_BOX{120, 110};

    InputBoxTest() { addBox(create<DeviceStageTextImplementationFactory>()); }

    // A second call leaves the earlier box in the panel and only points box at the new one; both
    // write to the same diary.
    void addBox(const Ref<IStageTextImplementationFactory>& factory)
    {
        GameSYS::stageTextFactory = factory;
        box = panel->addChild(create<TBStageText>());
        box->setPosition(100, 100);
        box->setWidth(400);
        box->setHeight(120);
        box->onFocusIn.addHandler({this, [this] { diary += "in "; }});
        box->onFocusOut.addHandler({this, [this] { diary += "out "; }});
        box->onTextChanged.addHandler({this, [this] { diary += "changed "; }});
        box->onSendClick.addHandler({this, [this] { diary += "send "; }});
    }
    static Ref<vec::TextField> editor() { return vec::Stage::instance().focus().as<vec::TextField>(); }

    Ref<gpu::Sprite> panel = root->addChild(create<gpu::Sprite>());
    Ref<TBStageText> box;
    std::string diary;
};

TEST_F(InputBoxTest, TakesTypingWithinItsLimitsUntilATapElsewhere)
{
    box->setText("1");
    box->setMaxChars(4);
    box->setRestruct("0-9");
    test::tap(ON_BOX);
    runFrames(2);
    // The x is refused by the 0-9 filter; 2, 3 and 4 then fill the box to its four characters, and
    // 5 no longer fits.
    test::typeText("2x345");
    // Still within the box, so the focus stays; the next tap lies outside and ends it.
    test::tap({490, 110});
    test::tap({900, 900});
    test::typeText("6");
    EXPECT_EQ(box->text(), "1234");
    // Three accepted characters make a single "changed", which comes before "out". The setText
    // call above adds none.
    EXPECT_EQ(diary, "in changed out ");
    EXPECT_EQ(vec::Stage::instance().numChildren(), 0);
}

TEST_F(InputBoxTest, EnterSendsOnTheDeviceAndBreaksALineInTheClassicEditor)
{
    box->setMultiline(true);
    box->showFocus();
    test::pressKey(runtime::Key::Enter);
    // Even in a multiline box the device's Enter ends the editing, and the focus is lost before
    // the send is reported.
    EXPECT_EQ(diary, "out send ");
    EXPECT_FALSE(editor());

    addBox(create<ClassicStageTextImplementationFactory>());
    box->setMultiline(true);
    box->showFocus();
    test::pressKey(runtime::Key::Enter);
    EXPECT_EQ(box->text(), "\n");
    EXPECT_TRUE(box->isFocused());
}

TEST_F(InputBoxTest, LeavingTheStageEndsTheFocusAndTheEditorFollowsAgainAfterwards)
{
    box->setSize(30);
    test::tap(ON_BOX);
    // Only the box's parent is removed; the box has to notice that it has left the stage with it.
    panel->removeFromParent();
    EXPECT_FALSE(editor());
    root->addChild(panel);
    test::tap(ON_BOX);
    EXPECT_EQ(diary, "in out in ");

    panel->setScale(0.55);
    runFrames(1);
    // The editor lies outside the panel, so it has to take on the panel's scale itself: 30 * 0.55
    // = 16.5 comes out as 16, x is 100 * 0.55 = 55 and the width 400 * 0.55 = 220.
    EXPECT_EQ(editor()->defaultTextFormat().size, 16);
    EXPECT_NEAR(editor()->x(), 55, 1e-9);
    EXPECT_NEAR(editor()->width(), 220, 1e-9);

    box->setWidth(0);
    runFrames(1);
    EXPECT_EQ(editor()->defaultTextFormat().size, 0);
}

TEST_F(InputBoxTest, TheEditorOfOneLineShowsItInTheMiddleOfTheBoxAndTakesTapsAllOverIt)
{
    box->setSize(30);
    box->setText("Mm");
    test::tap(ON_BOX);
    runFrames(1);
    // The box is 120 high from y 100, so the line's middle is at 160.
    const Rectangle line = editor()->getCharBoundaries(0).value();
    const double middle = editor()->localToGlobal({0, line.y + line.height / 2}).y;
    EXPECT_NEAR(middle, 160, 1);
    // Well below the single line but above the box's lower edge at 220, so the editor has to cover
    // the whole box and not just its text.
    test::tap({490, 215});
    EXPECT_EQ(diary, "in ") << "a tap at the box's edge stays in the editor";

    box->setMultiline(true);
    box->setText("Mm\nMm");
    runFrames(1);
    // With several lines the text is no longer centred: the first one starts within 10 units of
    // the box's top at 100.
    EXPECT_LT(editor()->localToGlobal({0, editor()->getCharBoundaries(0)->y}).y, 110);
}

} // namespace

} // namespace mq::game
