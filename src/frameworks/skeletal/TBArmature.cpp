/*
 * Resolves dotted slot paths through nested armatures, spreads a render layer over what the slots
 * hold, and links each armature's sprite back to it. Both lookups share followPath(), which
 * returns null with a reason: getSubSlot() throws that reason, hasSubSlot() drops it.
 */
#include "frameworks/skeletal/TBArmature.h"

#include "platform/core/Error.h"
#include "platform/gpu/Mesh.h"

#include <fmt/format.h>

namespace mq::display {

skeletal::Slot& TBArmatureBase::getSubSlot(std::string_view path)
{
    std::string failure;
    skeletal::Slot* slot = followPath(path, failure);
    if (!slot)
        throw Error(failure);
    return *slot;
}

bool TBArmatureBase::hasSubSlot(std::string_view path)
{
    std::string failure;
    return followPath(path, failure) != nullptr;
}

skeletal::Slot* TBArmatureBase::followPath(std::string_view path, std::string& failure)
{
    if (path.empty())
        throw Error("path is not defined");

    const bool isFast = dynamic_cast<const TBFastArmature*>(this) != nullptr;
    Ref<Armature> armature = this;
    // For "body.hand", the first pass finds the slot "body" and steps into the armature it shows;
    // the second finds "hand", which is all that is left, and returns that slot.
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view segment = rest.substr(0, rest.find('.'));
        skeletal::Slot* slot = armature->findSlot(segment);
        if (!slot) {
            failure = segment == path ? fmt::format("slot '{}' is not found", path)
                                      : fmt::format("sub-slot '{}' is not found in path '{}'", segment, path);
            return nullptr;
        }
        if (segment == rest)
            return slot;
        Ref<Armature> child = slot->childArmature();
        // A fast armature only ever nests fast ones; anything else means the tree was put together by hand.
        if (child && isFast && !child.is<TBFastArmature>()) {
            failure = "Smth wrong?!";
            return nullptr;
        }
        if (!child) {
            failure = fmt::format("sub-armature '{}' is not found in path '{}'", segment, path);
            return nullptr;
        }
        armature = std::move(child);
        rest.remove_prefix(segment.size() + 1);
    }
    // Reached when a path ends in a dot: after "body" and its dot are removed from "body.",
    // nothing is left to look up.
    failure = fmt::format("invalid path: {}", path);
    return nullptr;
}

void TBArmatureBase::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _renderLayer = layer;
    for (skeletal::Slot& slot : slots()) {
        for (const skeletal::Slot::Entry& entry : slot.displayList()) {
            // The nested call walks that armature's own slots in turn, so the layer reaches every
            // depth of fast armatures.
            if (const auto nested = entry.armature.as<TBFastArmature>())
                nested->setRenderLayer(layer);
            else if (entry.display.is<gpu::Mesh>())
                entry.display->setRenderLayer(layer);
        }
    }
}

TBArmature::TBArmature() : TBArmatureBase(create<TBArmatureSprite>())
{
    // The link back is weak because the armature already holds its sprite; two strong references
    // would keep both alive.
    display().as<TBArmatureSprite>()->ownerArmature = this;
}

TBFastArmature::TBFastArmature() : TBArmatureBase(create<TBFastArmatureSprite>())
{
    display().as<TBFastArmatureSprite>()->ownerArmature = this;
}

} // namespace mq::display
