#pragma once

#include "game/screens/TabsTitle.h"
#include "platform/core/Signal.h"

namespace mq::game {

/// The journal's heading, with the battles and the messages tab at its left.
class JournalScreenTitle final : public TabsTitle {
public:
    static constexpr int WIDTH = 1526;

    explicit JournalScreenTitle(ScreenLabels labels);

    /// False for the battles, true for the messages.
    Signal1<bool> onBtnClick;

    /// Chooses the battles.
    void load() { onBattleClick(); }
    void setTitle(const std::string& text);

private:
    void init() override;
    void placeHeading() override;
    void onChosen(bool messages) override { onBtnClick.send(messages); }
    void onBattleClick() { choose(false); }
};

} // namespace mq::game
