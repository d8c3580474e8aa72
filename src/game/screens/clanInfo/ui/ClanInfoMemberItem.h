#pragma once

#include "game/screens/clanInfo/ui/BaseMemberItem.h"
#include "util/Pool.h"

namespace mq::game {

/// A member in the clan info's list: the place on a plate of its medal, the rating and the cards donated.
class ClanInfoMemberItem final : public BaseMemberItem {
public:
    /// Shared by every visit of the screen.
    static inline SimplePool<ClanInfoMemberItem> POOL;

    ClanInfoMemberItem();

    /// The layers and the atlas of the first load stay with the row.
    void load(Ref<ClanMember> member, int place, const Ref<gpu::RenderLayer>& labelLayer,
              const Ref<gpu::RenderLayer>& numbersLayer, const Ref<display::TextureCache>& cache);
    void setLayer(const Ref<gpu::RenderLayer>& labelLayer, const Ref<gpu::RenderLayer>& numbersLayer,
                  const Ref<display::TextureCache>& cache);

private:
    void init() override;
    int ratingRight() const override;

    bool _hasLayers = false;
    Ref<display::NativeTextArea> _donations;
};

} // namespace mq::game
