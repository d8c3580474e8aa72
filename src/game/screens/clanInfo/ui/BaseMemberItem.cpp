/*
 * Builds and fills the part of a member's row that its subclasses share. init() creates the
 * pictures and labels, setParts() chooses the layers and atlas they draw with, and show() puts in
 * a member and lays out the row. Labels are recorded as they are created, so those a subclass adds
 * follow setParts() as well. A subclass gives the rating's right edge through ratingRight() and
 * places its own additions after show().
 */
#include "game/screens/clanInfo/ui/BaseMemberItem.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/ClanData.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int PLATE_SIDE = 96;
constexpr int MARGIN = 20;
constexpr int NAME_LEFT = 250;
constexpr int NAME_WIDTH = 430;
constexpr std::uint32_t RANK_COLOR = 0xC6C6C6;

} // namespace

void BaseMemberItem::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_item_01()));
    DesignHelper::centerGrid(_bg);
    LayoutUtil::setSize(_bg, WIDTH, HEIGHT);
    _plate = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_top_01_03()));
    _levelBadge = addChild(create<gpu::Image>(_levelIcon));
    _cup = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));

    // The labels come after the pictures, so they stay on top even when they are drawn in place.
    _place = addDigits();
    _level = addDigits();
    _name = addText(42, ScreenLabels::WHITE, true);
    // With a fixed width the name runs from 250 to 680 at most, which keeps a long one away from
    // the rating.
    _name->setAutoWidth(false);
    _name->setWidth(NAME_WIDTH);
    _name->setHAlign(display::Align::LEFT);
    _rank = addText(32, RANK_COLOR, false);
    _rating = addText(42, ScreenLabels::WHITE, true);
}

Ref<display::NativeTextArea> BaseMemberItem::addText(int size, std::uint32_t color, bool outlined)
{
    // Uses the parts known at this moment; a label made before setParts() is moved over by its
    // loops.
    auto label = outlined ? _parts.add(*this, {}, size, color) : _parts.addPlain(*this, size, color);
    _texts.push_back(label);
    return label;
}

Ref<display::BitmapTextArea> BaseMemberItem::addDigits()
{
    auto label = _parts.addDigits(*this);
    _digits.push_back(label);
    return label;
}

void BaseMemberItem::setParts(const ChatParts& parts)
{
    // Kept for labels created later; the loops below bring the existing ones up to date. Digits
    // take a layer but no cache.
    _parts = parts;
    for (const auto& label : _texts) {
        label->setCache(parts.cache);
        label->setRenderLayer(parts.layer);
    }
    for (const auto& label : _digits)
        label->setRenderLayer(parts.numbersLayer);
}

// Needs the children from init() and a member that is not null. All texts are set before layOut(),
// which places things by their measured sizes.
void BaseMemberItem::show(Ref<ClanMember> member, int place, const Ref<gpu::Texture>& plate)
{
    _member = std::move(member);
    _plate->setTexture(plate);
    // Set after the texture, so that every plate ends up 96 x 96 whatever the picture's own size.
    LayoutUtil::setSize(_plate, PLATE_SIDE, PLATE_SIDE);
    _place->setText(std::to_string(place));
    _level->setText(std::to_string(_member->level));
    _name->setText(nameOrDefault(_member->name, _member->uid));
    // The rank is used directly as an index, so it has to lie within RANKS.
    _rank->setText(DesignHelper::RANKS[_member->rank]);
    _rating->setText(std::to_string(_member->rate));
    layOut();
}

// Each step leans on something placed earlier: the plate carries the place and leads to the badge,
// the badge carries the level, and the rating leads to the cup. Changing the order would align
// parts to stale positions.
void BaseMemberItem::layOut()
{
    // (140 - 96) / 2 = 22 above and below the plate.
    LayoutUtil::moveToPosition(_plate, MARGIN, LayoutUtil::halfOf(HEIGHT - PLATE_SIDE));
    LayoutUtil::moveToSameCenter(_place, _plate);
    LayoutUtil::moveRightOf(_levelBadge, _plate, MARGIN);
    LayoutUtil::moveToSameCenterY(_levelBadge, _bg);
    LayoutUtil::moveToSameCenter(_level, _levelBadge, 0, -2);

    LayoutUtil::moveToLeftBound(_name, NAME_LEFT);
    LayoutUtil::moveToSameLeft(_rank, _name, 2);
    LayoutUtil::moveBelow(_rank, _name, 2);
    // Name and rank are centred as one block, so the gap between them stays.
    LayoutUtil::moveToSameCenterY(LayoutGroup(_name, _rank), _bg);

    LayoutUtil::moveToRightBound(_rating, ratingRight());
    LayoutUtil::moveToSameCenterY(_rating, _bg);
    LayoutUtil::moveLeftOf(_cup, _rating, -8);
    LayoutUtil::moveToSameCenterY(_cup, _rating);
}

} // namespace mq::game
