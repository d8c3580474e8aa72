/*
 * Builds three dialogs and drives the exchange of a key between two devices. The first only passes
 * the player's choice to one of two handlers. The second asks the controller for a key, and the
 * answer starts a countdown that reschedules itself every second until the key runs out or the
 * window closes. The third sends the typed key, and the answer leads to an alert and, on success,
 * to a restart. In the key windows init() builds the controls, while load() clears what an earlier
 * showing may have left.
 */
#include "game/windows/AttachDeviceWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/utils/TimeUtil.h"
#include "game/windows/LabeledInput.h"
#include "util/IBaseCorePAPI.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <utility>

namespace mq::game {

namespace {

constexpr int WIDTH = 728;
constexpr int TITLE_HEIGHT = 82;
// 728 - 160 = 568, which leaves 80 on each side of a centred text.
constexpr int DESCRIPTION_WIDTH = WIDTH - 160;
constexpr Point SMALL_BUTTON{266, 125};
constexpr std::uint32_t KEY_COLOR = 0xE5322B;
constexpr std::uint32_t GREY = 0x5C6079;

std::string textIn(std::string_view branch, std::string_view key)
{
    // The branch "windows.attachDevice" and the key "title" give "windows.attachDevice.title".
    return AppSYS::locale->text(std::string(branch) + "." + std::string(key));
}

/// An alert with the "title", the message and the "closeBtn" of a branch.
void alertFrom(std::string_view branch, std::string_view messageKey, const Handler<>& onClosed = {})
{
    WindowsHelper::showAlert(textIn(branch, "title"), textIn(branch, messageKey), textIn(branch, "closeBtn"), onClosed);
}

} // namespace

void AttachDeviceWindow::init()
{
    constexpr std::string_view TEXTS = "windows.attachDevice";
    constexpr Point CHOICE{660, 94};
    FramedWindow::init();
    canCloseByBackButton = true;
    setFrameSize(WIDTH, 580);
    addTitle(textIn(TEXTS, "title"), DEFAULT_TITLE_TOP, TITLE_HEIGHT);

    const auto old = addButton(textIn(TEXTS, "oldBtn"), {this, &AttachDeviceWindow::chooseOld},
                               ButtonSkin::RECT_GREEN_BUTTON, CHOICE);
    const auto fresh = addButton(textIn(TEXTS, "newBtn"), {this, &AttachDeviceWindow::chooseNew},
                                 ButtonSkin::RECT_GREEN_BUTTON, CHOICE);
    const auto close = addButton(textIn(TEXTS, "closeBtn"), {this, &AttachDeviceWindow::close},
                                 ButtonSkin::RECT_ORANGE_BUTTON, {266, 125});
    LayoutGroup column(old, fresh, close);
    // The buttons are first arranged among themselves, then moved as one block, which keeps their
    // spacing.
    column.arrangeInVerticalLineWithSpacing(35);
    column.arrangeToSameCenterX();
    LayoutUtil::moveBelow(column, _titleBg, 35);
    LayoutUtil::moveToCenterX(column, WIDTH / 2.0);
}

void AttachDeviceWindow::load(const Handler<>& onOldDevice, const Handler<>& onNewDevice)
{
    _onOldDevice = onOldDevice;
    _onNewDevice = onNewDevice;
}

void AttachDeviceWindow::chooseOld()
{
    _onOldDevice();
    close();
}

void AttachDeviceWindow::chooseNew()
{
    _onNewDevice();
    close();
}

namespace {

constexpr std::string_view GENERATE_TEXTS = "windows.attachGenerateKey";
constexpr std::string_view SEND_TEXTS = "windows.attachSendKey";
constexpr int KEY_WINDOW_HEIGHT = 706;

/// The key windows' longer texts need a larger atlas than the frame's.
Ref<display::TextureCache> createKeyWindowCache()
{
    using display::TextureCache;
    const Ref<TextureCache> cache = TextureCache::create(2048, 2048, TextureCache::UNKNOWN_ELEMENT_SIZE,
                                                         TextureCache::UNKNOWN_ELEMENT_SIZE, 2, true);
    // Shown at their size only.
    cache->sendWithoutReducedCopies();
    return cache;
}

} // namespace

void AttachGenerateKeyWindow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;
    _cache = createKeyWindowCache();
    setFrameSize(WIDTH, KEY_WINDOW_HEIGHT);
    addTitle(textIn(GENERATE_TEXTS, "title"), DEFAULT_TITLE_TOP, TITLE_HEIGHT);

