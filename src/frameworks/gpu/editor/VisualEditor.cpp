/*
 * Runs an in-game editor for display objects, with its whole state in one static record that
 * outlives switching off. Activation puts a vector overlay with an info box on the stage and hooks
 * clicks, double clicks and keys. Mouse handlers change the current container and target, key
 * handlers shift the target, and both end in redraw, which repaints the marks and rebuilds the
 * text from info. Moves are kept as pairs in two parallel vectors, the edit and the starting
 * position, which must grow and shrink together.
 */
#include "frameworks/gpu/editor/VisualEditor.h"

#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/gpu/editor/EditData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/vector/Sprite.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

#include <cxxabi.h>

namespace mq::display {

namespace {

constexpr std::uint32_t CONTAINER_COLOR = 0xFFFF00;
constexpr std::uint32_t TARGET_COLOR = 0x0000FF;
constexpr std::uint32_t INFO_BACKGROUND = 0x404040;
// Half the side of the square drawn at an object's origin: 2 gives a square of 4 by 4.
constexpr double CONTAINER_MARK = 2;
constexpr double TARGET_MARK = 1;
constexpr double SMALL_STEP = 1;
constexpr double LARGE_STEP = 10;

/// Owns the editor's handlers, so that switching off can take them all back.
class Listener final : public Object {};

// Container, target and edits are held weakly, so the editor keeps no game object alive and each
// use has to lock and test. The overlay is null while the editor is off, which redraw takes as its
// sign to do nothing.
struct State {
    bool isActive = false;
    Weak<gpu::DisplayObjectContainer> container;
    Weak<gpu::DisplayObject> target;
    Ref<vec::Sprite> overlay;
    Ref<vec::TextField> infoBox;
    Point lastClick;
    std::vector<EditData> edits;
    /// Where each moved object stood before its first move, by the order of `edits`.
    std::vector<Point> starts;
    Ref<Listener> listener;
};

State& state()
{
    static State editor;
    return editor;
}

gpu::DisplayObjectContainer& root()
{
    return *StarSYS::rootSprite;
}

// Shortens the demangled dynamic type to its last part: "a::Box<b::Item>" becomes "a::Box", then
// "Box". Template arguments have to go first, since the search for the last "::" would otherwise
// land inside them and leave "Item>".
std::string className(const gpu::DisplayObject& object)
{
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : mangled;
    if (const std::size_t bracket = name.find('<'); bracket != std::string::npos)
        name.erase(bracket);
    if (const std::size_t colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

/// The names of the container and its parents below the root, outermost first.
std::string fullName(const gpu::DisplayObjectContainer* container)
{
    std::string name;
    // Climbs from the inside out and puts each parent's name in front, giving for instance
    // "SPR(menu)/SPR(row)". The root is left out, so the root itself, like a null container,
    // yields an empty string.
    for (const gpu::DisplayObject* object = container; object && object != &root(); object = object->parent()) {
        std::string outer = VisualEditor::nameOf(*object);
        if (!name.empty())
            outer.append("/").append(name);
        name = std::move(outer);
    }
    return name;
}

// Draws a small square around the object's own origin, which may lie away from its visible area,
// and a frame around its bounds in the root's coordinates.
void drawMark(vec::Graphics& graphics, const gpu::DisplayObject& object, std::uint32_t color, double size)
{
    graphics.lineStyle(0, color);
    const Point origin = object.localToGlobal({0, 0});
    graphics.drawRect(origin.x - size, origin.y - size, 2 * size, 2 * size);
    const Rectangle bounds = object.getBounds(&root());
    // One less in width and height keeps the right and bottom lines inside the bounds: 50 wide
    // from x 10 puts the right line at 59, not 60.
    graphics.drawRect(bounds.x, bounds.y, bounds.width - 1, bounds.height - 1);
}

// Keeps the box out of the way by putting it in the corner opposite the last click. On a stage 800
// wide with a box 200 wide, a click at x 500 puts it at 0, a click at x 100 at 600. It reads the
// box's current size, so it has to run again after the text changes.
void placeInfoBox()
{
    State& editor = state();
    const vec::Stage& stage = vec::Stage::instance();
    vec::TextField& box = *editor.infoBox;
    box.setX(editor.lastClick.x >= stage.stageWidth() / 2.0 ? 0 : stage.stageWidth() - box.width());
    box.setY(editor.lastClick.y >= stage.stageHeight() / 2.0 ? 0 : stage.stageHeight() - box.height());
}

void redraw()
{
    State& editor = state();
    if (!editor.overlay)
        return;
    vec::Graphics& graphics = editor.overlay->graphics();
    graphics.clear();
    if (const auto container = editor.container.lock())
        drawMark(graphics, *container, CONTAINER_COLOR, CONTAINER_MARK);
    if (const auto target = editor.target.lock())
        drawMark(graphics, *target, TARGET_COLOR, TARGET_MARK);
    vec::TextField& box = *editor.infoBox;
    // Undoes the wrapping of an earlier redraw, so that the width measured below is that of the
    // new text and not the one forced on the box before.
    box.setWordWrap(false);
    box.setText(VisualEditor::info());
    // Long names of deep containers wrap rather than run off the stage.
    const double stageWidth = vec::Stage::instance().stageWidth();
    if (box.width() > stageWidth) {
        box.setWordWrap(true);
        box.setWidth(stageWidth);
        box.setText(box.text());
    }
    placeInfoBox();
}

/// The child of `container` that holds `object` at some depth; none when it lies outside.
Ref<gpu::DisplayObject> childHolding(const gpu::DisplayObjectContainer& container, gpu::DisplayObject* object)
{
    // Climbs from the object until a step's parent is the container, then looks that step up among
    // the children to return their shared reference. The container itself is not its own child, so
    // passing it gives none.
    for (gpu::DisplayObject* step = object; step; step = step->parent())
        if (step->parent() == &container)
            for (const Ref<gpu::DisplayObject>& child : container.children())
                if (child.get() == step)
                    return child;
    return nullptr;
}

// Searches from the root whatever the current container is, then lets the modifiers decide what
// the hit means. When nothing is hit, a plain click or Ctrl+click leaves the selection as it was,
// while Ctrl+Shift+click needs no hit. A plain click on something outside the container clears the
// target.
void pick(Point point, const runtime::Modifiers& modifiers)
{
    State& editor = state();
    editor.lastClick = point;
    // Done before the search because the early returns below skip redraw, and the box should still
    // make way for the pointer.
    placeInfoBox();
    const Ref<gpu::DisplayObject> found = VisualEditor::findObjectUnder(root(), point);
    if (modifiers.ctrl && modifiers.shift) {
        editor.container = StarSYS::rootSprite;
        editor.target = nullptr;
    } else if (modifiers.ctrl) {
        if (!found)
            return;
        editor.target = found;
        // The container follows the object, so a later plain click picks among its siblings.
        editor.container = Weak<gpu::DisplayObjectContainer>(found->parent());
    } else {
        if (!found)
            return;
        const auto container = editor.container.lock();
        editor.target = container ? childHolding(*container, found.get()) : nullptr;
    }
    redraw();
}

void onClick(vec::MouseEvent& event)
{
    // A click on the info box must not count as a pick of whatever lies beneath it.
    if (event.target == state().infoBox) {
        event.stopPropagation();
        return;
    }
    pick(event.stagePosition, event.modifiers);
}

// Changes the container first and then handles the event as a click, so that the pick already
// works in the new container. With a panel picked, a double click on a button in it makes the
// panel the container and the button the target. A target that is no sprite cannot be entered and
// ends the handling, as does having no target at the root.
void onDoubleClick(vec::MouseEvent& event)
{
    State& editor = state();
    const auto target = editor.target.lock();
    const auto container = editor.container.lock();
    if (const auto sprite = target.as<gpu::Sprite>()) {
        editor.container = sprite;
        editor.target = nullptr;
    } else if (!target && container && container.get() != &root() && container->parent()) {
        editor.container = Weak<gpu::DisplayObjectContainer>(container->parent());
    } else {
        return;
    }
    onClick(event);
}

// Adds a step to the object's running total and places it at its start plus that total. From x
// 100, Right twice and Shift+Left once give a dx of 1 + 1 - 10 = -8 and so an x of 92. Position
// changes made elsewhere since the first move are overwritten.
void move(gpu::DisplayObject& object, double dx, double dy)
{
    State& editor = state();
    auto found = std::ranges::find_if(editor.edits, [&](const EditData& edit) { return edit.target.get() == &object; });
    if (found == editor.edits.end()) {
        // Both vectors take their new element here, before the position changes; the index of an
        // edit is also the index of its start.
        editor.edits.emplace_back(Ref(&object));
        editor.starts.push_back(object.position());
        found = editor.edits.end() - 1;
    }
    EditData& edit = *found;
    edit.dx += static_cast<int>(dx);
    edit.dy += static_cast<int>(dy);
    // From where it stood, not from its translation, which differs from its place by its pivot.
    const Point start = editor.starts[static_cast<std::size_t>(found - editor.edits.begin())];
    object.setPosition(start.x + edit.dx, start.y + edit.dy);
}

void onKey(vec::KeyboardEvent& event)
{
    const auto target = state().target.lock();
    if (!target)
        return;
    const double step = event.modifiers.shift ? LARGE_STEP : SMALL_STEP;
    switch (event.key) {
    case runtime::Key::Left:
        move(*target, -step, 0);
        break;
    case runtime::Key::Right:
        move(*target, step, 0);
        break;
    case runtime::Key::Up:
        move(*target, 0, -step);
        break;
    case runtime::Key::Down:
        move(*target, 0, step);
        break;
    default:
        // Other keys change nothing, so the redraw is skipped.
        return;
    }
    redraw();
}

/// Drops the edits whose objects are gone.
void forgetDeparted()
{
    State& editor = state();
    // Goes backwards so that an erase shifts only elements already visited. The test comes before
    // the decrement, which lets the unsigned index reach 0 and makes an empty list end at once.
    for (std::size_t index = editor.edits.size(); index-- > 0;)
        if (!editor.edits[index].target.lock()) {
            editor.edits.erase(editor.edits.begin() + static_cast<std::ptrdiff_t>(index));
            editor.starts.erase(editor.starts.begin() + static_cast<std::ptrdiff_t>(index));
        }
}

} // namespace

void VisualEditor::toggle()
{
    if (isActive())
        deactivate();
    else
        activate();
}

bool VisualEditor::isActive()
{
    return state().isActive;
}

// Does nothing when already on, which prevents a second overlay and doubled handlers. Edits from
// an earlier session are still in the state and show up again in the box.
void VisualEditor::activate()
{
    State& editor = state();
    if (editor.isActive)
        return;
    editor.isActive = true;
    root().setTouchable(false);
    editor.container = StarSYS::rootSprite;

    vec::Stage& stage = vec::Stage::instance();
    editor.overlay = create<vec::Sprite>();
    editor.overlay->setMouseEnabled(false);
    stage.addChild(editor.overlay);
    // All three handlers are registered under this one object, which is the key deactivate removes
    // them by.
    editor.listener = create<Listener>();
    stage.setDoubleClickEnabled(true);
    stage.onMouse(vec::Mouse::Click).addHandler({editor.listener, &onClick});
    stage.onMouse(vec::Mouse::DoubleClick).addHandler({editor.listener, &onDoubleClick});
    stage.onKeyDown.addHandler({editor.listener, &onKey});
    stage.setFocus(nullptr);

    editor.infoBox = create<vec::TextField>();
    vec::TextField& box = *editor.infoBox;
    box.setBorder(true);
    box.setBackground(true);
    box.setBackgroundColor(INFO_BACKGROUND);
    box.setMultiline(true);
    box.setDefaultTextFormat({.font = "_sans", .size = 12, .color = 0xFFFFFF});
    box.setAutoSize(vec::AutoSize::Left);
    box.setText("info");
    // The overlay itself ignores the mouse but its children do not; onClick relies on this to
    // recognise the info box as the event's target.
    editor.overlay->setMouseChildren(true);
    editor.overlay->addChild(editor.infoBox);
    // Has to come after the box is made, because redraw uses the box as soon as there is an
    // overlay.
    redraw();
}

// Takes back what activate set up, but leaves moved objects where they are and keeps the edits and
// the target.
void VisualEditor::deactivate()
{
    State& editor = state();
    if (!editor.isActive)
        return;
    editor.isActive = false;
    root().setTouchable(true);
    editor.container = nullptr;
    vec::Stage& stage = vec::Stage::instance();
    if (editor.overlay->parent())
        editor.overlay->removeFromParent();
    editor.overlay = nullptr;
    // The handlers are found by the listener's address, so they must go before the listener is
    // released.
    stage.onMouse(vec::Mouse::Click).removeHandlersOf(editor.listener.get());
    stage.onMouse(vec::Mouse::DoubleClick).removeHandlersOf(editor.listener.get());
    stage.onKeyDown.removeHandlersOf(editor.listener.get());
    editor.listener = nullptr;
    stage.setDoubleClickEnabled(false);
}

Ref<gpu::DisplayObjectContainer> VisualEditor::container()
{
    return state().container.lock();
}

Ref<gpu::DisplayObject> VisualEditor::target()
{
    return state().target.lock();
}

std::string VisualEditor::info()
{
    // Must run before the loop below, which dereferences each edit's locked target without a test.
    forgetDeparted();
    const State& editor = state();
    const auto container = editor.container.lock();
    const auto target = editor.target.lock();
    std::string text =
        "container: " + fullName(container.get()) + "\ntarget: " + (target ? nameOf(*target) : "") + "\nmodifications:";
    int number = 0;
    for (const EditData& edit : editor.edits)
        if (!edit.isEmpty())
            text += "\n" + std::to_string(++number) + ") " + nameOf(*edit.target.lock()) + " >> " + edit.print();
    return text;
}

Ref<gpu::DisplayObject> VisualEditor::findObjectUnder(const gpu::DisplayObjectContainer& container, Point point)
{
    const std::vector<Ref<gpu::DisplayObject>>& children = container.children();
    // Later children are drawn over earlier ones, so going backwards makes the first hit the
    // topmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const gpu::DisplayObject& object = **child;
        // Skips the whole subtree, as children of a hidden or fully transparent sprite cannot be
        // seen either.
        if (!object.visible() || object.alpha() == 0)
            continue;
        if (const auto sprite = child->as<gpu::Sprite>()) {
            // A sprite counts only through its contents. Where it has nothing under the point, the
            // search goes on to the siblings beneath it.
            if (const auto found = findObjectUnder(*sprite, point))
                return found;
        } else if (object.getBounds(&root()).contains(point)) {
            return *child;
        }
    }
    return nullptr;
}

std::string VisualEditor::nameOf(const gpu::DisplayObject& object)
{
    const std::type_info& type = typeid(object);
    // typeid compares the exact dynamic type, so a class derived from gpu::Sprite shows its own
    // class name and not "SPR". A plain sprite named "menu" gives "SPR(menu)".
    std::string name = type == typeid(gpu::Sprite)      ? "SPR"
                       : type == typeid(gpu::Image)     ? "IMG"
                       : type == typeid(gpu::TextField) ? "TF"
                                                        : className(object);
    if (!object.name().empty())
        name += "(" + object.name() + ")";
    return name;
}

} // namespace mq::display
