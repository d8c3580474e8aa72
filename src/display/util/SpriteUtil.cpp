/*
 * Reorders, replaces, tints, measures and drags display objects that the caller hands in. Playback
 * calls share one recursive walk, the two sibling calls share one index calculation, and
 * replaceChild() first changes the child list and then copies the layout. The ordering and
 * replacing calls look up the parent, so the object must be in a container. The only state that
 * outlives a call is replaceChildVersion, which the layout step reads, and the Drag that
 * makeDraggable() ties to its target.
 */
#include "display/util/SpriteUtil.h"

#include "platform/core/Numbers.h"
#include "platform/vector/MovieClip.h"
#include "platform/vector/TextField.h"
#include "util/MathUtil.h"
#include "util/ObjUtil.h"
#include "util/layout/ILayoutMeasurable.h"

#include <algorithm>
#include <cmath>

namespace mq::display::SpriteUtil {

namespace {

template <class Action> void forEachClip(ObjectRef object, const Action& action)
{
    // The two tests are independent, so a clip that is also a container gets the action first and
    // then has its children walked. The child count is read again at each step, because the action
    // may change the children.
    if (const auto clip = object.as<vec::MovieClip>())
        action(*clip);
    if (const auto container = object.as<vec::DisplayObjectContainer>()) {
        for (int i = 0; i < container->numChildren(); ++i)
            forEachClip(container->getChildAt(i), action);
    }
}

void switchMouse(const std::vector<Ref<vec::DisplayObject>>& objects, bool on)
{
    for (ObjectRef object : objects) {
        if (const auto interactive = object.as<vec::InteractiveObject>())
            interactive->setMouseEnabled(on);
        if (const auto container = object.as<vec::DisplayObjectContainer>())
            container->setMouseChildren(on);
    }
}

/// Throws when it is used for an object that has no parent.
Ref<vec::DisplayObjectContainer> parentOf(ObjectRef child)
{
    return child->parent();
}

/// `offset` is 0 for the place behind the sibling and 1 for the place in front of it.
void layChildBeside(ObjectRef child, ObjectRef sibling, int offset)
{
    // Taking the child out shifts everything in front of it down by one, so a child that starts
    // behind its sibling needs one less. With A B C D, laying A before C gives 2 + 0 - 1 = 1, thus
    // B A C D; laying D before B gives 1 + 0 = 1, thus A D B C. A child that is its own sibling
    // stays put, since an offset of 1 could point past the end.
    const auto parent = parentOf(child);
    const int siblingIndex = parent->getChildIndex(sibling);
    const bool leavesGapBehind = parent->getChildIndex(child) < siblingIndex;
    if (child != sibling)
        parent->setChildIndex(child, siblingIndex + offset - (leavesGapBehind ? 1 : 0));
}

void copyLayout(const vec::DisplayObject& old, ObjectRef replacement, bool copySize)
{
    // Without copySize the replacement's own size goes into setLayout(), so that only its position
    // changes.
    const vec::DisplayObject& sized = copySize ? old : *replacement;
    const int x = trunc32(old.x());
    const int y = trunc32(old.y());
    const int width = trunc32(sized.width());
    const int height = trunc32(sized.height());

    const auto layoutable = replacement.as<ILayoutable>();
    // An ILayoutable gets the plain coordinates under version 1 only; under version 2 its position
    // comes from setLayout() alone.
    if (!layoutable || replaceChildVersion == 1) {
        replacement->setX(x);
        replacement->setY(y);
    }
    if (layoutable && (copySize || replaceChildVersion == 2)) {
        layoutable->setLayout(x, y, width, height);
    } else if (copySize) {
        replacement->setWidth(width);
        replacement->setHeight(height);
    }
}

/// Moves one object with the pointer from a press to the next release.
class Drag : public Object {
public:
    explicit Drag(Weak<vec::InteractiveObject> target) : _target(std::move(target)) {}

