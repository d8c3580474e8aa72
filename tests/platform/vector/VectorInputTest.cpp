/*
 * Sends touches, mouse moves, keys and text to the stage and checks which objects hear of them, in
 * what order, and what input fields make of them. Most of the VectorInput tests collect names in
 * one list through handlers made by noting, and compare the whole list at the end, so an event too
 * many fails as surely as a missing one. The last two tests need no stage and look at a text
 * field's size, formats and drawing.
 */
#include "platform/gpu/Touch.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/TextField.h"
#include "tests/support/StageFixture.h"
#include "tests/support/VectorBoxes.h"

namespace mq::vec {
namespace {

using runtime::Key;
using runtime::keyOf;
using test::addVectorBox;
using testing::ElementsAre;

constexpr runtime::Modifiers CTRL{.ctrl = true};
constexpr runtime::Modifiers SHIFT{.shift = true};

class VectorInput : public test::StageFixture {
protected:
    // The name is copied into the handler, which outlives the caller's string. It takes no
    // arguments and so fits events of different kinds.
    Handler<> noting(const std::string& name)
    {
        return {this, [this, name] { heard.push_back(name); }};
    }

    // Notes each event as the object's name and the event's name, such as "button click".
    void watch(const Ref<InteractiveObject>& object, const std::string& name, std::initializer_list<Mouse> types)
    {
        for (Mouse type : types)
            object->onMouse(type).addHandler(noting(name + " " + nameOf(type)));
    }

    /// Focused, at the stage's corner; its characters are 12 wide and its lines 24 high.
    Ref<TextField> addInputField()
    {
        const auto field = create<TextField>();
        field->setDefaultTextFormat({.font = "_typewriter", .size = 20, .color = 0xFFFFFF});
        field->setType(TextFieldType::Input);
        stage.addChild(field);
        stage.setFocus(field);
        return field;
    }

