/*
 * Stacks round buttons in two columns and keeps the numbered badges on some of them up to date. A
 * column places each new button below the previous one, so the order of the addButton() calls in
 * init() is the order on screen. On load() the panels fill their badges once and then subscribe to
 * the player's signals, which call the same update methods. A count of zero hides its badge.
 */
#include "game/screens/battleChoice/panels/ButtonsPanels.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

void ButtonTopContent::init()
{
    const auto& pictures = GameSYS::textures->imgs;
    // The colour is read only here; a name other than "red" or "blue" gets the third picture.
    _background = addChild(create<gpu::Image>(_color == "red"    ? pictures.item_reminder_bg_01_03()
                                              : _color == "blue" ? pictures.item_reminder_bg_01_02()
                                                                 : pictures.item_reminder_bg_01_01()));
    _text = addCounter(*this, "eu52", 30);
}

void ButtonTopContent::setText(const std::string& text)
{
    _text->setText(text);
    // Centred again after every change, as the width of the text varies with its digits.
    LayoutUtil::moveToSameCenter(_text, _background, 0, -2);
}

void ButtonTopContent::showCount(int count)
{
    setText(std::to_string(count));
    setVisible(count > 0);
}

int ButtonsColumn::baseHeight() const
{
    // The last button is the lowest one. At least one must have been added, because back() on an
    // empty vector is undefined.
    return MeasureUtil::getBottom(_buttons.back());
}

Ref<CustomButton> ButtonsColumn::addButton(const Ref<gpu::Texture>& icon, const Handler<>& onClick)
{
    constexpr int GAP = 24;
    auto button = addChild(CustomButton::withIcon(icon, onClick, ButtonSkin::ROUND_BUTTON));
    // The first button stays at the top of the column.
    if (!_buttons.empty())
        LayoutUtil::moveBelow(button, _buttons.back(), GAP);
    _buttons.push_back(button);
    return button;
}

Ref<CustomButton> ButtonsColumn::addButton(const Ref<gpu::Texture>& icon, const Handler<>& onClick,
                                           const Ref<ButtonTopContent>& badge)
{
    constexpr int OVERHANG = 6;
    auto button = addButton(icon, onClick);
    // The badge covers part of the button, so it lets touches through to it.
    badge->setTouchable(false);
    // The badge sticks out by 6 on both sides: on a button 100 wide its right edge is at 106.
    LayoutUtil::moveToRightBound(badge, button->baseWidth() + OVERHANG);
    LayoutUtil::moveToBottomBound(badge, button->baseHeight() + OVERHANG);
    button->addChild(badge);
    return button;
}

void LeftButtonsPanel::init()
{
    const auto& icons = GameSYS::textures->imgs;
    // Added before the buttons so that it is drawn behind them. Its position is set at the end of
    // init(), when the achievements button exists.
    _fire = addChild(create<AnimatedFigure>("fire/ani_fire"));
    _fire->play("ani1");
    _achievementBadge = create<ButtonTopContent>("blue");
    _journalBadge = create<ButtonTopContent>();

    _achievementsBtn = addButton(
        icons.ico_btn_01a_achievements(), [] { MainModeManager::instance()->goToAchievements(); }, _achievementBadge);
    _messageBtn =
        addButton(icons.ico_btn_01a_message(), [] { MainModeManager::instance()->gotoJournal(); }, _journalBadge);
    _topBtn = addButton(icons.ico_btn_01a_top(), [] { MainModeManager::instance()->goToTop(); });
    _fire->setPosition(MeasureUtil::getCenterPoint(_achievementsBtn));
}

void LeftButtonsPanel::load()
{
    Player& player = *Player::instance();
    // The badge is filled by hand first, since the signal below only reports later changes.
    updateJournalBadge();
    showing().on(player.clan.onCountNewJournalMessageChange, {this, &LeftButtonsPanel::updateJournalBadge});
    updateAchievementBadge();
    showing().on(player.achievements.onDropCountChanged, {this, &LeftButtonsPanel::updateAchievementBadge});
}

void LeftButtonsPanel::clearPanel()
{
    _fire->stop();
}

void LeftButtonsPanel::updateAchievementBadge()
{
    const int count = Player::instance()->achievements.getAvailableDropsCount();
    _achievementBadge->showCount(count);
    _fire->setVisible(count > 0);
    // The flame is stopped as well as hidden, so that it does not run unseen.
    if (count > 0)
        _fire->start();
    else
        _fire->stop();
}

void LeftButtonsPanel::updateJournalBadge()
{
    const PlayerClanData& clan = Player::instance()->clan;
    // Without a clan the count is taken as 0, which hides the badge.
    _journalBadge->showCount(clan.hasClan() ? clan.countNewJournalMessage() : 0);
}

void RightButtonsPanel::init()
{
    const auto& icons = GameSYS::textures->imgs;
    _replayBadge = create<ButtonTopContent>("red");
    // Though invisible, this button keeps the top place: training is laid out below it, and
    // baseWidth() measures it as the first in the column.
    _testBtn = addButton(icons.ico_btn_01a_training(), {});
    _testBtn->setVisible(false);
    _traningBtn = addButton(icons.ico_btn_01a_training(), [] { MainGameManager::instance()->startPracticeBattle(); });
    _replayBtn =
        addButton(icons.ico_btn_01a_replay(), [] { MainModeManager::instance()->goToReplayTV(); }, _replayBadge);
}

void RightButtonsPanel::load()
{
    updateReplayBadge();
    showing().on(Player::instance()->replaysTV.countNewReplayesChange, {this, &RightButtonsPanel::updateReplayBadge});
}

void RightButtonsPanel::updateReplayBadge()
{
    _replayBadge->showCount(Player::instance()->replaysTV.countNewReplays());
}

} // namespace mq::game
