/*
 * Plays the parts of a meteor according to the game time. load must come before the first update:
 * it sets the path and hides what an earlier flight left. From then on update flies the ball along
 * the path, shedding particles behind it, and after the impact swaps it for the explosion and the
 * crater. Particles come from a pool for their kind and return to it once they have hidden
 * themselves.
 */
#include "game/screens/battle/animations/spells/MeteorItem.h"

#include "util/RandomUtil.h"

#include <numbers>

namespace mq::game {

void MeteorItem::addTailParticle(Ref<display::ExternalAssetLibrary> library, std::string armatureName,
                                 double widthShare)
{
    _particleKinds.push_back(
        {std::move(library), std::move(armatureName), widthShare, tail->addChild(create<gpu::Sprite>()), {}});
}

void MeteorItem::load(Ref<FlightPath> path)
{
    _path = std::move(path);
    _explosionShow = false;
    _tailEnd = _path->pointAt(_path->launch);
    flashMC->setPosition(_tailEnd);
    ballMC->display()->setPosition(_tailEnd);
    ballMC->display()->setVisible(false);
    for (const Ref<display::MultiAtlasMC>& clip : {flashMC, explotionMC, craterMC})
        clip->setVisible(false);
    for (const ParticleKind& kind : _particleKinds)
        kind.container->removeChildren();
}

void MeteorItem::update(int elapsed, double gameTime)
{
    // With a launch at 1000 and an impact at 3000, the ball flies from 1000 up to and including
    // 3000 and lands at the first later time. Before 1000 neither branch runs.
    if (gameTime > _path->impact)
        land(elapsed);
    else if (gameTime >= _path->launch)
        fly(elapsed, _path->pointAt(gameTime));
    updateParticles(elapsed);
    advanceIfVisible(*flashMC, elapsed);
}

void MeteorItem::fly(int elapsed, Point place)
{
    const Ref<gpu::DisplayObject> ball = ballMC->display();
    // A hidden ball marks the first frame of the flight, so the flash plays once.
    if (!ball->visible())
        playOnceAndHide(flashMC);
    // The heading is taken from the ball's previous place, so this must come before the move.
    pointAlong(*ball, place - ball->position());
    ball->setPosition(place);
    ball->setVisible(true);
    layTail(place);
    advance(*ballMC, elapsed);
}

void MeteorItem::land(int elapsed)
{
    // The setup runs only in the first frame after the impact; later frames just advance the two
    // clips.
    if (!std::exchange(_explosionShow, true)) {
        ballMC->display()->setVisible(false);
        explotionMC->setPosition(_path->pointAt(_path->impact));
        craterMC->setPosition(explotionMC->position());
        playOnceAndHide(explotionMC);
        playOnceAndHide(craterMC, -craterDelay);
    }
    advanceIfVisible(*explotionMC, elapsed);
    advanceIfVisible(*craterMC, elapsed);
}

void MeteorItem::layTail(Point place)
{
    const Point gap = place - _tailEnd;
    // The tail's end stays put here, so short moves add up: with steps of 12 the gap is 12, 24,
    // then 36, and only the third sheds a particle.
    if (gap.length() <= tailCreateDistance)
        return;
    const double heading = angleOf(gap);
    for (int step = 1; step * tailCreateDistance <= gap.length(); ++step) {
        for (ParticleKind& kind : _particleKinds)
            shedParticle(kind, _tailEnd + polar(step * tailCreateDistance, heading), heading);
    }
    // The end moves to the ball, not to the last particle: a gap of 70 sheds at 30 and 60, and the
    // next gap is measured from 70.
    _tailEnd = place;
}

void MeteorItem::shedParticle(ParticleKind& kind, Point place, double heading)
{
    using RandomUtil::getUnseededRandom;
    const Ref<display::MultiAtlasMC> particle = kind.container->addChild(kind.pool.pop());
    // A clip from the pool that already has its armature is used again as it is.
    if (particle->factoryCount() == 0)
        particle->add(*kind.library, kind.armatureName);

    // For a ball 100 wide and a share of 0.4 this is a vector 40 long, at right angles to the
    // heading.
    const Point across = polar(ballMC->display()->width() * kind.widthShare, heading + std::numbers::pi / 2);
    particle->setPosition(place +
                          Point{across.x * (getUnseededRandom() - 0.5), across.y * (getUnseededRandom() - 0.5)});
    particle->setRotation(getUnseededRandom() * std::numbers::pi);
    playOnceAndHide(particle);
}

void MeteorItem::updateParticles(int elapsed)
{
    for (ParticleKind& kind : _particleKinds) {
        // Runs backwards, so that removing a child does not shift those still to be visited.
        for (int index = kind.container->numChildren() - 1; index >= 0; --index) {
            const auto particle = kind.container->getChildAt(index).as<display::MultiAtlasMC>();
            particle->advanceTime(elapsed);
            if (!particle->visible()) {
                kind.container->removeChildAt(index);
                kind.pool.push(particle);
            }
        }
    }
}

bool MeteorItem::animationDone() const
{
    // The explosion and the crater are hidden before the landing as well, so their visibility
    // alone would not tell the end from the start.
    return _explosionShow && !explotionMC->visible() && !craterMC->visible() &&
           std::ranges::all_of(_particleKinds,
                               [](const ParticleKind& kind) { return kind.container->numChildren() == 0; });
}

} // namespace mq::game
