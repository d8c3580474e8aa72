#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

#include <cstdint>
#include <string>

namespace mq::game {

/// A text editor of the platform, which is laid over the stage.
class IStageTextImplementation {
public:
    Signal onTextChanged;
    Signal onFocusOut;
    /// The player confirmed the text with Enter.
    Signal onSendClick;

    virtual ~IStageTextImplementation() = default;

    virtual void setFont(const std::string& name) = 0;
    /// In the stage's pixels.
    virtual void setSize(int size) = 0;
    virtual void setColor(std::uint32_t color) = 0;
    /// "bold"; anything else is normal.
    virtual void setWeight(const std::string& weight) = 0;
    /// "italic"; anything else is normal.
    virtual void setPosture(const std::string& posture) = 0;
    virtual void setMultiline(bool multiline) = 0;

    /// Shows the editor over that part of the stage.
    virtual void update(const Rectangle& place) = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual void dispose() = 0;

    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setMaxChars(int maxChars) = 0;
    /// The characters that can be typed, such as "0-9".
    virtual void setRestruct(const std::string& pattern) = 0;
};

class IStageTextImplementationFactory {
public:
    virtual ~IStageTextImplementationFactory() = default;

    virtual Ref<IStageTextImplementation> getImplementation() = 0;
};

} // namespace mq::game
