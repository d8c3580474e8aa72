#pragma once

#include "game/screens/replayTV/ui/ReplayBattleItem.h"

namespace mq::game {

/// One of the player's own battles in the journal, with the rating that it won or lost.
class ReplayViewItem final : public ReplayBattleItem {
public:
    /// The list's shared layers: labels, card pictures, card frames, clan badges.
    ReplayViewItem(Ref<gpu::RenderLayer> labelLayer, Ref<gpu::RenderLayer> cardLayer,
                   Ref<gpu::RenderLayer> cardContentLayer, Ref<gpu::RenderLayer> clanIconLayer,
                   Ref<display::TextureCache> cache);

    void load(Ref<ShortReplay> replay) override;

private:
    void init() override;

    Ref<gpu::Image> _rateIcon;
    Ref<display::NativeTextArea> _rateDiff;
};

/// "+25" for a gain; a loss or no change stands without a sign of its own making.
std::string rateDiffText(int rateDiff);

} // namespace mq::game
