#pragma once

#include "game/GUI/DesignHelper.h"
#include "game/data/ClanMessage.h"
#include "game/screens/clan/chat/ChatParts.h"

namespace mq::display {
class HitArea;
}

namespace mq::game {

/// The view of one chat message. The list owns its position; only `_content`, which holds all that is seen, animates.
class BaseClanMessage : public gpu::Sprite, public ILayoutMeasurable {
public:
    static constexpr int WIDTH = DesignHelper::MESSAGE_BG_WIDTH;

    explicit BaseClanMessage(ChatParts parts) : _parts(std::move(parts)) {}

    /// May be called again at any time, to show the message's present state.
    void load(Ref<ClanMessage> message);
    /// Refreshes the age line, if the view has one.
    void setTime();
    virtual void animateShow();
    /// The list has let go of the view.
    virtual void onDropped() {}

    const Ref<ClanMessage>& message() const { return _message; }
    std::string messageID() const { return _message ? _message->id : ""; }
    double creationTime() const { return _message ? _message->creation : 0; }

    /// The size at rest, also during the show animation.
    int baseWidth() const override { return WIDTH; }
    int baseHeight() const override;

protected:
    static constexpr int PADDING = 30;
    static constexpr int TOP_PADDING = 18;
    static constexpr int TITLE_SIZE = 36;
    static constexpr int NOTE_SIZE = 28;
    static constexpr double START_SCALE = 0.2;
    static constexpr double PEAK_SCALE = 1.09;

    /// A subclass's init() calls this first.
    void init() override;
    /// Fills and arranges the parts for `_message`, and ends with fitHeight().
    virtual void showMessage() = 0;

    void addAgeLine(display::Align align = display::Align::LEFT);
    void setBackground(const Ref<gpu::Texture>& texture);
    void fitHeight(double height);
    /// Names come from players and may be of any length: the label takes the largest size up to `size` at which its
    /// text fits in `room`, so that it stays inside the message and off its buttons.
    static void fitToRoom(display::NativeTextArea& label, int size, double room);
    /// Grows the content from where it stands now, overshoots to `peakX` and settles.
    void popUp(double peakX);

    const ChatParts _parts;
    Ref<ClanMessage> _message;
    Ref<gpu::Sprite> _content;
    Ref<gpu::Image> _bg;
    Ref<display::NativeTextArea> _age;

private:
    Ref<display::HitArea> _hitArea;
};

} // namespace mq::game
