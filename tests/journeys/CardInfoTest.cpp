// The card info, its stat rows and the upgrade.

#include "game/lib/AdaptedLibraries.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/ScreenRegistry.h"
#include "game/screens/cardInfo/statsItems/StatsItems.h"
#include "game/screens/cardInfo/ui/StatsPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "platform/gpu/Mesh.h"
#include "tests/journeys/CardsJourney.h"

namespace mq::game {
namespace {

using namespace test;
using namespace testing;
using namespace CardStatType;

// A market with no content of its own that records whether the gold offer was asked for.
struct PlainMarket : ScreenOf<ScreenKind::Market, BaseScreenUI>, IMarketScreen {
    void setScroll(bool) override {}
    void showBuyGold() override { showsGold = true; }

    bool showsGold = false;
};

struct CardInfo : CardsJourney {
    // Registered before a test starts the game, so that navigation to the market gives this screen
    // and the cast to PlainMarket holds.
    CardInfo() { ScreenRegistry::add<PlainMarket>(ScreenKind::Market); }

    static Ref<CardInfoScreenUI> ui() { return navigation().screen(ScreenKind::CardInfo).as<CardInfoScreen>()->ui(); }

    void openInfo(int cardId, bool readOnly = false)
    {
        navigation().gotoCardInfo(card(cardId), readOnly);
        waitForScreen(ScreenKind::CardInfo);
    }

    void goBack()
    {
        pressBack();
        waitForScreen(ScreenKind::Cards);
    }

    /// "110 +11"
    static std::string valueOf(const Ref<BaseStatsItem>& row)
    {
        // The gain counts only while its label is visible, so "100" alone also asserts that no
        // gain is shown.
        return row->valueTF->text() + (row->bonusTF->display()->visible() ? " " + row->bonusTF->text() : "");
    }

