#pragma once

#include "game/logicServer/lib/UnitTypeLibrary.h"
#include "game/screens/battle/RenderInfo.h"
#include "platform/core/Signal.h"
#include "util/ShowingScope.h"

namespace mq::battle {
struct AttackAbilityLibItem;
struct UnitLibItem;
} // namespace mq::battle

namespace mq::game {

class LockStepManager;
struct EnterFrameEvent;

/// Runs one unit kind in a private battle on the empty test field, for the unit editor to show. The unit stands still
/// at one place, forever at full health, until a dummy target draws it into action.
class Editor final : public Object {
public:
    static constexpr const char* PLAYER = "player";
    static constexpr const char* OTHER_PLAYER = "the.other.player";
    /// The kind of the dummy target.
    static constexpr int TARGET_KIND = 51;

    Ref<battle::UnitLibItem> unitLib;
    Ref<LockStepManager> lockStepManager;
    double unitId = NaN;
    const Ref<RenderInfo> renderInfo = create<RenderInfo>();
    Ref<battle::Unit> unit;
    Ref<battle::Unit> target;
    const Point fixedCoords{5, 5};
    /// After every advance once a unit is loaded.
    Signal onNewState;

    void load(int unitLibId);
    void addWalkTarget();
    void addAttackTarget();
    void addShootingTarget();
    /// Stage pixels.
    void moveTarget(double stageX, double stageY);
    void cancelTarget();
    void stop();

    /// The battle advanced to that many milliseconds from its start.
    void advanceTo(int milliseconds);
    /// The kind's attack, which the editor writes in place; null for a kind without one.
    battle::AttackAbilityLibItem* attackItem() const;

private:
    /// The aggression that the target buttons change, as the kind had it before.
    struct Aggression {
        double agroRadius;
        battle::TypeTable agroTypes;
        double range;
    };

    void init() override;
    Value initialState() const;
    bool addTarget(double stun);
    void provoke(double range);
    void restoreAggression();
    void onFrame(const EnterFrameEvent& event);

    bool _sendsStates = false;
    std::int64_t _startTime = 0;
    std::optional<Aggression> _savedAggression;
    /// From load() to stop().
    ShowingScope _running;
};

} // namespace mq::game
