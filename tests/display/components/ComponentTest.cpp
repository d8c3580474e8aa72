/*
 * Exercises the component tree through its observable effects: parent hooks, rebuild counts, child
 * positions and exact error messages. Probe records each hook its base calls and counts rebuilds,
 * so a test clears or reads those records around the change it makes. Container and row tests run
 * on vector displays, while the pointer tests run the same button once on the vector list and once
 * on the GPU list. There, handlers append names to one shared list, so the order of signals is
 * checked along with their number.
 */
#include "display/components/BaseButton.h"
#include "display/components/displaySupport/GpuDisplaySupport.h"
#include "display/components/nat/HBox.h"
#include "platform/core/Error.h"
#include "platform/vector/Shape.h"
#include "tests/support/StageFixture.h"
#include "tests/support/VectorBoxes.h"

namespace mq::display {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

/// Shows what its base keeps to itself, and runs an action inside its rebuild.
class Probe : public BaseComponentContainer {
public:
    int rebuilds = 0;
    std::vector<std::string> hooks;
    std::function<void()> duringRebuild;

    // The same support creates the display and is passed on with it, because a display and a
    // support of different kinds are rejected by the base constructor.
    explicit Probe(int width = 0, int height = 0, IDisplaySupport& support = NativeDisplaySupport::instance())
        : BaseComponentContainer(support.createDisplayContainer(), &support, width, height)
    {
    }

    using BaseComponent::_isEnabled;

private:
    void rebuild(bool isFirst) override
    {
        BaseComponentContainer::rebuild(isFirst);
        ++rebuilds;
        // The action is emptied before it runs, so it fires once even if it throws or causes
        // another rebuild.
        if (duringRebuild)
            std::exchange(duringRebuild, {})();
    }
    void onChildAdded(BaseComponent&) override { hooks.push_back("added"); }
    void onChildRemoved(BaseComponent&) override { hooks.push_back("removed"); }
    void onChildrenRemoved() override { hooks.push_back("all removed"); }
    void onChildMoved(BaseComponent&) override { hooks.push_back("moved"); }
    void onChildResized(BaseComponent&) override { hooks.push_back("resized"); }
};

Ref<Probe> addProbe(const Ref<IComponentContainer>& parent, int width = 0, int height = 0)
{
    const auto child = create<Probe>(width, height);
    parent->addChildComponent(child);
    return child;
}

TEST(Component, OnlyRealChangesRebuildAndReachTheParent)
{
    const auto parent = create<Probe>();
    const auto child = addProbe(parent);
    parent->addChildComponent(child);
    child->rebuilds = 0;

    // Positions are cut toward zero: 0.9 stays 0 and reports no move, and -7.9 becomes -7. Alpha
    // does not add to the count either, which leaves one rebuild for move and one for resize.
    child->setX(0.9);
    child->setAlpha(0.5);
    child->move(5, -7.9);
    child->resize(3, 4);
    EXPECT_EQ(child->rebuilds, 2);
    EXPECT_EQ(child->baseDisplay().as<vec::Sprite>()->y(), -7);

    // Adding to a second container takes the child out of the first, hence the closing "removed".
    // The earlier repeated add to the same parent left just one "added".
    create<Probe>()->addChildComponent(child);
    EXPECT_THAT(parent->hooks, ElementsAre("added", "moved", "resized", "removed"));
}

TEST(Component, IsEnabledOnlyWhileAllItsAncestorsAre)
{
    const auto top = create<Probe>();
    const auto leaf = addProbe(addProbe(top));
    top->setIsEnabled(false);
    // _isEnabled is the effective state, combining the component's own flag with its ancestors;
    // isEnabled() reports the own flag alone. A component added under a disabled ancestor takes on
    // the disabled state at once, and one that is detached falls back to its own flag.
    EXPECT_FALSE(leaf->_isEnabled);
    EXPECT_TRUE(leaf->isEnabled());
    EXPECT_FALSE(addProbe(top)->_isEnabled);
    leaf->removeFromParentComponent();
    EXPECT_TRUE(leaf->_isEnabled);
}

TEST(Component, RefusesMisuse)
{
    IDisplaySupport* const native = &NativeDisplaySupport::instance();
    const auto top = create<Probe>();
    const auto leaf = addProbe(addProbe(top));
    // Each action is stored and runs later in the loop, so the constructors throw inside the
    // matcher. The last case would close a cycle, since leaf already sits two levels below top.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { create<BaseComponent>(nullptr, native); }, "'display' is required"},
        {[&] { create<BaseComponent>(create<vec::Shape>(), nullptr); }, "'displaySupport' is required"},
        {[&] { create<BaseComponent>(create<gpu::Sprite>(), native); },
         "displaySupport (native) is not compatible with display"},
        {[&] { create<BaseComponentContainer>(create<vec::Shape>(), native); },
         "Shape is not a valid display container for 'native' displaySupport"},
        {[&] { leaf->addChildComponent(nullptr); }, "'child' must not be null"},
        {[&] { leaf->addChildComponent(leaf); }, "Can't add self as a child!"},
        {[&] { leaf->addChildComponent(top); },
         "'child' must not be parent (or grand-parent etc) of this component container"},
    };
    for (const auto& [action, message] : cases)
        EXPECT_THAT(action, ThrowsMessage<Error>(testing::StrEq(message)));
}

