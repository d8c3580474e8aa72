/*
 * Shows a card that clan mates have given the player, how many arrived out of the most allowed,
 * and who gave them. init() builds the fixed pieces and the render layers. load() reads the
 * pending record from the player's clan data, makes a new card item for it and fills the bar, the
 * numbers and the list before layOut() places everything. The record stays with the player until
 * onOK() clears it, so load() can be repeated until then.
 */
#include "game/windows/CardRecievedWindow.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/components/gpu/textArea/BitmapTextArea.h"
#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "game/screens/cards/ui/CardItem.h"
#include "game/uiComponents/ProgressBar.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;
using display::TextureCache;

namespace {

constexpr int TITLE_TOP = 30;
constexpr int MARGIN = 20;
constexpr int GAP = 10;
constexpr int BAR_WIDTH = 682;
constexpr Point GIVERS_BOX{682, 413};
constexpr Point OK_SIZE{287, 95};
constexpr std::uint32_t GREY = 0x666666;
constexpr std::uint32_t RECEIVED_GREEN = 0x6AE837;

// Makes one line per giver, such as "3x Ann" and below it "1x Bob". An empty list gives an empty
// text.
std::string giversText(const PresentedPlayerCardData& gifts)
{
    std::string lines;
    for (const PresentData& giver : gifts.presentedList) {
        // The break goes before each line but the first, so no empty last line pushes the centred
        // text upwards.
        if (!lines.empty())
            lines += '\n';
        lines += std::to_string(giver.cards) + "x " + nameOrDefault(giver.name, giver.uid);
    }
    return lines;
}

} // namespace

void CardRecievedWindow::init()
{
    FramedWindow::init();
    setFrameSize(SIZE.x, SIZE.y);
    addTitle(textOf("screens.CardsRecieved.title"), TITLE_TOP);

    _received = addPlainLabel(textOf("screens.CardsRecieved.recieved"), 32);
    _received->setColor(GREY);
    _progress = addChild(create<ProgressBar>());
    _progress->isClipType = true;
    _count = display::VivarLabelFactory::default32BitmapLabel();
    _count->setColor(RECEIVED_GREEN);
    addChild(_count->display());
    _max = display::VivarLabelFactory::default32BitmapLabel();
    addChild(_max->display());
    _from = addPlainLabel(textOf("screens.CardsRecieved.from"), 32);
    _giversBox = addPlate(GameSYS::textures->bg.clan_input_bg_01(), GIVERS_BOX);
    _givers = addLabel({}, 32);
    _okButton = addButton("OK", {this, &CardRecievedWindow::onOK}, ButtonSkin::RECT_GREEN_BUTTON, OK_SIZE);

    // Added in this order, so that labels draw above numbers, numbers above content and content above pictures.
    _layers.cache = _cache;
    _layers.cardImageLayer = addChild(create<gpu::RenderLayer>("cardImg layer"));
    _layers.cardContentLayer = addChild(create<gpu::RenderLayer>("content layer"));
    _layers.numbersLayer = addChild(create<gpu::RenderLayer>("numbers layer"));
    _layers.labelLayer = addChild(create<gpu::RenderLayer>("lable layer"));
}

void CardRecievedWindow::load()
{
    // This is a reference to the player's own field, not a copy, so the record must not be cleared
    // while load() is still using it.
    const Ref<PresentedPlayerCardData>& gifts = Player::instance()->clan.presentedPlayerCardData;
    if (!gifts)
        return;
    TextureCache::suspendAllCaches();
    // A repeated load() would otherwise leave the previous card beneath the new one.
    if (_cardItem)
        _cardItem->removeFromParent();
    // Without a matching card the window still shows the numbers and the givers.
    if (const Ref<CardData> card = Player::instance()->cards.getCardByID(gifts->cardID)) {
        _cardItem = create<CardItem>(card, _cache);
        // Taking the image layer's index puts the item just below all four layers, so what they
        // draw stays on top of it.
        addChildAt(_cardItem, getChildIndex(_layers.cardImageLayer));
        _cardItem->setLayers(_layers);
        _cardItem->load();
    }

    const auto& bg = GameSYS::textures->bg;
    _progress->setup(bg.pb_card_01_emp(), bg.pb_card_01_ful_02l(), {}, 0, gifts->max);
    // The width is measured at scale 1, because it includes the current scale. A bar 341 wide gets
    // 682 / 341 = 2. Without the reset a second load() would measure 682 and set the scale back to
    // 1.
    _progress->setScaleX(1);
    _progress->setScaleX(BAR_WIDTH / _progress->width());
    _progress->setValue(gifts->allPresentedCount());
    _givers->setText(giversText(*gifts));
    _count->setText(std::to_string(gifts->allPresentedCount()));
    _max->setText("/" + std::to_string(gifts->max));
    layOut();
    TextureCache::resumeAllCaches();
}

// The card stands in the left column, and the bar and the givers' box share the left edge of the
// right one. Both are 682 wide, so their right edges meet too.
void CardRecievedWindow::layOut()
{
    const double top = _titleBg->y() + _titleBg->height() + MARGIN;
    const double left = MARGIN + CardItem::WIDTH + MARGIN;
    if (_cardItem)
        _cardItem->setPosition(MARGIN, top);
    LayoutUtil::moveToPosition(_received, left, top);
    LayoutUtil::moveBelow(_progress, _received);
    _progress->setX(left);
    LayoutUtil::moveRightOf(_max, _count);
    // The two numbers have their own colours but are centred on the bar as one group, so they read
    // as a single text such as "3/10".
    LayoutUtil::moveToSameCenter(LayoutGroup(_count, _max), _progress);

    LayoutUtil::moveBelow(_from, _progress, GAP);
    LayoutUtil::moveBelow(_giversBox, _from, GAP);
    _giversBox->setX(left);
    // The caption is centred on the box, so the box must have its final x by now.
    LayoutUtil::moveToSameCenterX(_from, _giversBox);
    LayoutUtil::moveToSameCenter(_givers, _giversBox);

    LayoutUtil::moveBelow(_okButton, _giversBox, MARGIN);
    LayoutUtil::moveToCenterX(_okButton, SIZE.x / 2);
}

void CardRecievedWindow::onOK()
{
    // The server sends the record only once, so nothing needs to be told.
    Player::instance()->clan.presentedPlayerCardData = nullptr;
    if (_cardItem)
        _cardItem->clear();
    close();
}

} // namespace mq::game
