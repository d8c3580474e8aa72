/*
 * Builds a chest's page from two shades, a title, a description and a button panel, and fills it
 * on each visit. loadChest() turns whichever chest it gets into the library record that title and
 * description show, while the button panel is loaded for a slot or market chest only. clear()
 * empties just that panel, and updateLayout() centres the three blocks as one column.
 */
#include "game/screens/chestInfo/ChestInfoScreen.h"

#include "game/GameSYS.h"
#include "game/data/PlayerChestData.h"
#include "game/gfx/Textures.h"
#include "game/lib/ChestLibrary.h"
#include "game/screens/chestInfo/ButtonPanel.h"
#include "game/screens/chestInfo/ChestInfoBlocks.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ChestInfoScreenUI::init()
{
    _labelLayer = create<gpu::RenderLayer>();
    _cache = GameSYS::thirdScreensCachPack();
    const ScreenLabels labels{_labelLayer, _cache};

    _shade = addChild(create<gpu::Image>(GameSYS::textures->bg.battleShade()));
    _topShade = addChild(create<gpu::Image>(GameSYS::textures->bg.topShade()));
    addBackButton();
    _title = addChild(create<ChestInfoTitle>(labels));
    _description = addChild(create<ChestInfoDescription>(labels));
    _buttonPanel = addChild(create<ButtonPanel>());
    addChild(_labelLayer);
}

void ChestInfoScreenUI::loadChest(const Ref<ChestLibItem>& marketChest, const Ref<DefaultChest>& slotChest,
                                  const Ref<ChestLibItem>& arenaChest)
{
    // An arena's chest takes neither branch, so the panel gets nothing to offer.
    if (slotChest)
        _buttonPanel->loadDefaultBuy(slotChest);
    else if (marketChest)
        _buttonPanel->loadMarketBuy(marketChest);

    const ChestLibItem& chest = *(slotChest ? slotChest->lib : marketChest ? marketChest : arenaChest);
    display::TextureCache::suspendAllCaches();
    _title->load(chest);
    _description->load(chest);
    display::TextureCache::resumeAllCaches();
}

void ChestInfoScreenUI::clear()
{
    _buttonPanel->clear();
}

void ChestInfoScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    // The top shade copies this width below, so the shade has to be sized first.
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    LayoutUtil::setSameWidth(_topShade, _shade);

    LayoutGroup blocks(_title, _description, _buttonPanel);
    blocks.arrangeInVerticalLineWithSpacing(60);
    blocks.arrangeToSameCenterX();
    LayoutUtil::moveToCenter(blocks, LayoutUtil::halfOf(baseWidth()), LayoutUtil::halfOf(baseHeight()));
}

} // namespace mq::game
