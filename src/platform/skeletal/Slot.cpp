#include "platform/skeletal/Slot.h"

#include "platform/core/Error.h"
#include "platform/skeletal/Armature.h"
#include "platform/skeletal/Factory.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace mq::skeletal {

namespace {

bool isSameToTheBit(const Matrix& one, const Matrix& other)
{
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return bits(one.a) == bits(other.a) && bits(one.b) == bits(other.b) && bits(one.c) == bits(other.c) &&
           bits(one.d) == bits(other.d) && bits(one.tx) == bits(other.tx) && bits(one.ty) == bits(other.ty);
}

} // namespace

Slot::Slot(Armature& armature, const SlotData& data, const std::vector<DisplayData>& displays)
    : _armature(armature), _data(data), _displayData(displays), _entries(std::max<std::size_t>(1, displays.size())),
      _holder(create<gpu::Sprite>())
{
    _holder->setName(data.name);
    if (data.additive)
        _holder->setBlendMode(gpu::BlendMode::Add);
}

Slot::Slot(Slot&&) noexcept = default;
Slot::~Slot() = default;

Ref<gpu::DisplayObject> Slot::display()
{
    return entry(_index).display;
}

void Slot::setDisplay(const Ref<gpu::DisplayObject>& display)
{
    if (display && display->parent() != _holder.get())
        display->setPosition(0, 0);
    if (!display || display != _entries[_index].display)
        _entries[_index] = {display, nullptr, true};
    refreshHolder();
}

Ref<Armature> Slot::childArmature()
{
    return entry(_index).armature;
}

const std::vector<Slot::Entry>& Slot::displayList()
{
    for (std::size_t i = 0; i < _entries.size(); ++i)
        entry(i);
    return _entries;
}

Slot::Entry& Slot::entry(std::size_t index)
{
    Entry& entry = _entries[index];
    if (std::exchange(entry.isBuilt, true) || _displayData.empty())
        return entry;

    const DisplayData& data = _displayData[index];
    if (data.kind == DisplayKind::Image) {
        entry.display = _armature._factory->getTextureDisplay(data.name);
    } else {
        entry.armature = _armature._factory->buildArmature(data.name, _armature._kind);
        entry.armature->animation().play();
        entry.display = entry.armature->display();
    }
    return entry;
}

void Slot::pose(const Matrix& bone, int displayIndex, double alpha)
{
    // A slot without displays of its own exists to host one.
    const bool isShown = displayIndex >= 0 || _displayData.empty();
    const std::size_t index = displayIndex >= 0 ? static_cast<std::size_t>(displayIndex) : _index;
    if (isShown != _isShown || index != _index) {
        _isShown = isShown;
        _index = index;
        refreshHolder();
    }
    _holder->setAlpha(alpha);
    // Most slots hold still from one frame to the next, and taking a matrix apart costs a square root and an angle
    // for each axis. Compared bit for bit, so that the matrix drawn is always the one that was asked for.
    const Matrix matrix = _displayData.empty() ? bone : _displayData[index].toMatrix().then(bone);
    if (!isSameToTheBit(matrix, _holder->transformationMatrix()))
        _holder->setTransformationMatrix(matrix);
}

void Slot::refreshHolder()
{
    const Ref<gpu::DisplayObject> shown = _isShown ? display() : nullptr;
    if (!shown || shown->parent() != _holder.get()) {
        _holder->removeChildren();
        if (shown)
            _holder->addChild(shown);
    }

    // An empty holder leaves the tree, or its origin would count in the armature's bounds.
    if (!shown) {
        _holder->removeFromParent();
    } else if (!_holder->parent()) {
        const auto below = std::count_if(_armature._slots.data(), this, [](Slot& s) { return s._holder->parent(); });
        _armature._display->addChildAt(_holder, static_cast<int>(below));
    }
}

void Slot::advanceChild(double seconds)
{
    if (_isShown && _entries[_index].armature)
        _entries[_index].armature->advanceTime(seconds);
}

void Slot::dispose()
{
    // Only released: a hosted object belongs to whoever put it here.
    _holder->removeChildren();
    for (Entry& entry : _entries) {
        if (entry.armature)
            entry.armature->dispose();
        entry = {nullptr, nullptr, true};
    }
}

Slot& Bone::slot() const
{
    if (_slots.empty())
        throw Error("bone '" + name() + "' has no slot");
    return *_slots.front();
}

void Bone::setVisible(bool visible)
{
    for (Slot* slot : _slots)
        slot->setVisible(visible);
}

} // namespace mq::skeletal
