#pragma once

#include "platform/core/Signal.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/TextCompositor.h"

namespace mq::display {

class DebugFrame;

/// The display object inside a text area: one text as one mesh batch. Changes only mark it; it is composed anew when
/// it is validated, measured or drawn.
class BaseTextAreaRenderer : public gpu::DisplayObjectContainer {
public:
    /// After each recomposition.
    Signal onChanged;

    void dispose() override;

    const std::string& text() const { return _text; }
    void setText(const std::string& text) { change(_text, text); }
    const gpu::TextFormat& format() const { return _format; }
    void setFontName(const std::string& name) { change(_format.font, name); }
    void setFontSize(int size) { change(_format.size, static_cast<double>(size)); }
    void setColor(std::uint32_t color) { change(_format.color, color); }
    void setBold(bool bold) { change(_format.bold, bold); }
    void setItalic(bool italic) { change(_format.italic, italic); }
    void setLeading(double leading) { change(_format.leading, leading); }
    void setHAlign(gpu::HAlign align) { change(_format.horizontalAlign, align); }
    void setVAlign(gpu::VAlign align) { change(_format.verticalAlign, align); }
    void setWordWrap(bool wordWrap) { change(options().wordWrap, wordWrap); }
    void setAutoWidth(bool autoWidth) { change(_autoWidth, autoWidth); }
    void setAutoHeight(bool autoHeight) { change(_autoHeight, autoHeight); }
    /// 0 is no limit.
    void setFixedWidth(double width) { change(_fixedWidth, width); }
    void setFixedHeight(double height) { change(_fixedHeight, height); }

    /// A white frame around the text bounds.
    bool border() const { return static_cast<bool>(_border); }
    void setBorder(bool border);

    /// Recomposes now if anything has changed.
    void validate();
    const Rectangle& textBounds() const;

    Rectangle measure(const Matrix& matrix) const override { return matrix.transformBounds(textBounds()); }
    gpu::DisplayObject* hitTest(Point localPoint) override;
    void render(gpu::Painter& painter) override;

protected:
    void init() override;

    /// What the compositor gets besides the format.
    virtual gpu::TextOptions& options() = 0;
    virtual void recompose();
    /// Fills the empty mesh batch and sets the text bounds.
    virtual void updateText() = 0;

    void setRequiresRecomposition() { _requiresRecomposition = true; }
    template <class T> void change(T& property, const T& value)
    {
        if (property == value)
            return;
        property = value;
        setRequiresRecomposition();
    }

    std::string _text;
    gpu::TextFormat _format;
    bool _autoWidth = false;
    bool _autoHeight = false;
    double _fixedWidth = 0;
    double _fixedHeight = 0;
    Ref<gpu::MeshBatch> _meshBatch;
    Rectangle _textBounds;

private:
    Ref<DebugFrame> _border;
    bool _requiresRecomposition = true;
    bool _isDisposed = false;
};

} // namespace mq::display
