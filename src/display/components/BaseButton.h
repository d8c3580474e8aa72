#pragma once

#include "display/components/BaseComponentContainer.h"
#include "display/components/displaySupport/IDisplaySupport.h"

#include <optional>

namespace mq::display {

enum class ButtonState { UP, OVER, DOWN };

/// The behaviour of a component button: it centres one content component and turns the pointer into a state, a
/// selection and signals. It draws nothing; a subclass draws `_state` after the base's rebuild().
class BaseButton : public BaseComponentContainer {
public:
    ComponentSignal onClickSignal;
    ComponentSignal onPressSignal;
    /// The selection of a toggle button changed, by a click or from code.
    ComponentSignal onToggleSignal;

    BaseButton(Ref<Object> display, IDisplaySupport* displaySupport, int width, int height,
               const Handler<BaseComponent&>& onClick = {}, Ref<BaseComponent> content = nullptr,
               bool autoWidth = false, int minWidth = 0, int hMargin = 0);

    const Ref<BaseComponent>& baseContent() const { return _content; }

    /// An automatic dimension keeps its value.
    void resize(double width, double height) override;

    /// Either the button follows its content or the content follows the button: switching one on switches the other
    /// off.
    bool autoWidth() const { return _autoWidth; }
    bool autoHeight() const { return _autoHeight; }
    bool contentAutoWidth() const { return _contentAutoWidth; }
    bool contentAutoHeight() const { return _contentAutoHeight; }
    void setAutoWidth(bool on) { switchAutoSize(_autoWidth, _contentAutoWidth, on); }
    void setAutoHeight(bool on) { switchAutoSize(_autoHeight, _contentAutoHeight, on); }
    virtual void setContentAutoWidth(bool on) { switchAutoSize(_contentAutoWidth, _autoWidth, on); }
    virtual void setContentAutoHeight(bool on) { switchAutoSize(_contentAutoHeight, _autoHeight, on); }

    /// Lower bounds of the automatic size.
    int minWidth() const { return _minWidth; }
    int minHeight() const { return _minHeight; }
    void setMinWidth(int width) { change(_minWidth, width); }
    void setMinHeight(int height) { change(_minHeight, height); }
    /// The room on each side of the content.
    int hMargin() const { return _hMargin; }
    int vMargin() const { return _vMargin; }
    void setHMargin(int margin) { change(_hMargin, margin); }
    void setVMargin(int margin) { change(_vMargin, margin); }

    /// While set, this is the state whatever the pointer does.
    std::optional<ButtonState> holdenState() const { return _holdenState; }
    void setHoldenState(std::optional<ButtonState> state) { change(_holdenState, state); }
    bool isToggle() const { return _isToggle; }
    void setIsToggle(bool isToggle) { change(_isToggle, isToggle); }
    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool isSelected) { change(_isSelected, isSelected); }
    bool nativeClickMode() const { return _nativeClickMode; }
    void setNativeClickMode(bool isNative) { change(_nativeClickMode, isNative); }

    /// Works the state out anew from where the pointer is.
    void refreshState();

protected:
    void initialize() override;
    void rebuild(bool isFirst) override;
    void onValidated(bool isFirst) override;
    void onChildResized(BaseComponent& child) override;
    void disposeParts() override;

    virtual void switchDisplayHandMouseCursor(bool on);
    virtual bool testDisplayIsHovered() const;
    virtual void onDisplayRollOver() { roll(true); }
    virtual void onDisplayRollOut() { roll(false); }
    virtual void onDisplayPress();
    virtual void onDisplayUnpress();

    bool _autoWidth;
    bool _autoHeight = false;
    bool _contentAutoWidth = false;
    bool _contentAutoHeight = false;
    int _minWidth;
    int _minHeight = 0;
    int _hMargin;
    int _vMargin = 0;
    bool _isToggle = false;
    bool _isSelected = false;
    bool _nativeClickMode = false;
    ButtonState _state = ButtonState::UP;
    std::optional<ButtonState> _holdenState;
    bool _isPressed = false;
    bool _isRollOvered = false;

private:
    void checkAutoSizeSettings() const;
    void switchAutoSize(bool& setting, bool& opposite, bool on);

    void fitToContent();
    void layOutContent(bool isFirst);
    void updateListeners();
    void addClickListener();
    void removeClickListener();
    void removeListeners();

    void onDisplayClick();
    void roll(bool isOver);
    void switchState(ButtonState state) { change(_state, state); }

    Ref<BaseComponent> _content;
    ListenerHandle _clickRef;
    ListenerHandle _rollOverRef;
    ListenerHandle _rollOutRef;
    ListenerHandle _pressRef;
    ListenerHandle _unpressRef;

    bool _needRefreshState = false;
    bool _needSendClick = false;
    bool _needSendPress = false;
    bool _ignoreContentResizedEvent = false;

    int _lastWidth = 0;
    int _lastHeight = 0;
    int _lastContentWidth = 0;
    int _lastContentHeight = 0;
    int _lastHMargin = 0;
    int _lastVMargin = 0;
    bool _lastIsEnabled = false;
    /// The mode that the click listener was added in, and must be removed in.
    bool _lastNativeClickMode = false;
    std::optional<ButtonState> _lastHoldenState;
    bool _lastValidatedIsSelected = false;
};

} // namespace mq::display
