#pragma once

#include "game/screens/cardInfo/statsItems/BaseStatsItem.h"

/// The six figures of a player's profile, in the style of the card stats. Each shows one field of the statistics.
namespace mq::game {

struct StatisticData;

class PlayerStatsItem : public BaseStatsItem {
public:
    /// The value is not a card's, so nothing of the card rows runs.
    virtual void load(const StatisticData& statistics) = 0;

protected:
    /// `icon` is a name in the "imgs" folder, without its ending.
    PlayerStatsItem(std::string titleKey, std::string icon) : _titleKey(std::move(titleKey)), _icon(std::move(icon)) {}

    void show(const std::string& value);

private:
    std::string _titleKey;
    std::string _icon;
};

/// A count of the statistics, as it stands.
class PlayerCountStatsItem : public PlayerStatsItem {
public:
    void load(const StatisticData& statistics) final;

protected:
    PlayerCountStatsItem(std::string titleKey, std::string icon, int StatisticData::* field)
        : PlayerStatsItem(std::move(titleKey), std::move(icon)), _field(field)
    {
    }

private:
    int StatisticData::* _field;
};

class PlayerWinsStatsItem final : public PlayerCountStatsItem {
public:
    PlayerWinsStatsItem();
};

/// The title of the card played most, shrunk to fit.
class PlayerFavoriteCardStatsItem final : public PlayerStatsItem {
public:
    PlayerFavoriteCardStatsItem() : PlayerStatsItem("screens.PlayerProfile.status.faveCard", "ico_stat_favorite_01") {}
    void load(const StatisticData& statistics) override;
};

class PlayerVictoryStatsItem final : public PlayerCountStatsItem {
public:
    PlayerVictoryStatsItem();
};

class PlayerCardsFoundStatsItem final : public PlayerCountStatsItem {
public:
    PlayerCardsFoundStatsItem();
};

class PlayerRatingStatsItem final : public PlayerCountStatsItem {
public:
    PlayerRatingStatsItem();
};

class PlayerDonationsStatsItem final : public PlayerCountStatsItem {
public:
    PlayerDonationsStatsItem();
};

} // namespace mq::game
