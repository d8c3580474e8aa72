#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/vector/Stage.h"

namespace mq::vec {
class Sprite;
class TextField;
} // namespace mq::vec

/// Small operations on objects of the vector list.
namespace mq::display::SpriteUtil {

using ObjectRef = const Ref<vec::DisplayObject>&;

/// Removes every child that is not to be kept, from the front to the back.
void clear(const Ref<vec::DisplayObjectContainer>& container, const std::vector<Ref<vec::DisplayObject>>& keep = {});

/// For every movie clip in the object's tree. `rewind` stops them on their first frame.
void stopAll(ObjectRef object, bool rewind = false);
void playAll(ObjectRef object);

/// The objects' own mouse input and that of their children.
void mouseEnable(const std::vector<Ref<vec::DisplayObject>>& objects);
void mouseDisable(const std::vector<Ref<vec::DisplayObject>>& objects);

/// Directly behind the sibling, and directly in front of it.
void layChildBefore(ObjectRef child, ObjectRef sibling);
void layChildAfter(ObjectRef child, ObjectRef sibling);
void layChildAtFront(ObjectRef child);
void layChildAtBack(ObjectRef child);

struct Snapshot {
    /// Where the picture's top left corner lies.
    int x = 0;
    int y = 0;
    /// Empty for an object without width or height.
    Ref<gpu::BitmapData> data;
    /// The scale at which the picture has the object's own size.
    double scale = 1;
};

/// Draws the object, with its bounds snapped outward to the grid: as it stands in `space` (the stage), or without a
/// space at its own size.
Snapshot getBitmapData(ObjectRef object, int grid = 1, const vec::DisplayObject* space = nullptr);

/// With 2, replaceChild also places an ILayoutable through setLayout() when its size is not copied.
inline int replaceChildVersion = 1;

/// Puts the replacement at the old child's index and position and returns it; does nothing without an old child.
Ref<vec::DisplayObject> replaceChild(Ref<vec::DisplayObject> old, ObjectRef replacement, bool copySize = true,
                                     bool keepOld = false);
/// Only the index is taken over.
void swapChild(Ref<vec::DisplayObject> old, ObjectRef replacement);

/// Mixes that share of the colour into the object, in place of any earlier tint. Returns the transform it had.
gpu::ColorTransform tint2(ObjectRef object, std::uint32_t color, double amount = 1);

/// For logs: the object's name, or else its class's.
std::string getIdentify(const vec::DisplayObject* object);
/// With up to `depth` ancestors below `stopAt`, innermost first: "ok/Box/top".
std::string getIdentifyWithParents(const vec::DisplayObject* object, int depth = 2,
                                   const vec::DisplayObject* stopAt = nullptr);

void setHitArea(const Ref<vec::Sprite>& sprite, const Ref<vec::Sprite>& area, bool hide = true, bool noMouse = true,
                bool noMouseChildren = true);
/// Makes the sprite measure at least that size while showing nothing.
void forceSize(const Ref<vec::Sprite>& sprite, double width, double height);

/// The object itself, or else its first descendant of that class, depth first.
template <class T> Ref<T> findChildOfClass(ObjectRef object)
{
    Ref<T> found = object.as<T>();
    if (const auto container = object.as<vec::DisplayObjectContainer>()) {
        for (int i = 0; i < container->numChildren() && !found; ++i)
            found = findChildOfClass<T>(container->getChildAt(i));
    }
    return found;
}

/// The stage does not count.
template <class T> bool classInParents(ObjectRef object)
{
    for (auto* parent = object->parent(); parent && parent != object->stage(); parent = parent->parent()) {
        if (dynamic_cast<const T*>(parent))
            return true;
    }
    return false;
}

/// Of the direct children.
std::vector<Ref<vec::TextField>> getAllTextFieldsOf(const Ref<vec::DisplayObjectContainer>& container);

/// The target follows the pointer while it is pressed; with `onlyTarget`, presses on its children do not count.
void makeDraggable(const Ref<vec::InteractiveObject>& target, bool onlyTarget = false);

} // namespace mq::display::SpriteUtil
