#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/clanInfo/ui/ClanInfoMembersPanel.h"
#include "game/screens/clanInfo/ui/ClanInfoPanel.h"

namespace mq::game {

/// One clan, fetched anew for every visit: its card and its members. From here a player joins or leaves it, and its
/// leaders reach its settings and its mail.
class ClanInfoScreenUI final : public BaseScreenUI {
public:
    /// The clan of the next visit.
    int clanId = 0;

    /// Fetches the clan, then calls `onReady`; calls `onFailed` instead when the server API gave up on the request.
    void prepare(const Handler<>& onReady, const Handler<>& onFailed);
    void load() override;
    void clear() override;
    void onAnimationFinished() override;
    bool tryBack() override;

    const Ref<ClanData>& clan() const { return _clan; }
    const Ref<ClanInfoPanel>& infoPanel() const { return _infoPanel; }
    const Ref<ClanInfoMembersPanel>& membersPanel() const { return _membersPanel; }

private:
    void init() override;
    void updateLayout() override;
    bool exists() const;

    void onJoinLeave();
    void leave();
    void join();
    void openSettings();
    void writeMail();
    void onSettingsChanged(bool iconChanged);

    /// A copy of its own, also when it is the player's clan.
    Ref<ClanData> _clan;
    Ref<ClanInfoPanel> _infoPanel;
    Ref<ClanInfoMembersPanel> _membersPanel;
};

} // namespace mq::game
