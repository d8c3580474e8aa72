#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"

#include <string>

namespace mq::gpu {
class DisplayObject;
class DisplayObjectContainer;
} // namespace mq::gpu

namespace mq::display {

/// Lets a developer pick display objects of the GPU list with the mouse and nudge them with the arrow keys, while a
/// box lists how far each moved object stands from where it started. The game takes no touches while it is on.
///
/// A click picks the container's child under the pointer, Ctrl+click the object itself, Ctrl+Shift+click goes back to
/// the root; a double click enters the picked sprite, or leaves the container when nothing is picked.
class VisualEditor {
public:
    static void toggle();
    static void activate();
    static void deactivate();
    static bool isActive();

    static Ref<gpu::DisplayObjectContainer> container();
    static Ref<gpu::DisplayObject> target();
    /// The info box's text.
    static std::string info();

    /// The object that a click at that point of the root sprite finds: the topmost visible one that is no sprite.
    static Ref<gpu::DisplayObject> findObjectUnder(const gpu::DisplayObjectContainer& container, Point point);
    /// "SPR", "IMG" and "TF" for the plain classes, otherwise the class name; with the object's name in parentheses.
    static std::string nameOf(const gpu::DisplayObject& object);
};

} // namespace mq::display
