#pragma once

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "game/screens/IScreenView.h"
#include "platform/gpu/Image.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// A count on a button of the bottom menu. It keeps itself up to date from its creation on, hidden or not: the menu
/// lasts as long as the game, and every change of screen counts (the clan chat read, a market visit reported).
class Sticker : public gpu::Sprite {
public:
    /// Overrides decide what shows, then call this to centre the count.
    virtual void refresh();

protected:
    enum class Color { Red, Green };

    /// Overrides call it first.
    void init() override;
    /// Hides the badge for 0.
    void showCount(int count, Color color);

private:
    Ref<gpu::Image> _background;
    Ref<display::NativeTextArea> _count;
};

/// New cards in red; without any, the upgrades that the player can pay for in green.
class CardsStiker final : public Sticker {
public:
    void refresh() override;

private:
    void init() override;
};

/// Unread chat messages in red; without any, the chance to ask for cards in green.
class ClansSticker final : public Sticker {
public:
    void refresh() override;
    void readAll() { _newMessageCount = 0; }

private:
    void init() override;
    void checkRequest();
    void setCanRequest(bool canRequest);
    void onScreenChange(const Ref<IScreenView>& screen, const Ref<IScreenView>& previous);

    bool _canRequest = false;
    int _newMessageCount = 0;
    /// Messages after this server time are new.
    double _lastTime = 0;
};

/// Shows while the market has offers that the player has not seen, and tells the server about visits.
class MarketSticker final : public Sticker {
public:
    void refresh() override;

private:
    void init() override;
    void onLevelChanged();
    void onNewCards();
    void onScreenChange(const Ref<IScreenView>& screen, const Ref<IScreenView>& previous);

    bool _newCards = false;
    /// Until the market is unlocked.
    ShowingScope _unlockWait;
};

} // namespace mq::game
