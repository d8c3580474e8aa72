/*
 * Shows a replay in the chat: a heading, an optional text, the players with the score, and buttons
 * to watch it or open its result. The view has two heights, chosen by whether the message has a
 * text. init() therefore fixes what does not move, while showMessage() places the players' row,
 * the watch button and the age line anew. Headings come from a table searched by replay type.
 */
#include "game/screens/clan/chat/messages/ReplayMessage.h"

#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "game/model/ReplayData.h"
#include "game/module/MainGameManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/chat/messages/TextBox.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

// The difference of 138 holds the text box of 126 and a gap of 12 before the players' row.
constexpr int HEIGHT_WITH_TEXT = 448;
constexpr int HEIGHT_WITHOUT_TEXT = 310;
constexpr Rectangle ICON_PLACE{30, 14, 88, 88};
constexpr int BODY_Y = 112;
constexpr int ICON_GAP = 16;
/// Between the title and the info button.
constexpr int NAME_GAP = 14;
constexpr Point PANEL_SIZE{370, 72};

struct Heading {
    int replayType;
    DesignHelper::NamedTexture icon;
    /// None where the title names who shared the replay.
    const char* title;
    // Null leaves the heading with the title alone.
    const char* description;
};

constexpr Heading HEADINGS[] = {
    {ClanMessage::REPLAY_TV_TYPE, {"imgs/ico_clan_04.png"}, nullptr, "clans.sharedReplay"},
    {ClanMessage::REPLAY_RATING_TYPE, {"imgs/ico_clan_02.png"}, nullptr, "clans.youSharedReplay"},
    {ClanMessage::REPLAY_CLAN_TYPE, {"imgs/ico_clan_03.png"}, "screens.Clans.buttons.battle", nullptr},
};

} // namespace

void ReplayMessage::init()
{
    BaseClanMessage::init();
    const auto& textures = *GameSYS::textures;
    setBackground(textures.bg.clan_bg_03_01());
    _icon = _content->addChild(create<gpu::Image>());
    _icon->setPosition(ICON_PLACE.x, ICON_PLACE.y);
    _title = _parts.add(*_content, {}, TITLE_SIZE);
    _description = _parts.addPlain(*_content, NOTE_SIZE);
    // This handler and the watch button's read _message at the click, so they use the message of
    // the latest load().
    const auto showResult = [this] {
        WindowsHelper::showFriendlyBattleResultWindow(_message->views, _message->playersForReplay,
                                                      _message->replayType);
    };
    _info = ChatParts::addInfoButton(*_content, {this, showResult});
    LayoutUtil::moveToSameRight(_info, _bg, -PADDING);
    LayoutUtil::moveToSameCenterY(_info, ICON_PLACE);

    _text = _content->addChild(create<TextBox>(_parts, Point{WIDTH - 2 * PADDING, 126}));
    _text->setPosition(PADDING, BODY_Y);

    _playersRow = _content->addChild(create<gpu::Sprite>());
    _sides[0].panel = addPlate(*_playersRow, textures.bg.replay_bg_blue_02(), PANEL_SIZE.x, PANEL_SIZE.y);
    _sides[1].panel = addPlate(*_playersRow, textures.bg.replay_bg_red_02(), PANEL_SIZE.x, PANEL_SIZE.y);
    _sides[0].panel->setX(PADDING);
    _sides[1].panel->setX(WIDTH - PADDING - PANEL_SIZE.x);
    for (Side& side : _sides)
        side.name = _parts.addPlain(*_playersRow, 32);
    _scorePlate = _playersRow->addChild(create<gpu::Image>(textures.dups.ico_count_01()));
    LayoutUtil::moveToCenter(_scorePlate, LayoutUtil::halfOf(WIDTH), PANEL_SIZE.y / 2);
    _score = _parts.addDigits(*_playersRow);

    // load() sets the age before it calls showMessage(), so the line has to exist by the end of
    // init().
    addAgeLine();
    _age->setX(PADDING);
    const auto watch = [this] {
        GameSYS::gameManager->goToWatchReplay(_message->replayId, ReplayData::ORIGIN_CLAN, _message->id);
    };
    _watch =
        _parts.addButton(*_content, textOf("buttons.watch"), {this, watch}, ButtonSkin::RECT_BLUE_BUTTON, {260, 92});
    // Only the horizontal place is final here, as the message's bottom edge depends on the text.
    LayoutUtil::moveToSameRight(_watch, _bg, -PADDING);
}

void ReplayMessage::showMessage()
{
    const std::string text = _message->text.value_or("");
    const int height = text.empty() ? HEIGHT_WITHOUT_TEXT : HEIGHT_WITH_TEXT;
    fitHeight(height);
    showHeading();
    _text->setVisible(!text.empty());
    _text->setText(text);
    // The row's top is 112 without a text and 112 + 448 - 310 = 250 with one. The row is 72 high
    // and the watch button, 92 high, ends 18 above the message's bottom, so 16 units stay between
    // them in both cases.
    showPlayers(BODY_Y + height - HEIGHT_WITHOUT_TEXT);
    LayoutUtil::moveToBottomBound(_watch, height - TOP_PADDING);
    LayoutUtil::moveToSameCenterY(_age, _watch);
}

void ReplayMessage::showHeading()
{
    const auto heading = std::ranges::find(HEADINGS, _message->replayType, &Heading::replayType);
    // A type that is not in the table leaves the heading as it was.
    if (heading == std::end(HEADINGS))
        return;
    _icon->setTexture(heading->icon);
    _title->setText(heading->title ? textOf(heading->title) : sharerName());
    // The title starts at 30 + 88 + 16 = 134, so with the info button at x 800 it gets 800 - 14 -
    // 134 = 652.
    fitToRoom(*_title, TITLE_SIZE, _info->x() - NAME_GAP - (ICON_PLACE.x + ICON_PLACE.width + ICON_GAP));
    LayoutGroup lines(_title);
    if (heading->description) {
        _description->setText(textOf(heading->description));
        lines.addElement(_description);
    }
    lines.arrangeInVerticalLineWithSpacing(-6);
    lines.arrangeToSameLeft();
    LayoutUtil::moveRightOf(lines, ICON_PLACE, ICON_GAP);
    // The lines move as one group, so a title alone and a title with a description both end up
    // centred on the icon.
    LayoutUtil::moveToSameCenterY(lines, ICON_PLACE);
}

std::string ReplayMessage::sharerName() const
{
    return _message->uid == Player::instance()->uid() ? textOf("you") : nameOrDefault(_message->name, _message->uid);
}

void ReplayMessage::showPlayers(double top)
{
    const auto& players = _message->playersForReplay;
    _playersRow->setY(top);
    for (std::size_t i = 0; i < _sides.size(); ++i) {
        // Players go to the sides by index, the first to the blue panel. A side without a player
        // gets an empty name, which also clears one from an earlier load().
        const std::string name = i < players.size() ? nameOrDefault(players[i].name, players[i].uid) : "";
        _sides[i].name->setFontSize(TextUtil::getCurrentSize(name, 32, PANEL_SIZE.x - 20, true));
        _sides[i].name->setText(name);
        LayoutUtil::moveToSameCenter(_sides[i].name, _sides[i].panel);
    }
    _score->setText(scoreText(players));
    LayoutUtil::moveToSameCenter(_score, _scorePlate);
}

} // namespace mq::game
