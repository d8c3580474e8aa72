/*
 * Stacks one item per entry of TOWERS, each 685 below the one before. load() hands an item the id
 * at its own index, so the order of TOWERS decides both places and contents.
 */
#include "game/screens/playerLvlUp/ui/UpPlayerLvlPanel.h"

#include "game/logicServer/lib/UnitLibrary.h"

namespace mq::game {

namespace {

constexpr int ITEM_STEP = 685;
constexpr int TOWERS[] = {battle::UnitLibrary::MAIN_TOWER, battle::UnitLibrary::SIDE_TOWER};

} // namespace

void UpPlayerLvlPanel::init()
{
    for (std::size_t index = 0; index < std::size(TOWERS); ++index) {
        _items.push_back(addChild(create<PlayerLvlUpItem>(_labels)));
        _items.back()->setY(static_cast<double>(index) * ITEM_STEP);
    }
}

void UpPlayerLvlPanel::load()
{
    for (std::size_t index = 0; index < std::min(_items.size(), std::size(TOWERS)); ++index)
        _items[index]->load(TOWERS[index]);
}

} // namespace mq::game
