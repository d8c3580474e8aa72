#pragma once

#include "game/screens/replayTV/ui/ReplayBattleItem.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// One top battle of the replay TV, with how often it was watched, how long ago it was fought, and whether the player
/// has seen it.
class ReplayTVViewItem final : public ShowingPanel<ReplayBattleItem> {
public:
    /// Layers for texts, card pictures, card frames and clan badges, and the atlas of the texts.
    ReplayTVViewItem(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                     Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                     Ref<display::TextureCache> cache);

    /// Starts the age, which counts until clear() or the next load().
    void load(Ref<ShortReplay> replay) override;
    void setViewed();

private:
    void init() override;
    void updateTimer();

    Ref<display::NativeTextArea> _watched;
    Ref<display::NativeTextArea> _views;
    Ref<display::NativeTextArea> _viewsText;
    Ref<display::NativeTextArea> _age;
    Ref<display::NativeTextArea> _ageText;
    tween::DelayedCall _timer;
};

} // namespace mq::game
