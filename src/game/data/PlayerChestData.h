#pragma once

#include "game/data/Bind.h"
#include "util/DataProxy.h"
#include "util/calls/IDelayedCallManager.h"

#include <array>

namespace mq::game {

struct ChestLibItem;
class PlayerController;

/// A chest in one of the slots.
struct DefaultChest {
    bool isStarted() const;
    /// Milliseconds until it is unlocked: NaN before it is started, 0 or less afterwards.
    double timeLeft() const;
    bool isRunning() const { return timeLeft() > 0; }

    int id = 0;
    int index = 0;
    Ref<ChestLibItem> lib;
    /// The server time at which unlocking began; NaN or 0 before that.
    double stamp = NaN;
};

/// The chest slots, the free chests and the king chest, with the timers that announce when they are ready.
class PlayerChestData : public Object {
public:
    static constexpr int NUM_SLOTS = 5;
    /// What one king chest costs.
    static constexpr int NUM_STARS = 10;

    explicit PlayerChestData(const PlayerController& controller) : _controller(controller) {}

    void load(const DataProxy& game);
    /// Takes up the server's record after answers may have been lost: a chest opened, started or bought there is
    /// announced as if its answer had come.
    void resync(const DataProxy& game);

    /// Replaces whatever the slot held. An unknown kind or slot gives a warning and no chest.
    Ref<DefaultChest> addDefaultChest(int id, int index);
    /// None for an empty slot, and for one that does not exist.
    Ref<DefaultChest> chestAt(int index) const;

    /// The controller reports what the server has accepted.
    void notifyChestOpened(const Ref<DefaultChest>& chest);
    void notifyChestStarted(const Ref<DefaultChest>& chest);
    void notifyChestForced(const Ref<DefaultChest>& chest);
    void notifyKingChestOpen();
    void notifyFreeChestOpened();

    /// The crystals that open the chest now.
    int getChestForcePrice(const Ref<DefaultChest>& chest) const;
    bool isChestRunning() const { return static_cast<bool>(runningChest()); }

    bool checkHaveTutorChest() const { return static_cast<bool>(getTutorChest()); }
    Ref<DefaultChest> getTutorChest() const;
    /// Every slot that the main screen shows holds a tutorial chest.
    bool checkFullTutorChest() const;

    std::array<Ref<DefaultChest>, NUM_SLOTS> defaultChestSlots;
    /// The server times of the last openings; NaN when there was none.
    Bind freeChestStamp;
    Bind kingChestStamp;
    Bind kingChestStars;

    SignalMax<const Ref<DefaultChest>&> onChestOpened;
    SignalMax<const Ref<DefaultChest>&> onChestStarted;
    SignalMax<const Ref<DefaultChest>&> onChestForced;
    Signal onKingChestOpened;
    Signal onChestTimeDone;
    Signal onKingChestTimeDone;
    /// Both free chests are there.
    Signal onFreeChestTimeDone;

private:
    Ref<DefaultChest> runningChest() const;
    void watchKingChest();
    void watchFreeChests();
    void startCountdown();
    void countDown(double seconds);

    const PlayerController& _controller;
    Ref<DefaultChest> _countedChest;
    DelayedCallHandle _countdownStep = 0;
};

} // namespace mq::game
