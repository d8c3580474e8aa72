/*
 * Presents a PvE boss with its name, its picture and the cards to be unlocked. load() goes from
 * the player's arena id and level to the arena, from there to the boss id, and with that id looks
 * up picture and name separately. The images and labels made here sit in different panels but draw
 * through two shared layers. load() fills the pieces first and calls updateLayout() last, because
 * their places depend on the sizes of their contents.
 */
#include "game/screens/boss/BossScreen.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/components/gpu/label/VivarLabelFactory.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/PVEBotLibrary.h"
#include "game/screens/ScreenLabels.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

constexpr std::uint32_t NAME_COLOR = 0xFFCC33;
/// Light, because the description panel is a dark one.
constexpr std::uint32_t DESCRIPTION_COLOR = 0xC9D0EC;

// A key without a text gives an empty string, so the label stays blank.
std::string raw(std::string_view key)
{
    return AppSYS::locale->getSourceText(key).value_or("");
}

} // namespace

void BossScreenUI::init()
{
    const auto& bg = GameSYS::textures->bg;
    _imageLayer = create<gpu::RenderLayer>("image layer");
    const ScreenLabels labels = useLabels(GameSYS::secondScreensCachPack(), "label layer");

    _topPanel = addChild(create<gpu::Sprite>());
    _titleStrip = _topPanel->addChild(create<gpu::Image>(bg.bg_txt_03()));
    // Only the area from 5 to 95 on both axes stretches, so the borders keep their thickness when
    // the strip is drawn out to 1526 by 80.
    _titleStrip->setScale9Grid(Rectangle{5, 5, 90, 90});
    LayoutUtil::setSize(_titleStrip, BG_WIDTH, 80);
    _titleStrip->setRenderLayer(_imageLayer);
    _title = labels.add(*_topPanel, "", 46);
    _descriptionPanel = _topPanel->addChild(create<gpu::Image>(bg.bg_top_01_00()));
    _descriptionPanel->setScale9Grid(Rectangle{22, 16, 2, 41.5});
    LayoutUtil::setSize(_descriptionPanel, BG_WIDTH, 270);
    _descriptionPanel->setRenderLayer(_imageLayer);
    _description = display::VivarLabelFactory::getWithoutFiltersLabel(_cache);
    _description->setFontSize(46);
    _description->setColor(DESCRIPTION_COLOR);
    _description->setAutoWidth(false);
    _description->setWidth(950);
    _description->setWordWrap(true);
    _description->setHAlign(display::Align::CENTER);
    _description->setRenderLayer(_labelLayer);
    _topPanel->addChild(_description->display());

    _bossPicture = addChild(create<gpu::Image>(GameSYS::assets->boss->createTexture("boss/boss_random")));
    _bossPicture->setRenderLayer(_imageLayer);
    _bossName = labels.add(*this, "", 62, NAME_COLOR);
    _unlockTF = labels.add(*this, "", 42);
    _cardsPanel = addChild(create<CardsViewPanel>());
    addBackButton();
    // The layers follow the other pieces, images before labels, so that the text lies over the
    // pictures whatever panel either belongs to.
    addChild(_imageLayer);
    addChild(_labelLayer);
}

void BossScreenUI::load()
{
    const PlayerPVEData& pve = Player::instance()->pveData;
    const auto arena = PVEArenaLibrary::instance()->getItem(pve.arenaID());
    // The level is an index into arena->levels: with five levels, 0 to 4 pass. Otherwise nothing
    // below runs and the pieces stay as they are.
    if (!arena || pve.level() < 0 || pve.level() >= std::ssize(arena->levels))
        return;
    const int bossId = arena->getGeneralBossIDByLevel(pve.level());
    if (const auto asset = PVEBotLibrary::instance()->getAssetNameByID(bossId)) {
        _bossPicture->setTexture(GameSYS::assets->boss->createTexture("boss/" + *asset));
        // The image takes the size of its new texture, and updateLayout() places the caption by
        // the bottom edge that results.
        _bossPicture->readjustSize();
    }
    const auto boss = PVEBotLibrary::instance()->getItem(bossId);

    // Each suspend needs its resume, so nothing between the two may return early.
    display::TextureCache::suspendAllCaches();
    _title->setText(raw("pve.challengeBoss"));
    _description->setText(raw("pve.bossDescriptionExtra"));
    _bossName->setText(boss ? boss->name : "");
    _unlockTF->setText(AppSYS::locale->text("screens.ArenaView.unlocks"));
    display::TextureCache::resumeAllCaches();
    _cardsPanel->load(arena->unlockCards);
    hideCurrencyPanel();
    hideSettingsButton();
    updateLayout();
}

void BossScreenUI::clear()
{
    _cardsPanel->clear();
}

void BossScreenUI::updateLayout()
{
    using namespace LayoutUtil;
    BaseScreenUI::updateLayout();
    const double centerX = baseWidth() / 2.0;

    moveToPosition(_titleStrip, 0, 0);
    moveToSameCenter(_title, _titleStrip);
    moveBelow(_descriptionPanel, _titleStrip);
    moveToSameLeft(_descriptionPanel, _titleStrip);
    moveToSameCenter(_description, _descriptionPanel, 0, -5);
    // The parts above were placed in the panel's own coordinates; with its extent settled, it can
    // now be centred and moved as a whole.
    moveToCenterX(_topPanel, centerX);
    moveToTopBound(_topPanel, 150);

    moveToCenterX(_bossPicture, centerX);
    moveBelow(_bossPicture, _topPanel, 20);
    moveAbove(_bossName, _unlockTF);
    moveToSameCenterX(_bossName, _unlockTF);
    // The two lines are already arranged, and the group moves them together without changing that.
    // Its top lies 100 above the picture's bottom: a bottom at 1200 puts the caption at 1100.
    LayoutGroup caption(_bossName, _unlockTF);
    moveToCenterX(caption, centerX);
    moveToTopBound(caption, MeasureUtil::getBottom(_bossPicture) - 100);
    moveBelow(_cardsPanel, _unlockTF, 20);
    moveToCenterX(_cardsPanel, centerX);
}

} // namespace mq::game
