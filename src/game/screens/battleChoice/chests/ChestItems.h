#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::game {

struct DefaultChest;

/// One of the four looks of a chest slot. The chest itself is drawn above it by the slot's view.
class BaseChestItem : public ShowingPanel<gpu::Sprite> {
public:
    static constexpr int BG_WIDTH = 260;
    static constexpr int BG_HEIGTH = 328;
    static constexpr Rectangle TILE{0, 0, BG_WIDTH, BG_HEIGTH};

    explicit BaseChestItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// Taps count from load() to clear().
    virtual void load(const Ref<DefaultChest>& chest);
    virtual void setChestPosition(const Ref<gpu::DisplayObject>& display);

protected:
    virtual void onTap() {}
    void addBackground(const Ref<gpu::Texture>& texture);

    ScreenLabels _labels;
    Ref<DefaultChest> _chest;

private:
};

class EmptyChestItem final : public BaseChestItem {
public:
    using BaseChestItem::BaseChestItem;

private:
    void init() override;
};

/// A chest whose unlocking has not been started.
class CloseChestItem final : public BaseChestItem {
public:
    using BaseChestItem::BaseChestItem;

    void load(const Ref<DefaultChest>& chest) override;

private:
    void init() override;
    void onTap() override;

    Ref<display::NativeTextArea> _duration;
    Ref<display::NativeTextArea> _arena;
};

/// A chest that is being unlocked: its countdown, and the price of not waiting.
class OpeningChestItem final : public BaseChestItem {
public:
    using BaseChestItem::BaseChestItem;

    void load(const Ref<DefaultChest>& chest) override;

    Handler<Ref<DefaultChest>> onOpenComplete;

private:
    void init() override;
    void onTap() override;
    void tick();

    Ref<gpu::Image> _hourglass;
    Ref<display::NativeTextArea> _timer;
    Ref<gpu::Sprite> _offer;
    Ref<display::NativeTextArea> _price;
    Ref<gpu::Image> _crystal;
};

/// An unlocked chest.
class OpenChestItem final : public BaseChestItem {
public:
    using BaseChestItem::BaseChestItem;

    void setChestPosition(const Ref<gpu::DisplayObject>& display) override;

private:
    void init() override;
    void onTap() override;
};

} // namespace mq::game
