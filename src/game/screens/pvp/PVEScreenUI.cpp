/*
 * Shows the player's energy, two boss panels and the arena unlock, and starts the fights,
 * purchases and unlocks they offer. init() builds the widgets; load() fills them from the player's
 * progress and ends with the layout, because positions depend on the text sizes. Energy news, a
 * successful unlock and a resync lead back to load(), so new progress is shown by loading again. A
 * fight click starts a battle or, when energy is short, opens an offer to buy some. load() also
 * compares the boss index with that of the load before, to notice a finished pack.
 */
#include "game/screens/pvp/PVEScreenUI.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/StarSYS.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "game/GUI/windows/WindowsHelper.h"
#include "game/GameSYS.h"
#include "game/data/IPlayerFeedback.h"
#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/MarketLibrary.h"
#include "game/lib/PVEArenaLibrary.h"
#include "game/lib/PVEBotLibrary.h"
#include "game/module/MainGameManager.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/SwapController.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "platform/gpu/Stage.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

namespace mq::game {

namespace {

using display::TextureCache;

constexpr std::uint32_t RANDOM_CHEST_COLOR = 0xFFBBFE;
constexpr std::uint32_t CHALLENGE_CHEST_COLOR = 0xFFDF7F;
// Used for the total in the challenge title alone; the bounds checks go by the size of
// arena.levels.
constexpr int PACK_COUNT = 4;
// The boss index that stands before a pack is finished: a fall from 3 to 0 between two loads is
// what load() announces.
constexpr int GENERAL_BOSS = 3;

std::string raw(std::string_view key)
{
    // A key without a text gives an empty string, so a label goes blank instead of failing.
    return AppSYS::locale->getSourceText(key).value_or("");
}

PlayerPVEData& progress()
{
    return Player::instance()->pveData;
}

int energyMax()
{
    return BalanceAdaptedLibrary::instance()->energyMax;
}

Ref<gpu::Texture> bossPicture(const std::string& name)
{
    return GameSYS::assets->boss->createTexture("boss/" + name);
}

Ref<gpu::Texture> chestPicture()
{
    return GameSYS::assets->misc->createTexture("chests/Giant");
}

/// The offer of that id, or else the cheapest; the first of equal prices wins.
Ref<MarketLibItem> energyOffer(int offerId)
{
    const auto& offers = MarketLibrary::instance()->items();
    // An offer found by its id is returned even if it has no currency, so the caller has to check
    // that. The search below skips such offers.
    if (const auto offer = MarketLibrary::instance()->getItem(offerId))
        return offer;
    Ref<MarketLibItem> cheapest;
    for (const auto& offer : offers) {
        if (offer->currency && (!cheapest || offer->currency->count < cheapest->currency->count))
            cheapest = offer;
    }
    return cheapest;
}

// The width is fixed and the text wraps inside it, so a longer translation grows downwards. The
// label starts empty; its text comes with load().
Ref<display::NativeTextArea> addWrapped(gpu::Sprite& parent, const ScreenLabels& labels, int size, int width)
{
    auto label = labels.add(parent, "", size);
    label->setAutoWidth(false);
    label->setWidth(width);
    label->setWordWrap(true);
    label->setHAlign(display::Align::CENTER);
    return label;
}

} // namespace

void PVEScreenUI::init()
{
    // Has to exist before the panels, which take it in their constructors.
    _imageLayer = create<gpu::RenderLayer>("image layer");
    const ScreenLabels labels = useLabels(GameSYS::secondScreensCachPack(), "label layer");
    _swapController =
        create<SwapController>(display::StarSYS::stage, Handler<>(), [] { MainModeManager::instance()->goToClan(); });

    TextureCache::suspendAllCaches();
    buildEnergyStrip(labels);
    _randomPanel = addChild(create<BossPanel>(Handler<>(this, &PVEScreenUI::randomFightClick), labels, _imageLayer));
    _randomPanel->setTitleBG("red");
    _randomPanel->setTitle(raw("pve.randomBoss"));
    _challengePanel =
        addChild(create<BossPanel>(Handler<>(this, &PVEScreenUI::chellangeFightClick), labels, _imageLayer));
    _challengePanel->createBoss3Panel();
    _challengePanel->setTitleBG("blue");
    buildUnlockStrip(labels);
    TextureCache::resumeAllCaches();
    // The layers go in after the panels, images first and labels second, so that labels are drawn
    // over the pictures.
    addChild(_imageLayer);
    addChild(_labelLayer);
}

void PVEScreenUI::buildEnergyStrip(const ScreenLabels& labels)
{
    const auto& bg = GameSYS::textures->bg;
    _energyBackground = addChild(create<gpu::Image>(bg.bg_top_01_00()));
    _energyBackground->setScale9Grid(Rectangle{22, 16, 2, 41.5});
    LayoutUtil::setSize(_energyBackground, 1526, 118);
    _energyTitle = labels.add(*this, "", 42);
    _energyField = addChild(create<gpu::Image>(bg.bg_txt_02()));
    // Just the height is fixed here; updateLayout() sets the width and slides the field under the
    // icon.
    _energyField->setHeight(61);
    _energyIcon = addChild(create<gpu::Image>(GameSYS::textures->imgs.energy_ico()));
    _energyValue = labels.uncached().add(*this, "", 36);
}

void PVEScreenUI::buildUnlockStrip(const ScreenLabels& labels)
{
    constexpr int ICON_HEIGHT = 55;
    const auto& bg = GameSYS::textures->bg;
    // Both backgrounds are built and loadUnlockStrip() shows one of them: the narrow one with the
    // button, or the wide one with the message that no new bosses are left.
    _unlockStrip = addChild(create<gpu::Sprite>());
    _unlockBackground = _unlockStrip->addChild(create<gpu::Image>(bg.bg_txt_01()));
    _unlockBackground->setScale9Grid(Rectangle{109, 1, 2, 2});
    LayoutUtil::setSize(_unlockBackground, 760, 120);
    _unlockWideBackground = _unlockStrip->addChild(create<gpu::Image>(bg.bg_txt_03()));
    LayoutUtil::setSize(_unlockWideBackground, 900, 150);
    _unlockLabel = addWrapped(*_unlockStrip, labels, 38, 500);

    const auto content = create<gpu::Sprite>();
    _unlockButtonLabel = labels.add(*content, "", 34);
    _coinIcon = content->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_01()));
    _coinIcon->setScale(ICON_HEIGHT / _coinIcon->height());
    _priceLabel = labels.add(*content, "", 36);
    _unlockButton = _unlockStrip->addChild(
        CustomButton::withIcon(content, {this, &PVEScreenUI::onUnlockClick}, ButtonSkin::RECT_GREEN_BUTTON));
    _unlockButton->setBaseWidth(320);
    _unlockButton->setBaseHeight(128);
}

