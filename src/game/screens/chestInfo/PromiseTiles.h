#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Sprite.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

struct PromiseCurrencyItem;

/// The cards of one rarity that a chest is sure to hold.
struct CardRarityPromiseStruct {
    int minCount = 0;
    int rarity = 0;
};

/// A plate that tells one thing a chest holds. Each is loaded once.
class PromiseDropItem : public gpu::Sprite {
public:
    explicit PromiseDropItem(ScreenLabels labels) : _labels(std::move(labels)) {}

protected:
    void addBackground(int height);
    /// An icon on the left, and a title above a value.
    void show(const Ref<gpu::Texture>& icon, std::string_view titleKey, const std::string& value);

    ScreenLabels _labels;
};

class MoneyPromiseDropItem final : public PromiseDropItem {
public:
    using PromiseDropItem::PromiseDropItem;
    void load(const PromiseCurrencyItem& gold);
};

class CardsPromiceDropItem final : public PromiseDropItem {
public:
    using PromiseDropItem::PromiseDropItem;
    void load(int count);
};

class RarityCardsPromiceDropItem final : public PromiseDropItem {
public:
    using PromiseDropItem::PromiseDropItem;
    void load(const std::vector<CardRarityPromiseStruct>& promises);
};

/// One rarity on that plate, laid out around x = 0.
class RareCardsItem final : public gpu::Sprite {
public:
    explicit RareCardsItem(ScreenLabels labels) : _labels(std::move(labels)) {}
    void load(const CardRarityPromiseStruct& promise);

private:
    ScreenLabels _labels;
};

} // namespace mq::game
