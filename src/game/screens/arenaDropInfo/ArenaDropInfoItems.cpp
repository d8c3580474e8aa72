/*
 * Builds two kinds of tile from a plate, a card back and labels: a chest with its card count,
 * which can be tapped, and a limit for one rarity. Positions are fixed numbers inside a plate of
 * known size. The chest tile is filled by a call to load(), the limit tile in its init() from the
 * values given at construction.
 */
#include "game/screens/arenaDropInfo/ArenaDropInfoItems.h"

#include "frameworks/gpu/mouse/StarMouseUtil.h"
#include "game/GameSYS.h"
#include "game/gfx/ChestPictures.h"
#include "game/gfx/Textures.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// The caller places the picture, which is already a child of `parent` and scaled, so centring
// works with its final size.
Ref<gpu::Image> addCardBack(gpu::DisplayObjectContainer& parent, bool isCommon, double scale)
{
    const auto& backs = GameSYS::textures->bg;
    auto back = parent.addChild(create<gpu::Image>(isCommon ? backs.tshirt1() : backs.tshirt2()));
    back->setScale(scale);
    return back;
}

} // namespace

// Each call adds new children and another click listener, so a second one would stack on the
// first.
void ArenaDropInfoChestItem::load(const ChestLibItem& chest, int index)
{
    constexpr int WIDTH = 300;
    addPlate(*this, GameSYS::textures->bg.main_05_bg(), WIDTH, 300);
    const auto picture = addChild(create<gpu::Image>(chestTexture(chest.chestAsset)));
    picture->setScale(0.9);
    LayoutUtil::moveToCenter(picture, LayoutUtil::halfOf(WIDTH), 112);

    // A chest without a card promise shows "x0".
    const int cards = chest.cardPromise ? chest.cardPromise->count : 0;
    // The card back and the label are lined up first and then centred as one, so the pair stays in
    // the middle however wide the number is.
    LayoutGroup count(addCardBack(*this, true, 0.24), _labels.add(*this, "x" + std::to_string(cards), 42));
    count.arrangeInHorizontalLineWithSpacing(8);
    count.arrangeToSameCenterY();
    LayoutUtil::moveToCenter(count, LayoutUtil::halfOf(WIDTH), 248);

    // The index is copied into the handler, as the parameter is gone by the time of a tap.
    display::StarMouseUtil::addClickEventListener(this, {this, [this, index] { _onTap(index); }});
}

void GiftLimitItem::init()
{
    constexpr int HEIGHT = 120;
    constexpr int TEXT_X = 116;
    // Chooses both the card back and the title's colour; all other rarities share the second of
    // each.
    const bool isCommon = _rarity == RarityLibrary::COMMON_TYPE;
    addPlate(*this, GameSYS::textures->bg.bg_ability_txt_02(), 360, HEIGHT);
    // The card back is centred in the strip left of the text, at x 58 and y 60.
    LayoutUtil::moveToCenter(addCardBack(*this, isCommon, 0.36), LayoutUtil::halfOf(TEXT_X),
                             LayoutUtil::halfOf(HEIGHT));

    // The rarity must be one that the library knows, as the item is used without a check.
    const std::string& name = RarityLibrary::instance()->getItem(_rarity)->title;
    LayoutUtil::moveToPosition(_labels.add(*this, name, 32, isCommon ? 0x7FD4FF : 0xFFBF00), TEXT_X, 10);
    LayoutUtil::moveToPosition(_labels.add(*this, "x" + std::to_string(_limit), 42), TEXT_X, 52);
}

} // namespace mq::game
