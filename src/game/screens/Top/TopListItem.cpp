/*
 * Builds a leaderboard row once and refills it on every load, so a row can pass from one record to
 * another. Each load runs loadCommon for the place, the arrow and the rating, then sets the badge,
 * and ends with placeTexts, which fits the name and lines up both texts beside an anchor. Parts
 * whose size depends on their content are placed again after each change, against parts that init
 * has fixed. The id kept by the last load decides what a tap opens.
 */
#include "game/screens/Top/TopListItem.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/data/PlayerName.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/utils/TextUtil.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::VivarLabelFactory;

namespace {

constexpr Rectangle PLATE_GRID{40, 40, 176, 156};
constexpr Rectangle PLACE_GRID{30, 30, 50, 50};
constexpr Point PLACE_SIZE{175, 110};
constexpr int ARROW_INSET = 10;
constexpr int PLACE_FIELD = 120;
constexpr int BADGE_GAP = 20;
constexpr double BADGE_SCALE = 0.6;
constexpr int PART_GAP = 15;
constexpr int NAME_SIZE = 32;
constexpr int INFO_SIZE = 28;
constexpr std::uint32_t NAME_COLOR = 0x23283C;
constexpr std::uint32_t INFO_COLOR = 0x5C6378;
constexpr std::uint32_t RATE_COLOR = 0xFFBE00;
constexpr int NAME_WIDTH = 490;
constexpr int CUP_INSET = 20;
constexpr int RATE_GAP = 10;

// The label becomes a child of the row, which gives it its position, and is also assigned to the
// list's shared text layer, so the texts of all rows are drawn together.
Ref<display::NativeTextArea> addLabel(gpu::DisplayObjectContainer& parent, const TopRowLayers& layers, int size,
                                      std::uint32_t color)
{
    auto label = VivarLabelFactory::getWithoutFiltersLabel(layers.cache);
    label->setFontSize(size);
    label->setColor(color);
    label->setRenderLayer(layers.texts);
    parent.addChild(label->display());
    return label;
}

Ref<display::BitmapTextArea> addNumber(gpu::DisplayObjectContainer& parent, const TopRowLayers& layers,
                                       Ref<display::BitmapTextArea> label, std::uint32_t color = 0xFFFFFF)
{
    label->setColor(color);
    label->setRenderLayer(layers.numbers);
    parent.addChild(label->display());
    return label;
}

} // namespace

// The texture numbers do not follow the places: the third place takes 04, while 03 is the plate of
// every index outside 0 to 2.
Ref<gpu::Texture> topPlaceTexture(int index)
{
    const auto& bg = GameSYS::textures->bg;
    switch (index) {
    case 0:
        return bg.bg_top_01_01();
    case 1:
        return bg.bg_top_01_02();
    case 2:
        return bg.bg_top_01_04();
    default:
        return bg.bg_top_01_03();
    }
}

// Only the sign counts: -3 and -1 give the same picture, and 0 has one of its own.
Ref<gpu::Texture> topDeltaTexture(int delta)
{
    const auto& imgs = GameSYS::textures->imgs;
    return delta < 0 ? imgs.ico_rank_02() : delta > 0 ? imgs.ico_rank_03() : imgs.ico_rank_01();
}

void TopListItem::init()
{
    const auto& textures = *GameSYS::textures;
    _plate = addChild(create<gpu::Image>(textures.bg.bg_message_02()));
    _plate->setScale9Grid(PLATE_GRID);
    LayoutUtil::setSize(_plate, WIDTH, HEIGHT);

    _placeBlock = addChild(create<gpu::Image>(textures.bg.bg_top_01_03()));
    _placeBlock->setScale9Grid(PLACE_GRID);
    LayoutUtil::setSize(_placeBlock, PLACE_SIZE.x, PLACE_SIZE.y);
    LayoutUtil::moveToSameCenterY(_placeBlock, _plate);
    _arrow = addChild(create<gpu::Image>(textures.imgs.ico_rank_01()));
    _place = addNumber(*this, _layers, VivarLabelFactory::default52BitmapLabel());

    _badge = addChild(create<gpu::Image>(textures.imgs.ico_emptyclans_big_01()));
    _badge->setRenderLayer(_layers.badges);
    // The badge is a square whose side is 0.6 of the empty-clan icon's width, whatever icon a
    // record brings later.
    const double badgeSize = textures.imgs.ico_emptyclans_big_01()->width() * BADGE_SCALE;
    LayoutUtil::setSize(_badge, badgeSize, badgeSize);
    LayoutUtil::moveRightOf(_badge, _placeBlock, BADGE_GAP);
    LayoutUtil::moveToSameCenterY(_badge, _plate);

    _levelIcon = addChild(create<gpu::Image>(textures.imgs.achivement_player_ico_01()));
    LayoutUtil::moveRightOf(_levelIcon, _badge, PART_GAP);
    LayoutUtil::moveToSameCenterY(_levelIcon, _plate);
    _level = addNumber(*this, _layers, VivarLabelFactory::default42BitmapLabel());

    _name = addLabel(*this, _layers, NAME_SIZE, NAME_COLOR);
    _info = addLabel(*this, _layers, INFO_SIZE, INFO_COLOR);

    _cup = addChild(create<gpu::Image>(textures.imgs.ico_rate_01()));
    // The cup's right edge is fixed at 1044 - 20 = 1024, and the rating is later placed against
    // the cup.
    LayoutUtil::moveToRightBound(_cup, WIDTH - CUP_INSET);
    LayoutUtil::moveToSameCenterY(_cup, _plate);
    _rate = addNumber(*this, _layers, VivarLabelFactory::default32BitmapLabel(), RATE_COLOR);

    // onTap is virtual, so this one registration also reaches the override of a derived row.
    display::StarMouseUtil::addClickEventListener(this, {this, &TopListItem::onTap});
}

