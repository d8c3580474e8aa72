/*
 * Composes the offer of a friendly battle on top of the base class's message form, adding an arena
 * picker and a hint button. init() creates the widgets, load() fills them for one opening, and the
 * arrows and the confirm button then work on the arena list that load() took. Both form buttons
 * end in close(), which tells the caller once per load() whether an offer went out.
 */
#include "game/windows/FriendlyBattleWindow.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/utils/TextUtil.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "game/windows/LabeledInput.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int MARGIN = 20;
constexpr Point ARENA_BOX_SIZE{400, 60};
// Each arrow covers this much of the plate's end, so a title may take 400 - 2 * 20 = 360 of the
// plate's width.
constexpr int ARROW_OVERLAP = 20;
constexpr int FONT_SIZE = 32;

} // namespace

void FriendlyBattleWindow::init()
{
    FramedWindow::init();
    // Creates _input and the frame, against which the arena row and the hint are placed, so it has
    // to come before them.
    build({.height = 680,
           .title = textOf("screens.Clans.buttons.battle"),
           .descriptionKey = "screens.Clans.challange",
           .cancelKey = "buttons.cancel",
           .confirmKey = "buttons.play",
           .gap = 15});
    _input->setDefaultText(textOf("screens.Clans.battleMsg"));
    addArenaRow();
    addHint();
}

void FriendlyBattleWindow::addArenaRow()
{
    // The step is captured by value, while _selected is read at the click, so one handler serves
    // whatever arena is current.
    const auto addArrow = [this](const Ref<gpu::Texture>& icon, int step) {
        const auto arrow = addChild(CustomButton::withIcon(
            icon, {this, [this, step] { selectArena(_selected + step); }}, ButtonSkin::RECT_BLUE_BUTTON));
        arrow->setBaseWidth(100);
        arrow->setBaseHeight(80);
        return arrow;
    };
    const auto& textures = *GameSYS::textures;
    const auto caption = addPlainLabel(textOf("arena"), FONT_SIZE);
    _arenaBox = addPlate(textures.bg.clan_input_bg_01(), ARENA_BOX_SIZE);
    _arenaTitle = addLabel({}, FONT_SIZE);
    _previous = addArrow(textures.imgs.ico_arrow_left_01(), -1);
    _next = addArrow(textures.imgs.ico_arrow_right_01(), 1);

    // Order matters here: the row gets its x before the caption is centred on it, and the caption
    // its y before the row goes below it.
    LayoutGroup row(_previous, _arenaBox, _next);
    row.arrangeInHorizontalLineWithSpacing(-ARROW_OVERLAP);
    row.arrangeToSameCenterY();
    row.setX(MARGIN);
    LayoutUtil::moveBelow(caption, _input, 15);
    LayoutUtil::moveToSameCenterX(caption, row);
    LayoutUtil::moveBelow(row, caption, 10);
}

void FriendlyBattleWindow::addHint()
{
    const auto icon = create<gpu::Image>(GameSYS::textures->imgs.ico_btn_01a_info());
    const auto showHint = [this] {
        // _info is read at the click, when it already holds the button that is created below with
        // this handler.
        GameSYS::popUpMessageManager->showUsualHint({}, textOf("hints.friendBattle"), _info);
    };
    _info = addChild(CustomButton::withIcon(icon, {this, showHint}, ButtonSkin::ROUND_BUTTON));
    _info->setScale(0.82);
    LayoutUtil::moveToSameRight(_info, _bg, -MARGIN);
    LayoutUtil::moveToSameCenterY(_info, _arenaBox);

    const auto caption = addPlainLabel(textOf("hint"), FONT_SIZE);
    caption->setColor(0x666666);
    LayoutUtil::moveLeftOf(caption, _info, -10);
    LayoutUtil::moveToSameCenterY(caption, _arenaBox);
}

void FriendlyBattleWindow::load(const Handler<bool>& onClosed, const OfferAnswer& onRequestDone)
{
    _arenas = ArenaLibrary::instance()->getCurrentArenasForBattle(Player::instance()->rate.rate.value());
    // The list must not be empty: at(0) in selectArena() would throw.
    selectArena(0);
    _onClosed = onClosed;
    _onRequestDone = onRequestDone;
    _isSent = false;
    _isOpen = true;
    // A player who leaves the clan meanwhile gets the dialog closed, and _onClosed hears false.
    showing().on(Player::instance()->clan.onPlayerLeaveClan, {this, &FriendlyBattleWindow::close});
}

void FriendlyBattleWindow::selectArena(int index)
{
    const std::string& title = _arenas.at(index)->title;
    _selected = index;
    _arenaTitle->setFontSize(TextUtil::getCurrentSize(title, FONT_SIZE, ARENA_BOX_SIZE.x - 2 * ARROW_OVERLAP));
    _arenaTitle->setText(title);
    LayoutUtil::moveToSameCenter(_arenaTitle, _arenaBox);
    // The disabled arrows keep the index in range. With three arenas, index 2 disables the next
    // arrow, as 2 + 1 == 3; with a single arena both are disabled.
    _previous->setIsDisabled(index == 0);
    _next->setIsDisabled(index + 1 == std::ssize(_arenas));
}

void FriendlyBattleWindow::onConfirmClick()
{
    if (!_isOpen)
        return;
    Player::instance()->controller.sendBattleMessage(_input->text(), _arenas[_selected]->id, _onRequestDone);
    // Set before close(), which passes it to _onClosed.
    _isSent = true;
    close();
}

void FriendlyBattleWindow::close()
{
    // The flag drops before the handler runs, so a second close(), even one from inside the
    // handler, does nothing.
    if (!std::exchange(_isOpen, false))
        return;
    GpuWindow::close();
    _onClosed(_isSent);
}

} // namespace mq::game
