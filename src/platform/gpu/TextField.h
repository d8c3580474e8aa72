#pragma once

#include "platform/gpu/TextCompositor.h"

namespace mq::gpu {

/// A text in a registered bitmap font; a font that is not registered shows as the built-in one.
class TextField : public DisplayObject {
public:
    /// Along an automatic direction the box shrinks or grows to the glyphs.
    enum class AutoSize { None, Horizontal, Vertical, BothDirections };

    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setAutoSize(AutoSize autoSize);

    /// These resize the box instead of scaling the text.
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Where the glyphs are.
    Rectangle textBounds() const;

    Rectangle measure(const Matrix& matrix) const override;
    void render(Painter& painter) override;

private:
    void compose() const;

    std::string _text;
    TextFormat _format;
    AutoSize _autoSize = AutoSize::None;
    Ref<MeshBatch> _glyphs;
    mutable Rectangle _box;
    mutable bool _isStale = true;
};

} // namespace mq::gpu