    _description = addPlainLabel(textIn(GENERATE_TEXTS, "description"), 32);
    wrapAt(*_description, DESCRIPTION_WIDTH);
    _generateButton = addButton(textIn(GENERATE_TEXTS, "generateBtn"), {this, &AttachGenerateKeyWindow::generate},
                                ButtonSkin::RECT_GREEN_BUTTON, {660, 96});
    _closeButton = addButton(textIn(GENERATE_TEXTS, "closeBtn"), {this, &AttachGenerateKeyWindow::close},
                             ButtonSkin::RECT_ORANGE_BUTTON, SMALL_BUTTON);

    // The key, its caption, the clock and the countdown share one sprite, so that a single flag
    // shows or hides them and they can be centred together.
    _keyPanel = addChild(create<gpu::Sprite>());
    _key = display::VivarLabelFactory::getWithoutFiltersLabel(_cache);
    _key->setFontSize(42);
    _key->setColor(KEY_COLOR);
    _keyPanel->addChild(_key->display());
    _resetTime = display::VivarLabelFactory::getWithoutFiltersLabel(_cache);
    _resetTime->setColor(GREY);
    _resetTime->setText(textIn(GENERATE_TEXTS, "resetTime"));
    _keyPanel->addChild(_resetTime->display());
    _clock = _keyPanel->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_clock_01()));
    _countdown = display::VivarLabelFactory::default32BitmapLabel();
    _countdown->setColor(GREY);
    _keyPanel->addChild(_countdown->display());
}

void AttachGenerateKeyWindow::load()
{
    // close() stops the countdown but leaves the panel shown and the button disabled, so both are
    // put right here before the next showing.
    _isRunning = false;
    _nextStep.kill();
    _keyPanel->setVisible(false);
    _generateButton->setIsDisabled(false);
    layOut();
}

// Called again for each new key, since the widths of the key and the countdown decide where the
// panel's parts go.
void AttachGenerateKeyWindow::layOut()
{
    using namespace LayoutUtil;
    moveToCenterX(_description, WIDTH / 2.0);
    moveBelow(_description, _titleBg, 15);
    moveToCenterX(_generateButton, WIDTH / 2.0);
    moveBelow(_generateButton, _titleBg, 165);

    moveRightOf(_clock, _resetTime, 10);
    moveToSameCenterY(_clock, _resetTime);
    moveRightOf(_countdown, _clock, 5);
    moveToSameCenterY(_countdown, _clock);
    const LayoutGroup line(_resetTime, _clock, _countdown);
    moveBelow(line, _key, 10);
    moveToSameCenterX(_key, line);
    // Brings the key and the line below it to the panel's origin, so that no offset is left inside
    // the panel when it is placed under the button.
    moveToPosition(LayoutGroup(_key, line), 0, 0);
    moveToCenterX(_keyPanel, WIDTH / 2.0);
    moveBelow(_keyPanel, _generateButton, 26);

    moveToCenterX(_closeButton, WIDTH / 2.0);
    moveToBottomBound(_closeButton, KEY_WINDOW_HEIGHT - 40);
}

void AttachGenerateKeyWindow::generate()
{
    Player::instance()->controller.generateAttachKey(showing().guard(this, &AttachGenerateKeyWindow::onKey));
}

void AttachGenerateKeyWindow::onKey(const std::string& code)
{
    // A code this short is treated as a failure: the window stays open and the button is left as
    // it was, so the player can ask again.
    if (code.size() < 2) {
        alertFrom("alert.attachGenerateKey", "message");
        return;
    }
    _generateButton->setIsDisabled(true);
    // The lifetime is counted from the arrival of the answer, on the server's clock.
    _keyStart = serverNow();
    _isRunning = true;
    _key->setText(code);
    // The button stays enabled until an answer comes, so two taps can bring two answers. A tick
    // still pending from the first is dropped, which leaves one chain.
    _nextStep.kill();
    // Needs _isRunning and _keyStart set, and must come before layOut(), which measures the
    // countdown's text.
    countDown();
    _keyPanel->setVisible(true);
    layOut();
}

