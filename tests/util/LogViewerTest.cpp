/*
 * Drives a developer log panel the way a user would, with taps, wheel, keys and drags on a virtual
 * stage, and checks what its list then draws. Each test first writes to the shared logger, then
 * opens the panel, acts on it and reads back positions, row texts or the clipboard. Taps aim at
 * fixed stage coordinates, so the numbers hold only for the layout that the fixture sets up. Drawn
 * rows are read after a frame has run, while a position can be read straight after the input.
 */
#include "util/log/viewer/LoggerDeveloperPanel.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/Stage.h"
#include "tests/support/Input.h"
#include "tests/support/StageFixture.h"
#include "tests/support/VectorBoxes.h"
#include "util/log/LogProcessor.h"
#include "util/log/viewer/LogSettings.h"

#include <fmt/format.h>

namespace mq {
namespace {

using testing::ElementsAre;
using enum LoggerContentType;

using test::findVectorField;

/// A list of 400 pixels, which is 20 lines.
class LogViewerTest : public test::StageFixture {
protected:
    void open()
    {
        // A static setting that outlives a test, so it is set before each panel is created.
        LogSettings::listScrollEnabled = true;
        panel = create<LoggerDeveloperPanel>(logger(), nullptr);
        vec::Stage::instance().addChild(panel);
        // The literal points in the tests depend on this size: x 570 hits the slider, x 535 copies
        // a row, and y 80 is the first row of the list.
        panel->setLayout(0, 0, 575, 470);
        panel->show();
        runtime::runFrame();
    }

    static void logLines(int count)
    {
        for (int i = 0; i < count; ++i)
            logger().log("line " + std::to_string(i));
    }

    void click(const std::string& label)
    {
        // The bounds are taken in stage coordinates, which is what the tap expects.
        test::tap(findVectorField(panel, label)->getBounds(nullptr).center());
        runtime::runFrame();
    }

    PanelListView& list() { return panel->activeList()->view(); }
    Ref<PanelNoteContainerView> topRow() { return list().drawnRows().at(0)->view().as<PanelNoteContainerView>(); }

    // Reads the drawn rows only, so the result starts at the current position and leaves out
    // entries scrolled off above it.
    std::vector<std::string> titles()
    {
        std::vector<std::string> texts;
        for (const auto& row : list().drawnRows())
            texts.push_back(row->view()->look().text);
        return texts;
    }

