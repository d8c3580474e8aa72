/*
 * Checks the sprite-tree helpers and the text-field fitting helpers against live display objects.
 * The sprite tests build small trees of boxes with `addNamed`, let a helper change them, and read
 * the result back through `orderOf`, so an expected child order is a short string. The text tests
 * build fields with `monoField`, whose characters share one width, so the expected cuts and sizes
 * can be worked out by hand. Frames and mouse moves are driven explicitly, so what a clip or a
 * drag does follows from the calls in the test.
 */
#include "display/util/SpriteUtil.h"
#include "display/util/TFUtil.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/MovieClip.h"
#include "tests/support/StageFixture.h"
#include "tests/support/VectorBoxes.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::display {
namespace {

using test::addVectorBox;

// The fractional box makes rounding visible: truncation gives 1, 2, 30, 40, while rounding to
// nearest would turn 1.9 into 2. A null parent leaves the box detached.
Ref<vec::Sprite> addNamed(const Ref<vec::Sprite>& parent, const std::string& name)
{
    const auto child = addVectorBox({1.9, 2.9, 30.5, 40.5}, 0, parent);
    child->setName(name);
    return child;
}

// Names are joined in child-list order, so the first letter is the child at the back and the last
// is the one in front.
std::string orderOf(const Ref<vec::Sprite>& parent)
{
    std::string names;
    for (const auto& child : parent->children())
        names += child->name();
    return names;
}

TEST(SpriteUtil, ReordersAndClearsChildren)
{
    const auto parent = create<vec::Sprite>();
    const auto a = addNamed(parent, "a"), b = addNamed(parent, "b"), c = addNamed(parent, "c");
    // Each step starts from the order that the step before it left, beginning with "abc"; a step
    // inserted in the middle changes the later expectations. The last one shows that the list
    // given to `clear` names the children to keep.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { SpriteUtil::layChildBefore(a, c); }, "bac"}, {[&] { SpriteUtil::layChildBefore(c, a); }, "bca"},
        {[&] { SpriteUtil::layChildAfter(b, c); }, "cba"},  {[&] { SpriteUtil::layChildAfter(a, c); }, "cab"},
        {[&] { SpriteUtil::layChildAtFront(c); }, "abc"},   {[&] { SpriteUtil::layChildAtBack(b); }, "bac"},
        {[&] { SpriteUtil::clear(parent, {a}); }, "a"}};
    for (const auto& [step, order] : steps) {
        step();
        EXPECT_EQ(orderOf(parent), order);
    }
}

TEST(SpriteUtil, AReplacementTakesTheOldChildsPlaceInWholePixels)
{
    // Records the rectangle it is given, since an empty panel has no content whose bounds could
    // show it.
    struct Panel : vec::Sprite, ILayoutable {
        std::array<int, 4> layout{};
        void setLayout(int x, int y, int width, int height) override { layout = {x, y, width, height}; }
    };
    const auto parent = create<vec::Sprite>();
    const auto old = addNamed(parent, "o");
    const auto plain = addVectorBox({0, 0, 10, 10}, 0, nullptr);
    plain->setName("p");
    // With both flags set the old child stays in the parent, directly above its replacement, and
    // the 10 by 10 box is stretched to the old bounds.
    SpriteUtil::replaceChild(old, plain, true, true);
    EXPECT_EQ(orderOf(parent), "po");
    EXPECT_EQ(plain->getBounds(parent.get()), (Rectangle{1, 2, 30, 40}));

    const auto panel = create<Panel>();
    // Without the flags the old child is removed. The panel has no name and adds nothing to the
    // order string, so the search by class below is what shows that it was added.
    SpriteUtil::replaceChild(old, panel);
    EXPECT_EQ(orderOf(parent), "p");
    EXPECT_EQ(panel->layout, (std::array{1, 2, 30, 40}));
    EXPECT_EQ(SpriteUtil::findChildOfClass<Panel>(parent), panel);
}

TEST(SpriteUtil, SnapshotsSnapOutwardAndShowATint)
{
    const auto parent = create<vec::Sprite>();
    const auto box = addVectorBox({-3.5, 2.2, 13.6, 4.8}, 0x0000FF, parent);
    SpriteUtil::tint2(box, 0x00FF00);
    // The returned transform is the one that was replaced: the first, full tint had a green offset
    // of 255.
    EXPECT_EQ(SpriteUtil::tint2(box, 0xFFBE00, 0.5).greenOffset, 255);

    // Edges move outward to multiples of 4: left -3.5 to -4, top 2.2 to 0, right 10.1 to 12,
    // bottom 7 to 8, which gives 16 by 8.
    const SpriteUtil::Snapshot snapshot = SpriteUtil::getBitmapData(parent, 4);
    EXPECT_EQ(snapshot.x, -4);
    EXPECT_EQ(snapshot.y, 0);
    EXPECT_EQ(snapshot.data->rect(), (Rectangle{0, 0, 16, 8}));
    // Pixel (8, 4) is (4, 4) in the parent, inside the box. Half of blue 0x0000FF plus half of
    // 0xFFBE00 gives 0x80, 0x5F, 0x80, so the second tint replaced the first and did not mix with
    // it.
    EXPECT_EQ(snapshot.data->getPixel32(8, 4), 0xFF805F80);
    EXPECT_FALSE(SpriteUtil::getBitmapData(create<vec::Sprite>()).data);
}

