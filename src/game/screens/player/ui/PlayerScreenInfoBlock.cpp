/*
 * Builds the head of a profile once in init and refills it from a user record in load. Each load
 * writes the texts and pictures first, then picks the visible buttons, and measures and places
 * everything last, because the layout depends on the new sizes. The button handlers send clan
 * actions to the local player's controller with the shown player's uid. Promoting and demoting
 * block input until the request ends, while expelling changes the kept record and loads it again.
 */
#include "game/screens/player/ui/PlayerScreenInfoBlock.h"

#include "game/GUI/DesignHelper.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/data/UserData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/TextUtil.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/runtime/Runtime.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr Point NAME_BOX{500, 116};
constexpr Point CLAN_BOX{500, 180};
constexpr int BOX_GAP = 20;
constexpr Point BUTTON_SIZE{220, 70};
constexpr int BUTTON_TEXT_SIZE = 32;
constexpr int BUTTON_GAP = 2;
constexpr int CLAN_BUTTON_GAP = 20;
constexpr int COLUMN_GAP = 20;
constexpr int ARENA_GAP = 50;
constexpr double ARENA_SCALE = 0.42;
constexpr int ARENA_NAME_WIDTH = 300;
constexpr double CLAN_ICON_SCALE = 0.6;
constexpr int CLAN_TITLE_SIZE = 52;
constexpr int INSET = 20;

/// An input block that lifts itself once: when the action reports success, or else when the action's callback, which
/// holds it, is dropped unheard because the action was refused or failed.
class ActionBlock final : public Object {
public:
    // Input is blocked from construction on, and the same tag lifts it, so the tag is kept for the
    // object's whole life.
    explicit ActionBlock(std::string tag) : _tag(std::move(tag)) { GameSYS::blockArea->block(_tag); }
    ~ActionBlock() override
    {
        // A destructor is noexcept by default, so an exception that escaped from release here
        // would end the program.
        runtime::guarded([this] { release(); });
    }

    void release()
    {
        // The exchange sets the flag and tells whether it was set before. After a success the
        // callback has already released, so the destructor's later call finds true and does not
        // unblock a second time.
        if (!std::exchange(_released, true))
            GameSYS::blockArea->unBlock(_tag);
    }

private:
    std::string _tag;
    bool _released = false;
};

bool isLocalPlayer(const UserData& user)
{
    return user.uid == Player::instance()->uid();
}

/// The viewer's rank in the viewer's own clan; none outside a clan.
std::optional<int> viewerRank()
{
    // Two cases give no rank: the viewer has no clan, or the clan's member list has no entry for
    // the viewer's uid.
    const Player& player = *Player::instance();
    const Ref<ClanMember> self = player.clan.hasClan() ? player.clan.clan->uidToMember(player.uid()) : nullptr;
    return self ? std::optional(self->rank) : std::nullopt;
}

} // namespace

