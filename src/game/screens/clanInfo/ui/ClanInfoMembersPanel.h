#pragma once

#include "game/screens/clanInfo/ui/ClanInfoMemberItem.h"
#include "game/screens/clanInfo/ui/MembersScrollPanel.h"
#include "util/ShowingScope.h"

namespace mq::display {
class StarMouseEvent;
}

namespace mq::game {

class ClanData;

/// The members of the clan on the info screen, the highest ranks first. A tap on one opens that player's profile.
class ClanInfoMembersPanel final : public ShowingPanel<MembersScrollPanel> {
public:
    static constexpr double SCROLL_WINDOW_HEIGHT = 950;

    explicit ClanInfoMembersPanel(Ref<display::TextureCache> cache) { _parts.cache = std::move(cache); }

    /// Sorts the clan's own list, so that whoever reads it next finds this order.
    void load(const Ref<ClanData>& clan);

    const std::vector<Ref<ClanInfoMemberItem>>& rows() const { return _rows; }

private:
    void clearPanel() override;

    double scrollWindowHeight() const override { return SCROLL_WINDOW_HEIGHT; }
    void onRowClick(display::StarMouseEvent& event);

    Ref<ClanData> _clan;
    std::vector<Ref<ClanInfoMemberItem>> _rows;
};

} // namespace mq::game
