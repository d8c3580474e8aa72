#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Timeline.h"

#include <vector>

namespace mq::game {

class ArenasScreenUI;
class BattleChoiceUI;
class ViewArenaItem;

/// The pieces of the transitions that several of them play alike.
namespace TransitionParts {

/// One step of a transition: its base time stretched by the game's animation speed. A speed setting that is missing,
/// zero or not a number would give no usable step while the stage waits locked, so it counts as 1 then.
double stepOf(double baseSeconds);

/// The wave in which each piece of the main screen, and the shared panels with it, rises and flies off. It starts
/// at `start` seconds of the timeline; a piece that the screen lacks is left out.
void addMainScreenDispersal(tween::Timeline& timeline, const BattleChoiceUI& choice, double start, double step);

/// The order in which the cards of a ladder item pop in, as positions in its list: the rows from the last to the
/// first, and within a row the third, second, first and fourth card.
std::vector<int> ladderCardOrder(int count);

/// When the pieces of a ladder item arrive, in seconds from the timeline's start.
struct ItemArrival {
    double info;
    double infoTime;
    double strips;
    double stripsTime;
    double backButton;
    double backButtonTime;
    double cards;
    /// Between one card and the next.
    double cardsGap;
    double cardTime;
};

/// The info strip, title, rating strip and unlocks label of the item, the ladder's back button with its label and the
/// item's cards come in from their start values to their places.
void addLadderItemArrival(tween::Timeline& timeline, ViewArenaItem& item, const ArenasScreenUI& ladder,
                          const ItemArrival& times);

/// Where a point of one object's space lies in another's.
Point convert(const gpu::DisplayObject& from, Point point, const gpu::DisplayObject& to);

} // namespace TransitionParts

} // namespace mq::game