    Stage& stage = Stage::instance();
    std::vector<std::string> heard;
};

TEST_F(VectorInput, AClickIsCapturedThenBubblesAndDoesNotReachTheGpuList)
{
    const auto panel = addVectorBox({0, 0, 100, 100});
    const auto button = addVectorBox({10, 10, 20, 20}, 0, panel);
    watch(button, "button", {Mouse::Click, Mouse::ReleaseOutside});
    watch(panel, "panel", {Mouse::Click});
    panel->onMouseCapture(Mouse::Click).addHandler(noting("capture"));
    addQuad({0, 0, 300, 300})->addEventListener(gpu::TOUCH, {this, [this](gpu::TouchEvent& event) {
                                                                 if (event.getTouch(event.currentTarget,
                                                                                    gpu::TouchPhase::Began))
                                                                     heard.push_back("gpu");
                                                             }});

    // The tap gives the first three entries. The drag starts on the button and ends on the panel,
    // which is no click for either, only a releaseOutside.
    test::tap({15, 15});
    test::drag({15, 15}, {50, 50});
    // Now the panel itself is the target, so its capture handler stays silent: capturing is for
    // events on their way to a child.
    panel->setMouseChildren(false);
    test::tap({15, 15});
    // With the mouse disabled on the panel too, the tap passes through to the quad below. It is
    // the one "gpu" entry, so the earlier taps were kept from the quad.
    panel->setMouseEnabled(false);
    test::tap({15, 15});
    EXPECT_THAT(heard,
                ElementsAre("capture", "button click", "panel click", "button releaseOutside", "panel click", "gpu"));
}

TEST_F(VectorInput, RollEventsIgnoreMovesBetweenAParentAndItsChild)
{
    const auto panel = addVectorBox({0, 0, 100, 100});
    addVectorBox({10, 10, 20, 20}, 0, panel)->setButtonMode(true);
    watch(panel, "panel", {Mouse::RollOver, Mouse::RollOut, Mouse::Over});

    test::moveMouse({50, 50});
    EXPECT_FALSE(stage.wantsHandCursor());
    // Entering the child sends another mouseOver, which bubbles to the panel, but no roll event,
    // as the mouse is still within the panel.
    test::moveMouse({15, 15});
    EXPECT_TRUE(stage.wantsHandCursor());
    // The panel covers x 0 to 100 with the end excluded, so 100 is already outside.
    test::moveMouse({100, 50});
    EXPECT_THAT(heard, ElementsAre("panel rollOver", "panel mouseOver", "panel mouseOver", "panel rollOut"));
}

TEST_F(VectorInput, AnObjectMayEndInItsOwnClick)
{
    // Held weakly, the box lives on the stage alone. Its click handler removes it, and the handler
    // stored in the box must not keep it alive.
    const Weak<Sprite> box = addVectorBox({0, 0, 100, 100});
    box->onMouse(Mouse::Click).addHandler({box.lock(), &Sprite::removeFromParent});
    box->onRemovedFromStage.addHandler(noting("removed"));
    test::tap({5, 5});
    // Makes the stage look again for the object under the mouse after the last one has gone.
    test::moveMouse({6, 6});
    EXPECT_FALSE(box);
    EXPECT_THAT(heard, ElementsAre("removed"));
}

TEST_F(VectorInput, FocusOutComesBeforeAGpuButtonHearsOfThePress)
{
    const auto field = addInputField();
    field->onFocusOut.addHandler(noting("focus out"));
    field->onFocusOut.addHandler({field, &TextField::removeFromParent});
    // The mouse is in place before the quad has its listener, so hovering adds no entry and
    // "button" can come only from the press.
    test::moveMouse({250, 250});
    addQuad({200, 200, 100, 100})->addEventListener(gpu::TOUCH, noting("button"));
    test::pressMouse({250, 250});
    EXPECT_THAT(heard, ElementsAre("focus out", "button"));
}

TEST_F(VectorInput, TheBackKeyAndLeavingTheStageEndTheEditing)
{
    addInputField()->onFocusOut.addHandler(noting("back"));
    // While a field is being edited, the back key ends the editing and does not quit the program.
    test::pressKey(Key::Back);
    EXPECT_FALSE(runtime::isQuitting());

    const auto field = addInputField();
    field->onFocusOut.addHandler(noting("removed"));
    // Adding a child again to the parent it already has must not cost it the focus, whereas
    // removing it does.
    stage.addChild(field);
    EXPECT_EQ(stage.focus(), field);
    field->removeFromParent();
    test::typeText("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_THAT(heard, ElementsAre("back", "removed"));
}

TEST_F(VectorInput, EditsWholeCharactersWithKeysMouseAndClipboard)
{
    const auto field = addInputField();
    test::typeText("aя😀z");
    // The caret now stands between the emoji and z, so Backspace must remove all four bytes of the
    // emoji at once.
    test::pressKey(Key::Left);
    test::pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "aяz");

    // Selects "aя" from the caret back to the start. Cutting leaves "z", and pasting at the end
    // gives "zaя". Enter adds nothing to a field of one line.
    test::pressKey(Key::Home, SHIFT);
    test::pressKey(keyOf('X'), CTRL);
    test::pressKey(Key::End);
    test::pressKey(keyOf('V'), CTRL);
    test::pressKey(Key::Enter);
    EXPECT_EQ(field->text(), "zaя");

    // At 12 a character, the drag runs from before the first character to after the second and
    // selects "za". The typed hyphen replaces them, and Delete then removes the "я" after it.
    test::drag({3, 10}, {27, 10});
    test::typeText("-");
    test::pressKey(Key::Delete);
    EXPECT_EQ(field->text(), "-");

    field->setMultiline(true);
    test::pressKey(Key::Enter);
    test::typeText("b");
    // Moves from behind "b" to the same column of the line above, behind the hyphen.
    test::pressKey(Key::Up);
    test::typeText("+");
    EXPECT_EQ(field->text(), "-+\nb");
}

TEST_F(VectorInput, LimitsBindTheUserButNotTheProgram)
{
    const auto field = addInputField();
    field->onChange.addHandler(noting("change"));
    field->setRestrict("0-9");
    field->setMaxChars(4);
    // The program may set text that breaks both limits, and doing so sends no change event. The
    // field is then over its four characters, so the typed digit is refused, also without an
    // event.
    field->setText("number");
    test::typeText("1");
    EXPECT_EQ(field->text(), "number");
    EXPECT_THAT(heard, testing::IsEmpty());

    // With everything selected, the paste has room for four characters. The pattern first drops
    // the letter and the line break, leaving 12345, and the limit cuts that to 1234.
    test::pressKey(keyOf('A'), CTRL);
    runtime::setClipboardText("1a2\n345");
    test::pressKey(keyOf('V'), CTRL);
    EXPECT_EQ(field->text(), "1234");

    field->setText("");
    // Preventing the text input event stops the digit before it reaches the field, so "change" is
    // heard once, from the paste.
    field->onTextInput.addHandler([](TextEvent& event) { event.preventDefault(); });
    test::typeText("7");
    EXPECT_EQ(field->text(), "");
    EXPECT_THAT(heard, ElementsAre("change"));
}

TEST_F(VectorInput, ALongInputScrollsToItsBlinkingCaret)
{
    const auto field = addInputField();
    // Spaces leave no ink, so a white pixel can only be the caret. The line is about 361 wide, so
    // the field must scroll to bring its end to the right edge, two pixels of border inside the
    // 100.
    test::typeText(std::string(30, ' '));
    EXPECT_NEAR(field->getCharBoundaries(29)->right(), 98, 0.5);
    EXPECT_EQ(test::colorAt(98, 10), 0xFFFFFF);
    runtime::runFor(600);
    EXPECT_EQ(test::colorAt(98, 10), 0);

    field->setText("1\n2\n3\n4\n5\n6");
    // Four lines of 24 fit, so the last three positions for the top line are 1, 2 and 3. Index 11
    // is the end of the text, and moving the caret there scrolls all the way down.
    EXPECT_EQ(field->maxScrollV(), 3);
    field->setSelection(11, 11);
    EXPECT_EQ(field->scrollV(), 3);
    test::turnWheel(1);
    EXPECT_EQ(field->scrollV(), 2);
}

TEST(VectorTextField, SizesItselfAroundItsAnchorAndKeepsFormatsApart)
{
    const auto field = create<TextField>();
    field->setDefaultTextFormat({.font = "_typewriter", .size = 20});
    field->setText("abcd");
    field->setAutoSize(AutoSize::Right);
    // Four characters of 12.04 and a border of 2 on either side make 52.2. The field shrinks from
    // its left, so the right edge stays at 100.
    EXPECT_NEAR(field->width(), 52.2, 0.1);
    EXPECT_EQ(field->height(), 28);
    EXPECT_DOUBLE_EQ(field->x() + field->width(), 100);

    // A new default format leaves existing text as it is, so the height changes only once the text
    // is set again. It names just a size, and the font stays.
    field->setDefaultTextFormat({.size = 40});
    EXPECT_EQ(field->height(), 28);
    field->setText(field->text());
    field->setWordWrap(true);
    field->setWidth(60);
    // Of the width of 60, 56 is left for text. At size 40 a character is about 24 wide, so two fit
    // on a line.
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->height(), 2 * (37 + 9) + 4);
}

TEST(VectorTextField, ColoursARangeAndDrawsHeavierWithThickness)
{
    const auto field = create<TextField>();
    field->setDefaultTextFormat({.font = "_typewriter", .size = 20, .color = 0xFF0000});
    // The solid blocks fill their cells and give safe places to read a colour at any thickness.
    // The letter's thin strokes and soft edges are what grows heavier.
    field->setText("██e");
    field->setTextFormat({.color = 0x00FF00}, 1, 2);
    const auto ink = [&](double thickness) {
        gpu::BitmapData picture(50, 30);
        field->setThickness(thickness);
        field->drawInto(picture);
        EXPECT_EQ(picture.getPixel32(8, 14), 0xFFFF0000);
        EXPECT_EQ(picture.getPixel32(20, 14), 0xFF00FF00);
        // Adds up the alpha of all pixels as a measure of ink. At most 1500 * 255 = 382500, it
        // fits easily.
        std::uint32_t sum = 0;
        for (std::uint32_t pixel : std::span(picture.pixels(), 50 * 30))
            sum += pixel >> 24;
        return sum;
    };
    EXPECT_LT(ink(-50), ink(0));
    EXPECT_LT(ink(0), ink(100));
}

} // namespace
} // namespace mq::vec
