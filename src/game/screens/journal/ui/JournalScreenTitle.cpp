#include "game/screens/journal/ui/JournalScreenTitle.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int TITLE_SIZE = 52;
constexpr int BUTTONS_X = 228;
constexpr int BUTTON_GAP = 10;
constexpr int TITLE_DROP = 4;

} // namespace

void JournalScreenTitle::init()
{
    const auto& textures = *GameSYS::textures;
    _plate = addPlate(*this, textures.bg.bg_txt_03(), WIDTH, HEIGHT);

    _battlesIcon = create<gpu::Image>(textures.imgs.ico_btn_01_mybattles());
    _messagesIcon = create<gpu::Image>(textures.imgs.ico_btn_01a_post());
    _battlesButton =
        addChild(CustomButton::withIcon(_battlesIcon.as<gpu::DisplayObject>(),
                                        {this, &JournalScreenTitle::onBattleClick}, ButtonSkin::SPECIAL_ROUND_BUTTON));
    _messagesButton = addChild(CustomButton::withIcon(_messagesIcon.as<gpu::DisplayObject>(),
                                                      {this, &JournalScreenTitle::onMessagesClick},
                                                      ButtonSkin::SPECIAL_ROUND_BUTTON));
    LayoutUtil::moveToLeftBound(_battlesButton, BUTTONS_X);
    LayoutUtil::moveRightOf(_messagesButton, _battlesButton, BUTTON_GAP);
    LayoutUtil::moveToSameCenterY(_battlesButton, _plate);
    LayoutUtil::moveToSameCenterY(_messagesButton, _plate);

    _title = _labels.add(*this, {}, TITLE_SIZE);
}

void JournalScreenTitle::setTitle(const std::string& text)
{
    _title->setText(text);
    LayoutUtil::moveToSameCenter(_title, _plate, 0, TITLE_DROP);
}

void JournalScreenTitle::onBattleClick()
{
    choose(false);
}

void JournalScreenTitle::onMessagesClick()
{
    choose(true);
}

void JournalScreenTitle::choose(bool messages)
{
    const auto& imgs = GameSYS::textures->imgs;
    _battlesIcon->setTexture(messages ? imgs.ico_btn_01a_mybattles() : imgs.ico_btn_01_mybattles());
    _messagesIcon->setTexture(messages ? imgs.ico_btn_01_post_03() : imgs.ico_btn_01a_post());
    _battlesButton->setIsDisabled(!messages);
    _messagesButton->setIsDisabled(messages);
    setTitle(AppSYS::locale->text(messages ? "screens.Messages.title" : "screens.Journal.battleTitle"));
    onBtnClick.send(messages);
}

} // namespace mq::game
