/*
 * Lets the player step through the ordinary arenas and reports the one chosen. init() copies the
 * arenas and builds the parts; load() picks an index, and both it and the arrows go through
 * show(), which updates the title and arrows and then calls _showArena with the id. The index
 * outlives a closing of the screen, so a later load() reports the same arena again and its list is
 * refilled.
 */
#include "game/screens/replayTV/ui/ReplayTVScreenTitle.h"

#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/ScreenParts.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

/// The ribbon's tails keep their shape; only its band stretches.
constexpr Rectangle RIBBON_GRID{100, 40, 256, 20};
/// The middle of the ribbon's band, which lies above the picture's middle.
constexpr int RIBBON_BAND_MIDDLE = 51;
constexpr int TITLE_SIZE = 52;
constexpr int PLATES_OVERLAP = 14;
constexpr int ARROW_INSET = 243;

} // namespace

void ReplayTVScreenTitle::init()
{
    for (const Ref<ArenaLibItem>& arena : ArenaLibrary::instance()->usualLlist())
        _arenas.push_back({arena->title, arena->altTitle, arena->id});

    const auto& textures = *GameSYS::textures;
    _headingPlate = addChild(create<gpu::Image>(textures.bg.title_bg_01_b()));
    _headingPlate->setScale9Grid(RIBBON_GRID);
    _headingPlate->setWidth(HEADING_WIDTH);
    const auto heading = _labels.addText(*this, "screens.ReplayTV.title", TITLE_SIZE);

    _arenaPlate = addPlate(*this, textures.bg.bg_txt_03(), ARENA_WIDTH, ARENA_HEIGHT);
    // Both plates share the centre 763, so the narrower ribbon, 1466 of 1526, leaves 30 free at
    // each side.
    LayoutUtil::moveToCenterX(_headingPlate, LayoutUtil::halfOf(ARENA_WIDTH));
    LayoutUtil::moveToCenter(heading, LayoutUtil::halfOf(ARENA_WIDTH), RIBBON_BAND_MIDDLE);
    LayoutUtil::moveBelow(_arenaPlate, _headingPlate, -PLATES_OVERLAP);
    _arenaTitle = _labels.add(*this, {}, TITLE_SIZE);

    _left = addChild(CustomButton::withIcon(textures.imgs.ico_arrow_01_02(), {this, [this] { show(_current - 1); }},
                                            ButtonSkin::ROUND_BUTTON));
    _right = addChild(CustomButton::withIcon(textures.imgs.ico_arrow_01_01(), {this, [this] { show(_current + 1); }},
                                             ButtonSkin::ROUND_BUTTON));
    LayoutUtil::moveToSameLeft(_left, _arenaPlate, ARROW_INSET);
    // Insets are signed, so the right arrow mirrors the left: it ends at 1526 - 243 = 1283 where
    // the left one starts at 243.
    LayoutUtil::moveToSameRight(_right, _arenaPlate, -ARROW_INSET);
    LayoutUtil::moveToSameCenterY(_left, _arenaPlate);
    LayoutUtil::moveToSameCenterY(_right, _arenaPlate);
}

void ReplayTVScreenTitle::load()
{
    if (_arenas.empty())
        return;
    // exchange() returns the old flag, so the player's own arena is looked up only on the first
    // load with arenas present; after that _current stands.
    if (!std::exchange(_chosen, true)) {
        // During the tutorial the player's arena is the training one, which the TV does not show.
        const int own = Player::instance()->rate.arena()->id;
        const auto found = std::ranges::find(_arenas, own, &ArenaTitleItem::id);
        // An arena missing from the list falls back to index 0.
        _current = found == _arenas.end() ? 0 : static_cast<std::size_t>(found - _arenas.begin());
    }
    show(_current);
}

void ReplayTVScreenTitle::show(std::size_t index)
{
    // Also covers a step left from the first arena: the index is unsigned, so 0 - 1 wraps to the
    // largest value and is rejected here.
    if (index >= _arenas.size())
        return;
    // Set before _showArena runs, so that currentArenaId() already agrees with the id the receiver
    // gets.
    _current = index;
    _arenaTitle->setText(_arenas[index].title);
    LayoutUtil::moveToSameCenter(_arenaTitle, _arenaPlate);
    _left->setVisible(index > 0);
    // With five arenas, index 4 gives 5 < 5, so the right arrow hides at the last one.
    _right->setVisible(index + 1 < _arenas.size());
    _showArena(_arenas[index].id);
}

int ReplayTVScreenTitle::baseHeight() const
{
    return LayoutBox(_arenaPlate).bottom();
}

} // namespace mq::game
