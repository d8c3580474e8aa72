#pragma once

#include "game/screens/clanInfo/ui/BaseMemberItem.h"

namespace mq::game {

class TextFieldButton;

/// A member whom the founder may hand the clan over to. Only the button takes taps.
class ClanMemberItem final : public BaseMemberItem {
public:
    explicit ClanMemberItem(Ref<display::TextureCache> cache);

    void load(Ref<ClanMember> member, int place);
    /// Without layers the labels draw in place, as a row in the pool should.
    void setLayer(const Ref<gpu::RenderLayer>& labelLayer = nullptr,
                  const Ref<gpu::RenderLayer>& numbersLayer = nullptr);

    const Ref<TextFieldButton>& promoteButton() const { return _promote; }

private:
    void init() override;
    int ratingRight() const override;
    void onPromoteClick();

    Ref<display::TextureCache> _cache;
    Ref<TextFieldButton> _promote;
};

} // namespace mq::game
