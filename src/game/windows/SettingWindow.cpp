/*
 * Builds the settings window and carries out its buttons. init() creates the widgets, preOpen()
 * writes the current state into them and lays them out, and a click on a toggle changes a volume
 * and relabels that toggle from the result. The toggles keep no state of their own: AudioManager
 * holds it, and a volume of 0 means off.
 */
#include "game/windows/SettingWindow.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/audio/AudioManager.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "util/IBaseCorePAPI.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr Point TOGGLE_SIZE{320, 96};
constexpr Point WIDE_SIZE{700, 96};
constexpr Point CLOSE_SIZE{270, 126};
constexpr int CAPTION_SIZE = 36;
constexpr int COLUMN_GAP = 10;
constexpr int ROW_GAP = 30;

std::string textOf(std::string_view key)
{
    return AppSYS::locale->text(key);
}

/// Shows whether the sound of that kind is on, as the button that would turn it off.
void showToggle(TextFieldButton& toggle, bool isOn)
{
    toggle.setText(textOf(isOn ? "settings.turnOff" : "settings.turnOn"));
    toggle.changeSkin(isOn ? ButtonSkin::RECT_RED_BUTTON : ButtonSkin::RECT_GREEN_BUTTON);
}

/// Flips a volume between off and full, and tells the server, which flips its own flag.
bool flipVolume(double volume, void (AudioManager::*setVolume)(double), const char* request)
{
    // This is the new state, not the old one. From 0 the volume goes to 1 and the result is true;
    // from 0.4 it goes to 0 and the result is false, and the next flip gives 1, not 0.4.
    const bool isOn = volume == 0;
    (AudioManager::instance().*setVolume)(isOn ? 1 : 0);
    // The request carries no state, so exactly one must go out per flip, or the server's flag and
    // the volume part ways.
    sendRequest(request, Value::object());
    return isOn;
}

} // namespace

void SettingWindow::init()
{
    FramedWindow::init();
    canCloseByBackButton = true;
    setFrameSize(SIZE.x, SIZE.y);
    addTitle(textOf("settings.title"));
    _playerId = addPlainLabel(textOf("settings.userID") + " " + Player::instance()->pid(), CAPTION_SIZE);

    _musicCaption = addCaption("settings.music");
    // The empty text and the red skin only hold the place until preOpen() calls showToggle().
    _musicToggle = addButton({}, {this, &SettingWindow::switchMusic}, ButtonSkin::RECT_RED_BUTTON, TOGGLE_SIZE);
    _soundCaption = addCaption("settings.sound");
    _soundToggle = addButton({}, {this, &SettingWindow::switchSound}, ButtonSkin::RECT_RED_BUTTON, TOGGLE_SIZE);

    _languageCaption = addCaption("settings.language");
    // Has no handler and stays disabled: it only displays the language, which preOpen() fills in.
    _languageButton = addButton({}, {}, ButtonSkin::RECT_BLUE_BUTTON, TOGGLE_SIZE);
    _languageButton->setIsDisabled(true);
    _socialCaption = addCaption("settings.facebook");
    _socialButton = addSocialButton();

    _nameCaption = addCaption("settings.changeName");
    _nameButton = addWideButton("settings.nameBtn", &SettingWindow::changeName);
    _helpButton = addWideButton("settings.helpBtn", &SettingWindow::openHelp);
    _attachButton = addWideButton("settings.attach", &SettingWindow::attachDevice);
    _closeButton =
        addButton(textOf("buttons.close"), {this, &SettingWindow::close}, ButtonSkin::RECT_ORANGE_BUTTON, CLOSE_SIZE);
}

Ref<display::NativeTextArea> SettingWindow::addCaption(std::string_view key)
{
    return addPlainLabel(textOf(key), CAPTION_SIZE);
}

// `onClick` is a method of this class and gets bound to this window, so callers pass just its
// address.
Ref<TextFieldButton> SettingWindow::addWideButton(std::string_view key, void (SettingWindow::*onClick)())
{
    return addButton(textOf(key), {this, onClick}, ButtonSkin::RECT_BLUE_BUTTON, WIDE_SIZE);
}

