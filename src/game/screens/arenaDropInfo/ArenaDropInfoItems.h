#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Sprite.h"

namespace mq::game {

struct ChestLibItem;

/// A chest that an arena gives, with the number of its cards. It is loaded once.
class ArenaDropInfoChestItem final : public gpu::Sprite {
public:
    /// A tap sends the tile's index through `onTap`.
    ArenaDropInfoChestItem(ScreenLabels labels, Handler<int> onTap)
        : _labels(std::move(labels)), _onTap(std::move(onTap))
    {
    }

    void load(const ChestLibItem& chest, int index);

private:
    ScreenLabels _labels;
    Handler<int> _onTap;
};

/// How many cards of one rarity may change hands.
class GiftLimitItem final : public gpu::Sprite {
public:
    GiftLimitItem(ScreenLabels labels, int rarity, int limit)
        : _labels(std::move(labels)), _rarity(rarity), _limit(limit)
    {
    }

private:
    void init() override;

    ScreenLabels _labels;
    int _rarity;
    int _limit;
};

} // namespace mq::game