void AttachGenerateKeyWindow::countDown()
{
    if (!_isRunning)
        return;
    // Worked out afresh from the clock at each tick, so late ticks add up to no error. The end is
    // noticed at the first tick after it, which may be about a second later.
    const double elapsed = serverNow() - _keyStart;
    if (elapsed >= KEY_LIFETIME) {
        _isRunning = false;
        _keyPanel->setVisible(false);
        _generateButton->setIsDisabled(false);
        return;
    }
    // With 30,500 ms gone, 89,500 ms remain, cut to 89 whole seconds: 1 minute and 29 seconds. The
    // hours are left out, as the lifetime is two minutes.
    const auto parts = TimeUtil::getHoursMinsAndSecs(trunc32((KEY_LIFETIME - elapsed) / 1000));
    _countdown->setText(parts[1] + ":" + parts[2]);
    _nextStep = tween::delayedCall(1, {this, &AttachGenerateKeyWindow::countDown});
}

void AttachGenerateKeyWindow::close()
{
    // Stops the ticks before the window goes, so that none works on a closed dialog.
    _isRunning = false;
    _nextStep.kill();
    FramedWindow::close();
}

void AttachSendKeyWindow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;
    _cache = createKeyWindowCache();
    setFrameSize(WIDTH, KEY_WINDOW_HEIGHT);
    addTitle(textIn(SEND_TEXTS, "title"), DEFAULT_TITLE_TOP, TITLE_HEIGHT);

    using namespace LayoutUtil;
    const auto description = addPlainLabel(textIn(SEND_TEXTS, "description"), 32);
    wrapAt(*description, DESCRIPTION_WIDTH);
    moveToCenterX(description, WIDTH / 2.0);
    moveBelow(description, _titleBg, 15);

    const auto caption = addPlainLabel(textIn(SEND_TEXTS, "enterKey"), 32);
    caption->setColor(GREY);
    _input = addChild(create<LabeledInput>(Point{690, 62}, Point{692, 62},
                                           display::VivarLabelFactory::getDefaultLabel(_cache), MAX_KEY_CHARS));
    // The caption and the input depend on each other: the input's centred x sets the caption's
    // left edge, and the caption's y then sets the input's top.
    moveToCenterX(_input, WIDTH / 2.0);
    moveBelow(caption, _titleBg, 204);
    moveToSameLeft(caption, _input, 6);
    moveBelow(_input, caption, 20);

    const auto close = addButton(textIn(SEND_TEXTS, "closeBtn"), {this, &AttachSendKeyWindow::close},
                                 ButtonSkin::RECT_ORANGE_BUTTON, SMALL_BUTTON);
    const auto send = addButton(textIn(SEND_TEXTS, "sendBtn"), {this, &AttachSendKeyWindow::send},
                                ButtonSkin::RECT_GREEN_BUTTON, SMALL_BUTTON);
    LayoutGroup buttons(close, send);
    buttons.arrangeInHorizontalLineWithSpacing(40);
    buttons.arrangeToSameTop();
    moveBelow(buttons, _input, 86);
    moveToCenterX(buttons, WIDTH / 2.0);
}

void AttachSendKeyWindow::load()
{
    _input->reset();
}

void AttachSendKeyWindow::send()
{
    Player::instance()->controller.sendAttachKey(_input->text(), showing().guard(this, &AttachSendKeyWindow::onAnswer));
}

void AttachSendKeyWindow::onAnswer(bool isLinked, int reason)
{
    // On a refusal the dialog stays open with the typed key, so it can be corrected and sent
    // again. Reason 1 picks the device message, every other value the link message.
    if (!isLinked) {
        alertFrom("alert.attachSendKey", reason == 1 ? "deviceMessage" : "linkMessage");
        return;
    }
    close();
    // The alert cannot be closed by the back key, so the restart is the only way on.
    alertFrom("alert.attachSendKeySuccess", "message", [] { AppSYS::corePAPI->restartApplication(); });
}

void AttachSendKeyWindow::close()
{
    // Clears the typed key both when the player leaves and after a successful answer.
    _input->reset();
    FramedWindow::close();
}

} // namespace mq::game
