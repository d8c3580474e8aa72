#pragma once

#include "game/uiComponents/input/IStageTextImplementation.h"
#include "platform/gpu/DisplayObject.h"

namespace mq::game {

/// A place on a screen where the player can type. A tap lays an editor over it; out of focus it draws nothing, so its
/// owner shows the text in a label, hidden on `onFocusIn` and shown again on `onFocusOut`.
class TBStageText : public gpu::DisplayObject {
public:
    /// By a tap; showFocus() does not send it.
    Signal onFocusIn;
    /// Also on Enter, before `onSendClick`, and when the focused box leaves the stage.
    Signal onFocusOut;
    Signal onTextChanged;
    Signal onSendClick;

    void setFont(const std::string& name) { _implementation->setFont(name); }
    /// In the box's own units.
    void setSize(int fontSize) { _desiredTextSize = fontSize; }
    void setColor(std::uint32_t color) { _implementation->setColor(color); }
    /// "bold", or normal.
    void setWeight(const std::string& weight) { _implementation->setWeight(weight); }
    /// "italic", or normal.
    void setPosture(const std::string& posture) { _implementation->setPosture(posture); }
    void setMultiline(bool multiline) { _implementation->setMultiline(multiline); }

    std::string text() const { return _implementation->text(); }
    void setText(const std::string& text) { _implementation->setText(text); }
    void setMaxChars(int maxChars) { _implementation->setMaxChars(maxChars); }
    /// The characters that can be typed, such as "0-9".
    void setRestruct(const std::string& pattern) { _implementation->setRestruct(pattern); }

    /// Opens the editor, with `force` also when it is open already.
    void showFocus(bool force = false);
    bool isFocused() const { return _isFocused; }

    /// The box's extent; setting it does not scale.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }
    void setWidth(double width) override { _size.x = width; }
    void setHeight(double height) override { _size.y = height; }

    Rectangle measure(const Matrix& matrix) const override { return matrix.transformBounds({0, 0, _size.x, _size.y}); }
    void render(gpu::Painter&) override {}
    void dispose() override;

protected:
    void init() override;

private:
    static constexpr int DEFAULT_TEXT_SIZE = 24;

    void onAddedToStage();
    void onRemovedFromStage();
    void onClick();
    void loseFocus();
    void onEnter();
    void placeEditor();

    Ref<IStageTextImplementation> _implementation;
    bool _isFocused = false;
    int _desiredTextSize = DEFAULT_TEXT_SIZE;
    int _lastTextSize = DEFAULT_TEXT_SIZE;
    Point _size;
};

} // namespace mq::game
