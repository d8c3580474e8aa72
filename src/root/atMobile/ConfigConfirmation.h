#pragma once

#include "platform/vector/Sprite.h"

namespace mq::app {

/// The two buttons that ask whether a signed launch configuration is to be applied. A choice takes them away.
class ConfigConfirmation final : public vec::Sprite {
public:
    /// True for "Deluxe", false for "Normal".
    Signal1<bool> onChosen;

private:
    void init() override;
    void addButton(const std::string& caption, std::uint32_t color, const Rectangle& place, bool choice);
    void choose(bool choice);
};

} // namespace mq::app
