#pragma once

#include "game/screens/battle/animations/Clips.h"
#include "game/screens/battle/animations/spells/FlightPath.h"
#include "util/Pool.h"

namespace mq::game {

/// The parts of a meteor: the flash at its launch, the ball, the particles that it sheds, its explosion and its crater.
/// Its owner puts them into the field's layers.
class MeteorItem final {
public:
    /// View units between two particles of a kind.
    static constexpr double tailCreateDistance = 30;

    Ref<display::MultiAtlasMC> flashMC;
    Ref<display::StarMC> ballMC;
    Ref<display::MultiAtlasMC> explotionMC;
    Ref<display::MultiAtlasMC> craterMC;
    /// Milliseconds by which the crater lags behind the explosion.
    int craterDelay = 0;
    /// Holds one container for each kind of particle.
    const Ref<gpu::Sprite> tail = create<gpu::Sprite>();

    /// The particles of that armature scatter over `widthShare` of the ball's width.
    void addTailParticle(Ref<display::ExternalAssetLibrary> library, std::string armatureName, double widthShare);
    void load(Ref<FlightPath> path);
    void update(int elapsed, double gameTime);
    bool animationDone() const;

private:
    struct ParticleKind {
        Ref<display::ExternalAssetLibrary> library;
        std::string armatureName;
        double widthShare;
        Ref<gpu::Sprite> container;
        SimplePool<display::MultiAtlasMC> pool;
    };

    void fly(int elapsed, Point place);
    void land(int elapsed);
    void layTail(Point place);
    void shedParticle(ParticleKind& kind, Point place, double heading);
    void updateParticles(int elapsed);

    std::vector<ParticleKind> _particleKinds;
    Ref<FlightPath> _path;
    Point _tailEnd;
    bool _explosionShow = false;
};

} // namespace mq::game
