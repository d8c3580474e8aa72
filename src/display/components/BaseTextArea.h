/*
 * Holds the text, alignments and auto-size flags of a text box and passes each new value to the
 * inherited change(), while width and height stay with BaseComponent.
 */
#pragma once

#include "display/components/Align.h"
#include "display/components/BaseComponent.h"

#include <string>

namespace mq::display {

/// The properties of a box of text; subclasses show them.
class BaseTextArea : public BaseComponent {
public:
    // Alignments go through asHorizontal and asVertical here just as in the setters, so the two
    // fields only ever receive converted values.
    BaseTextArea(Ref<Object> display, IDisplaySupport* displaySupport, std::string text = {},
                 Align hAlign = Align::NONE, Align vAlign = Align::NONE, int width = 0, int height = 0)
        : BaseComponent(std::move(display), displaySupport, width, height), _text(std::move(text)),
          _hAlign(asHorizontal(hAlign)), _vAlign(asVertical(vAlign))
    {
    }

    // This is a reference to the live field: a later setText or disposal shows through it, so copy
    // the text to keep it.
    const std::string& text() const { return _text; }
    void setText(const std::string& text) { change(_text, text); }

    /// Whether that dimension follows the text.
    bool autoWidth() const { return _autoWidth; }
    bool autoHeight() const { return _autoHeight; }
    void setAutoWidth(bool autoWidth) { change(_autoWidth, autoWidth); }
    void setAutoHeight(bool autoHeight) { change(_autoHeight, autoHeight); }

    Align hAlign() const { return _hAlign; }
    Align vAlign() const { return _vAlign; }
    void setHAlign(Align align) { change(_hAlign, asHorizontal(align)); }
    void setVAlign(Align align) { change(_vAlign, asVertical(align)); }

protected:
    void disposeParts() override
    {
        // Cleared directly instead of through setText, so that change() does not run while the
        // component is being taken apart.
        _text.clear();
        BaseComponent::disposeParts();
    }

    std::string _text;
    bool _autoWidth = false;
    bool _autoHeight = false;
    Align _hAlign;
    Align _vAlign;
};

} // namespace mq::display
