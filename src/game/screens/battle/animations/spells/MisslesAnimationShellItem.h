#pragma once

#include "game/screens/battle/animations/Clips.h"
#include "game/screens/battle/animations/spells/FlightPath.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// One thrown shell: a head that follows a path, a trail of tails, and an explosion at the end.
class MisslesAnimationShellItem final : public gpu::Sprite {
public:
    MisslesAnimationShellItem(Ref<display::StarMC> head, Ref<display::MultiAtlasMC> explosion)
        : _headMC(std::move(head)), _explosionMC(std::move(explosion))
    {
    }

    /// Appends a tail behind the others.
    void addTails(const Ref<display::StarMC>& tail);
    void load(Ref<FlightPath> path);
    void update(int elapsed, double gameTime);

    const Ref<display::StarMC>& headMC() const { return _headMC; }
    const Ref<FlightPath>& path() const { return _path; }
    bool explotionDone() const { return _explosionShow && !_explosionMC->visible(); }

private:
    void init() override;
    void updateTails(int elapsed, double gameTime);
    void explode();

    Ref<display::StarMC> _headMC;
    Ref<display::MultiAtlasMC> _explosionMC;
    std::vector<Ref<display::StarMC>> _tails;
    Ref<FlightPath> _path;
    bool _explosionShow = false;
    /// The tails' fades, until the next flight.
    ShowingScope _tailFades;
};

} // namespace mq::game
