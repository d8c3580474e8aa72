#pragma once

#include "game/GUI/windows/WindowKinds.h"
#include "game/windows/FramedWindow.h"
#include "platform/tween/DelayedCall.h"

namespace mq::display {
class BitmapTextArea;
}

namespace mq::game {

class LabeledInput;

/// The three dialogs that carry a game over to another device with a short-lived key from the server.

/// Asks whether this is the device that has the game or the one that is to take it.
class AttachDeviceWindow final : public FramedWindow, public IAttachDeviceWindow {
public:
    /// The chosen one runs before this dialog closes.
    void load(const Handler<>& onOldDevice, const Handler<>& onNewDevice) override;

private:
    void init() override;
    void chooseOld();
    void chooseNew();

    Handler<> _onOldDevice;
    Handler<> _onNewDevice;
};

/// On the old device: asks the server for a key and shows it for as long as it is valid.
class AttachGenerateKeyWindow final : public FramedWindow, public IAttachGenerateKeyWindow {
public:
    /// Milliseconds.
    static constexpr double KEY_LIFETIME = 120'000;

    void load() override;
    void close() override;

    const Ref<TextFieldButton>& generateButton() const { return _generateButton; }
    const Ref<gpu::Sprite>& keyPanel() const { return _keyPanel; }
    const Ref<display::NativeTextArea>& key() const { return _key; }
    const Ref<display::BitmapTextArea>& countdown() const { return _countdown; }

private:
    void init() override;
    void layOut();
    void generate();
    void onKey(const std::string& code);
    void countDown();

    Ref<display::NativeTextArea> _description;
    Ref<TextFieldButton> _generateButton;
    Ref<TextFieldButton> _closeButton;
    Ref<gpu::Sprite> _keyPanel;
    Ref<display::NativeTextArea> _key;
    Ref<display::NativeTextArea> _resetTime;
    Ref<gpu::Image> _clock;
    Ref<display::BitmapTextArea> _countdown;
    double _keyStart = 0;
    bool _isRunning = false;
    tween::DelayedCall _nextStep;
};

/// On the new device: takes the key. Once the server has accepted it, the game starts again as the old device's.
class AttachSendKeyWindow final : public FramedWindow, public IAttachSendKeyWindow {
public:
    static constexpr int MAX_KEY_CHARS = 30;

    void load() override;
    void close() override;

    const Ref<LabeledInput>& input() const { return _input; }

private:
    void init() override;
    void send();
    void onAnswer(bool isLinked, int reason);

    Ref<LabeledInput> _input;
};

} // namespace mq::game
