#pragma once

#include "game/screens/BaseScreenUI.h"
#include "game/screens/player/ui/DeckCopyPanel.h"
#include "game/screens/player/ui/PlayerScreenDeckBlock.h"
#include "game/screens/player/ui/PlayerScreenInfoBlock.h"
#include "game/screens/player/ui/PlayerScreenStatusBlock.h"
#include "game/screens/player/ui/PlayerScreenTitle.h"
#include "game/screens/player/ui/PlayerScreenTowersBlock.h"

#include "game/data/Uid.h"

#include <optional>

namespace mq::display {
class StarMouseEvent;
}

namespace mq::game {

struct ClanMember;
struct RankChange;
class TBScrollerGpu;
struct UserData;

/// Any player's profile, fetched anew for each visit: head, statistics, deck and towers in one scrolled column.
class PlayerScreenUI final : public BaseScreenUI {
public:
    /// The player of the next visit; none before the first setPid().
    std::optional<std::string> pid;

    /// Fetches the player, then calls `onReady`; calls `onFailed` instead when the server API gave up on the request.
    void prepare(const Handler<>& onReady, const Handler<>& onFailed);
    void load() override;
    void clear() override;

    /// The column back at its top, and draggable.
    void setScroll();
    /// Opens or closes the chooser of the deck slot, or says why the deck cannot be copied.
    void showDeckCopyPanel();

    const Ref<UserData>& user() const { return _user; }
    const Ref<PlayerScreenInfoBlock>& infoBlock() const { return _infoBlock; }
    const Ref<PlayerScreenStatusBlock>& statusBlock() const { return _statusBlock; }
    const Ref<PlayerScreenDeckBlock>& deckBlock() const { return _deckBlock; }
    const Ref<PlayerScreenTowersBlock>& towersBlock() const { return _towersBlock; }
    const Ref<DeckCopyPanel>& deckCopyPanel() const { return _deckCopyPanel; }

private:
    void init() override;
    void updateLayout() override;
    void placeDeckCopyPanel();
    void closeDeckCopyPanel();
    void listenForClosingTap();
    void onStageClick(display::StarMouseEvent& event);
    void listen();
    bool showsLocalPlayer() const;
    bool showsMateOfLocalPlayer() const;
    void reloadHeader();

    void onRankChange(const RankChange& change);
    void onMemberJoin(const Ref<ClanMember>& member);
    void onClanJoined();
    void onPlayerLeaveClan();
    void onMemberLeaveClan(Uid uid);
    void onSettingsChanged(bool iconChanged);
    void onNameChanged();

    Ref<UserData> _user;
    Ref<PlayerScreenTitle> _title;
    Ref<gpu::Sprite> _contentArea;
    Ref<gpu::Sprite> _column;
    Ref<PlayerScreenInfoBlock> _infoBlock;
    Ref<PlayerScreenStatusBlock> _statusBlock;
    Ref<PlayerScreenDeckBlock> _deckBlock;
    Ref<PlayerScreenTowersBlock> _towersBlock;
    Ref<DeckCopyPanel> _deckCopyPanel;
    Ref<TBScrollerGpu> _scroller;
    /// The tap that closes the deck copy panel.
    ShowingScope _closingTap{showing()};
};

} // namespace mq::game
