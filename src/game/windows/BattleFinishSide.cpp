/*
 * Draws one side of the result out of three armatures, a plate, a clan icon and two labels handed
 * in by the owner, with a Look for what differs between the sides. load() fills in a player's data
 * and schedules the first crown; from then on the end of each crown's animation starts the next.
 * Wings and crowns get their time through advanceTime(), so the owner must call it every frame.
 */
#include "game/windows/BattleFinishSide.h"

#include "display/components/gpu/textArea/NativeTextArea.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/GFXAssets.h"
#include "game/logicServer/state/PlayerData.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

struct BattleFinishSide::Look {
    const char* wings;
    const char* spheres;
    const char* crowns;
    DesignHelper::NamedTexture plate;
    // How far the clan row reaches up over the plate's bottom edge.
    int clanOverlap;
    std::optional<gpu::ColorTransform> wingTint;
};

const BattleFinishSide::Look BattleFinishSide::PLAYER{"vfx1", "spheres_blue", "vfx3", {"bg/title_bg_01_a.png"},
                                                      10,     std::nullopt};
// The tint turns the wings red: green nearly vanishes, blue drops to 0.3 and red gains 125.
const BattleFinishSide::Look BattleFinishSide::OPPONENT{
    "vfx2", "spheres_red",
    "vfx4", {"bg/title_bg_01_b.png"},
    20,     gpu::ColorTransform{.greenMultiplier = 0.03, .blueMultiplier = 0.3, .redOffset = 125}};

namespace {

constexpr int PLATE_WIDTH = 820;
constexpr double CROWNS_DELAY = 0.5;

std::string textOr(const std::optional<std::string>& text, const std::string& fallback)
{
    return text && !text->empty() ? *text : fallback;
}

} // namespace

// Keeps a reference to the look, which must outlive the sprite, as the two static ones do.
BattleFinishSide::BattleFinishSide(const Look& look, Ref<display::NativeTextArea> nameLabel,
                                   Ref<display::NativeTextArea> clanLabel)
    : _look(look), _name(std::move(nameLabel)), _clan(std::move(clanLabel))
{
}

void BattleFinishSide::init()
{
    _wings = addArmature(_look.wings);
    _wings->animation().gotoAndPlay("ani1");
    _wings->setManualColorTransform(_look.wingTint);
    _spheres = addArmature(_look.spheres);
    _crowns = addArmature(_look.crowns);
    _crowns->onComplete.addHandler({this, &BattleFinishSide::playNextCrown});

    _plate = addChild(create<gpu::Image>(_look.plate));
    // Only the one-pixel centre stretches, so the plate's edges keep their shape at the full
    // width.
    _plate->setScale9Grid(Rectangle{_plate->width() / 2, _plate->height() / 2, 1, 1});
    _plate->setWidth(PLATE_WIDTH);
    LayoutUtil::moveToPosition(_plate, -PLATE_WIDTH / 2.0, PLATE_TOP);

    _clanIcon = addChild(create<gpu::Image>());
    addChild(_name->display());
    addChild(_clan->display());
}

Ref<display::TBFastArmature> BattleFinishSide::addArmature(const char* name)
{
    const auto armature = GameSYS::assets->getEAL("battleWings")->createFastArmature(name);
    addChild(armature->display());
    return armature;
}

void BattleFinishSide::load(const battle::PlayerData& player, int score, bool isWinner, bool showClan)
{
    _name->setText(displayNameOf(player));
    LayoutUtil::moveToSameCenterX(_name, _plate);
    LayoutUtil::moveToSameTop(_name, _plate, 10);
    showClanOf(player, showClan);
    _wings->display()->setVisible(isWinner);

    _score = score;
    // Starts the count over: the armature returns to its first crown, and a call still pending
    // from an earlier load is dropped.
    _crownsShown = 0;
    _crowns->animation().gotoAndStop("ani1");
    _firstCrown.kill();
    _firstCrown = tween::delayedCall(CROWNS_DELAY, {this, &BattleFinishSide::playNextCrown});
}

void BattleFinishSide::showClanOf(const battle::PlayerData& player, bool isShown)
{
    _clan->setText(textOr(player.clanTitle, DesignHelper::textOf("windows.battleFinish.noClan")));
    _clanIcon->setTexture(GameSYS::assets->getClanIcon(std::max(player.clanIcon, 0), GFXAssets::IconSize::Small));
    _clanIcon->readjustSize();
    _clan->display()->setVisible(isShown);
    _clanIcon->setVisible(isShown);

    // Done even for a hidden clan, since the window places other parts by _clanRowBottom. The icon
    // must have its new size by now, because the row is measured from it.
    LayoutUtil::moveRightOf(_clan, _clanIcon, 10);
    LayoutUtil::moveToSameCenterY(_clan, _clanIcon);
    const LayoutGroup row(_clanIcon, _clan);
    LayoutUtil::moveToSameCenterX(row, _plate);
    LayoutUtil::moveBelow(row, _plate, -_look.clanOverlap);
    _clanRowBottom = row.y() + row.baseHeight();
}

// With a score of 2 the first call plays "ani1", the second "ani2", and the third stops; a score
// of 0 stops at the first call. Each animation plays once, so that it completes and leads to the
// next call.
void BattleFinishSide::playNextCrown()
{
    if (_crownsShown < _score)
        _crowns->animation().gotoAndPlay("ani" + std::to_string(++_crownsShown), {.playTimes = 1});
    else
        _crowns->animation().stop();
}

void BattleFinishSide::advanceTime(double seconds)
{
    _wings->advanceTime(seconds);
    if (_crowns->animation().isPlaying())
        _crowns->advanceTime(seconds);
}

} // namespace mq::game
