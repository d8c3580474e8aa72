#pragma once

#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/ProgressBar.h"
#include "platform/gpu/TextField.h"

namespace mq::game {

/// The foot of a free or crown chest tile: a caption over a bar with an icon at its left end. It is laid out in the
/// tile's coordinates.
class ChestGauge : public gpu::Sprite {
public:
    explicit ChestGauge(ScreenLabels labels) : _labels(std::move(labels)) {}

protected:
    void build(std::string_view captionKey, const Ref<gpu::Texture>& icon, const Ref<gpu::Texture>& fill);

    ScreenLabels _labels;
    Ref<ProgressBar> _bar;
    Ref<gpu::Image> _icon;
};

/// The wait for the next chest; the bar empties as it runs out.
class FreeChestItemTimer final : public ChestGauge {
public:
    using ChestGauge::ChestGauge;

    /// In milliseconds. A negative rest changes nothing.
    void updateTime(double remaining, double period);

private:
    void init() override;

    Ref<display::NativeTextArea> _time;
};

/// The stars collected for the crown chest.
class CrownChestItemProgress final : public ChestGauge {
public:
    using ChestGauge::ChestGauge;

    /// Shows the player's stars, and remembers the count shown so far as preventCount().
    void load();

    const Ref<gpu::Image>& orb() const { return _icon; }
    int preventCount() const { return _preventCount; }
    int currentCount() const { return _currentCount; }
    /// Never shows more than the player has.
    void setCurrentCount(int count);

private:
    void init() override;

    Ref<gpu::TextField> _count;
    Ref<gpu::TextField> _maximum;
    int _currentCount = 0;
    int _preventCount = 0;
};

} // namespace mq::game