void PlayerScreenInfoBlock::init()
{
    // The nine-slice grid keeps the corners of the frame undistorted, so one texture serves both
    // box sizes.
    const auto addBox = [this](Point size) {
        const auto box = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_ability_txt_02()));
        box->setScale9Grid(Rectangle{15, 14, 72, 70});
        LayoutUtil::setSize(box, size.x, size.y);
        return box;
    };
    _nameBox = addBox(NAME_BOX);
    _levelIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_tower_01()));
    _level = _labels.add(*this, {}, 42);
    _name = _labels.add(*this, {}, 42);
    _name->setAutoWidth(false);
    // Three insets are taken off: before the level icon, between icon and name, and after the
    // name. With an icon 80 wide the name gets 500 - 80 - 60 = 360.
    _name->setWidth(NAME_BOX.x - _levelIcon->width() - 3 * INSET);
    _name->setHAlign(display::Align::LEFT);

    _clanBox = addBox(CLAN_BOX);
    _clanBox->setY(NAME_BOX.y + BOX_GAP);
    _clanIcon = addChild(create<gpu::Image>());
    _clanTitle = _labels.add(*this, {}, CLAN_TITLE_SIZE);
    _rank = _labels.add(*this, {}, 32, 0xC6C6C6);
    _rateIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _rate = _labels.add(*this, {}, 42);

    _promote = addButton("Clans.promote", ButtonSkin::RECT_BLUE_BUTTON, &PlayerScreenInfoBlock::onPromoteClick);
    _demote = addButton("Clans.lower", ButtonSkin::RECT_RED_BUTTON, &PlayerScreenInfoBlock::onLowerClick);
    _expel = addButton("Clans.expel", ButtonSkin::RECT_RED_BUTTON, &PlayerScreenInfoBlock::onExpelClick);
    _clan = addButton("Clans.clan", ButtonSkin::RECT_BLUE_BUTTON, &PlayerScreenInfoBlock::onClanClick);

    _arena = addChild(create<gpu::Image>());
    _arenaName = _labels.add(*this, {}, 32);
    _arenaName->setAutoWidth(false);
    _arenaName->setWidth(ARENA_NAME_WIDTH);
}

Ref<TextFieldButton> PlayerScreenInfoBlock::addButton(std::string_view key, const ButtonSkin& skin,
                                                      void (PlayerScreenInfoBlock::*onClick)())
{
    // A string_view need not end in a null character, so the key is copied into a string before
    // c_str is taken.
    const auto button = addChild(TextFieldButton::withText(textOf(std::string(key).c_str()), {this, onClick}, skin,
                                                           BUTTON_TEXT_SIZE, _labels.cache, _labels.layer));
    button->setBaseWidth(BUTTON_SIZE.x);
    button->setBaseHeight(BUTTON_SIZE.y);
    return button;
}

void PlayerScreenInfoBlock::load(Ref<UserData> user)
{
    // The record has to be in place first, since the steps below read it through _user. Taking the
    // Ref by value also lets onExpelClick pass _user itself.
    _user = std::move(user);
    loadName(_user->name);
    showClan();
    showArena();
    _rate->setText(std::to_string(_user->rate));
    _level->setText(std::to_string(_user->level));
    setButtons();
    layOut();
}

void PlayerScreenInfoBlock::loadName(const std::string& name)
{
    // Needs an earlier load, because the uid of the kept record goes into the choice of the
    // displayed name.
    _name->setText(nameOrDefault(name, _user->uid));
}

void PlayerScreenInfoBlock::showClan()
{
    const bool hasClan = _user->hasClan();
    _clanTitle->setText(hasClan ? _user->clanTitle : textOf("withoutClan"));
    // Icon 0 stands in when the player has no clan, so the badge keeps a texture for the layout to
    // measure.
    _clanIcon->setTexture(GameSYS::assets->getClanIcon(hasClan ? _user->clanIcon : 0));
    _clanIcon->readjustSize();
    _clanIcon->setScale(CLAN_ICON_SCALE);
    // The rank is a direct index into RANKS, so it is looked up just for a player with a clan and
    // must lie within that table.
    _rank->setText(hasClan ? DesignHelper::RANKS[_user->rank] : "");
    _rank->setVisible(hasClan);
    // The name shrinks into the room that the box leaves beside the badge: a long one would run under the buttons.
    const int room = trunc32(CLAN_BOX.x - _clanIcon->width()) - 3 * INSET;
    // The title text and the badge's texture and scale must be set before this. With a badge 100
    // wide the room is 500 - 100 - 60 = 340, and the size is chosen for that width, starting from
    // 52.
    _clanTitle->setFontSize(TextUtil::getCurrentSize(_clanTitle->text(), CLAN_TITLE_SIZE, room, true));
}

