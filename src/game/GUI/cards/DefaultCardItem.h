#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::battle {
struct CardLibItem;
}

namespace mq::display {
class TextArea;
class TextureCache;
} // namespace mq::display

namespace mq::game {

class CardData;
class ProgressBar;

/// The large picture of a card, with its mana cost and the copies collected toward the next upgrade.
class DefaultCardItem : public gpu::Sprite {
public:
    explicit DefaultCardItem(const Ref<gpu::RenderLayer>& labelLayer = nullptr,
                             const Ref<display::TextureCache>& cache = nullptr,
                             const Ref<gpu::RenderLayer>& numbersLayer = nullptr);

    /// "?" for a clone, which costs what the cloned card does.
    static std::string manaText(const battle::CardLibItem& card);

    virtual void load(Ref<CardData> card, bool hideProgress, bool showMana = true);
    /// Shows a changed number of copies.
    void setCardCount();
    const Ref<CardData>& cardData() const { return _cardData; }

protected:
    /// A subclass's init() calls this first.
    void init() override;
    /// Everything stands relative to the outer frame, which stays at the origin.
    virtual void updateContentPosition();

    Ref<gpu::Image> _cardImg;
    Ref<gpu::Image> _manaImg;

private:
    void showPicture();
    void showProgress();

    Ref<CardData> _cardData;
    Ref<ProgressBar> _progress;
    Ref<display::TextArea> _manaLabel;
    Ref<display::TextArea> _countLabel;
    Ref<display::TextArea> _neededLabel;
    Ref<gpu::Image> _rarityFrame;
    Ref<gpu::Image> _cardFrame;
};

} // namespace mq::game
