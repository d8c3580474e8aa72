#pragma once

#include "platform/core/Handler.h"

#include <vector>

namespace mq::battle {
struct UnitLibItem;
struct WorldState;
} // namespace mq::battle

namespace mq::game {

/// Knows what must be in memory before the menus or a battle are shown (`GameSYS::preloadManager`).
///
/// A callback comes when the asset loader has nothing left to do, so preloads that overlap end together. It does not
/// come for a preload that has thrown, nor when a library could not be had.
class PreloadManager final : public Object {
public:
    using UnitList = std::vector<Ref<battle::UnitLibItem>>;

    /// Once that has been done, it calls back at once unless `force` is set.
    void preloadMainUI(const Handler<>& callback, bool force = false);
    /// What every battle needs, and the units of the player's deck.
    void preloadBattleModels(const Handler<>& callback);
    /// The libraries of a battle's field and hand, which every battle shows. Their shared page is laid out as they
    /// arrive and goes up in the frame after the last is built, into storage of its own height: asked for under the
    /// start's splash, that frame is not a battle's, nor a switch's.
    void loadFieldAhead();
    /// The storage of the page that a battle's troops are drawn from, which their pictures are written straight into.
    static void makeTroopsStorageAhead();
    /// The arena of that state, and every unit that it can bring.
    void loadBattle(const battle::WorldState& initialState, const Handler<>& callback);
    /// Only requests: the assets and sounds of the units, and of all that they summon.
    void loadUnits(UnitList units);
    /// As the menus return: the small cards' atlas that a battle's loading packed comes back into the driver in frames
    /// with time to spare, before a screen that shows it can be opened.
    static void unpackSmallCardsAhead();

private:
    void init() override;
    void whenIdle(const Handler<>& callback);
    void setUpMainUI();
    /// Packs what the menus hold for screens that have not shown it: the labels of the side screens prepared ahead,
    /// and the small cards' atlas while nothing has drawn from it.
    void packWhatIsNotShown() const;

    bool _loaded = false;
    /// The frame that drew the small cards' atlas.
    std::int64_t _smallCardsDrawnFrame = -1;
};

} // namespace mq::game