void PVEScreenUI::load()
{
    const PlayerPVEData& pve = progress();
    const Ref<PVEArenaLibItem> arena = PVEArenaLibrary::instance()->getItem(pve.arenaID());
    if (!arena)
        return;
    // Must run before _lastBotIndex is overwritten below, since it needs the index of the load
    // before. For example, 3 then 0 shows the message, while 1 then 2 does not.
    if (_lastBotIndex == GENERAL_BOSS && pve.botIndex() == 0)
        showPackComplete(*arena);
    _lastBotIndex = pve.botIndex();
    _swapController->activate(showing());

    // Suspended after the early return above, so that each suspend here meets its resume. A return
    // placed between the two would leave the caches suspended.
    TextureCache::suspendAllCaches();
    _energyTitle->setText(raw("pve.yourEnergy"));
    _energyValue->setText(std::to_string(pve.energy()) + "/" + std::to_string(energyMax()));
    loadPanels(*arena);
    loadUnlockStrip(*arena);
    TextureCache::resumeAllCaches();

    showCurrencyPanel();
    showMainButtonsPanel();
    showBackground();
    showSettingsButton();
    showing().on(serverEvents().onPVEEnergy, {this, &PVEScreenUI::onEnergyUpdate});
    // As after an unlock: an answer lost with the connection may have opened the next arena.
    showing().on(progress().onResynced, {this, &PVEScreenUI::onRequestComplete});
    updateLayout();
}

