#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "util/ShowingScope.h"

namespace mq::display {
class ExternalAssetLibrary;
class TBFastArmature;
} // namespace mq::display

namespace mq::skeletal {
class Armature;
}

namespace mq::game {

struct EnterFrameEvent;

/// The chest of a reveal: a still picture until the chest's own animation library is there, then the chest that opens
/// and lets its rewards out one at a time, with the count of those still inside.
class ChestInDropItem final : public ShowingPanel<gpu::Sprite> {
public:
    explicit ChestInDropItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load(const Ref<gpu::Texture>& picture, const std::string& assetName);
    /// Takes the place of the picture with the library's chest.
    void postLoad(const Ref<display::ExternalAssetLibrary>& library);
    /// Opens the chest; `onOpened` follows once it stands open.
    void startAnim(const Handler<>& onOpened, int itemCount);
    /// Lets one reward out; `onShown` comes when it leaves the chest.
    void showDrop(int itemsLeft, const Handler<>& onShown);

    bool isBuilt() const { return static_cast<bool>(_chest); }
    const Ref<gpu::Sprite>& counter() const { return _counter; }
    const Ref<display::NativeTextArea>& counterLabel() const { return _countLabel; }

private:
    void clearPanel() override;

    void init() override;
    void showCount(int count);
    void onChestEvent(const std::string& label);
    void onChestComplete(skeletal::Armature& armature);
    void advance(const EnterFrameEvent& frame);

    ScreenLabels _labels;
    std::string _assetName;
    Ref<gpu::Image> _picture;
    Ref<display::TBFastArmature> _chest;
    Ref<display::TBFastArmature> _shine;
    Ref<gpu::Sprite> _counter;
    Ref<gpu::Image> _cardsIcon;
    Ref<display::NativeTextArea> _countLabel;
    Handler<> _onOpened;
    Handler<> _onShown;
};

} // namespace mq::game
