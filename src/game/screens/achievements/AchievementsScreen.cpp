/*
 * Shows the achievements as one column that is scaled to fit the screen. The screen refreshes the
 * player's data before it lets the switch go on, so the load that follows reads fresh progress.
 * The items are created once, one for each entry of the library's list, and each load fills them
 * by the same index. Creating and filling the items both run with the texture caches suspended,
 * and each suspend needs its resume.
 */
#include "game/screens/achievements/AchievementsScreen.h"

#include "display/textureCache/TextureCache.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/AchiLibrary.h"
#include "game/screens/ScreenLabels.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/achievements/ui/AchievementItem.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::TextureCache;

namespace {

constexpr int PLATE_WIDTH = 1150;
constexpr int PLATE_PADDING = 24;
constexpr int TITLE_TOP = 150;
constexpr int TITLE_SIZE = 52;
constexpr int ITEMS_TOP_GAP = 15;
constexpr int ITEM_GAP = 10;

} // namespace

void AchievementsScreen::prepare(const Handler<>& onReady)
{
    // If the refresh fails, the switch to this screen is given up; BaseScreen::prepare, which
    // receives onReady, runs only on success.
    const auto onFailed = [this] { GameView::instance()->abandonSwitch(Ref<IScreenView>(this)); };
    Player::instance()->controller.refreshAchievementData({this, [this, onReady] { BaseScreen::prepare(onReady); }},
                                                          {this, onFailed});
}

void AchievementsUI::init()
{
    _numbersLayer = create<gpu::RenderLayer>("Numbers Layer");
    const ScreenLabels labels = useLabels(GameSYS::secondScreensCachPack(), "lable layer");
    TextureCache::suspendAllCaches();

    const auto& textures = *GameSYS::textures;
    _shade = addChild(create<gpu::Image>(textures.bg.battleShade()));
    _title = labels.addText(*this, "screens.Achievements.title", TITLE_SIZE);
    // The plate takes its height from the title, so the title must exist first.
    _titlePlate = addPlate(*this, textures.bg.bg_txt_03(), PLATE_WIDTH, _title->height() + PLATE_PADDING);
    _column = addChild(create<gpu::Sprite>());
    for ([[maybe_unused]] const auto& achievement : AchiLibrary::instance()->list())
        _items.push_back(_column->addChild(create<AchievementItem>(labels, _numbersLayer)));

    // The layers follow the column in the child order, so that labels and numbers are drawn over
    // the items' backgrounds.
    addChild(_labelLayer);
    addChild(_numbersLayer);
    addBackButton();
    TextureCache::resumeAllCaches();
}

void AchievementsUI::load()
{
    const auto& list = AchiLibrary::instance()->list();
    TextureCache::suspendAllCaches();
    for (std::size_t i = 0; i < _items.size() && i < list.size(); ++i)
        _items[i]->load(Player::instance()->achievements.getItem(list[i]->id));
    TextureCache::resumeAllCaches();
}

void AchievementsUI::clear()
{
    for (const auto& item : _items)
        item->clear();
}

void AchievementsUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    LayoutUtil::setSize(_shade, baseWidth() + 1, baseHeight());
    _titlePlate->setY(TITLE_TOP);
    LayoutUtil::moveToCenterX(_titlePlate, LayoutUtil::halfOf(baseWidth()));
    LayoutUtil::moveToSameCenter(_title, _titlePlate);

    double y = 0;
    for (const auto& item : _items) {
        item->setPosition(0, y);
        y += item->baseHeight() + ITEM_GAP;
    }
    // The list does not scroll, so on a short screen it shrinks to stay clear of the back button.
    const double top = LayoutBox(_titlePlate).bottom() + ITEMS_TOP_GAP;
    const double room = (_backButton ? LayoutBox(_backButton).top() : baseHeight()) - top;
    // The last gap is taken off the column's height: five items of 223 give y = 1165 and a height
    // of 1155, so a room of 924 scales it to 0.8. The upper limit of 1 keeps a short list at its
    // own size, and the lower limit on the divisor covers an empty one.
    _column->setScale(std::min(1.0, room / std::max(y - ITEM_GAP, 1.0)));
    _column->setY(top);
    // Centred after scaling, since the scale changes the column's width.
    LayoutUtil::moveToCenterX(_column, LayoutUtil::halfOf(baseWidth()));
}

} // namespace mq::game
