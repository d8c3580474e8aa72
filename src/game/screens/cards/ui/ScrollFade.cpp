/*
 * Dims list objects near the top and bottom of the stage. updateScrollFade walks down from the
 * list to the kinds it knows, and fade turns the middle of such an object into an alpha through
 * scrollFadeAlpha. That last step is plain arithmetic and reads nothing from the display tree.
 */
#include "game/screens/cards/ui/ScrollFade.h"

#include "game/screens/cards/ui/CardItem.h"
#include "game/screens/cards/ui/SectionTitles.h"
#include "game/screens/cards/ui/SelectedCardPanel.h"
#include "platform/core/Numbers.h"

namespace mq::game {

namespace {

/// In stage pixels: above `limit` the alpha is the object's height on the stage over `span`.
struct TopFade {
    int limit;
    double span;
};

constexpr TopFade USUAL_FADE{60, 60};
// The deck title at 40 pixels gets 40 / 160 = 0.25, where another object gets 40 / 60 = 0.67.
constexpr TopFade DECK_TITLE_FADE{80, 160};

template <class... Kinds> bool isOneOf(const gpu::DisplayObject& object)
{
    return (dynamic_cast<const Kinds*>(&object) || ...);
}

void fade(gpu::DisplayObject& object, bool isDeckTitle, int stageHeight)
{
    const int middle = trunc32(object.localToGlobal({0, object.height() / 2}).y);
    object.setAlpha(scrollFadeAlpha(middle, stageHeight, isDeckTitle));
}

} // namespace

double scrollFadeAlpha(int middle, int stageHeight, bool isDeckTitle)
{
    const TopFade top = isDeckTitle ? DECK_TITLE_FADE : USUAL_FADE;
    // On a stage 1000 high the zone is 200, so a middle at 900 gives 100 / 200 = 0.5.
    const int bottomZone = stageHeight / 5;
    const double alpha =
        middle < top.limit ? middle / top.span : static_cast<double>(stageHeight - middle) / bottomZone;
    // Before the first resize there is no bottom zone, and NaN shows nothing.
    return alpha > 1 ? 1 : alpha > 0 ? alpha : 0;
}

void updateScrollFade(gpu::DisplayObject& list, int stageHeight)
{
    // The known kinds are tested before the container branch, and the walk stops at them, so their
    // children keep their own alpha.
    if (const auto* tile = dynamic_cast<const CardItem*>(&list)) {
        if (tile->canUpdateAlpha())
            fade(list, false, stageHeight);
    } else if (isOneOf<BattleDeckTitleItem>(list)) {
        fade(list, true, stageHeight);
    } else if (isOneOf<CollectionCardsPanelTitle, DescriptionDeckPanel, SelectedCardPanel, LockedCardsPanelTitle>(
                   list)) {
        fade(list, false, stageHeight);
    } else if (const auto* container = dynamic_cast<const gpu::DisplayObjectContainer*>(&list)) {
        for (const auto& child : container->children())
            updateScrollFade(*child, stageHeight);
    }
}

} // namespace mq::game
