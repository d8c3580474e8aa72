/*
 * Builds the card of a clan once in init and then refills it: load writes the figures of a
 * ClanData, and update sets the buttons and places everything. The buttons depend on how the shown
 * clan compares with the clan of Player::instance(), and that result is kept in _shownStanding so
 * that a later tap can be checked against it. Taps leave through the panel's signals; nothing here
 * joins or leaves a clan itself. A new badge may have another size, so load and changeSettings
 * finish with layOut, which also sets the height that baseHeight reports.
 */
#include "game/screens/clanInfo/ui/ClanInfoPanel.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr int WIDTH = 1150;
constexpr int CARD_WIDTH = 1040;
// (1150 - 1040) / 2 leaves a margin of 55 on either side of the card.
constexpr int CARD_LEFT = (WIDTH - CARD_WIDTH) / 2;
constexpr int TITLE_HEIGHT = 96;
constexpr int NAME_SIZE = 52;
constexpr int PADDING = 30;
constexpr int BADGE_COLUMN_CENTRE = CARD_LEFT + 125;
constexpr int TEXT_LEFT = CARD_LEFT + 260;
// Text starts at 55 + 260 = 315 and is 1040 - 260 - 30 = 750 wide, so it ends at 1065, PADDING
// short of the card's right edge at 1095.
constexpr int TEXT_WIDTH = CARD_WIDTH - 260 - PADDING;
constexpr int DESCRIPTION_HEIGHT = 120;
constexpr int ROW_HEIGHT = 70;
constexpr Point ICON_BUTTON_SIZE{140, 100};
constexpr Point JOIN_BUTTON_SIZE{250, 100};
constexpr std::uint32_t INK = 0x000000;
constexpr std::uint32_t GREY = 0x666666;

// The rows, top to bottom.
enum { POINTS, DONATIONS, TYPE, REQUIRED_RATE, LOCATION, TAG };

} // namespace

void ClanInfoPanel::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.clan_bg_01()));
    DesignHelper::centerGrid(_bg);
    _titleBg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_03()));
    DesignHelper::centerGrid(_titleBg);
    LayoutUtil::setSize(_titleBg, CARD_WIDTH, TITLE_HEIGHT);
    // The key is spelt with a Cyrillic Es, as the catalogue has it.
    _title = _parts.addText(*this, "screens.\u0421lans.info", 52);

    _badge = addChild(create<gpu::Image>());
    _count = _parts.add(*this, {}, 42);
    _name = _parts.add(*this, {}, NAME_SIZE);
    _description = _parts.addParagraph(*this, TEXT_WIDTH);
    // The height stays fixed however long the text is, because layOut starts the rows from
    // DESCRIPTION_HEIGHT and not from the field's own height.
    _description->setAutoHeight(false);
    _description->setHeight(DESCRIPTION_HEIGHT);
    _description->setWordWrap(true);
    _description->setHAlign(display::Align::LEFT);
    _description->setVAlign(display::Align::TOP);

    // Rows are later found by index, so they must be added in the order of the enum: these four
    // fill POINTS to REQUIRED_RATE, then come LOCATION and TAG.
    for (const char* key :
         {"screens.ClanInfo.points", "screens.ClanInfo.donations", "screens.Clans.type", "screens.Clans.requariedRate"})
        _rows.push_back(addRow(key, INK));
    // The game keeps no regions.
    _rows.push_back(addRow("screens.Clans.location", GREY));
    _rows[LOCATION].value->setText(textOf("location.notAvailable.big"));
    _rows.push_back(addRow("screens.ClanInfo.tag", INK));

    // The handler keeps a reference to the signal, so the signal must live as long as the button;
    // both calls pass members of the panel.
    const auto addIconButton = [this](const Ref<gpu::Texture>& icon, Signal& signal) {
        const auto button =
            addChild(CustomButton::withIcon(icon, {this, [&signal] { signal.send(); }}, ButtonSkin::RECT_BLUE_BUTTON));
        button->setBaseWidth(ICON_BUTTON_SIZE.x);
        button->setBaseHeight(ICON_BUTTON_SIZE.y);
        return button;
    };
    _settings = addIconButton(GameSYS::textures->imgs.ico_settings_01(), onSettingsClick);
    _mail = addIconButton(GameSYS::textures->imgs.ico_newmessage_01(), onMailClick);
    _joinLeave = _parts.addButton(*this, textOf("screens.Clans.buttons.join"), {this, &ClanInfoPanel::onJoinLeave},
                                  ButtonSkin::RECT_GREEN_BUTTON, JOIN_BUTTON_SIZE);
}