void PVEScreenUI::showPackComplete(const PVEArenaLibItem& arena)
{
    constexpr double MESSAGE_TIME = 4;
    // By now level() has moved on to the next pack, so the finished one is one lower: level 2
    // announces pack 1. Level 0 gives -1 and shows nothing.
    const int finishedPack = progress().level() - 1;
    if (finishedPack < 0 || finishedPack >= std::ssize(arena.levels))
        return;
    const auto boss = PVEBotLibrary::instance()->getItem(arena.getGeneralBossIDByLevel(finishedPack));
    if (!boss)
        return;
    PopUpMessageManager& messages = *GameSYS::popUpMessageManager;
    messages.showMessage(raw("pve.bossPackComplete") + " " + boss->name, MESSAGE_TIME);
    const Ref<gpu::Sprite> display = messages.getDisplay();
    tween::from(display, 0.5).alpha(0).delay(1);
    // The fade out runs from 3.51 to 4.01 seconds, well after the fade in has ended at 1.5. It
    // leaves the manager's display at alpha 0, so the handler restores alpha and scale; otherwise
    // a later message in the same display could stay invisible.
    tween::to(display, 0.5).alpha(0).delay(3.51).onComplete({display, [view = display.get()] {
                                                                 view->setAlpha(1);
                                                                 view->setScale(1);
                                                             }});
}

void PVEScreenUI::loadPanels(const PVEArenaLibItem& arena)
{
    const PlayerPVEData& pve = progress();
    // In arena 1 the random fight stays closed until the challenge bosses are completed; from
    // arena 2 on it is open from the start.
    const bool randomAvailable = pve.isCompleted() || pve.arenaID() > 1;

    // The panel lays itself out inside load(), before the texts below are set. The screen's
    // updateLayout() therefore has to lay it out once more.
    _randomPanel->load(pve.botIndex(), randomAvailable);
    _randomPanel->setFightBtnEnabled(randomAvailable);
    _randomPanel->setDescription(raw("pve.randomBossDescription"));
    _randomPanel->setEnergyCoast(std::to_string(arena.energyForRandomBoss));
    _randomPanel->setChestTexture(chestPicture());
    _randomPanel->setChestTitle(raw("pve.chestReward"), RANDOM_CHEST_COLOR);
    _randomPanel->setChestDescription(raw("pve.chestDescription"));
    _randomPanel->setBossTexture(bossPicture("boss_random"));

    _challengePanel->load(pve.botIndex(), pve.isCompleted());
    // level() counts from 0, so level 0 is shown as 1/4.
    _challengePanel->setTitle(raw("pve.challengeBoss") + " " + std::to_string(pve.level() + 1) + "/" +
                              std::to_string(PACK_COUNT));
    _challengePanel->setFightBtnEnabled(!pve.isCompleted());
    _challengePanel->setEnergyCoast(std::to_string(arena.energyForBoss));
    _challengePanel->setChestTexture(chestPicture());
    _challengePanel->setChestTitle(raw("pve.chestReward"), CHALLENGE_CHEST_COLOR);
    _challengePanel->setChestDescription(raw("pve.chestDescription"));
    // With a level outside the arena's list, or a boss without an asset name, the panel keeps the
    // picture it had.
    if (pve.level() >= 0 && pve.level() < std::ssize(arena.levels)) {
        const int generalId = arena.getGeneralBossIDByLevel(pve.level());
        if (const auto asset = PVEBotLibrary::instance()->getAssetNameByID(generalId))
            _challengePanel->setBossTexture(bossPicture(*asset));
    }
}

