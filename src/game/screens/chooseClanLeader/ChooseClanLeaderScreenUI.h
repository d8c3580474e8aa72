#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/chooseClanLeader/ui/SearchClanMembersPanel.h"
#include "game/screens/chooseClanLeader/ui/SearchClanMembersResultPanel.h"

namespace mq::game {

/// Where a founder who leaves picks the member who becomes founder in their place.
class ChooseClanLeaderScreenUI final : public BaseScreenUI {
public:
    /// The clan as its info screen showed it, set before each visit.
    Ref<ClanData> clanData;

    void load() override;
    void clear() override;

    const Ref<SearchClanMembersPanel>& searchPanel() const { return _searchPanel; }
    const Ref<SearchClanMembersResultPanel>& resultPanel() const { return _resultPanel; }

private:
    void init() override;
    void updateLayout() override;

    Ref<SearchClanMembersPanel> _searchPanel;
    Ref<SearchClanMembersResultPanel> _resultPanel;
};

} // namespace mq::game
