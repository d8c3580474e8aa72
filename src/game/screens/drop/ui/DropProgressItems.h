#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/DelayedCall.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class CardData;
class ProgressBar;

/// Under a card that came out of a chest: its level, and the copies counting up from what the player held before the
/// chest to what the player holds now, against the copies that the next upgrade needs.
class CardDropProgressItem final : public gpu::Sprite {
public:
    static constexpr int WIDTH = 380;

    explicit CardDropProgressItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// The card's copies already include `receivedCount`.
    void load(Ref<CardData> card, int receivedCount);
    void startProgress();
    /// The bar has stopped; the owned number may still be counting.
    bool progressEnded() const { return _progressEnded; }

private:
    void init() override;
    void stepBar();
    void stepText();
    void showBar(double shown);
    void place();

    ScreenLabels _labels;
    Ref<CardData> _card;
    int _receivedCount = 0;
    int _neededCount = 0;
    int _ownedBefore = 0;
    double _barProgress = 0;
    int _textProgress = 0;
    bool _progressEnded = false;

    Ref<display::NativeTextArea> _level;
    Ref<ProgressBar> _bar;
    Ref<display::BitmapTextArea> _owned;
    Ref<display::BitmapTextArea> _needed;
    Ref<display::NativeTextArea> _levelUp;
    tween::DelayedCall _barStep;
    tween::DelayedCall _textStep;
};

/// Under gold or crystals from a chest: the player's balance counting up by the amount received.
class MoneyDropProgressItem final : public gpu::Sprite {
public:
    explicit MoneyDropProgressItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// The balance already includes `amount`.
    void load(int amount, bool coins);
    void startProgress();
    bool progressEnded() const { return _progressEnded; }

private:
    void init() override;
    void step();
    double balance() const;
    void showNumber(double value);

    ScreenLabels _labels;
    int _amount = 0;
    bool _coins = true;
    double _progress = 0;
    bool _progressEnded = false;

    Ref<display::NativeTextArea> _title;
    Ref<gpu::Image> _background;
    Ref<gpu::Image> _icon;
    Ref<display::BitmapTextArea> _number;
    tween::DelayedCall _nextStep;
};

} // namespace mq::game