void PVEScreenUI::loadUnlockStrip(const PVEArenaLibItem& arena)
{
    const bool allCompleted = isAllCompleted();
    _unlockButton->setVisible(!allCompleted);
    _unlockBackground->setVisible(!allCompleted);
    _unlockWideBackground->setVisible(allCompleted);
    _unlockLabel->setText(raw(allCompleted ? "pve.newBossesNotExists" : "pve.unlockDescription"));
    // The unlock opens when the current arena is completed. With all arenas completed the button
    // is hidden, so its state no longer matters.
    _unlockButton->setIsDisabled(!progress().isCompleted());
    _unlockButtonLabel->setText(raw("pve.unlockNow"));
    // An arena without an unlock price, or with one that holds no currency part, is shown with a
    // price of 0.
    const auto price = arena.priceForUnlock ? arena.priceForUnlock->getPrice<PriceCurrencyItem>() : nullptr;
    _unlockCurrency = price ? price->count : 0;
    _priceLabel->setText(std::to_string(_unlockCurrency));
}

bool PVEScreenUI::isAllCompleted() const
{
    // Counts on arena ids that run from 1 without gaps, so that the last id equals the size of the
    // list: with 5 arenas it is 5.
    return progress().isCompleted() && progress().arenaID() == std::ssize(PVEArenaLibrary::instance()->itemsList());
}

void PVEScreenUI::clear()
{
    _randomPanel->clear();
    _challengePanel->clear();
}

void PVEScreenUI::onEnergyUpdate()
{
    // A full load, since the energy text is written there and nowhere else.
    load();
}

void PVEScreenUI::randomFightClick()
{
    const auto arena = PVEArenaLibrary::instance()->getItem(progress().arenaID());
    fightOrBuy(arena->energyForRandomBoss, BattleType::PVE_RANDOM);
}

void PVEScreenUI::chellangeFightClick()
{
    const auto arena = PVEArenaLibrary::instance()->getItem(progress().arenaID());
    fightOrBuy(arena->energyForBoss, BattleType::PVE_NEXT);
}

void PVEScreenUI::fightOrBuy(int energyCost, BattleType kind)
{
    // Exactly enough is enough: 5 energy pays for a cost of 5. The cost is compared here but not
    // taken off.
    if (progress().energy() >= energyCost)
        MainGameManager::instance()->startPvEBattle(kind);
    else
        askToBuyEnergy();
}

void PVEScreenUI::askToBuyEnergy()
{
    const Ref<MarketLibItem> offer = energyOffer(progress().energyScale());
    if (!offer || !offer->currency)
        return;
    // Remembers the offer shown, so that asking again finds the same one by its id even if it was
    // first chosen as the cheapest.
    progress().setEnergyScale(offer->id);
    // The placeholder names must match those in the locale text letter by letter, including the
    // spelling "crystalls".
    const std::string message = AppSYS::locale->text("windows.energyBuyingText",
                                                     {{"crystalls", offer->currency->count}, {"count", energyMax()}});
    WindowsHelper::showConfirm(raw("windows.energyBuying"), message,
                               {this,
                                [this, offer](bool yes) {
                                    // The offer is captured by value, which keeps it alive while
                                    // the window is open. An answer of no changes nothing.
                                    if (yes)
                                        buyEnergy(offer);
                                }},
                               raw("buttons.buy"), raw("buttons.cancel"));
}

void PVEScreenUI::buyEnergy(const Ref<MarketLibItem>& offer)
{
    // Not enough crystals: nothing is sent.
    if (offer->currency->count > Player::instance()->money.hard.value())
        return;
    GameSYS::playerFeedback->block(BUY_BLOCK);
    // The error path takes a failed call without an answer; the block must go all the same.
    sendRequest("pve.energy.buy", Value::object({{"id", offer->id}}),
                {this, [this, offer](const sapi::SAPIResult& result) { onEnergyBought(offer, result); }},
                {this, [] { GameSYS::playerFeedback->unBlock(BUY_BLOCK); }});
}

void PVEScreenUI::onEnergyBought(const Ref<MarketLibItem>& offer, const sapi::SAPIResult& result)
{
    GameSYS::playerFeedback->unBlock(BUY_BLOCK);
    // The price is taken off locally once the answer is in, and the answer names the offer for
    // next time. The energy is not changed here; the strip is redrawn when onPVEEnergy fires.
    Player::instance()->controller.applyPrice(offer->price);
    progress().setEnergyScale(result.data.getInt("pve.energyScale"));
}

