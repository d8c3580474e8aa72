/*
 * Declares a panel that is filled through load with a whole card list and hands out its card items
 * and copy button by const reference. The constructor just copies the labels; child sprites belong
 * to init, so the getters have nothing to offer until that has run.
 */
#pragma once

#include "game/data/CardData.h"
#include "game/screens/player/ui/PlayerScreenBlockTitle.h"
#include "platform/core/Signal.h"

namespace mq::game {

class CustomButton;
class DefaultSmallCardItem;

/// The shown player's battle deck with its average mana, and the button that copies it.
class PlayerScreenDeckBlock final : public gpu::Sprite, public ILayoutMeasurable {
public:
    Signal onDeckCopyClick;

    // The labels are stored by value, so the caller's object need not outlive the block.
    explicit PlayerScreenDeckBlock(const ScreenLabels& labels) : _labels(labels) {}

    void load(const CardList& cards);

    // The reference points into the block itself and is valid no longer than the block.
    const Ref<CustomButton>& deckCopyBtn() const { return _copyButton; }
    const std::vector<Ref<DefaultSmallCardItem>>& cards() const { return _cards; }
    /// "3.5"; "0" for a deck without cards.
    static std::string averageMana(const CardList& cards);

    int baseWidth() const override;
    int baseHeight() const override;

private:
    void init() override;
    void layOut();

    ScreenLabels _labels;
    Ref<PlayerScreenBlockTitle> _title;
    Ref<gpu::Sprite> _cardRow;
    Ref<gpu::RenderLayer> _cardLayer;
    Ref<gpu::RenderLayer> _frameLayer;
    std::vector<Ref<DefaultSmallCardItem>> _cards;
    Ref<gpu::Image> _energyBg;
    Ref<display::NativeTextArea> _energyTitle;
    Ref<gpu::Image> _energyIcon;
    Ref<display::NativeTextArea> _energyValue;
    Ref<CustomButton> _copyButton;
};

} // namespace mq::game
