#pragma once

#include "platform/vector/Sprite.h"

namespace mq::runtime {
struct MouseEvent;
}

namespace mq::vec {
class TextField;
struct KeyboardEvent;
struct MouseEvent;
} // namespace mq::vec

namespace mq::display {

/// A floating panel with which a developer tunes the look of every system-font label on screen at once: the text's
/// sharpness and thickness, and the blur and strength of its glow and its drop shadow.
class TextFieldStyleDebug final : public vec::Sprite {
public:
    static constexpr double PANEL_WIDTH = 200;
    static constexpr double PANEL_HEIGHT = 295;
    static constexpr double TOP_PADDING = 20;
    static constexpr double LEFT_PADDING = 10;
    static constexpr double TF_PADDING = 5;

    /// The one panel, made at the first call and kept with its values.
    static const Ref<TextFieldStyleDebug>& instance();

    /// The fields in their order: sharpness, thickness, glow blur and strength, shadow distance, angle, blur, strength.
    const std::vector<Ref<vec::TextField>>& fields() const { return _fields; }
    /// Puts the fields' values on every text area that is on a stage.
    void apply() const;

private:
    enum Field : std::size_t {
        SHARPNESS,
        THICKNESS,
        GLOW_BLUR,
        GLOW_STRENGTH,
        SHADOW_DISTANCE,
        SHADOW_ANGLE,
        SHADOW_BLUR,
        SHADOW_STRENGTH,
    };

    void init() override;
    void drawBackground();
    void addCloseLabel();
    void addFields();
    void fillFromStandardLabel();
    double valueOf(Field field) const;
    void onFieldKey(vec::TextField& field, vec::KeyboardEvent& event);
    void onPressed(vec::MouseEvent& event);
    void onPointerMoved(const runtime::MouseEvent& event);

    std::vector<Ref<vec::TextField>> _fields;
    Point _dragOffset;
};

} // namespace mq::display
