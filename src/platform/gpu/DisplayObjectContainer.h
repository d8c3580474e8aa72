#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::gpu {

/// Owns children and draws them in order, the last on top. An index out of range throws.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    /// Disposes the children too.
    void dispose() override;

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Walk a copy when the loop adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    Ref<DisplayObject> getChildAt(int index) const;
    /// Empty when there is none.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// -1 when it is no child of this.
    int getChildIndex(const Ref<const DisplayObject>& child) const;
    /// Itself or a descendant.
    bool contains(const Ref<const DisplayObject>& object) const;

    /// Puts the child on top, taking it from the parent it had, and hands it back:
    ///
    ///     _icon = addChild(create<gpu::Image>(texture));
    template <class T> Ref<T> addChild(Ref<T> child)
    {
        addChildAt(child, numChildren());
        return child;
    }
    void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does nothing when it is no child of this.
    void removeChild(Ref<DisplayObject> child, bool dispose = false);
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    /// An index beyond the last means the top.
    void setChildIndex(const Ref<const DisplayObject>& child, int index);
    void swapChildren(const Ref<const DisplayObject>& first, const Ref<const DisplayObject>& second);

    /// A group reports itself as the target of touches on its descendants.
    bool touchGroup() const { return _touchGroup; }
    void setTouchGroup(bool group) { _touchGroup = group; }

    /// Hidden children count, and an empty container counts as the point of its origin.
    Rectangle measure(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point localPoint) override;
    void render(Painter& painter) override;

private:
    std::size_t indexOfOwn(const Ref<const DisplayObject>& child) const;
    void unlink(DisplayObject& child);
    static void broadcast(DisplayObject& top, const EventType<Event>& type);
    static void collectListening(DisplayObject& object, const EventKind& type, std::vector<Ref<DisplayObject>>& found);

    std::vector<Ref<DisplayObject>> _children;
    /// Children whose REMOVED_FROM_STAGE is being sent.
    std::vector<const DisplayObject*> _leaving;
    bool _touchGroup = false;
};

} // namespace mq::gpu
