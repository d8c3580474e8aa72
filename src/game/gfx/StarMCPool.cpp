/*
 * Builds clips of a named armature and keeps spare ones for reuse: pop() takes from the stock
 * before it calls createClip(), and push() puts a clip back.
 */
#include "game/gfx/StarMCPool.h"

#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/SimpleStarMC.h"
#include "platform/core/Error.h"

namespace mq::game {

Ref<display::StarMC> createSimpleStarMC(const Ref<display::ExternalAssetLibrary>& library, const std::string& name)
{
    const auto data = create<display::SimpleArmatureData>();
    data->load(library->getSkeletonData(), name, *library);
    // Checked before any clip is made from the data.
    if (data->armatureStructList().empty())
        throw Error("can't build armature '" + name + "'");

    const auto armature = create<display::TBSimpleArmature>();
    armature->load(data);
    const auto clip = create<display::SimpleStarMC>();
    clip->setArmature(armature);
    return clip;
}

StarMCPool::StarMCPool(Ref<display::ExternalAssetLibrary> library, std::string armatureName, const std::string& meta)
    : factory(std::move(library)), name(std::move(armatureName))
{
    // `library` and `armatureName` have been moved from by now, so the members are read instead.
    if (!factory)
        throw Error("Factory is not defined " + name + " " + meta);
}

Ref<display::StarMC> StarMCPool::pop()
{
    // Last in, first out: of two clips pushed in turn, the second comes back first.
    if (_clips.empty())
        return createClip();
    Ref<display::StarMC> clip = std::move(_clips.back());
    _clips.pop_back();
    return clip;
}

Ref<display::StarMC> StarMCPool::push(Ref<display::StarMC> clip)
{
    // `clip` must not be null, as it is dereferenced first.
    if (!clip->display())
        throw Error("");
    _clips.push_back(std::move(clip));
    return nullptr;
}

Ref<display::StarMC> StarMCPool::createClip()
{
    return factory->createStarMC(name);
}

} // namespace mq::game
