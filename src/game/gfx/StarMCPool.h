#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace mq::display {
class ExternalAssetLibrary;
class StarMC;
} // namespace mq::display

namespace mq::game {

/// A light clip of that armature, already playing its first animation. Throws when it has none.
Ref<display::StarMC> createSimpleStarMC(const Ref<display::ExternalAssetLibrary>& library, const std::string& name);

/// Spare clips of one armature. It neither resets nor stops them: their users do.
class StarMCPool : public Object {
public:
    /// `meta` only appears in the error for a missing library.
    StarMCPool(Ref<display::ExternalAssetLibrary> library, std::string armatureName, const std::string& meta = {});

    /// The clip given back last, or a new one.
    Ref<display::StarMC> pop();
    /// Gives nothing, for the caller to store over its reference. Throws for a disposed clip.
    Ref<display::StarMC> push(Ref<display::StarMC> clip);
    /// Hands over the spare clips, for the caller to dispose.
    std::vector<Ref<display::StarMC>> clear() { return std::exchange(_clips, {}); }

    const Ref<display::ExternalAssetLibrary> factory;
    const std::string name;

protected:
    virtual Ref<display::StarMC> createClip();

private:
    std::vector<Ref<display::StarMC>> _clips;
};

/// The same with clips of the light frame player.
class SimpleStarMCPool final : public StarMCPool {
public:
    using StarMCPool::StarMCPool;

private:
    Ref<display::StarMC> createClip() override { return createSimpleStarMC(factory, name); }
};

} // namespace mq::game
