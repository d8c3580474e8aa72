#pragma once

#include "game/data/Uid.h"
#include "util/DataProxy.h"

namespace mq::battle {
struct CardLibItem;
}

namespace mq::game {

/// One card of a participant's deck.
struct ReplayCardData {
    void load(const DataProxy& data);

    int libId = 0;
    int index = 0;
    int level = 0;
    /// None for a card that the library no longer has.
    Ref<battle::CardLibItem> lib;
};

/// One participant of a recorded battle.
struct ReplayPlayerInfo {
    void load(const DataProxy& data);

    int level = 0;
    std::string name;
    std::string pid;
    int rate = 0;
    int rateDiff = 0;
    int score = 0;
    Uid uid = 0;
    int clanIcon = 0;
    /// Empty, and `clanID` 0, without a clan.
    std::string clanTitle;
    int clanID = 0;
    /// In deck order.
    std::vector<ReplayCardData> cards;
};

/// "3 : 1", of the first two participants; one who is missing has no score.
std::string scoreText(const std::vector<ReplayPlayerInfo>& players);

/// A recorded battle as lists show it.
struct ShortReplay {
    void load(const DataProxy& data);
    /// The first participant who is the local player, or who is not; null when there is none.
    const ReplayPlayerInfo* getUserInfo(bool own) const;

    /// Server time in seconds.
    double creation = 0;
    int views = 0;
    std::string id;
    bool isViewed = false;
    std::vector<ReplayPlayerInfo> players;
    /// The participants as received; they go back unchanged when the replay is shared.
    Value playersObj;
};

using ReplayList = std::vector<Ref<ShortReplay>>;

} // namespace mq::game
