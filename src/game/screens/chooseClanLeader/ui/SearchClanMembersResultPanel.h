#pragma once

#include "game/screens/chooseClanLeader/ui/ClanMemberItem.h"
#include "game/screens/clanInfo/ui/MembersScrollPanel.h"
#include "util/Pool.h"

namespace mq::game {

class ClanData;

/// The members whom the founder may make founder: everyone but the player, in the order of the clan info.
class SearchClanMembersResultPanel final : public MembersScrollPanel {
public:
    explicit SearchClanMembersResultPanel(Ref<display::TextureCache> cache) { _parts.cache = std::move(cache); }

    void load(const Ref<ClanData>& clan);
    void clear();
    /// The rows are dragged in a window that many units shorter than the screen.
    void setScreenHeight(double height) { _screenHeight = height; }

    const std::vector<Ref<ClanMemberItem>>& rows() const { return _rows; }

private:
    double scrollWindowHeight() const override;

    double _screenHeight = 0;
    std::vector<Ref<ClanMemberItem>> _rows;
    std::vector<Ref<ClanMemberItem>> _pool;
};

} // namespace mq::game
