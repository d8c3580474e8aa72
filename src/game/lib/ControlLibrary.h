#pragma once

#include "game/lib/ILibrary.h"
#include "game/model/drop/DropFactory.h"
#include <map>
#include <string_view>

namespace mq::game {

/// The values by which the server tunes the client. All keys but the tutorial's mana factor are required.
class ControlLibrary final : public Object, public ILibrary {
public:
    /// The last one made by create().
    static const Ref<ControlLibrary>& instance() { return _instance; }

    explicit ControlLibrary(std::string name) : _name(std::move(name)) {}

    const std::string& name() const override { return _name; }
    void load(const DataProxy& data) override;

    /// The seconds that a search for an opponent is expected to take now.
    double searchTime() const;
    /// The same at an hour of the device's day. The entries divide the day evenly, each holding until the next.
    double searchTimeAt(int hour) const;

    /// The player level that opens a screen, named as `nameOf` its kind names it (the screens are a layer above);
    /// 0 for one that is never locked.
    int unlockLevel(std::string_view screen) const;
    int clanUnlockLevel() const { return unlockLevel("Clan"); }
    int canUnlockMarket() const { return unlockLevel("Market"); }

    /// Addresses of the bitmap fonts' descriptions.
    std::string font_eu32;
    std::string font_eu42;
    std::string font_eu52;

    /// Where the field's zero corner lies in the battle view.
    int fieldZeroCornerX = 0;
    int fieldZeroCornerY = 0;
    /// Field units between the deploy point and the name of the card being placed.
    double cursorOffset = 0;
    /// Seconds between two emotes.
    double smilesCooldown = 0;

    /// Milliseconds.
    double cardAskInterval = 0;
    double cardAskIntervalOnJoin = 0;
    double cardDonatInterval = 0;
    Ref<PriceArrayItem> clanCreatePrice;

    /// Seconds.
    int replayTVRequestInterval = 0;
    int maxReplaysOnArena = 0;
    /// Server time in seconds.
    double seasonEndDate = 0;

    bool showTutorial = false;
    double tutorialManaRegenCoef = 0;

    /// By notification id. A pending notification gives way only to one of the same or a lower weight.
    std::map<int, double> andNotificationsWeight;
    /// When a notification may fire, in minutes after the coming midnight.
    struct {
        double start = 0;
        double end = 0;
    } andNotificationsPeriod;
    /// Where a notification outside that period is moved to.
    int andNotificationsTime = 0;

    /// Multiplies the durations of screen transitions.
    double screenAnimationSpeedCoef = 1;
    int maxNameChangedTimes = 0;
    std::string helpEmail;

    bool rateAppActive = false;
    std::vector<std::string> rateLinks;
    /// Days until "later" asks for a rating again.
    double rateDayCount = 0;

private:
    void init() override { _instance = this; }
    void loadBattleValues(const DataProxy& client);
    void loadClanValues(const DataProxy& client);
    void loadMenuValues(const DataProxy& client);
    void loadNotificationValues(const DataProxy& client);

    static inline Ref<ControlLibrary> _instance;

    std::string _name;
    std::vector<double> _searchTimes;
    Value _unlockLevels;
};

} // namespace mq::game
