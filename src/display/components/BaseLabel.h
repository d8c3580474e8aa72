#pragma once

#include "display/components/BaseComponent.h"

#include <string>

namespace mq::display {

/// The base of labels: their size is what the subclass measures, and cannot be set.
class BaseLabel : public BaseComponent {
public:
    BaseLabel(Ref<Object> display, IDisplaySupport* displaySupport, std::string text = {})
        : BaseComponent(std::move(display), displaySupport), _text(std::move(text))
    {
    }

    const std::string& text() const { return _text; }
    void setText(const std::string& text) { change(_text, text); }

    void resize(double, double) override {}

protected:
    std::string _text;
};

} // namespace mq::display