    Ref<LoggerDeveloperPanel> panel;
};

TEST_F(LogViewerTest, WheelKeysSliderAndDragScrollByLines)
{
    logLines(100);
    open();
    panel->scrollToEnd();
    EXPECT_EQ(list().position(), 81);

    test::moveMouse({200, 200});
    test::turnWheel(3);
    test::pressKey(runtime::Key::PageUp);
    test::pressKey(runtime::Key::Right);
    // One term for each input in turn: the wheel goes back 3 lines, PageUp 10, and Right goes
    // forward 1, from 81 to 69.
    EXPECT_EQ(list().position(), 81 - 3 - 10 + 1);

    list().setPosition(0);
    runtime::runFrame();
    // Half of a 399-pixel travel lands on 50, half of the 100 entries, and not on half of the end
    // position 81.
    test::drag({570, 80}, {570, 80 + 399 / 2.0});
    EXPECT_DOUBLE_EQ(list().position(), 50);

    // 15 lines in 100 ms, then 3, 1 and 1 more.
    test::pressMouse({200, 400});
    // Time has to pass between press and move, since the speed of the drag decides how far the
    // list glides on after release.
    runtime::advanceVirtualTime(100);
    test::moveMouse({200, 100});
    test::releaseMouse({200, 100});
    runtime::runFor(200);
    EXPECT_DOUBLE_EQ(list().position(), 50 + 15 + 5);
}

TEST_F(LogViewerTest, AFilterIsASnapshotThatKeepsTheTopEntry)
{
    logger().logWarning("w");
    logLines(2);
    open();
    list().setPosition(2);
    runtime::runFrame();
    const std::string button = " " + logger().logTypes().at(LogType::WARNING).title + " ";
    click(button);
    logger().log("later");
    runtime::runFrame();
    EXPECT_EQ(list().position(), 1);
    // "later" is missing because it was logged after the filter was applied; the second click
    // brings it in together with the warning.
    EXPECT_THAT(titles(), ElementsAre("line 1"));

    click(button);
    EXPECT_THAT(titles(), ElementsAre("line 1", "later"));
}

TEST_F(LogViewerTest, AnEntryOpensIntoSortedRowsAndCanBeCopied)
{
    logger().log("tree", OBJECT, parseJson(R"([{"id": 7, "name": "b"}, {"id": 3, "title": "T"}, 5, [1, 2]])"));
    open();
    test::tap({10, 80});
    runtime::runFrame();
    std::vector<std::string> rows;
    for (const auto& row : topRow()->noteViews())
        rows.push_back(row->look().label + "|" + row->look().text);
    // Labels are the indexes in the source array. The plain value comes first, then the objects by
    // id, 3 before 7, and the nested array last, shown by its length.
    EXPECT_THAT(rows, ElementsAre("2 :|5", "1|id=3 ;  T", "0|id=7 name=b", "3|[2]"));

    // Four rows of 20 pixels below the entry's title at y 80, which is the row of the nested
    // array.
    test::tap({535, 160});
    EXPECT_EQ(runtime::clipboardText(), "[1,2]");

    list().moveBy(2);
    // Positions count entries, not lines: the open entry has a title and four rows, so two lines
    // are 2/5 of it.
    EXPECT_DOUBLE_EQ(list().position(), 0.4);
}

TEST_F(LogViewerTest, ValuesAreColouredByTheirKindAndEntriesAreStriped)
{
    logger().log("values", OBJECT,
                 parseJson(R"({"b": 0, "a": "ftp://x", "c": null, "d": true, "e": false, "f": "", "g": "[x]://y",
                               "h": 2.5, "i": "plain", "j": "icon.png", "k": {}})"));
    logger().log("next");
    open();
    EXPECT_EQ(list().drawnRows().at(0)->view()->look().background, 0x424242u);
    EXPECT_EQ(list().drawnRows().at(1)->view()->look().background, 0x3D3D3Du);
    test::tap({10, 80});
    runtime::runFrame();
    std::vector<std::string> rows;
    for (const auto& row : topRow()->noteViews())
        rows.push_back(fmt::format("{}{} {:06X}", row->look().label, row->look().text, row->look().textColor));
    // Keys come out sorted although "b" was written first. Null, the empty string and the empty
    // object share one grey, and 0 has another colour than 2.5.
    EXPECT_THAT(rows, ElementsAre("a :ftp://x CCCCFF", "b :0 777755", "c :null 505050", "d :true AAFFAA",
                                  "e :false FFAAAA", "f :<empty string> 505050", "g :[x]://y AEEE85", "h :2.5 EEEEAA",
                                  "i :plain C9AE85", "j :icon.png CCCCFF", "k{ } 505050"));
}

TEST_F(LogViewerTest, TheSearchStepsThroughTextsKeysAndValues)
{
    logLines(30);
    logger().logError("Moon and moon", Value::object({{"code", "moon"}}), OBJECT,
                      parseJson(R"({"a": {"moonKey": "Я moon"}, "b": 1})"));
    Searcher searcher;
    std::vector<std::string> hits;
    for (searcher.startSearch(NoteSlots(logger().processor().generalLog()), 0, "mo+n", {}); searcher.findedPath().kind;
         searcher.continueSearch()) {
        const Searcher::Hit& hit = searcher.findedPath();
        hits.push_back(fmt::format("{} {} {}", static_cast<int>(hit.kind), join(hit.names, "/"), hit.match.start));
    }
    // The case is ignored, so the title matches at 0 and 9. The last start is 2 because "Я" counts
    // as one character, though it takes two bytes in UTF-8. The "code" value yields no hit.
    EXPECT_THAT(hits, ElementsAre("1  0", "1  9", "2 CONTENT/a/moonKey 0", "3 CONTENT/a/moonKey 2"));

    open();
    test::tap(findVectorField(panel, "search")->parent()->getBounds(nullptr).center() + Point{0, 10});
    test::typeText("moonk");
    test::pressKey(runtime::Key::Enter);
    // The row of the nested key now stands at the top of the list, though nobody tapped the entry
    // open.
    EXPECT_NEAR(findVectorField(panel, "moonKey :")->getBounds(nullptr).y, 71, 1);
    // An unclosed group is no valid expression, and the search answers with NONE instead of
    // throwing.
    EXPECT_EQ(list().startSearch("(", {}), Searcher::NONE);
}

TEST_F(LogViewerTest, TheLibraryListMergesAllPartsById)
{
    logger().logLibrary("one", OBJECT, parseJson(R"({"cards": [{"id": 1, "a": 1}], "name": "x"})"));
    logger().logLibrary("two", OBJECT,
                        parseJson(R"({"cards": [{"id": 1, "a": 2, "b": 2}, {"id": 2}], "name": {"k": 1}})"));
    open();
    click("LIB");
    EXPECT_EQ(titles().size(), 3u);
    test::tap({535, 80});
    // The earlier part wins: card 1 keeps a = 1 and only gains b, and card 2 is appended. "name"
    // is a string in one part and an object in the other, so "x" stays and an error is logged.
    EXPECT_THAT(runtime::clipboardText(),
                testing::HasSubstr(R"({"cards":[{"id":1,"a":1,"b":2},{"id":2}],"name":"x"})"));

    panel->scrollToEnd();
    runtime::runFrame();
    EXPECT_THAT(titles(), ElementsAre("[ERROR] PanelLibraryListView: impossible to merge"));
}

} // namespace
} // namespace mq
