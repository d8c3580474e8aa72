#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/core/Handler.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

/// The headings and the footer of the card list's sections. Their getters give the live objects, which the transition
/// to the card info moves.
namespace mq::game {

class CustomButton;

/// The heading of the deck, with the three deck buttons.
class BattleDeckTitleItem final : public gpu::Sprite {
public:
    /// The callback takes the index of the tapped deck.
    BattleDeckTitleItem(const Handler<int>& onDeck, ScreenLabels labels) : _onDeck(onDeck), _labels(std::move(labels))
    {
    }

    /// Disables the current deck's button, which marks it.
    void setCurentBtn();
    /// The title stands at the left edge of the tile rows and the buttons at their right edge.
    void updateContentPosition(int cardsX, int cardsWidth);

    const Ref<gpu::Sprite>& titleCont() const { return _titleCont; }
    const Ref<gpu::Sprite>& buttonsCont() const { return _buttonsCont; }

private:
    void init() override;

    Handler<int> _onDeck;
    ScreenLabels _labels;
    Ref<gpu::Sprite> _titleCont;
    Ref<gpu::Sprite> _buttonsCont;
    std::vector<Ref<CustomButton>> _buttons;
};

/// The deck's average mana cost.
class DescriptionDeckPanel final : public gpu::Sprite {
public:
    void loadPrice(double value);

private:
    void init() override;

    Ref<display::NativeTextArea> _caption;
    Ref<gpu::Image> _icon;
    Ref<display::NativeTextArea> _value;
};

/// The heading of the collection, with the found count and the rarities in their colours.
class CollectionCardsPanelTitle final : public gpu::Sprite {
public:
    explicit CollectionCardsPanelTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    void setCount(int owned);
    void updateContentPosition(int cardsX, int cardsWidth);

    const Ref<gpu::Sprite>& titleCont() const { return _titleCont; }
    const Ref<gpu::Sprite>& countCont() const { return _countCont; }
    const Ref<gpu::Sprite>& description() const { return _description; }

private:
    void init() override;

    ScreenLabels _labels;
    Ref<gpu::Sprite> _titleCont;
    Ref<gpu::Sprite> _countCont;
    Ref<gpu::Image> _countStrip;
    Ref<display::NativeTextArea> _countCaption;
    Ref<display::NativeTextArea> _count;
    Ref<gpu::Sprite> _description;
};

/// The heading of the cards that are still to be found.
class LockedCardsPanelTitle final : public gpu::Sprite {
public:
    explicit LockedCardsPanelTitle(ScreenLabels labels) : _labels(std::move(labels)) {}

    void load();
    const Ref<display::NativeTextArea>& title() const { return _title; }

private:
    void init() override;

    ScreenLabels _labels;
    Ref<display::NativeTextArea> _title;
};

} // namespace mq::game
