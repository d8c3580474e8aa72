/*
 * Builds one column of headings, chest tiles and gift limits for an arena, from scratch on each
 * load. The screen settles which arena to show and hands it to its UI, which clears the column and
 * stacks the pieces downwards; _contentHeight carries the bottom of the last piece from one append
 * to the next. A tile reports its index in _chests, so the list and the tiles must come from the
 * same load.
 */
#include "game/screens/arenaDropInfo/ArenaDropInfoScreen.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/arenaDropInfo/ArenaDropInfoItems.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

void ArenaDropInfoUI::init()
{
    _labelLayer = create<gpu::RenderLayer>();
    _cache = GameSYS::thirdScreensCachPack();
    _content = addChild(create<gpu::Sprite>());
    addBackButton();
    // Added after _content, so that the text lies over the bands and tiles.
    addChild(_labelLayer);
}

void ArenaDropInfoUI::loadArena(const ArenaLibItem& arena)
{
    clear();
    _chests = ChestLibrary::instance()->getChestsByArena(arena.id);
    display::TextureCache::suspendAllCaches();
    addHeading(AppSYS::locale->text("arena") + " " + std::to_string(arena.id));
    addChests();
    addHeading(_locale->text("ArenaDrop.donations"));
    addLimits("screens.ArenaDrop.request", arena.incomingCommonLimit, arena.incomingRareLimit);
    addLimits("screens.ArenaDrop.eachRequest", arena.outGoingCommonLimit, arena.outGoingRareLimit);
    display::TextureCache::resumeAllCaches();
}

void ArenaDropInfoUI::clear()
{
    _content->removeChildren(true);
    _contentHeight = 0;
}

void ArenaDropInfoUI::append(const LayoutObject& piece, int gap)
{
    // With _contentHeight at 0, a band 100 high and a gap of 20 spans 20 to 120; a next piece with
    // a gap of 14 then starts at 134.
    LayoutUtil::moveToCenterX(piece, 0);
    LayoutUtil::moveToTopBound(piece, _contentHeight + gap);
    _contentHeight = MeasureUtil::getBottom(piece);
}

void ArenaDropInfoUI::addHeading(const std::string& text)
{
    const auto band = addTitleBand(*_content, 900);
    append(band, 20);
    // The caption is laid over the band rather than appended, so it adds nothing to the column's
    // height.
    LayoutUtil::moveToSameCenter(labels().add(*_content, text, 52), band, 0, -8);
}

void ArenaDropInfoUI::addChests()
{
    constexpr int GAP = 14;
    int index = 0;
    // These are running totals, so the rows hold up to 3, 2 and 2 tiles: four chests give 3, 1 and
    // none, and an eighth would get no tile.
    for (const int rowEnd : {3, 5, 7}) {
        LayoutGroup row;
        for (; index < rowEnd && index < std::ssize(_chests); ++index) {
            const auto tile =
                create<ArenaDropInfoChestItem>(labels(), Handler<int>(this, &ArenaDropInfoUI::openChestInfo));
            tile->load(*_chests[index], index);
            row.addElement(_content->addChild(tile));
        }
        row.arrangeInHorizontalLineWithSpacing(GAP);
        append(row, GAP);
    }
}

void ArenaDropInfoUI::addLimits(std::string_view captionKey, int commonLimit, int rareLimit)
{
    append(labels().addText(*_content, captionKey, 36), 12);
    LayoutGroup row(_content->addChild(create<GiftLimitItem>(labels(), RarityLibrary::COMMON_TYPE, commonLimit)),
                    _content->addChild(create<GiftLimitItem>(labels(), RarityLibrary::RARE_TYPE, rareLimit)));
    row.arrangeInHorizontalLineWithSpacing(20);
    append(row, 6);
}

void ArenaDropInfoUI::updateLayout()
{
    // Below the currency panel.
    constexpr int TOP = 130;
    BaseScreenUI::updateLayout();
    // The pieces are centred on x = 0, so half the base width puts the column in the middle.
    _content->setPosition(baseWidth() / 2.0, TOP);
}

void ArenaDropInfoUI::openChestInfo(int index)
{
    MainModeManager::instance()->goToArenaChestInfo(_chests.at(index));
}

void ArenaDropInfoScreen::loadArena(const Ref<ArenaLibItem>& arena)
{
    // A null arena shows the last one again, by its remembered id.
    if (arena)
        _lastArenaId = arena->id;
    ui()->loadArena(*ArenaLibrary::instance()->getItem(_lastArenaId));
}

} // namespace mq::game
