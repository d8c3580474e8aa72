#pragma once

#include "game/screens/TabsTitle.h"
#include "platform/core/Signal.h"

namespace mq::game {

/// The leaderboard's heading with the players and the clans tab.
class TopScreenTitle final : public TabsTitle {
public:
    static constexpr int WIDTH = 1150;

    explicit TopScreenTitle(ScreenLabels labels);

    Signal onPlayersTopClick;
    Signal onClansTopClick;

    bool clansChosen() const { return secondChosen(); }

private:
    void init() override;
    void placeHeading() override;
    void onChosen(bool clans) override { (clans ? onClansTopClick : onPlayersTopClick).send(); }
};

} // namespace mq::game