void TopListItem::load(const DataProxy& record, int index)
{
    loadCommon(record, index);
    _pid = record.getString("pid");
    // A player may have no clan: the icon then falls back to 0, and the empty title read below is
    // replaced by the text for players without one.
    _badge->setTexture(GameSYS::assets->getClanIcon(record.getInt("clan.icon", true, 0), GFXAssets::IconSize::Small));
    _level->setText(std::to_string(record.getInt("level")));
    LayoutUtil::moveToSameCenter(_level, _levelIcon);
    const std::string name = record.getString("name");
    const std::string clan = record.getString("clan.title", true);
    // A nameless player is numbered by the index, not the place: players have long seen it so.
    placeTexts(nameOrDefault(name, index), clan.empty() ? AppSYS::locale->text("withoutClan") : clan, _levelIcon,
               NAME_WIDTH);
}

void TopListItem::loadCommon(const DataProxy& record, int index)
{
    // exchange stores the new index and returns the old one, so the plate changes only when the
    // row's place does. The initial -1 matches no real index, which makes the first load set it.
    if (index != std::exchange(_index, index))
        _placeBlock->setTexture(topPlaceTexture(index));
    _arrow->setTexture(topDeltaTexture(record.getInt("delta")));
    // The arrow takes the size of its new texture before it is placed, because the lines below
    // measure it.
    _arrow->readjustSize();
    LayoutUtil::moveToSameLeft(_arrow, _placeBlock, ARROW_INSET);
    LayoutUtil::moveToSameCenterY(_arrow, _placeBlock);
    _place->setText(std::to_string(index + 1));
    // The number is centred in a field 120 wide that begins at the arrow's right edge: with that
    // edge at 50, the centre lies at 110 for "1" and "100" alike.
    LayoutUtil::moveToCenter(_place, LayoutBox(_arrow).right() + PLACE_FIELD / 2.0, LayoutBox(_placeBlock).centerY());

    _rate->setText(std::to_string(record.getInt("rate")));
    // Placed after the text is set: the side next to the cup stays put and a longer rating grows
    // to the left.
    LayoutUtil::moveLeftOf(_rate, _cup, -RATE_GAP);
    LayoutUtil::moveToSameCenterY(_rate, _cup);
}

// The anchor is the last part before the texts: the level icon for a player, the badge for a clan.
// It must already be in place, since only its right edge is read here.
void TopListItem::placeTexts(const std::string& name, const std::string& info, const LayoutBox& anchor, double width)
{
    // The search starts from 32 each time and not from the label's current size, so a row shrunk
    // for a long name grows back when a short one follows.
    const int size = TextUtil::getCurrentSize(name, NAME_SIZE, width, true);
    if (size != _name->fontSize())
        _name->setFontSize(size);
    _name->setText(name);
    _info->setText(info);
    LayoutGroup lines(_name, _info);
    lines.arrangeInVerticalLineWithSpacing(0);
    lines.arrangeToSameLeft();
    LayoutUtil::moveToLeftBound(lines, anchor.right() + PART_GAP);
    // The two lines are centred as one block, so this must come after they have been stacked.
    LayoutUtil::moveToSameCenterY(lines, _badge);
}

void TopListItem::onTap()
{
    MainModeManager::instance()->gotoPlayerScreen(_pid);
}

void ClansTopListItem::init()
{
    TopListItem::init();
    // The level parts are hidden rather than left out, because the base init creates and places
    // them. The clan's load does not touch them.
    _levelIcon->setVisible(false);
    _level->setVisible(false);
}

void ClansTopListItem::load(const DataProxy& record, int index)
{
    // Forgetting the previous index makes loadCommon set the plate on every load, even if the
    // place is unchanged.
    _index = -1;
    loadCommon(record, index);
    _clanId = record.getInt("id");
    _badge->setTexture(GameSYS::assets->getClanIcon(record.getInt("icon"), GFXAssets::IconSize::Small));
    // "/50" whatever the clan's limit, as the list has always shown it.
    const std::string members =
        AppSYS::locale->text("screens.Clans.Members") + " " + std::to_string(record.getInt("membersCount")) + "/50";
    // With no level icon in between, the texts start right at the badge and may be wider by the
    // badge's width.
    placeTexts(record.getString("title"), members, _badge, NAME_WIDTH + _badge->width());
}

void ClansTopListItem::onTap()
{
    MainModeManager::instance()->goToClanInfo(_clanId);
}

} // namespace mq::game