void PlayerScreenInfoBlock::reloadPlayerClanImg()
{
    // The badge is replaced without comparing the shown player with the local one, so call this
    // while the profile on show belongs to the local player's clan. Without a clan nothing
    // changes.
    if (const Ref<ClanData>& own = Player::instance()->clan.clan) {
        _clanIcon->setTexture(GameSYS::assets->getClanIcon(own->clanIcon));
        _clanIcon->readjustSize();
        _clanIcon->setScale(CLAN_ICON_SCALE);
    }
}

void PlayerScreenInfoBlock::showArena()
{
    const ArenaLibrary& arenas = *ArenaLibrary::instance();
    // The tutorial counts only on the viewer's own profile; another player's arena name follows
    // the rating even while the viewer is still in the tutorial.
    const bool inTutorial = isLocalPlayer(*_user) && Player::instance()->tutorial.nextStep() > 0;
    const Ref<ArenaLibItem> arena = inTutorial ? arenas.getTrainingArena() : arenas.getCurrentArena(_user->rate);
    _arenaName->setText(arena ? arena->title : "");
    // The picture is the rating's arena also during the tutorial.
    _arena->setTexture(arenas.getPrvTexture(_user->rate));
    _arena->readjustSize();
    _arena->setScale(ARENA_SCALE);
}

void PlayerScreenInfoBlock::setButtons()
{
    const PlayerClanData& own = Player::instance()->clan;
    // Everything is hidden first, so the early returns below leave no button over from the
    // previously shown player.
    for (const auto& button : {_promote, _demote, _expel, _clan})
        button->setVisible(false);
    if (isLocalPlayer(*_user))
        return _clan->setVisible(own.hasClan());
    if (!_user->hasClan())
        return;
    _clan->setVisible(true);

    const std::optional<int> viewer = viewerRank();
    const int shown = _user->rank;
    // Rank actions need a viewer in the same clan who stands strictly above the shown player and
    // is at least a leader. Two leaders looking at each other therefore get just the clan button.
    if (!viewer || own.clanId != _user->clanID || *viewer <= shown || *viewer < ClanMember::RANK_LEADER)
        return;
    const bool isFounder = *viewer == ClanMember::RANK_FOUNDER;
    // A founder may promote anyone below, a leader just a plain member. A leader viewing a plain
    // member sees promote and expel but not demote, as there is no lower rank to go to.
    _promote->setVisible(isFounder || shown == ClanMember::RANK_MEMBER);
    _demote->setVisible(shown > ClanMember::RANK_MEMBER);
    _expel->setVisible(true);
}

void PlayerScreenInfoBlock::layOut()
{
    LayoutUtil::moveToSameLeft(_levelIcon, _nameBox, INSET);
    LayoutUtil::moveToSameCenterY(_levelIcon, _nameBox);
    LayoutUtil::moveToSameCenter(_level, _levelIcon, 0, 4);
    LayoutUtil::moveRightOf(_name, _levelIcon, INSET);
    LayoutUtil::moveToSameCenterY(_name, _nameBox);

    // The clan's name and rank stand beside its badge, and the rating under it.
    LayoutUtil::moveToSameLeft(_clanIcon, _clanBox, INSET);
    LayoutUtil::moveBelow(_rateIcon, _clanIcon, 6);
    LayoutUtil::moveToSameCenterX(_rateIcon, _clanIcon);
    LayoutUtil::moveRightOf(_rate, _rateIcon, 10);
    LayoutUtil::moveToSameCenterY(_rate, _rateIcon);
    LayoutUtil::moveRightOf(_clanTitle, _clanIcon, INSET);
    LayoutUtil::moveRightOf(_rank, _clanIcon, INSET);
    if (_rank->visible()) {
        LayoutUtil::moveBelow(_rank, _clanTitle);
        // Title and rank move as a pair, which keeps the rank directly under the title while their
        // common centre meets the badge's.
        LayoutUtil::moveToSameCenterY(LayoutGroup(_clanTitle, _rank), _clanIcon);
    } else {
        LayoutUtil::moveToSameCenterY(_clanTitle, _clanIcon);
    }
    const LayoutGroup clanGroup(_clanIcon, _clanTitle, _rank, _rateIcon, _rate);
    // The parts were placed relative to the badge, so the finished group is shifted as a whole to
    // centre it in the box.
    LayoutUtil::moveToSameCenterY(clanGroup, _clanBox);

    const double column = NAME_BOX.x + COLUMN_GAP;
    double top = 0;
    // Hidden buttons keep their slots, so the column does not shift with the viewer's rights. The
    // tops are 0, 72 and 144.
    for (const auto& button : {_promote, _demote, _expel}) {
        LayoutUtil::moveToPosition(button, column, top);
        top += BUTTON_SIZE.y + BUTTON_GAP;
    }
    // After the loop top is 216; taking back the last gap of 2 and adding 20 puts the clan button
    // at 234.
    LayoutUtil::moveToPosition(_clan, column, top - BUTTON_GAP + CLAN_BUTTON_GAP);

    LayoutUtil::moveToPosition(_arena, column + BUTTON_SIZE.x + ARENA_GAP, 0);
    LayoutUtil::moveToSameCenterX(_arenaName, _arena);
    // The name is centred on the picture's bottom edge, so its upper half overlaps the picture.
    LayoutUtil::moveToCenterY(_arenaName, _arena->y() + _arena->height());
}

