#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/tween/Timeline.h"

namespace mq::battle {
class GameLogic;
struct WorldState;
} // namespace mq::battle
namespace mq::skeletal {
class Armature;
}

namespace mq::game {

/// The row of ice that covers the mana bar while a boss's retaliation slows the player's mana.
class ManaIce final : public gpu::Sprite {
public:
    ManaIce(int pieceCount, double pieceWidth) : _pieceCount(pieceCount), _pieceWidth(pieceWidth) {}

    /// The ice grows on the battle's clock.
    void update(const battle::WorldState& state, const battle::GameLogic& logic);
    void clear();

private:
    void createPieces();
    void showPiece(int index);

    const int _pieceCount;
    const double _pieceWidth;
    /// Made on first need: only boss fights load their library.
    std::vector<Ref<skeletal::Armature>> _pieces;
    const Ref<tween::Timeline> _spread = create<tween::Timeline>();
    bool _isFrozen = false;
    double _lastEventId = -1;
    double _lastStamp = 0;
};

} // namespace mq::game