// Makes a row without placing it: init or load writes the value, and layOut gives it its position.
// The key is copied into a std::string because a string_view need not end in a null character.
ClanInfoPanel::Row ClanInfoPanel::addRow(std::string_view key, std::uint32_t color)
{
    Row row{.title = _parts.addPlain(*this, 34, color),
            .value = _parts.addPlain(*this, 34, color),
            .line = addChild(create<gpu::Image>(GameSYS::textures->bg.clan_info_line_01()))};
    row.title->setText(textOf(std::string(key).c_str()));
    return row;
}

// Needs a clan that is not null, as its fields are read at once. The call to update comes last, so
// that the layout sees the new badge and texts.
void ClanInfoPanel::load(Ref<ClanData> clan)
{
    _clan = std::move(clan);
    setBadge(_clan->clanIcon);
    _count->setText(std::to_string(_clan->members.size()) + "/" + std::to_string(DesignHelper::MAX_CLAN_MEMBERS_COUNT));
    _name->setText(_clan->title);
    // Names take up to 30 letters of any width: a long one shrinks to stay on the card.
    _name->setFontSize(TextUtil::getCurrentSize(_clan->title, NAME_SIZE, TEXT_WIDTH, true));
    _description->setText(_clan->description);
    _rows[POINTS].value->setText(std::to_string(_clan->rate));
    _rows[DONATIONS].value->setText(std::to_string(_clan->donation));
    setType(_clan->isPrivate);
    _rows[REQUIRED_RATE].value->setText(std::to_string(_clan->trophies));
    _rows[TAG].value->setText(std::to_string(_clan->id));
    update(_clan);
}

// Points the card at this clan object; texts, badge and figures stay as load wrote them.
void ClanInfoPanel::update(const Ref<ClanData>& clan)
{
    _clan = clan;
    setButtons();
    layOut();
}

void ClanInfoPanel::setType(bool isPrivate)
{
    _rows[TYPE].value->setText(textOf(isPrivate ? "screens.Clans.closed" : "screens.Clans.open"));
}

void ClanInfoPanel::setBadge(int icon)
{
    _badge->setTexture(GameSYS::assets->getClanIcon(icon));
    // Fits the image to the new texture. The count and the icon buttons hang below the badge, so
    // callers lay out afterwards.
    _badge->readjustSize();
}

// Compares clan ids, not objects. It reads _clan without a check, so callers make sure first that
// a clan is loaded.
ClanInfoPanel::Standing ClanInfoPanel::standing() const
{
    const PlayerClanData& own = Player::instance()->clan;
    if (!own.hasClan())
        return Standing::Outsider;
    return own.clanId == _clan->id ? Standing::Member : Standing::InOtherClan;
}

// Leaves out whether the player already has a clan, which standing answers. Both player limits
// include equality: with 1000 trophies required a rate of 1000 passes and 999 does not, while a
// clan already at the maximum has no room.
bool ClanInfoPanel::canJoin() const
{
    const Player& player = *Player::instance();
    return _clan->membersCount < DesignHelper::MAX_CLAN_MEMBERS_COUNT && player.rate.rate.value() >= _clan->trophies &&
           ControlLibrary::instance()->clanUnlockLevel() <= player.level.level.value();
}

void ClanInfoPanel::setButtons()
{
    const Player& player = *Player::instance();
    // With no clan loaded, InOtherClan gives the neutral state: a disabled join button and no icon
    // buttons.
    _shownStanding = _clan ? standing() : Standing::InOtherClan;
    const bool isMember = _shownStanding == Standing::Member;

    _joinLeave->setText(textOf(isMember ? "screens.Clans.buttons.leave" : "screens.Clans.buttons.join"));
    _joinLeave->changeSkin(isMember ? ButtonSkin::RECT_RED_BUTTON : ButtonSkin::RECT_GREEN_BUTTON);
    // A member's button stays enabled; an outsider's depends on canJoin.
    _joinLeave->setIsDisabled(_shownStanding == Standing::InOtherClan ||
                              (_shownStanding == Standing::Outsider && !canJoin()));

    // The rank comes from the player's own clan data, not from _clan. For anyone but a member self
    // stays null, which hides both icon buttons.
    const Ref<ClanMember> self = isMember ? player.clan.clan->pidToMember(player.pid()) : nullptr;
    const bool runsClan = self && self->rank >= ClanMember::RANK_LEADER;
    _settings->setVisible(runsClan);
    _mail->setVisible(runsClan);
    _joinLeave->refresh();
}

