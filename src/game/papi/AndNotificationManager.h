#pragma once

#include "game/papi/IPAPINotificationManager.h"

#include <array>
#include <string_view>

namespace mq::runtime {
struct LocalNotification;
}

namespace mq::game {

/// Keeps one reminder scheduled for the time the player is away, chosen by the server's weights, and the weekly market
/// reminders beside it. It also follows the device's network with the lost-connection icon.
class AndNotificationManager final : public Object, public IPAPINotificationManager {
public:
    static constexpr int CHEST_OPENED = 12124;
    static constexpr int MARKET_REFRESH_3 = 12125;
    static constexpr int MARKET_REFRESH_6 = 12126;
    static constexpr int ENERGY_FULL = 12127;
    static constexpr int FREE_CHEST_ACCOMULATED = 12128;
    static constexpr int KING_CHEST_TIMER_DONE = 12129;
    static constexpr int MARKET_REFRESH_6_A = 12130;
    static constexpr int MARKET_REFRESH_6_B = 12131;
    static constexpr int MARKET_REFRESH_6_C = 12132;
    static constexpr int MARKET_REFRESH_6_D = 12133;
    static constexpr int MARKET_REFRESH_6_E = 12134;
    static constexpr std::array MARKET_REFRESH_ARR{MARKET_REFRESH_6_A, MARKET_REFRESH_6_B, MARKET_REFRESH_6_C,
                                                   MARKET_REFRESH_6_D, MARKET_REFRESH_6_E};

    void start(const Handler<>& onDone) override;

private:
    void followPlayer();
    void followDevice();

    void tryAll();
    void tryEnergy();
    void tryChest();
    void tryMarket();
    void tryKingChest();
    void tryFreeChest();
    static void addMarketSundayNotifications(int weekday);

    bool canAddNotofication(int id) const;
    /// Makes it the one pending reminder, if the weights allow. `texts` is its key under "notifications".
    void propose(int id, std::string_view texts, double milliseconds);
    void tryCancelNotification(int id);
    void cancelAll();

    void onActivate();
    void onDeactivate();
    void onReceived();
    void onOpened(const runtime::LocalNotification& notification);

    /// 0 for none.
    int _currentNotification = 0;
    bool _actively = true;
    /// From the start, and from each move to the background, until a notification is opened.
    bool _beDeactivated = true;
};

} // namespace mq::game
