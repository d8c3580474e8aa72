#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/skeletal/SkeletonData.h"

namespace mq::skeletal {

class Armature;

/// A place in an armature that shows one display of its list at a time.
///
/// The display sits in a holder that the animation moves and fades, so its own position, pivot, scale, alpha and
/// visibility are free for its owner to use. The holder's origin is the top left corner of the slot's picture.
class Slot {
public:
    Slot(Armature& armature, const SlotData& data, const std::vector<DisplayData>& displays);
    Slot(Slot&&) noexcept;
    ~Slot();

    const std::string& name() const { return _data.name; }

    /// What the slot shows; while the animation hides the slot, what it showed last. May be empty.
    Ref<gpu::DisplayObject> display();
    /// Puts any object, or nothing, in the place of display(), which is not disposed. An object that comes from
    /// elsewhere is moved to (0, 0). Another armature's display is only carried: its owner keeps and advances it.
    void setDisplay(const Ref<gpu::DisplayObject>& display);
    /// The nested armature that display() belongs to, if it does.
    Ref<Armature> childArmature();

    struct Entry {
        Ref<gpu::DisplayObject> display;
        Ref<Armature> armature;
        bool isBuilt = false;
    };
    const std::vector<Entry>& displayList();

    /// Hides the slot whatever it shows.
    void setVisible(bool visible) { _holder->setVisible(visible); }
    bool visible() const { return _holder->visible(); }
    void setTouchable(bool touchable) { _holder->setTouchable(touchable); }

private:
    friend class Armature;

    /// Entries are built on first use: a troop's slot lists hundreds of pictures.
    Entry& entry(std::size_t index);
    void pose(const Matrix& bone, int displayIndex, double alpha);
    void refreshHolder();
    void advanceChild(double seconds);
    void dispose();

    Armature& _armature;
    const SlotData& _data;
    const std::vector<DisplayData>& _displayData;
    std::vector<Entry> _entries;
    Ref<gpu::Sprite> _holder;
    std::size_t _index = 0;
    bool _isShown = false;
};

/// Carries slots. What it offers of a display is that of its first slot; a bone without a slot throws there.
class Bone {
public:
    explicit Bone(const BoneData& data) : _data(data) {}

    const std::string& name() const { return _data.name; }
    Slot& slot() const;
    Ref<gpu::DisplayObject> display() const { return slot().display(); }
    void setDisplay(const Ref<gpu::DisplayObject>& display) { slot().setDisplay(display); }
    /// Applies to all of its slots.
    void setVisible(bool visible);

private:
    friend class Armature;

    const BoneData& _data;
    std::vector<Slot*> _slots;
};

} // namespace mq::skeletal
