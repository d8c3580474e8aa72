#pragma once

#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::battle {
struct SmileCommand;
}

namespace mq::game {

/// A button of the quick chat. A tap sends its message into the battle on show, then calls `close`.
class BattleChatItem : public gpu::Sprite {
protected:
    explicit BattleChatItem(const Handler<>& close) : _close(close) {}

    Ref<gpu::Image> addBackground(int width);
    virtual battle::SmileCommand message() const = 0;

private:
    void onClick();

    const Handler<> _close;
};

class ChatEmojiItem final : public BattleChatItem {
public:
    /// From 1 to 4.
    const int emojiID;

    ChatEmojiItem(int number, const Handler<>& close) : BattleChatItem(close), emojiID(number) {}

private:
    void init() override;
    battle::SmileCommand message() const override;
};

/// A phrase travels as its text, in the sender's language.
class ChatTextItem final : public BattleChatItem {
public:
    ChatTextItem(std::string text, const Handler<>& close) : BattleChatItem(close), _text(std::move(text)) {}

private:
    void init() override;
    battle::SmileCommand message() const override;

    const std::string _text;
};

} // namespace mq::game
