#include "platform/core/Error.h"
#include "util/layout/LayoutUtil.h"

#include <gmock/gmock.h>

namespace mq {
namespace {

using namespace LayoutUtil;
using testing::ElementsAre;
using Sides = std::array<double, 4>;

struct Widget : Object, Layoutable {
    Rectangle box;

    explicit Widget(Rectangle initial = {}) : box(initial) {}

    double x() const override { return box.x; }
    double y() const override { return box.y; }
    double width() const override { return box.width; }
    double height() const override { return box.height; }
    void setX(double x) override { box.x = x; }
    void setY(double y) override { box.y = y; }
    void setWidth(double width) override { box.width = width; }
    void setHeight(double height) override { box.height = height; }
};

struct ResizableWidget : Widget, ILayoutResizable {
    using Widget::Widget;
    int baseW = 10;
    int baseH = 20;

    int baseWidth() const override { return baseW; }
    int baseHeight() const override { return baseH; }
    void setBaseWidth(int width) override { baseW = width; }
    void setBaseHeight(int height) override { baseH = height; }
};

Sides sidesOf(const Rectangle& box)
{
    return {box.x, box.y, box.width, box.height};
}

std::vector<std::pair<double, double>> positionsOf(const LayoutGroup& group)
{
    std::vector<std::pair<double, double>> positions;
    for (const LayoutObject& element : group.elements())
        positions.emplace_back(element->x(), element->y());
    return positions;
}

testing::Matcher<std::pair<double, double>> at(double x, double y)
{
    return testing::Pair(x, y);
}

LayoutGroup groupOfWidths(std::initializer_list<double> widths)
{
    LayoutGroup group;
    for (const double width : widths)
        group.addElement(Rectangle{.width = width, .height = 10});
    return group;
}

TEST(Layout, MovesGrowsAndFitsByAReference)
{
    const Rectangle reference{100, 200, 101, 61};
    const struct {
        void (*operation)(const LayoutObject&, LayoutBox, Pixels);
        Sides expected;
    } cases[] = {
        {moveLeftOf, {52, 20, 51, 25}},         {moveRightOf, {204, 20, 51, 25}},
        {moveAbove, {10, 178, 51, 25}},         {moveBelow, {10, 264, 51, 25}},
        {moveToSameLeft, {103, 20, 51, 25}},    {moveToSameRight, {153, 20, 51, 25}},
        {moveToSameTop, {10, 203, 51, 25}},     {moveToSameBottom, {10, 239, 51, 25}},
        {moveToSameCenterX, {128, 20, 51, 25}}, {moveToSameCenterY, {10, 221, 51, 25}},
        {setSameWidth, {10, 20, 104, 25}},      {setSameHeight, {10, 20, 51, 64}},
        {growLeftOf, {10, 20, 93, 25}},         {growAbove, {10, 20, 51, 183}},
        {growToSameRight, {10, 20, 194, 25}},   {growToSameBottom, {10, 20, 51, 244}},
        {growRightOf, {10, 20, 51, 25}},        {growBelow, {10, 20, 51, 25}},
        {touchFromInside, {10, 20, 95, 46}},    {touchFromOutside, {10, 20, 136, 67}},
        {fitWidth, {10, 20, 107, 52}},          {fitHeight, {10, 20, 136, 67}},
    };
    for (const auto& row : cases) {
        const auto widget = create<Widget>(Rectangle{10, 20, 51, 25});
        row.operation(widget, reference, 3.9);
        EXPECT_EQ(sidesOf(widget->box), row.expected) << "row " << &row - cases;
    }
}

TEST(Layout, GrowingKeepsTheOppositeEdge)
{
    Rectangle box{50, 50, 30, 30};
    growToLeftBound(box, 20);
    growToSameTop(box, {0, 60, 0, 0});
    growToRightBound(box, 19);
    EXPECT_EQ(sidesOf(box), (Sides{20, 60, 60, 20}));
    growToRightBound(box, 20);
    EXPECT_EQ(box.width, 0);
}

TEST(Layout, GoesByTheBaseSizeOfWidgetsThatHaveOne)
{
    ResizableWidget widget(Rectangle{5.9, -5.9, 300, 300});
    EXPECT_EQ(sidesOf(MeasureUtil::getRect(&widget)), (Sides{5, -5, 10, 20}));
    setSameLayout(widget, Rectangle{.width = 40, .height = 50}, 1, 2, 3, 4);
    EXPECT_EQ(sidesOf(MeasureUtil::getRect(widget)), (Sides{1, 2, 43, 54}));
    EXPECT_EQ(widget.box.width, 300);
}

TEST(Layout, OddMeasuresStayHarmless)
{
    EXPECT_EQ(MeasureUtil::getHalfWidth(Rectangle{.width = -5}), -2);
    Rectangle empty;
    fitWidth(empty, {NaN, 0, 40, 40});
    EXPECT_EQ(sidesOf(empty), (Sides{0, 0, 40, 0}));
    EXPECT_THROW(moveToLeftBound(Ref<Widget>(), 1), Error);
}

TEST(LayoutGroup, MovesAsOneBoxAndNests)
{
    const auto a = create<Widget>(Rectangle{10.7, 0, 10, 10});
    const auto b = create<Widget>(Rectangle{30, 20, 10, 10});
    LayoutGroup pair(a, b, a);
    pair.setX(10);
    EXPECT_THAT(positionsOf(pair), ElementsAre(at(10.7, 0), at(30, 20)));
    pair.setX(0);
    EXPECT_THAT(positionsOf(pair), ElementsAre(at(0, 0), at(20, 20)));

    const LayoutGroup outer(LayoutGroup(a, b), Rectangle{0, 0, 50, 10});
    moveToSameCenter(outer, {0, 0, 100, 100});
    EXPECT_THAT(positionsOf(pair), ElementsAre(at(25, 35), at(45, 55)));
    EXPECT_THROW(setWidth(outer, 5), Error);
}

TEST(LayoutGroup, StandsWhereItWasPutWhileEmpty)
{
    LayoutGroup group;
    group.setX(40);
    EXPECT_EQ(sidesOf(MeasureUtil::getRect(group)), (Sides{40, 0, 0, 0}));
    Rectangle box{7, 0, 5, 5};
    group.addElement(box);
    EXPECT_EQ(group.x(), 7);
    group.removeElement(box);
    EXPECT_EQ(group.x(), 40);
}

TEST(LayoutGroup, ArrangesLines)
{
    LayoutGroup group = groupOfWidths({10, 20, 30});
    group.arrangeInHorizontalLineWithSpacing(5);
    group.arrangeInVerticalLineWithGrid(7);
    EXPECT_THAT(positionsOf(group), ElementsAre(at(0, 0), at(15, 7), at(40, 14)));
    group.arrangeToSameCenterX();
    group.arrangeInVerticalLineWithSpacing(1);
    EXPECT_THAT(positionsOf(group), ElementsAre(at(30, 0), at(25, 11), at(20, 22)));
    group.arrangeInHorizontalLineWithGrid(100);
    group.arrangeToSameBottom(create<Widget>(Rectangle{.height = 50}));
    EXPECT_THAT(positionsOf(group), ElementsAre(at(30, 40), at(130, 40), at(230, 40)));
}

TEST(LayoutGroup, SpreadsWithEqualGaps)
{
    LayoutGroup group = groupOfWidths({50, 60, 70});
    group.spreadHorizontally(Rectangle{.x = 10, .width = 301});
    EXPECT_THAT(positionsOf(group), ElementsAre(at(10, 0), at(120, 0), at(241, 0)));

    LayoutGroup single = groupOfWidths({50});
    single.spreadHorizontally(Rectangle{.x = 10, .width = 301});
    EXPECT_EQ(single.x(), 10);
}

TEST(LayoutGroup, SpreadsOverGrids)
{
    LayoutGroup group = groupOfWidths({1, 1, 1, 1, 1});
    const Rectangle area{0, 0, 100, 50};
    group.spreadGrid(area, -1, 2);
    EXPECT_THAT(positionsOf(group), ElementsAre(at(0, 0), at(33, 0), at(66, 0), at(0, 25), at(33, 25)));
    group.spreadGridInverseAndHorizontalCenter(area, 3);
    EXPECT_THAT(positionsOf(group), ElementsAre(at(16, 0), at(49, 0), at(0, 25), at(33, 25), at(66, 25)));
    EXPECT_THROW(group.spreadGrid(area), Error);
    EXPECT_NO_THROW(LayoutGroup().spreadGridInverseAndHorizontalCenter(area, 3));
}

} // namespace
} // namespace mq