void PVEScreenUI::onUnlockClick()
{
    const auto arena = PVEArenaLibrary::instance()->getItem(progress().arenaID());
    // Compares with the price that the button shows. A player short of coins is sent to buy gold
    // and no request goes out; having exactly the price is enough.
    if (_unlockCurrency > Player::instance()->money.soft.value())
        return MainModeManager::instance()->gotoBuyGold();
    // Disabled before the request, so that a second click cannot send another while the first is
    // pending. Both callbacks set the button's state again.
    _unlockButton->setIsDisabled(true);
    progress().updateData(arena->priceForUnlock, showing().guard(this, &PVEScreenUI::onRequestComplete),
                          showing().guard(this, &PVEScreenUI::onUnlockFailed));
}

void PVEScreenUI::onRequestComplete()
{
    _unlockButton->setIsDisabled(false);
    // Has to come before load(). If it still held 3 and the new arena began at boss 0, load()
    // would take the unlock for a finished pack and show its message.
    _lastBotIndex = 0;
    load();
}

void PVEScreenUI::onUnlockFailed()
{
    // Goes back to the state that loadUnlockStrip() would give, so the player can try again if the
    // arena is still completed.
    _unlockButton->setIsDisabled(!progress().isCompleted());
}

void PVEScreenUI::updateLayout()
{
    using namespace LayoutUtil;
    BaseScreenUI::updateLayout();
    const double centerX = baseWidth() / 2.0;

    moveToCenterX(_energyBackground, centerX);
    moveToTopBound(_energyBackground, 150);
    constexpr int FIELD_WIDTH = 220;
    LayoutUtil::setWidth(_energyField, FIELD_WIDTH);
    // The row is built from x = 0 with the title, the icon and then the value, and is moved as one
    // group onto the strip at the end. Widths may change with the language, so no place in it is
    // fixed.
    moveToPosition(_energyTitle, 0, 0);
    moveRightOf(_energyIcon, _energyTitle, 30);
    moveToSameCenterY(_energyIcon, _energyTitle);
    // The field starts at the icon's middle: with an icon 60 wide, 30 to the right of its left
    // edge.
    moveToSameLeft(_energyField, _energyIcon, _energyIcon->width() / 2);
    moveToSameCenterY(_energyField, _energyIcon);
    moveRightOf(_energyValue, _energyIcon, 10);
    moveToSameCenterY(_energyValue, _energyIcon);
    moveToSameCenter(LayoutGroup(_energyTitle, _energyField, _energyIcon, _energyValue), _energyBackground);

    // The panels settle their own contents first, because the stacking below uses their measured
    // bounds.
    _randomPanel->updateLayout();
    _challengePanel->updateLayout();
    moveBelow(_randomPanel, _energyBackground, 65);
    moveToSameCenterX(_randomPanel, _energyBackground);
    moveBelow(_challengePanel, _randomPanel, 20);
    moveToSameCenterX(_challengePanel, _energyBackground);

    if (isAllCompleted()) {
        // The width is set before centring, since it decides where the text wraps and so how tall
        // it is.
        _unlockLabel->setWidth(850);
        moveToPosition(_unlockWideBackground, 0, 0);
        moveToSameCenter(_unlockLabel, _unlockWideBackground);
    } else {
        _unlockLabel->setWidth(500);
        moveToPosition(_unlockBackground, 0, 0);
        moveToSameLeft(_unlockLabel, _unlockBackground, 60);
        moveToSameCenterY(_unlockLabel, _unlockBackground);
        // The gap of minus half the button's width puts its middle on the background's right edge:
        // a width of 320 gives -160.
        moveRightOf(_unlockButton, _unlockBackground, -_unlockButton->baseWidth() / 2.0);
        moveToSameCenterY(_unlockButton, _unlockBackground, -2);
    }
    BossPanel::stackButtonContent(_unlockButtonLabel, _coinIcon, _priceLabel);
    // Refreshed after its content has been rearranged and before the strip is placed by its
    // bounds.
    _unlockButton->refresh();
    moveBelow(_unlockStrip, _challengePanel, 60);
    moveToSameCenterX(_unlockStrip, _energyBackground);
}

} // namespace mq::game
