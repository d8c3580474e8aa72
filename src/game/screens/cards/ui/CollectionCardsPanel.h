#pragma once

#include "game/screens/cards/ui/CardSection.h"
#include "game/screens/cards/ui/SectionTitles.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

/// The owned cards outside the current deck or, in request mode, all that clan mates can be asked for.
class CollectionCardsPanel final : public CardSection {
public:
    static constexpr int ITEM_WIDTH = 280;
    static constexpr int ITEM_Y_PADDING = 360;
    /// The width of the title, which is centred over the rows.
    static constexpr int IMAGE_PLACE_WIDTH = ROW_WIDTH;

    explicit CollectionCardsPanel(CardLayers layers, bool requestMode = false)
        : CardSection(std::move(layers)), _isRequestMode(requestMode)
    {
    }

    /// The section must be clear.
    void load();
    void removeTitle() { removeChild(_title); }

    const Ref<CollectionCardsPanelTitle>& titlePanel() const { return _title; }

private:
    void init() override;

    const bool _isRequestMode;
    /// Gives the section its height.
    Ref<display::HitArea> _area;
    Ref<CollectionCardsPanelTitle> _title;
};

} // namespace mq::game