    // Gives the library's own entry, so writing to it changes the balance that the rows calculate
    // with. The unit must have the ability, as the result is dereferenced unchecked.
    template <class Item> static Item& abilityOf(int unitId)
    {
        return *UnitAdaptedLibrary::instance()->getAbility(unitId, Item::ID).template as<Item>();
    }
};

// Card 5 merely opens the screen; the loop then puts the other cards through that same screen,
// clearing it before each. Cards that the player lacks are loaded with the flag set.
TEST_F(CardInfo, EveryCardShowsAValueForEachOfItsStats)
{
    openCards();
    openInfo(5);
    for (const auto& any : Player::instance()->cards.allCards()) {
        SCOPED_TRACE(any->lib->title);
        ui()->clear();
        ui()->setCard(any, !any->playerHas);
        ui()->load();

        EXPECT_THAT(shownTexts(ui()), IsSupersetOf({any->lib->title, any->lib->description}));
        ASSERT_EQ(ui()->statsPanel()->statsItems().size(), any->lib->stats.size());
        for (const auto& row : ui()->statsPanel()->statsItems()) {
            // The "#" also catches placeholders such as "### no ability", which a row shows when a
            // card lists a stat that its unit cannot supply.
            EXPECT_THAT(row->valueTF->text(), Not(AnyOf(IsEmpty(), HasSubstr("#"), HasSubstr("NaN")))) << row->id();
            EXPECT_LT(row->titleTF->height(), 60) << row->titleTF->text() << " takes two lines";
        }
        if (any->libId == 25 || any->libId == 56)
            saveScreenshot("card-info-" + std::to_string(any->libId));
    }
    // Looking through the cards must not have changed the player's data.
    expectThePlayerAsTheServerHasHim();
}

// Fixes the balance figures first, so that the expected texts follow from the numbers here and not
// from the shipped balance. Each row is then loaded as a preview and as an owned card.
TEST_F(CardInfo, RowsWorkOutTheirValuesAndGains)
{
    openCards();
    // Strength is multiplied by this per level: 100 health is 150 at level 2 and 225 at level 3,
    // hence "150 +75", while the preview shows the bare 100.
    BalanceAdaptedLibrary::instance()->unitStrengthPerLevel = 1.5;
    UnitAdaptedLibrary::instance()->getItem(5)->health = 100;
    auto& attack = abilityOf<battle::AttackAbilityLibItem>(5);
    attack.damage = 100;
    // Damage per second is 150 / 1.4 = 107 with a gain of 75 / 1.4 = 53, fractions cut off.
    attack.attackDuration = 1400;
    auto& frost = abilityOf<battle::DamageAbilityLibItem>(48);
    frost.damage = 10;
    frost.count = 4;
    // Four hits of 10 make 40, or 60 at level 2; half of that, 30, reaches the main tower.
    frost.damageToTypeMulti.values[battle::UnitTypeLibrary::MAIN_TOWER] = 0.5;
    auto& stun = abilityOf<battle::StunAbilityLibItem>(45);
    stun.duration = 2000;
    stun.scaling = 1.25;
    auto& clone = abilityOf<battle::CloneAbilityLibItem>(56);
    clone.base.values = {0, 2, 2, 2, 2};
    // Common clones at level 2 come to 2 + 0.5 * 2 = 3, and level 3 gives 3.5, cut to 3, so no
    // gain shows. Rare ones go from 2 + 1 * 2 = 4 to 5.
    clone.increase.values = {0, 0.5, 1, 1, 1};
    abilityOf<battle::SummonAbilityLibItem>(29).levelDelta = 2;
    abilityOf<battle::SummonAbilityLibItem>(29).cooldown = 4500;
    abilityOf<battle::ManaRegenAbilityLibItem>(37).cooldown = 9000;

    // All at level 2, ready for the upgrade. Rows go back to the pool, so each case meets what the last one left.
    const struct {
        int cardId;
        int stat;
        const char* owned;
        const char* preview;
        bool upgradeable;
    } cases[] = {
        {5, HEALTH, "150 +75", "100", true},
        {5, DAMAGE, "150 +75", "100", true},
        {45, DAMAGE, "", "", false},
        {5, DAMAGE_PER_SECOND, "107 +53", "71", true},
        {5, HIT_SPEED, "1.4sec", "1.4sec", false},
        {5, DEPLOV_TIME, "1sec", "1sec", false},
        {5, RANGE, "Melee", "Melee", false},
        {5, TARGETS, "Ground", "Ground", false},
        {6, TARGETS, "Air & Ground", "Air & Ground", false},
        {8, TARGETS, "Buildings", "Buildings", false},
        {6, COUNT, "2", "2", false},
        {48, AREA_DAMAGE, "60 +30", "60 +30", false},
        {45, AREA_DAMAGE, "### no ability", "### no ability", false},
        {48, DAMAGE_MAIN_TOWER, "30 +15", "20", true},
        {45, FREEZE_TIME, "2.5", "2.5", false},
        {56, CLONE_COMMON, "3", "2", false},
        {56, CLONE_RARE, "4 +1", "3", true},
        {29, TROOP_LEVEL, "4 +1", "4", true},
        {41, TROOP_LEVEL, "2 +1", "2", true},
        {37, MANA_REGEN_SPEED, "9sec", "9sec", false},
        {5, MANA_REGEN_SPEED, "", "", false},
        {29, UNITS_SPAWN_CD, "4.5sec", "4.5sec", false},
        {5, UNITS_SPAWN_CD, "", "", false},
        {5, DECELERATION, "", "", false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(Message() << "card " << expected.cardId << ", stat " << expected.stat);
        const auto shown = card(expected.cardId);
        shown->level.setValue(2);
        shown->count.setValue(100);
        const auto row = CardStatsFactory::getPlayerCardStat(expected.stat);
        // The preview comes first, on a row that may still carry an earlier case's gain, and must
        // show itself as not upgradeable. The second load then has to replace the preview's text
        // on the same row.
        row->load(shown, true);
        EXPECT_EQ(valueOf(row), expected.preview);
        EXPECT_FALSE(row->upgradeable());
        row->load(shown, false);
        EXPECT_EQ(valueOf(row), expected.owned);
        EXPECT_EQ(row->upgradeable(), expected.upgradeable);
        // Returned to the pool so that later cases can receive it.
        CardStatsFactory::backCardStat(row);
    }

    const auto tower = create<HealthStatsItem>();
    tower->towerLoad(battle::UnitLibrary::MAIN_TOWER, 2);
    EXPECT_EQ(valueOf(tower), "3300");
    // One level's strength further on: 3300 * 1.5 = 4950, and the next step adds half of that,
    // 2475.
    tower->towerLevelUPLoad(battle::UnitLibrary::MAIN_TOWER);
    EXPECT_EQ(valueOf(tower), "4950 +2475");
}

// Compares textures by identity: the labels on the screen must use the very ones made ahead, not
// equal ones drawn anew.
TEST_F(CardInfo, RowsMadeAheadForACardReachItsInfoWithThePicturesOfTheirLabels)
{
    // The pictures of each row's title and value, in order.
    const auto picturesOf = [](const StatsRows& rows) {
        std::vector<const gpu::RootTexture*> pictures;
        // Walks the display tree depth first, so the order of the list is part of the comparison.
        const std::function<void(const gpu::DisplayObject&)> collect = [&](const gpu::DisplayObject& piece) {
            if (const auto* mesh = dynamic_cast<const gpu::Mesh*>(&piece); mesh && mesh->texture())
                pictures.push_back(mesh->texture()->root());
            else if (const auto* box = dynamic_cast<const gpu::DisplayObjectContainer*>(&piece))
                for (const auto& child : box->children())
                    collect(*child);
        };
        for (const auto& row : rows) {
            for (const auto& label : {row->titleTF, row->valueTF})
                collect(*label->display());
        }
        return pictures;
    };
    openCards();
    StatsPanel::prepareRowsAhead(card(5), false);
    // Loaded again for the same card, as the screen will, the rows keep what they show.
    StatsRows waiting = CardStatsFactory::getPlayerCardStats(false, card(5));
    const auto made = picturesOf(waiting);
    ASSERT_FALSE(made.empty());
    // Has to happen before the screen opens, or it could not take these rows from the pool.
    CardStatsFactory::backCardStats(waiting);

    openInfo(5);
    EXPECT_EQ(picturesOf(ui()->statsPanel()->statsItems()), made);
}

TEST_F(CardInfo, TheTroopRowOpensTheSummonedUnitForAWhile)
{
    openCards([](server::Account& account) { account.cards[29].count = 50; });
    const auto tapInfo = [&] { tapTexture("imgs/ico_btn_01a_info.png", ui()->statsPanel()); };
    // The delta is added to the card's level: "Level 3" below is level 1 plus 2.
    abilityOf<battle::SummonAbilityLibItem>(29).levelDelta = 2;
    openInfo(29);

    tapInfo();
    const auto panel = find<SummonStatsPanel>();
    ASSERT_TRUE(panel);
    EXPECT_THAT(shownTexts(panel), IsSupersetOf({"Pebble Slinger", "Level 3", "+1", "67"}));
    saveScreenshot("card-info-summon");
    // A tap closes the panel at once. Reopened and left alone, it is still there after 4.5 seconds
    // and gone by 5.1.
    tap(panel);
    EXPECT_FALSE(isShown(panel));
    tapInfo();
    wait(4500);
    EXPECT_TRUE(isShown(panel));
    wait(600);
    EXPECT_FALSE(isShown(panel));

    // The summoned unit's rows serve the next card, in the usual style.
    const auto damageRow = panel->statsItems().at(1);
    goBack();
    // The damage row goes first, so that the pool's reuse can be checked by identity. The troop
    // row brings an info icon to tap, which must not bring back the panel of the card before.
    card(5)->lib->stats = {DAMAGE, TROOP_LEVEL};
    openInfo(5);
    EXPECT_EQ(ui()->statsPanel()->statsItems().at(0), damageRow);
    EXPECT_TRUE(findTexture("bg/bg_ability_txt_02.png", damageRow));
    tapInfo();
    EXPECT_FALSE(isShown(panel));
}

// Follows the costs through two upgrades: the first takes 5 of 16 cards and 30 of 120 gold, the
// second 10 cards and 80 gold, which leaves 1 card and 10 gold at level 4.
TEST_F(CardInfo, AnUpgradePlaysItsShowAndLeadsBackOrToTheNextPlayerLevel)
{
    openCards([](server::Account& account) {
        account.level = 1;
        account.xp = 0;
        account.cards[5].count = 16;
        account.gold = 120;
    });
    select(list()->battleDeckCardsPanel(), 5);
    tapText("Upgrade");
    waitForScreen(ScreenKind::CardInfo);
    // The card is already in the battle deck, so using it is not offered.
    EXPECT_FALSE(findText("Use"));
    EXPECT_THAT(shownTexts(ui()->bottomPanel()), IsSupersetOf({"30", "8"}));
    saveScreenshot("card-info");

    tap(ui()->upgrateBtn());
    wait(2200);
    EXPECT_THAT(shownTexts(ui()), IsSupersetOf({"Level 3", "Pit Guard", "799", "+64"}));
    // The stat rows are hidden while the show runs.
    EXPECT_FALSE(isShown(ui()->statsPanel()->statsItems().front()));
    saveScreenshot("card-upgrade");
    tap(Point{100, 100});
    waitForScreen(ScreenKind::Cards);
    EXPECT_THAT(shownTexts(tileIn(list()->battleDeckCardsPanel(), 5)), IsSupersetOf({"Level 3", "11", "/10"}));
    expectThePlayerAsTheServerHasHim();

    openInfo(5);
    tap(ui()->upgrateBtn());
    // Tapped much earlier in the show than the first time; the tap now leads to the new player
    // level instead of the cards.
    wait(700);
    tap(Point{100, 100});
    waitForScreen(ScreenKind::PlayerLevelUp);
    EXPECT_EQ(account().cards.at(5).level, 4);
    EXPECT_EQ(account().cards.at(5).count, card(5)->count.value());
    EXPECT_EQ(account().gold, 10);
    expectThePlayerAsTheServerHasHim();
}

// Has cards and gold for several upgrades, so a level that stays at 3 shows that the extra press
// was ignored, not that it was too dear.
TEST_F(CardInfo, OnlyAnUpgradeThatWasSentStartsAShowAndOnlyOne)
{
    openCards([](server::Account& account) {
        account.cards[5].count = 100;
        account.gold = 1000;
    });
    openInfo(5);
    // Sends the panel's event directly, so a press arrives even when the button is hidden or
    // disabled.
    const auto pressUpgrade = [] { ui()->bottomPanel()->onUpgrade.send(); };

    Player::instance()->controller.swapCard(card(10), 7);
    // Pressed right behind the swap, this must start no show and leave the way back open; the same
    // press a second later goes through.
    pressUpgrade();
    wait(1000);
    EXPECT_FALSE(ui()->levelUpContainerUI()->visible());
    EXPECT_TRUE(isShown(ui()->backButton()));

    pressUpgrade();
    waitUntil([&] { return card(5)->level.value() == 3; });
    // Comes while the first upgrade's show is still running.
    pressUpgrade();
    wait(400);
    EXPECT_EQ(account().cards.at(5).level, 3);

    // Left while the card shows its back.
    goBack();
    tap(Point{2, 90});
    openInfo(5);
    wait(1500);
    // A show that was left midway must leave no trace: the card faces front, the button is back
    // and the rows have no extra padding.
    EXPECT_TRUE(findTexture("cards/5.png", ui()));
    EXPECT_TRUE(isShown(ui()->upgrateBtn()));
    EXPECT_EQ(ui()->statsPanel()->centerPadding(), 0);
}

// With 29 gold the player is one short of the 30 that card 5's upgrade costs.
TEST_F(CardInfo, TheButtonsFollowWhatThePlayerHas)
{
    openCards([](server::Account& account) { account.gold = 29; });
    // A promise with nothing in it, for which the heading of the earnings must stay away.
    card(10)->rarity->levels[0].promise = create<PromiseArrayItem>();
    openInfo(10);
    EXPECT_TRUE(ui()->upgrateBtn()->isDisabled());
    EXPECT_FALSE(findText("Upgrading earns:"));
    tapText("Use");
    waitForScreen(ScreenKind::Cards);
    // The panel must hold the very card whose info was open, and the main buttons stay hidden
    // while it waits for a place.
    EXPECT_EQ(find<UseCardPanel>()->card()->cardData(), card(10));
    EXPECT_FALSE(isShown(GameView::instance()->getMainButtonsPanel()));
    tapTexture("imgs/ico_btn_01c_back.png");
    EXPECT_FALSE(find<UseCardPanel>());

    openInfo(5);
    tap(ui()->upgrateBtn());
    // Too little gold leads to the market's gold offer, and the card keeps its level on the
    // server.
    EXPECT_TRUE(waitForScreen(ScreenKind::Market).as<PlainMarket>()->showsGold);
    EXPECT_EQ(account().cards.at(5).level, 2);
}

} // namespace
} // namespace mq::game