TEST(SpriteUtil, IdentifiesAnObjectByNamesOrClasses)
{
    const auto top = addNamed(nullptr, "top");
    // The middle sprite has a name of the "instance" plus number form, and the path shows its
    // class in place of that name.
    const auto ok = addNamed(addNamed(top, "instance7"), "ok");
    vec::Stage::instance().addChild(top);
    EXPECT_EQ(SpriteUtil::getIdentifyWithParents(ok.get()), "ok/Sprite/top");
    EXPECT_EQ(SpriteUtil::getIdentifyWithParents(ok.get(), 5, top.get()), "ok/Sprite");
    EXPECT_EQ(SpriteUtil::getIdentifyWithParents(nullptr), "null");
    EXPECT_TRUE(SpriteUtil::classInParents<vec::Sprite>(ok));
    // `top` is a child of the stage, yet the search does not report the stage.
    EXPECT_FALSE(SpriteUtil::classInParents<vec::Stage>(ok));
}

TEST(SpriteUtil, StopsAndPlaysNestedClips)
{
    const auto parent = create<vec::Sprite>();
    const auto clip = create<vec::MovieClip>(
        std::vector<Ref<vec::DisplayObject>>{addNamed(nullptr, "1"), addNamed(nullptr, "2"), addNamed(nullptr, "3")});
    parent->addChild(clip);
    runtime::runFrame();
    // One frame has moved the clip from "1" to "2"; the next frame must leave it there. The clip
    // is reached through its parent, so the call has to descend.
    SpriteUtil::stopAll(parent);
    runtime::runFrame();
    EXPECT_EQ(orderOf(clip), "2");
    SpriteUtil::playAll(parent);
    runtime::runFrame();
    EXPECT_EQ(orderOf(clip), "3");
    // The extra flag also rewinds the clip to its first frame.
    SpriteUtil::stopAll(parent, true);
    EXPECT_EQ(orderOf(clip), "1");
}

TEST(SpriteUtil, DragsByAnInvisibleHitAreaUntilTheRelease)
{
    const auto box = addVectorBox({10, 10, 20, 20});
    SpriteUtil::setHitArea(box, addVectorBox({50, 0, 20, 20}, 0, box));
    SpriteUtil::makeDraggable(box);
    // This press lands on the box itself but outside the hit area, which covers x 60 to 80 on the
    // stage, so nothing may move.
    test::drag({15, 15}, {200, 200});
    // Pressed inside the hit area, the box follows by (100, 30), from (10, 10) to (110, 40). The
    // later mouse move comes after the release and must not count.
    test::drag({65, 15}, {165, 45});
    test::moveMouse({300, 300});
    EXPECT_EQ(box->localToGlobal({}), (Point{110, 40}));
}

/// Its characters are 12.04 wide.
Ref<vec::TextField> monoField(const std::string& text, vec::AutoSize autoSize = vec::AutoSize::Left)
{
    const auto field = TFUtil::createByFormat(TFUtil::createFormat(-1, "_typewriter", 20), autoSize);
    field->setText(text);
    return field;
}

TEST(TFUtil, WidensToTheNarrowestWidthWithTheFewestLines)
{
    const auto field = monoField("abcd efgh", vec::AutoSize::None);
    EXPECT_EQ((Point{field->width(), field->height()}), (Point{0, 28}));
    // Nine characters take 9 × 12.04 = 108.36, so a width of 50 cannot hold them on one line,
    // while 120 can, well below the limit of 300.
    TFUtil::autoSizeWithAspect(*field, 50, 300, 0);
    EXPECT_EQ(field->width(), 120);
    EXPECT_FALSE(field->wordWrap());
}

TEST(TFUtil, CutsEachLineThatIsTooWide)
{
    const auto field = monoField("абвгдежзик\nok\n0123456789", vec::AutoSize::None);
    field->setWidth(80);
    // Ten characters take 120.4 and are cut, "ok" takes 24.08 and stays. Cyrillic letters are two
    // bytes each in UTF-8, so the same cut after four in both long lines shows that characters are
    // counted, not bytes.
    TFUtil::formatMultilineWithDots(*field);
    EXPECT_EQ(field->text(), "абвг...\nok\n0123...");

    field->setText("\nabcdef");
    // Narrower than one character, so only the dots remain; the empty first line is kept.
    field->setWidth(10);
    TFUtil::formatMultilineWithDots(*field);
    EXPECT_EQ(field->text(), "\n...");
}

TEST(TFUtil, ShrinksUntilTheTextFitsButNotBelowSizeOne)
{
    const auto field = monoField("0123456789");
    TFUtil::inscribeTF(*field);
    EXPECT_EQ(field->getTextFormat().size, 20);
    // Ten characters take about 90.3 at size 15 and 96.3 at size 16, so 15 is the largest size
    // within 94.
    TFUtil::inscribeTF(*field, 94);
    EXPECT_EQ(field->getTextFormat().size, 15);
    // Even at size 1 the text is about 6 wide, so the lower bound ends the search here, not the
    // fit.
    TFUtil::inscribeTF(*field, 2);
    EXPECT_EQ(field->getTextFormat().size, 1);
}

} // namespace
} // namespace mq::display