TEST(Component, AFailedRebuildDoesNotBlockLaterChanges)
{
    const auto probe = create<Probe>();
    // setY runs while the rebuild for setX is still in progress, so it throws, but its value is
    // already stored. The next setX must find the in-progress mark cleared, and its rebuild then
    // applies both values, giving (2, 1).
    probe->duringRebuild = [&] { probe->setY(1); };
    EXPECT_THAT([&] { probe->setX(1); },
                ThrowsMessage<Error>(testing::StrEq("Can't validate while rebuild method in progress")));
    probe->setX(2);
    EXPECT_EQ(probe->baseDisplay().as<vec::Sprite>()->localToGlobal({}), (Point{2, 1}));
}

TEST(Component, DisposalTellsTheParentButValidatesNothing)
{
    const auto parent = create<Probe>();
    const auto child = addProbe(parent);
    const auto grandchild = addProbe(child);
    child->rebuilds = 0;

    child->dispose();
    EXPECT_EQ(child->rebuilds, 0);
    EXPECT_THAT(parent->hooks, ElementsAre("added", "removed"));
    // Disposing a container reports its children as one "all removed" rather than a "removed" for
    // each. The grandchild is disposed along with it, which is why disposing it again throws.
    EXPECT_THAT(child->hooks, ElementsAre("added", "all removed"));
    EXPECT_EQ(parent->baseDisplay().as<vec::Sprite>()->numChildren(), 0);
    EXPECT_THAT([&] { grandchild->dispose(); },
                ThrowsMessage<Error>(testing::StrEq("Component has been allready disposed!")));
}

TEST(HBox, KeepsItsRowThroughEveryKindOfChange)
{
    const auto box = create<nat::HBox>(5, Align::CENTER);
    const Ref<Probe> children[] = {addProbe(box, 30, 10), addProbe(box, 50, 30), addProbe(box, 20, 25)};
    const auto cornerOf = [&](int child) { return Point{children[child]->x(), children[child]->y()}; };
    const auto size = [&] { return Point{box->width(), box->height()}; };
    // Each x is the sum of the widths and gaps before it: 30 + 5 = 35, then 35 + 50 + 5 = 90, and
    // the box is 90 + 20 = 110 wide. The tallest child sets the height of 30; centring gives (30 -
    // 10) / 2 = 10 and (30 - 25) / 2 = 2.5, cut to 2.
    EXPECT_THAT((std::array{cornerOf(0), cornerOf(1), cornerOf(2), size()}),
                ElementsAre(Point{0, 10}, Point{35, 0}, Point{90, 2}, Point{110, 30}));

    // The layout owns both the children's positions and the box's size, so values set from outside
    // are overwritten.
    children[2]->move(500, 500);
    box->resize(1, 1);
    EXPECT_THAT((std::array{cornerOf(2), size()}), ElementsAre(Point{90, 2}, Point{110, 30}));

    box->setVAlign(Align::BOTTOM);
    box->setSpacing(1);
    children[0]->resize(40, 12);
    EXPECT_THAT((std::array{cornerOf(0), cornerOf(2), size()}),
                ElementsAre(Point{0, 18}, Point{92, 5}, Point{112, 30}));

    // With the tallest child gone the height drops to 25, so the first child's bottom-aligned y
    // goes from 30 - 12 = 18 to 25 - 12 = 13. The last child closes up to 40 + 1 = 41.
    children[1]->dispose();
    EXPECT_THAT((std::array{cornerOf(0), cornerOf(2), size()}), ElementsAre(Point{0, 13}, Point{41, 0}, Point{61, 25}));
    box->removeChildComponents();
    EXPECT_EQ(size(), Point{});
}

