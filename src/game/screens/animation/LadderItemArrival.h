#pragma once

#include <vector>

namespace mq::tween {
class Timeline;
}

namespace mq::game {

class ArenasScreenUI;
class ViewArenaItem;

/// The order in which the cards of a ladder item pop in, as positions in its list: the rows from the last to the
/// first, and within a row the third, second, first and fourth card.
std::vector<int> ladderCardOrder(int count);

/// When the pieces of a ladder item arrive, in seconds from the timeline's start.
struct LadderItemArrival {
    double info;
    double infoTime;
    /// The title, the rating strip and the unlocks label.
    double strips;
    double stripsTime;
    double backButton;
    double backButtonTime;
    /// The first card comes one gap after this.
    double cards;
    double cardsGap;
    double cardTime;
};

/// The info strip, title, rating strip and unlocks label of the item, the ladder's back button with its caption and
/// the item's cards come in from their start values to their places; the cards all fly from the middle above them.
void addLadderItemArrival(tween::Timeline& timeline, ViewArenaItem& item, const ArenasScreenUI& ladder,
                          const LadderItemArrival& times);

} // namespace mq::game
