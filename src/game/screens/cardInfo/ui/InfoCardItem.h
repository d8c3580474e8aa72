#pragma once

#include "game/GUI/cards/DefaultCardItem.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// The large picture of the card info, which can also show the card's level.
class InfoCardItem final : public DefaultCardItem {
public:
    explicit InfoCardItem(const Ref<gpu::RenderLayer>& labelLayer = nullptr,
                          const Ref<display::TextureCache>& cache = nullptr,
                          const Ref<gpu::RenderLayer>& numbersLayer = nullptr)
        : DefaultCardItem(labelLayer, cache, numbersLayer), _labels{labelLayer, cache}
    {
    }

    /// The copies are always shown, so the flag means something else than in the base.
    void load(Ref<CardData> card, bool showLevel, bool showMana = true) override;

private:
    void init() override;
    void updateContentPosition() override;

    ScreenLabels _labels;
    Ref<display::NativeTextArea> _level;
};

/// Holds the picture within its armature, and counts in layouts as the picture alone.
class CardContainer final : public gpu::Sprite, public ILayoutResizable {
public:
    int baseWidth() const override { return _baseWidth; }
    int baseHeight() const override { return _baseHeight; }
    void setBaseWidth(int width) override { _baseWidth = width; }
    void setBaseHeight(int height) override { _baseHeight = height; }

private:
    int _baseWidth = 0;
    int _baseHeight = 0;
};

} // namespace mq::game
