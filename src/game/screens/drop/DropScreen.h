#pragma once

#include "game/model/drop/DropItems.h"
#include "game/screens/BaseScreen.h"
#include "game/screens/BaseScreenUI.h"
#include "game/screens/ScreenInputs.h"
#include "platform/gpu/Image.h"

namespace mq {
class ParallelProcess;
}

namespace mq::display {
class ExternalAssetLibrary;
}

namespace mq::gpu {
class TouchEvent;
}

namespace mq::game {

class ChestInDropItem;
class DropItem;

/// A chest opening: the chest opens and lets the rewards out one at a time, the player taps through them, and the last
/// tap leads back. The rewards are already credited; the reveal only shows them.
class DropScreenUI final : public BaseScreenUI {
public:
    /// Without a drop the server's answer is still to come.
    void loadChest(int chestLibId, const Ref<BaseDropItem>& drop = nullptr);
    void load() override;
    void onAnimationFinished() override;
    void clear() override;
    bool tryBack() override;
    /// The opening was refused: the reveal leaves at once.
    void cancel();

    /// What the reveal shows of a drop, in the drop's order.
    static std::vector<ShowDropStruct> getDrops(const Ref<BaseDropItem>& drop);
    /// The same for one element of a list; a list inside the list shows nothing.
    static std::vector<ShowDropStruct> getDropStruct(const Ref<BaseDropItem>& drop);

    const Ref<ChestInDropItem>& chestView() const { return _chest; }
    const Ref<DropItem>& dropItem() const { return _dropItem; }

private:
    void init() override;
    void updateLayout() override;

    void keepDrop(const Ref<BaseDropItem>& drop);
    void waitForDrop(const Handler<>& done);
    void loadAssets(const Handler<>& done);
    void onAssetsLoaded(const Ref<display::ExternalAssetLibrary>& library);
    void onAssetsFailed();
    void showAfterRecived();
    void startShowChestDrop();
    void nextDrop();
    void showCurrentDrop();
    void onStageTouch(gpu::TouchEvent& event);
    void onClick();
    void leave();

    int _chestId = 0;
    Ref<BaseDropItem> _drop;
    /// The records still to show; the first is the next.
    std::vector<ShowDropStruct> _drops;
    bool _dropStarted = false;
    bool _canShowDrops = false;
    bool _fadeDone = false;
    bool _canceled = false;
    bool _assetsFailed = false;
    Handler<> _dropArrived;
    Handler<> _assetsLoaded;
    Ref<ParallelProcess> _waits;
    bool _touchBegan = false;

    Ref<gpu::Image> _shade;
    Ref<ChestInDropItem> _chest;
    Ref<DropItem> _dropItem;
    /// A load failure, until the chest's opening has come.
    ShowingScope _assetsWait{showing()};
};

/// The reveal that every chest opening leads to.
class DropScreen final : public ScreenOf<ScreenKind::Drop, DropScreenUI>, public IDropScreen {
public:
    void setChest(int chestLibId, const Ref<BaseDropItem>& drop) override { ui()->loadChest(chestLibId, drop); }

    void prepare(const Handler<>& onReady) override;

private:
    void onCanceled();
};

} // namespace mq::game
