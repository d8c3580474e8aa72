#pragma once

#include "platform/vector/InteractiveObject.h"

namespace mq::vec {

/// Owns an ordered list of children; index 0 is drawn first, at the back. An index out of range throws.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    std::span<const Ref<DisplayObject>> children() const override { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    Ref<DisplayObject> getChildAt(int index) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const Ref<DisplayObject>& child) const;
    /// True for the container itself and all its descendants.
    bool contains(const Ref<DisplayObject>& object) const;

    /// Takes the child from its old parent. A child that is already here moves to the front.
    void addChild(Ref<DisplayObject> child);
    void addChildAt(Ref<DisplayObject> child, int index);
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// Does nothing for an object that is not a child.
    void removeChild(Ref<DisplayObject> child);
    void removeChildAt(int index) { removeChild(getChildAt(index)); }
    void removeChildren();

    /// When off, the container itself is the target of whatever hits its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

private:
    static void announce(const Ref<DisplayObject>& object, Signal DisplayObject::* signal);

    std::vector<Ref<DisplayObject>> _children;
    bool _mouseChildren = true;
};

} // namespace mq::vec
