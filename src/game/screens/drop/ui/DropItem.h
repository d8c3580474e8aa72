#pragma once

#include "game/screens/ScreenLabels.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/DelayedCall.h"
#include "util/ShowingScope.h"

namespace mq::display {
class TBFastArmature;
}

namespace mq::skeletal {
class Armature;
}

namespace mq::tween {
class Tween;
}

namespace mq::game {

class CardData;
class CardDropProgressItem;
struct EnterFrameEvent;
class MoneyDropProgressItem;

/// The face of a reward: a picture, inside a rarity border and the common border when it is a card.
class DropImageItem final : public gpu::Sprite {
public:
    static constexpr Point SIZE{400, 500};

    /// Without a border the picture stands alone.
    void load(const Ref<gpu::Texture>& picture, const Ref<gpu::Texture>& border);

private:
    void init() override;

    Ref<gpu::Image> _picture;
    Ref<gpu::Image> _border;
    Ref<gpu::Image> _commonBorder;
};

/// One reward of a chest's reveal: a card that comes out face down and turns over, or gold or crystals, with the
/// player's copies or balance counting up beside it. One item serves every reward of every reveal.
class DropItem final : public ShowingPanel<gpu::Sprite> {
public:
    explicit DropItem(ScreenLabels labels) : _labels(std::move(labels)) {}

    /// In this item's own coordinates: where the card comes out of the chest, and where it stops.
    void setPlaces(Point chest, Point card);

    void showCardDrop(int cardId, int count);
    /// Gold for the currency 1, crystals for any other.
    void showMoneyDrop(int currencyId, int amount);
    /// Ends a running entrance at once, and starts the counting.
    void skipAnim();
    /// With `flag` the card leaves, and `callback` follows 0.2 s later; without it nothing happens.
    void showFade(const Handler<>& callback, bool flag);
    bool animComplete() const { return _animComplete; }
    bool progressEnded() const;

    // What the reveal's tests look at.
    const Ref<gpu::Sprite>& information() const { return _information; }
    const Ref<display::TBFastArmature>& cardAnimation() const { return _cardAnimation; }
    std::size_t effectCount() const { return _effects.size(); }

private:
    void clearPanel() override;

    void init() override;
    void buildInformation();
    void showCount(int count);
    void layOutInformation();
    void fitName(const std::string& name);
    void enter();
    void setUpEffects();
    void startEntrance();
    void onCardEvent(const std::string& label);
    void onCardComplete(skeletal::Armature& armature);
    void showFace();
    void endEntrance();
    void advance(const EnterFrameEvent& frame);

    ScreenLabels _labels;
    int _id = 0;
    int _count = 0;
    Ref<CardData> _card;
    int _rarity = 1;
    bool _isCardDrop = false;
    /// Until the first entrance after a clear(), which waits a moment for the chest.
    bool _newChest = true;
    /// False while an entrance runs.
    bool _animComplete = true;
    std::vector<Ref<display::TBFastArmature>> _effects;

    Ref<display::TBFastArmature> _cardAnimation;
    Ref<gpu::Image> _back;
    Ref<DropImageItem> _face;
    Ref<gpu::Sprite> _countRoom;
    Ref<display::NativeTextArea> _countLabel;
    double _countRoomWidth = 0;

    Ref<gpu::Sprite> _information;
    Ref<gpu::Image> _panel;
    Ref<gpu::Image> _arrow;
    Ref<display::NativeTextArea> _name;
    Ref<display::NativeTextArea> _description;
    Ref<CardDropProgressItem> _cardProgress;
    Ref<MoneyDropProgressItem> _moneyProgress;

    Point _chestPlace;
    Point _cardPlace;
    Ref<tween::Tween> _cardMove;
    Ref<tween::Tween> _slide;
    tween::DelayedCall _delayedStart;
    tween::DelayedCall _fadeCall;
};

} // namespace mq::game
