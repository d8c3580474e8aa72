#include "util/console/panel/ConsoleDeveloperPanel.h"

#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "tests/support/Input.h"
#include "tests/support/StageFixture.h"
#include "util/console/ConsoleImplementator.h"

namespace mq {
namespace {

using runtime::Key;

class ConsolePanelTest : public test::StageFixture {
protected:
    ConsolePanelTest()
    {
        for (const char* name : {"gold_add", "gold_set"})
            console->addCommand(name, {this, [this](const ConsoleArgs& args) { gold = args.getInt(0); }}, "gold", false,
                                {"amount"}, {ConsoleArgType::Int});
        console->addCommand("vanish", [] {}, "hides the panel", true);
        vec::Stage::instance().addChild(panel);
        panel->setLayout(0, 1024, 575, 100);
        panel->show();
    }

    static void type(std::string_view text)
    {
        for (const char character : text)
            test::typeText({character});
    }

    std::string line() const { return panel->inputLine().field()->text(); }
    std::string lineAfter(Key key) const
    {
        test::pressKey(key);
        return line();
    }

    Ref<ConsoleImplementator> console = create<ConsoleImplementator>();
    Ref<ConsoleDeveloperPanel> panel = create<ConsoleDeveloperPanel>();
    int gold = 0;
};

TEST_F(ConsolePanelTest, EnterCompletesAndThenRuns)
{
    type("gold_a");
    EXPECT_EQ(lineAfter(Key::Enter), "gold_add");
    type(" 12!9-=");
    EXPECT_EQ(gold, 12);
    EXPECT_EQ(line(), "");

    type("xyz");
    EXPECT_EQ(lineAfter(Key::Enter), "xyz");
    runtime::runFrame();
    EXPECT_THAT(panel->historyList().field()->text(), testing::HasSubstr("Command xyz is not registered"));
}

TEST_F(ConsolePanelTest, ArrowsWalkSuggestionsOrSavedLines)
{
    type("gold");
    const std::string first = lineAfter(Key::Up);
    EXPECT_NE(lineAfter(Key::Up), first);
    EXPECT_EQ(lineAfter(Key::Down), first);
    type(" 1=vanish=");
    EXPECT_FALSE(panel->visible());

    panel->show();
    EXPECT_EQ(line(), "vanish");
    EXPECT_EQ(panel->inputLine().tip().field()->text(), first + " 1\nvanish");
    EXPECT_EQ(lineAfter(Key::Up), first + " 1");
    EXPECT_EQ(lineAfter(Key::Up), "vanish");
}

TEST_F(ConsolePanelTest, AnyOtherKeyTurnsTheArrowsBackToTheSuggestions)
{
    type("gold_set 5=gold_add 7=");
    EXPECT_EQ(lineAfter(Key::Up), "gold_add 7");
    EXPECT_EQ(lineAfter(Key::Up), "gold_set 5");
    EXPECT_EQ(lineAfter(Key::Shift), "gold_set 5");
    EXPECT_EQ(lineAfter(Key::Up), "gold_add 7") << "a hot key leaves the saved lines to walk";
    test::pressKey(Key::End);
    EXPECT_EQ(lineAfter(Key::Up), "gold_add") << "the best suggestion for the line's first word";
}

TEST_F(ConsolePanelTest, DraggingASideChangesTheHeightDownToTwoLines)
{
    test::pressMouse({20, 1000});
    for (const auto& [y, height] : {std::pair(970, 130), std::pair(1100, 34)}) {
        test::moveMouse({20, static_cast<double>(y)});
        runtime::runFrame();
        EXPECT_EQ(panel->inputLine().y(), -height);
    }
}

TEST_F(ConsolePanelTest, ADoubleClickOnASideShowsOnlyTheInputLineUntilTheNext)
{
    const auto doubleClick = [] {
        // Low enough to hit the side in the short view too.
        test::doubleClick({20, 1015});
        runtime::runFrame();
    };
    doubleClick();
    EXPECT_EQ(panel->inputLine().y(), -PanelInputLine::HEIGHT);
    EXPECT_FALSE(panel->historyList().visible());

    test::pressMouse({20, 1020});
    test::moveMouse({20, 900});
    runtime::runFrame();
    test::releaseMouse({20, 900});
    panel->setLayout(0, 1024, 600, 0);
    EXPECT_EQ(panel->inputLine().y(), -PanelInputLine::HEIGHT) << "neither a drag nor a new size leaves the short view";

    doubleClick();
    EXPECT_EQ(panel->inputLine().y(), -100);
    EXPECT_TRUE(panel->historyList().visible());
}

} // namespace
} // namespace mq