// Sends the signal only while the standing is the one the button was set for. If the button says
// leave but the player has since been expelled, this tap only resets the buttons, and acting takes
// another tap.
void ClanInfoPanel::onJoinLeave()
{
    // The player may have joined, left or been expelled since the buttons were set.
    if (!_clan || standing() != _shownStanding)
        return setButtons();
    onJoinLeaveClick.send();
}

// Reads the player's own clan without comparing it with _clan, so the caller must know that this
// card shows it. The buttons are not set again here.
void ClanInfoPanel::changeSettings(bool iconChanged)
{
    const Ref<ClanData>& own = Player::instance()->clan.clan;
    if (!own)
        return;
    if (iconChanged)
        setBadge(own->clanIcon);
    if (own->description != _description->text())
        _description->setText(own->description);
    setType(own->isPrivate);
    layOut();
}

// Elements are placed relative to ones already placed, so the order matters: title bar before
// title, and badge, count, settings and mail down the left column.
void ClanInfoPanel::layOut()
{
    LayoutUtil::moveToPosition(_titleBg, CARD_LEFT, 0);
    LayoutUtil::moveToSameCenter(_title, _titleBg);

    const int top = TITLE_HEIGHT + PADDING;
    LayoutUtil::moveToCenterX(_badge, BADGE_COLUMN_CENTRE);
    LayoutUtil::moveToTopBound(_badge, top);
    LayoutUtil::moveBelow(_count, _badge, 6);
    LayoutUtil::moveToCenterX(_count, BADGE_COLUMN_CENTRE);
    LayoutUtil::moveBelow(_settings, _count, 24);
    LayoutUtil::moveToCenterX(_settings, BADGE_COLUMN_CENTRE);
    LayoutUtil::moveBelow(_mail, _settings, 16);
    LayoutUtil::moveToCenterX(_mail, BADGE_COLUMN_CENTRE);

    LayoutUtil::moveToPosition(_name, TEXT_LEFT, top);
    LayoutUtil::moveToPosition(_description, TEXT_LEFT, top + 80);

    // The rows start at 126 + 80 + 120 + 10 = 336; six of them, 70 high, end at 756.
    double rowTop = top + 80 + DESCRIPTION_HEIGHT + 10;
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        // The last two rows leave room for the join or leave button.
        const int width = i + 2 < _rows.size() ? TEXT_WIDTH : TEXT_WIDTH - JOIN_BUTTON_SIZE.x - 20;
        // Of six rows, those at index 4 and 5 get 750 - 250 - 20 = 480 and end at 795, 20 short of
        // the button's left edge at 815. The line is placed first because both texts are aligned
        // to it.
        LayoutUtil::setSize(row.line, width, row.line->height());
        LayoutUtil::moveToPosition(row.line, TEXT_LEFT, rowTop + ROW_HEIGHT - row.line->height());
        LayoutUtil::moveToLeftBound(row.title, TEXT_LEFT + 4);
        LayoutUtil::moveToSameBottom(row.title, row.line, -6);
        LayoutUtil::moveToSameRight(row.value, row.line, -4);
        LayoutUtil::moveToSameBottom(row.value, row.line, -6);
        rowTop += ROW_HEIGHT;
    }
    LayoutUtil::moveToRightBound(_joinLeave, CARD_LEFT + CARD_WIDTH - PADDING);
    // rowTop is now the bottom of the last row, so this centres the button on the border between
    // the last two rows, at 756 - 70 = 686.
    LayoutUtil::moveToCenterY(_joinLeave, rowTop - ROW_HEIGHT);

    // The card ends PADDING below the longer of its two columns. The mail button counts even while
    // hidden, so the height does not depend on the player's rank.
    LayoutUtil::setSize(_bg, CARD_WIDTH, std::max(rowTop, _mail->y() + ICON_BUTTON_SIZE.y) + PADDING);
    _bg->setPosition(CARD_LEFT, 0);
}

int ClanInfoPanel::baseWidth() const
{
    return WIDTH;
}

int ClanInfoPanel::baseHeight() const
{
    return trunc32(_bg->y() + _bg->height());
}

} // namespace mq::game