Ref<CustomButton> SettingWindow::addSocialButton()
{
    // The button takes a single object as its icon, so the picture and the label are first joined
    // in one sprite.
    const auto content = create<gpu::Sprite>();
    const auto icon = content->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_fb_01()));
    const auto label = display::VivarLabelFactory::getDefaultLabel(_cache);
    label->setFontSize(32);
    // The text goes in before the label is placed, since centring it on the icon depends on its
    // size.
    label->setText(textOf("settings.facebookBtn"));
    content->addChild(label->display());
    LayoutUtil::moveRightOf(label, icon, 10);
    LayoutUtil::moveToSameCenterY(label, icon);

    const auto button = addChild(CustomButton::withIcon(content, {}, ButtonSkin::RECT_RED_BUTTON));
    button->setBaseWidth(TOGGLE_SIZE.x);
    button->setBaseHeight(TOGGLE_SIZE.y);
    button->setIsDisabled(true);
    return button;
}

// Reads the volumes at the opening rather than in init(), so the toggles match what is set by
// then. The texts come before layOut(), which measures the widgets.
void SettingWindow::preOpen()
{
    // A missing text leaves the button blank.
    _languageButton->setText(AppSYS::locale->getSourceText("settings.languages.ru").value_or(""));
    showToggle(*_musicToggle, AudioManager::instance().musicVolume() != 0);
    showToggle(*_soundToggle, AudioManager::instance().soundVolume() != 0);
    layOut();
    FramedWindow::preOpen();
}

void SettingWindow::layOut()
{
    using namespace LayoutUtil;
    // Everything else hangs from this label, directly or through the columns, so it is placed
    // first.
    moveBelow(_playerId, _titleBg, 10);
    moveToCenterX(_playerId, SIZE.x / 2);

    LayoutGroup left(_musicCaption, _musicToggle, _soundCaption, _soundToggle);
    LayoutGroup right(_languageCaption, _languageButton, _socialCaption, _socialButton);
    for (LayoutGroup* column : {&left, &right}) {
        column->arrangeInVerticalLineWithSpacing(COLUMN_GAP);
        column->arrangeToSameCenterX();
        moveBelow(*column, _playerId, 16);
    }
    LayoutGroup columns(left, right);
    // With captions no wider than their buttons, the columns take 320 + 40 + 320 = 680 of the 800,
    // leaving 60 at each side.
    columns.arrangeInHorizontalLineWithSpacing(40);
    moveToCenterX(columns, SIZE.x / 2);

    // A caption stands as close to its button as in the columns.
    LayoutGroup nameAction(_nameCaption, _nameButton);
    nameAction.arrangeInVerticalLineWithSpacing(COLUMN_GAP);
    // The name's caption and button count as one item here, so the wider ROW_GAP does not come
    // between them.
    LayoutGroup actions(nameAction, _helpButton, _attachButton, _closeButton);
    actions.arrangeInVerticalLineWithSpacing(ROW_GAP);
    actions.arrangeToSameCenterX();
    nameAction.arrangeToSameCenterX();
    // _soundToggle is the lowest item of the left column, so the columns must have their final
    // height by now.
    moveBelow(actions, _soundToggle, 20);
    moveToCenterX(actions, SIZE.x / 2);
}

void SettingWindow::switchMusic()
{
    // The old volume is read first, and the toggle then shows the state that flipVolume() returns.
    showToggle(*_musicToggle, flipVolume(AudioManager::instance().musicVolume(), &AudioManager::setMusicVolume,
                                         "settings.switchMusic"));
}

void SettingWindow::switchSound()
{
    showToggle(*_soundToggle, flipVolume(AudioManager::instance().soundVolume(), &AudioManager::setSoundVolume,
                                         "settings.switchSound"));
}

void SettingWindow::changeName()
{
    // This window closes before the next one is asked for; attachDevice() does it the other way
    // round.
    close();
    WindowsHelper::tryShowChangeNameWindow();
}

void SettingWindow::openHelp()
{
    // The window stays open. helpEmail is passed on as it stands, with no scheme added here.
    AppSYS::corePAPI->navigateToURL(ControlLibrary::instance()->helpEmail);
}

void SettingWindow::attachDevice()
{
    WindowsHelper::showAttachDeviceWindowChain();
    close();
}

} // namespace mq::game