    void begin(const vec::MouseEvent& press)
    {
        _grabOffset = _target->globalToLocal(press.stagePosition);
        // Moves and the release are heard on the stage, so the drag goes on when the pointer
        // leaves the target. A second press does not add the move handler twice.
        vec::Stage::instance().onMouse(vec::Mouse::Move).addHandlerIfNotExists({this, &Drag::follow});
        vec::Stage::instance().onMouse(vec::Mouse::Up).addOnce({this, &Drag::end});
    }

private:
    void follow(const vec::MouseEvent& move)
    {
        // With a grab offset of 10, a move to stage x 150 puts the target at x 140.
        _target->setX(move.stagePosition.x - _grabOffset.x);
        _target->setY(move.stagePosition.y - _grabOffset.y);
    }

    void end() { vec::Stage::instance().onMouse(vec::Mouse::Move).removeHandler({this, &Drag::follow}); }

    // Weak, because the target's press handler owns this drag: a strong reference would close a
    // cycle and keep both alive.
    Weak<vec::InteractiveObject> _target;
    Point _grabOffset;
};

} // namespace

void clear(const Ref<vec::DisplayObjectContainer>& container, const std::vector<Ref<vec::DisplayObject>>& keep)
{
    // A copy, since removeChild() changes the list that would otherwise be walked.
    const std::vector<Ref<vec::DisplayObject>> frontToBack(container->children().rbegin(),
                                                           container->children().rend());
    for (ObjectRef child : frontToBack) {
        if (std::find(keep.begin(), keep.end(), child) == keep.end())
            container->removeChild(child);
    }
}

void stopAll(ObjectRef object, bool rewind)
{
    // Without rewind a clip is sent to the frame it is already on, which stops it there.
    forEachClip(object, [rewind](vec::MovieClip& clip) { clip.gotoAndStop(rewind ? 1 : clip.currentFrame()); });
}

void playAll(ObjectRef object)
{
    forEachClip(object, [](vec::MovieClip& clip) { clip.play(); });
}

void mouseEnable(const std::vector<Ref<vec::DisplayObject>>& objects)
{
    switchMouse(objects, true);
}

void mouseDisable(const std::vector<Ref<vec::DisplayObject>>& objects)
{
    switchMouse(objects, false);
}

void layChildBefore(ObjectRef child, ObjectRef sibling)
{
    layChildBeside(child, sibling, 0);
}

void layChildAfter(ObjectRef child, ObjectRef sibling)
{
    layChildBeside(child, sibling, 1);
}

void layChildAtFront(ObjectRef child)
{
    // The child is already counted, so the last index is one less than the count.
    parentOf(child)->setChildIndex(child, parentOf(child)->numChildren() - 1);
}

void layChildAtBack(ObjectRef child)
{
    parentOf(child)->setChildIndex(child, 0);
}

Snapshot getBitmapData(ObjectRef object, int grid, const vec::DisplayObject* space)
{
    if (object->width() == 0 || object->height() == 0)
        return {};
    const Rectangle bounds = object->getBounds(space ? space : object.get());
    // Floor and ceil push the edges outward, below zero too: with a grid of 4, edges at 5 and 14
    // become 4 and 16, a picture 12 wide, and -3 becomes -4. The grid is a divisor and must be
    // above 0.
    const int left = trunc32(std::floor(bounds.x / grid) * grid);
    const int top = trunc32(std::floor(bounds.y / grid) * grid);
    const auto data = create<gpu::BitmapData>(trunc32(std::ceil(bounds.right() / grid) * grid) - left,
                                              trunc32(std::ceil(bounds.bottom() / grid) * grid) - top);
    // The translation brings the snapped corner to pixel 0, 0. An object drawn at twice its size
    // has a = 2 and so gets the scale 0.5; without a space the matrix is the identity and the
    // scale 1.
    const Matrix matrix = space ? object->matrixTo(nullptr) : Matrix();
    object->drawInto(*data, matrix.then(Matrix::translation(-left, -top)));
    return {left, top, data, 1 / matrix.a};
}

// `old` is taken by value, so it survives its removal from the parent and copyLayout() can still
// read it.
Ref<vec::DisplayObject> replaceChild(Ref<vec::DisplayObject> old, ObjectRef replacement, bool copySize, bool keepOld)
{
    if (!old)
        return nullptr;
    if (keepOld)
        parentOf(old)->addChildAt(replacement, parentOf(old)->getChildIndex(old));
    else
        swapChild(old, replacement);
    copyLayout(*old, replacement, copySize);
    return replacement;
}

void swapChild(Ref<vec::DisplayObject> old, ObjectRef replacement)
{
    // Parent and index must be read before the removal, after which the old child has neither.
    const auto parent = parentOf(old);
    const int index = parent->getChildIndex(old);
    parent->removeChild(old);
    parent->addChildAt(replacement, index);
}

gpu::ColorTransform tint2(ObjectRef object, std::uint32_t color, double amount)
{
    amount = MathUtil::limited(amount, 0, 1);
    const gpu::ColorTransform before = object->colorTransform();
    gpu::ColorTransform tinted = before;
    // Each channel becomes its old value times (1 - amount) plus the colour's share. 0xFF8000 at
    // 0.25 gives multipliers of 0.75 and offsets of 63.75, 32 and 0. Alpha keeps its earlier
    // values, and an amount of 0 removes the tint.
    tinted.redMultiplier = tinted.greenMultiplier = tinted.blueMultiplier = 1 - amount;
    tinted.redOffset = (color >> 16 & 0xFF) * amount;
    tinted.greenOffset = (color >> 8 & 0xFF) * amount;
    tinted.blueOffset = (color & 0xFF) * amount;
    object->setColorTransform(tinted);
    return before;
}

std::string getIdentify(const vec::DisplayObject* object)
{
    if (!object)
        return "null";
    // A name with "instance" anywhere in it, such as "instance12", counts as no name.
    const bool isNamed = !object->name().empty() && object->name().find("instance") == std::string::npos;
    return isNamed ? object->name() : ObjUtil::getSimpleClassName(*object);
}

std::string getIdentifyWithParents(const vec::DisplayObject* object, int depth, const vec::DisplayObject* stopAt)
{
    std::string path = getIdentify(object);
    const vec::DisplayObject* ancestor = object ? object->parent() : nullptr;
    for (; ancestor && ancestor != stopAt && depth > 0; ancestor = ancestor->parent(), --depth)
        path += "/" + getIdentify(ancestor);
    return path;
}

void setHitArea(const Ref<vec::Sprite>& sprite, const Ref<vec::Sprite>& area, bool hide, bool noMouse,
                bool noMouseChildren)
{
    sprite->setHitArea(area);
    // A null area has already been passed to the sprite; there is just nothing to hide or disable.
    if (!area)
        return;
    if (hide)
        area->setVisible(false);
    if (noMouse)
        area->setMouseEnabled(false);
    if (noMouseChildren)
        area->setMouseChildren(false);
}

void forceSize(const Ref<vec::Sprite>& sprite, double width, double height)
{
    // Line and fill have zero alpha. Nothing is cleared first, so the rectangle joins what the
    // sprite has drawn, and a later smaller call does not shrink it.
    vec::Graphics& graphics = sprite->graphics();
    graphics.lineStyle(0, 0, 0);
    graphics.beginFill(0, 0);
    graphics.drawRect(0, 0, width, height);
    graphics.endFill();
}

std::vector<Ref<vec::TextField>> getAllTextFieldsOf(const Ref<vec::DisplayObjectContainer>& container)
{
    std::vector<Ref<vec::TextField>> fields;
    for (ObjectRef child : container->children()) {
        if (const auto field = child.as<vec::TextField>())
            fields.push_back(field);
    }
    return fields;
}

void makeDraggable(const Ref<vec::InteractiveObject>& target, bool onlyTarget)
{
    // The closure owns the drag, which so lives as long as the target does.
    const auto onPress = [drag = create<Drag>(target), self = target.get(), onlyTarget](const vec::MouseEvent& press) {
        // `self` is a plain pointer used only for comparison, so the closure does not own the
        // target that holds it.
        if (!onlyTarget || press.target == self)
            drag->begin(press);
    };
    target->onMouse(vec::Mouse::Down).addHandler({target, onPress});
}

} // namespace mq::display::SpriteUtil
