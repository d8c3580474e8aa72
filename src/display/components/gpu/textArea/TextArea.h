#pragma once

#include "display/components/BaseTextArea.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {

class BaseTextAreaRenderer;
class DebugFrame;

/// A text on the game's screens. It is no display object: add its display() to a container. The display keeps showing
/// when the area itself is dropped.
///
/// Every change draws and measures the text at once, so lock the validation around several changes.
class TextArea : public BaseTextArea, public IRenderLayerComponent {
public:
    /// After every validation.
    Signal1<TextArea&> onChange;

    /// A width or a height of 0 or less follows the text.
    TextArea(Ref<BaseTextAreaRenderer> renderer, std::string fontName, int fontSize, Align hAlign = Align::NONE,
             Align vAlign = Align::NONE, int width = 0, int height = 0);

    const Ref<gpu::Sprite>& display() const { return _sprite; }

    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { change(_color, color); }
    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& name) { change(_fontName, name); }
    int fontSize() const { return _fontSize; }
    void setFontSize(int size) { change(_fontSize, size); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap) { change(_wordWrap, wordWrap); }
    bool bold() const { return _bold; }
    void setBold(bool bold) { change(_bold, bold); }
    bool italic() const { return _italic; }
    void setItalic(bool italic) { change(_italic, italic); }
    double leading() const { return _leading; }
    void setLeading(double leading) { change(_leading, leading); }

    /// Off at first.
    bool touchable() const;
    void setTouchable(bool touchable);
    /// These turn and scale the text inside the display. The area's size ignores them, and the text is aligned anew
    /// only by the next validation.
    double rotation() const;
    double scaleX() const;
    double scaleY() const;
    void setRotation(double radians);
    void setScaleX(double scale);
    void setScaleY(double scale);

    gpu::RenderLayer* renderLayer() const;
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer) override;

    /// Frames the area in red and its text in white.
    bool showDebug() const { return static_cast<bool>(_border); }
    void setShowDebug(bool show);

    /// Until the unlock, changes neither draw nor measure the text.
    void lockValidation() { _validationLocked = true; }
    /// Draws and measures, but tells neither `onChange` nor the parent component.
    void unlockValidation();

protected:
    const Ref<BaseTextAreaRenderer>& renderer() const { return _tf; }

    void initialize() override;
    void rebuild(bool isFirst) override;
    void onValidated(bool isFirst) override;
    void disposeParts() override;

private:
    void pushProperties();
    void measureAndPlaceText();

    Ref<BaseTextAreaRenderer> _tf;
    Ref<gpu::Sprite> _sprite;
    Ref<DebugFrame> _border;
    std::string _fontName;
    int _fontSize;
    std::uint32_t _color = 0xFFFFFF;
    bool _wordWrap = true;
    bool _bold = false;
    bool _italic = false;
    double _leading = 0;
    bool _validationLocked = false;
};

} // namespace mq::display