class ProbeButton : public BaseButton {
public:
    using BaseButton::_state;
    using BaseButton::BaseButton;
};

TEST(ComponentButton, FollowsItsContentOrMakesItFollow)
{
    IDisplaySupport& support = NativeDisplaySupport::instance();
    const auto content = create<Probe>(51, 10);
    const auto button =
        create<BaseButton>(support.createDisplayContainer(), &support, 0, 20, nullptr, content, true, 100, 8);
    // The content needs 51 + 2 * 8 = 67, so the minimum width of 100 wins. The content is centred
    // at (100 - 51) / 2 = 24.5, cut to 24.
    EXPECT_EQ((Rectangle{content->x(), content->y(), button->width(), button->height()}), (Rectangle{24, 5, 100, 20}));

    content->setWidth(90);
    button->resize(200, 40);
    // Width follows the content, 90 + 2 * 8 = 106, so the requested 200 is ignored while the
    // height of 40 is taken.
    EXPECT_EQ((Point{button->width(), button->height()}), (Point{106, 40}));

    // From here the dependency is reversed: the content gets the button's width less the padding,
    // 200 - 16 = 184.
    button->setContentAutoWidth(true);
    button->setWidth(200);
    EXPECT_EQ((Point{content->x(), content->width()}), (Point{8, 184}));
}

/// A toggle button of 100 by 100, on the GPU list or on the vector list.
class ComponentButtonInput : public test::StageFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Ref<Object> display = root;
        if (GetParam())
            addQuad({0, 0, 100, 100});
        else
            display = test::addVectorBox({0, 0, 100, 100});
        button = create<ProbeButton>(display, &support, 100, 100, noting("click"));
        button->setIsToggle(true);
        button->onPressSignal.addHandler(noting("press"));
        button->onToggleSignal.addHandler(noting("toggle"));
    }

    Handler<> noting(const std::string& name)
    {
        return {this, [this, name] { signals.push_back(name); }};
    }

    IDisplaySupport& support = GetParam() ? GpuDisplaySupport::instance() : NativeDisplaySupport::instance();
    Ref<ProbeButton> button;
    std::vector<std::string> signals;
};

TEST_P(ComponentButtonInput, FollowsThePointer)
{
    test::moveMouse({50, 50});
    EXPECT_EQ(button->_state, ButtonState::OVER);
    test::pressMouse({50, 50});
    // Dragging off a pressed button keeps it DOWN, and releasing outside gives no click.
    test::moveMouse({200, 50});
    EXPECT_EQ(button->_state, ButtonState::DOWN);
    test::releaseMouse({200, 50});
    EXPECT_EQ(button->_state, ButtonState::UP);
    EXPECT_THAT(signals, ElementsAre("press"));

    // The held state outlasts the release, so the button still shows DOWN after a full tap. The
    // first "press" in the list comes from the drag above.
    button->setHoldenState(ButtonState::DOWN);
    button->setNativeClickMode(true);
    test::tap({50, 50});
    EXPECT_EQ(button->_state, ButtonState::DOWN);
    EXPECT_TRUE(button->isSelected());
    EXPECT_THAT(signals, ElementsAre("press", "press", "click", "toggle"));
}

TEST_P(ComponentButtonInput, IsDeafWhileDisabledAndOnceDisposed)
{
    const auto panel = create<Probe>(0, 0, support);
    const Ref<Object> top = GetParam() ? Ref<Object>(engine->stage()) : &vec::Stage::instance();
    support.addDisplayToParent(panel->baseDisplay(), top);
    panel->addChildComponent(button);
    panel->setIsEnabled(false);
    test::tap({50, 50});
    EXPECT_THAT(signals, testing::IsEmpty());

    panel->setIsEnabled(true);
    // The button is disposed in the middle of its own click. The toggle that would follow is
    // dropped although toggling is on, and the second tap adds nothing.
    button->onClickSignal.addHandler([](BaseComponent& clicked) { clicked.dispose(); });
    // Gives up the fixture's reference, so that the test does not keep the button alive through
    // the click.
    button.reset();
    test::tap({50, 50});
    test::tap({50, 50});
    EXPECT_THAT(signals, ElementsAre("press", "click"));
}

// Bool() yields false and then true, so instance 0 is the vector list and instance 1 the GPU list.
INSTANTIATE_TEST_SUITE_P(OnGpuList, ComponentButtonInput, testing::Bool());

} // namespace
} // namespace mq::display