int PlayerScreenInfoBlock::baseWidth() const
{
    return trunc32(_arena->x() + _arena->width());
}

int PlayerScreenInfoBlock::baseHeight() const
{
    // The clan box ends at 136 + 180 = 316 and the clan button at 234 + 70 = 304, so with the
    // present constants the box decides.
    return trunc32(std::max(_clanBox->y() + _clanBox->height(), _clan->y() + BUTTON_SIZE.y));
}

void PlayerScreenInfoBlock::onClanClick()
{
    MainModeManager::instance()->goToClanInfo(_user->clanID);
}

void PlayerScreenInfoBlock::onPromoteClick()
{
    if (_user->rank < ClanMember::RANK_LEADER)
        return promote();
    // Only a founder sees the button then: it hands the clan over.
    const auto onAnswer = [this](bool confirmed) {
        if (confirmed)
            promote();
    };
    WindowsHelper::showConfirm(textOf("confirm.resignFounder.title"),
                               textOf("confirm.resignFounder.message") + _user->name, {this, onAnswer});
}

void PlayerScreenInfoBlock::promote()
{
    const auto block = create<ActionBlock>("PSIB.promote");
    // The uid and the rank test are taken before the request, because load may put another record
    // into _user before the answer arrives.
    const Uid uid = _user->uid;
    const bool handsOver = _user->rank == ClanMember::RANK_LEADER;
    // The callback holds its own reference to the block, which keeps input blocked after this
    // method returns and its local reference is gone.
    Player::instance()->controller.promote(uid, 1, {this, [block, uid, handsOver] {
                                                        block->release();
                                                        const Ref<ClanData>& own = Player::instance()->clan.clan;
                                                        // Promoting a leader passes the founder's place on,
                                                        // so the local clan data gets the new owner at once.
                                                        // The clan is looked up again in the callback and
                                                        // may be null by then.
                                                        if (handsOver && own)
                                                            own->owner = trunc32(uid);
                                                    }});
}

void PlayerScreenInfoBlock::onLowerClick()
{
    const auto block = create<ActionBlock>("PSIB.onLowerClick");
    Player::instance()->controller.demote(_user->uid, {this, [block] { block->release(); }});
}

void PlayerScreenInfoBlock::onExpelClick()
{
    Player::instance()->controller.kick(_user->uid, showing().guard(this, [this] {
        // The kept record itself is changed, and the full load then derives texts, buttons and
        // layout from it again.
        _user->clanID = -1;
        load(_user);
    }));
}

} // namespace mq::game
