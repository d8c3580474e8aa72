// The clan tab: the search, founding a clan, the chat, card requests and gifts, friendly battles and the settings.

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "app/project/App.h"
#include "display/components/gpu/textArea/render/BaseTextAreaRenderer.h"
#include "frameworks/gpu/StarSYS.h"
#include "game/GUI/windows/MessageBoxWindow.h"
#include "game/lib/ArenaLibrary.h"
#include "game/module/modeManagers/BattleModeManager.h"
#include "game/module/modeManagers/ReplayModeManager.h"
#include "game/screens/cards/ui/CardItem.h"
#include "game/screens/cards/ui/CollectionCardsPanel.h"
#include "game/screens/clan/RequestCardsUI.h"
#include "game/screens/clan/chat/ChatButtonFaces.h"
#include "game/screens/clan/chat/ChatPanel.h"
#include "game/screens/clan/chat/ChatTitle.h"
#include "game/screens/clan/chat/ClanChatContent.h"
#include "game/screens/clan/chat/InputTextPanel.h"
#include "game/screens/clan/chat/messages/BattleMessage.h"
#include "game/screens/clan/chat/messages/JoinClanMessage.h"
#include "game/screens/clan/chat/messages/ReplayMessage.h"
#include "game/screens/clan/chat/messages/RequestCardMessage.h"
#include "game/screens/clan/ui/RequestCardsPanel.h"
#include "game/screens/clan/ui/SelectedRequestCardPanel.h"
#include "game/screens/clan/ui/create/ClanContent.h"
#include "game/screens/clan/ui/create/ClanCreateContent.h"
#include "game/screens/clan/ui/create/ClanFormPanels.h"
#include "game/screens/clan/ui/create/SelectBageContent.h"
#include "game/screens/clan/ui/search/ClanSearchContent.h"
#include "game/screens/clan/ui/search/ClanSearchPanel.h"
#include "game/screens/clan/ui/search/ClanSearchResultItem.h"
#include "game/screens/clan/ui/search/ClanSearchResultPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "game/windows/BattleFinishWindow.h"
#include "game/windows/FriendlyBattleResultWindow.h"
#include "game/windows/FriendlyBattleWindow.h"
#include "localserver/ApiError.h"
#include "localserver/battle/Replays.h"
#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "sapi/socket/TBSocket.h"
#include "tests/journeys/ClanJourney.h"

#include <set>

namespace mq::game {
namespace {

using namespace test;
using namespace testing;

// The fixture for the tests of the clan tab. Its accessors reach the game's side through the shown
// screen and the local server's side through its clan records, so a test can act on one side and
// compare both. Helpers here that go through `chat()` need a player whose clan tab already shows
// the chat.
struct ClanTab : ClanJourney {
    // Looked up anew through the navigation at each call, so no test holds on to a stale screen;
    // the clan screen has to exist by then, which `openClanTab` sees to.
    static Ref<ClanSearchContent> search() { return clanUI()->clanSearchContent(); }

    static Ref<ClanChatContent> chat() { return clanUI()->chatContent(); }
    // Goes through `formContent()`, so a test first waits until that is the current content and
    // only then touches the form.
    static Ref<ClanCreateContent> form() { return clanUI()->formContent()->form(); }
    // Returns the record by value, as it stood at the call, so a test that waits for a change
    // calls this again inside its condition. `clanId` must be set first, by `startWithMate` or by
    // the test itself; after a plain `startClans` it is still 0.
    server::Clan serversClan() const { return server::clans::get(*local, clanId); }
    std::size_t serversClanMembers() const { return server::clans::members(*local, clanId).size(); }

    // For a player who is already in a clan. Without one the tab opens on the search and the wait
    // for the chat would run out.
    void openChat()
    {
        openClanTab();
        waitUntil([] { return clanUI()->currentContent() == clanUI()->chatContent(); }, "the chat");
    }

    /// Offers a friendly battle through the header's button and waits for the server's confirmation.
    void offerFriendlyBattle()
    {
        // The button is disabled while there is no mate to fight, so this needs a second member in
        // the clan, as `startWithMate` provides.
        tap(chat()->title()->battleBtn());
        // The window is waited for as the argument, before the tap, and it narrows the search for
        // the caption to itself, so another button of the same caption is not hit.
        tapText(text("buttons.play"), waitFor<FriendlyBattleWindow>());
        // The ID stays empty until the server has taken the offer. A mate needs it to join, so a
        // test must not read it earlier.
        waitUntil([] { return !clanUI()->battleMesssageID().empty(); }, "the confirmed offer");
    }

    /// Types into the chat's bar and sends it.
    void write(const std::string& words)
    {
        waitUntilIdle();
        tap(chat()->newMessageButton());
        // The bar hangs in the display tree only while it is open, so having a parent means open.
        // Typing before that would have no input to go to.
        waitUntil([] { return clanUI()->inputPanel()->parent() != nullptr; }, "the input bar");
        type(words);
        tapText("Ok");
    }

    // Collects the chat's entries of one kind, in the order of the panel: with two requests,
    // `front()` is the older and `back()` the newer. The result is a snapshot of strong
    // references, so a view in it can outlive its removal from the chat, and a wait has to call
    // this again each time.
    template <class View> std::vector<Ref<View>> viewsOf()
    {
        // Stays empty when no entry is of this kind, so `front()` needs a wait for a count or a
        // non-empty result first.
        std::vector<Ref<View>> views;
        for (const auto& view : chat()->chatPanel()->messageItems()) {
            // The cast gives an empty reference for an entry of another kind, which is skipped.
            if (const auto typed = view.template as<View>())
                views.push_back(typed);
        }
        return views;
    }

    /// The text as it is handed to the drawing, unlike shownTexts(), which reads markup.
    static bool showsAsTyped(const std::string& words)
    {
        // The whole label has to equal the words. A label that lost a tag or had a placeholder
        // filled in does not match, and neither does one that merely contains the words.
        return std::ranges::any_of(findAll<display::BaseTextAreaRenderer>(chat()),
                                   [&](const auto& label) { return label->text() == words; });
    }

    /// Every text of every entry in view lies inside the entry, clear of the other texts and of the entry's info
    /// button and rating cup.
    static void expectEntriesKeepTheirTextsApart()
    {
        // Goes through the entries one by one, so texts are compared with others of the same entry
        // and not with those of its neighbours.
        for (const auto& view : chat()->chatPanel()->messageItems()) {
            // The entry's own box, which a text that runs out of it does not widen.
            const Point topLeft = view->localToGlobal({0, 0});
            // Built from the entry's nominal width and height, not measured. Measured bounds would
            // grow with a text that runs out, and the checks on the edges below could then never
            // fail.
            const Point bottomRight =
                view->localToGlobal({BaseClanMessage::WIDTH, static_cast<double>(view->baseHeight())});
            // An entry that is hidden, or cut by the top or bottom of the stage, is passed over,
            // because its shown bounds may be only a part of it. A test with more entries than fit
            // must therefore call this again at another scroll position.
            if (!view->visible() || topLeft.y < 0 || bottomRight.y > display::StarSYS::stage->stageHeight())
                continue;
            const double left = topLeft.x;
            const double right = bottomRight.x;
            std::vector<Shown> parts;
            const std::vector<std::string> texts = shownTexts(view);
            // The set drops repeated texts, since `findAllText` already returns every label with a
            // given text. A name shown twice would otherwise be collected 2 x 2 = 4 times, and a
            // label compared with its own copy would count as an overlap.
            for (const std::string& shown : std::set<std::string>(texts.begin(), texts.end())) {
                for (const Shown& label : findAllText(shown, view)) {
                    const Rectangle bounds = shownBounds(label);
                    // Only the left and right edges are held to the entry's box; the height is
                    // left to the overlap check.
                    EXPECT_GE(bounds.x, left) << shown;
                    EXPECT_LE(bounds.x + bounds.width, right) << shown;
                    parts.push_back(label);
                }
            }
            // The pictures join the texts for the overlap check alone and are not held to the
            // entry's edges. Kinds of entry without them simply add nothing here.
            for (const char* icon : {"imgs/ico_btn_01a_info.png", "imgs/ico_rate_01.png"}) {
                for (const Shown& image : findAllTexture(icon, view))
                    parts.push_back(image);
            }
            // Gives a part a readable name for the failure message; a picture has no text of its
            // own.
            const auto nameOf = [](const Shown& part) {
                const std::vector<std::string> shown = shownTexts(part);
                return shown.empty() ? std::string("a picture") : shown.front();
            };
            // Lines stacked close may touch by the margins of their letters, a few pixels.
            constexpr double TOUCH = 4;
            // Each pair is compared once and no part with itself: three parts give the pairs 0-1,
            // 0-2 and 1-2.
            for (std::size_t i = 0; i < parts.size(); ++i) {
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    const Rectangle overlap = shownBounds(parts[i]).intersection(shownBounds(parts[j]));
                    // Both sides of the overlap must exceed the margin to fail. Two stacked lines
                    // that share 80 by 3 pixels pass, while 80 by 5 fails.
                    EXPECT_FALSE(overlap.width > TOUCH && overlap.height > TOUCH)
                        << nameOf(parts[i]) << " and " << nameOf(parts[j]);
                }
            }
        }
    }

    // Reads the rows as they are now, so an old result is still returned until the new answer
    // arrives. The result panel must exist, which is why the first wait after opening the search
    // tests `resultPanel()` before anything else.
    std::vector<std::string> foundTitles()
    {
        std::vector<std::string> titles;
        for (const auto& row : search()->resultPanel()->rows())
            titles.push_back(row->clanData()->title);
        return titles;
    }
};

// The plain way through the search: type a part of a name, press the button, and a clan from the
// server's own stock is among the rows.
TEST_F(ClanTab, APlayerWithoutAClanSearchesByName)
{
    startClans();
    openClanTab();
    // The first letter of the middle word in this key is the Cyrillic С, unlike in the other keys,
    // so a search for the Latin spelling does not find it and retyping it would name another key.
    EXPECT_TRUE(findText(text("screens.Сlans.clanSearch")));
    typeInto(search()->searchPanel()->nameBox(), "crew");
    tapText(text("screens.Clans.search"));
    // Before the first answer there may be no result panel at all, and afterwards it may still
    // lack rows; both are checked so that the condition never reads through a null reference.
    waitUntil([&] { return search()->resultPanel() && !search()->resultPanel()->rows().empty(); }, "the clans");
    EXPECT_THAT(foundTitles(), Contains("Lantern Crew"));
    saveScreenshot("clan-search");
}

// Puts the widest content into one row, a name of 30 characters beside a five-figure trophy count,
// and compares where the two end up.
TEST_F(ClanTab, AFoundClanOfTheLongestNameKeepsItClearOfItsTrophies)
{
    const std::string title = "Moonfall Miners Mighty Wardens";
    // Founded before the game starts, so the clan is there for the first search. The founder's
    // rating of 199998 is chosen for the clan's trophies: the row shows 99999, half of it.
    local.foundClan(local.seed([](server::Account& account) { account.rate = 199998; }), {.title = title});
    startClans();
    openClanTab();
    typeInto(search()->searchPanel()->nameBox(), "Wardens");
    tapText(text("screens.Clans.search"));
    waitUntil([&] { return search()->resultPanel() && !search()->resultPanel()->rows().empty(); }, "the clan");
    const auto row = search()->resultPanel()->rows().front();
    const Rectangle name = shownBounds(findText(title, row));
    // A name that was not found has empty bounds, and an edge near zero would pass the comparison
    // below without proving anything, so the test stops here.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(findText("99999", row)) << "a clan of five-figure trophies";
    EXPECT_LT(name.right(), shownBounds(findTexture("imgs/ico_rate_01.png", row)).x) << "the name runs under the cup";
}

// Follows one search through its stages: the full result, the result under the options, and an
// empty one. Each stage relies on the rows the one before it left.
TEST_F(ClanTab, TheOptionsNarrowTheSearchAndANewResultStartsAtItsTop)
{
    startClans();
    openClanTab();
    typeInto(search()->searchPanel()->nameBox(), "crew");
    tapText(text("screens.Clans.search"));
    // Waits for exactly six, because the narrowed result is later recognised by being smaller than
    // that.
    waitUntil([&] { return search()->resultPanel() && foundTitles().size() == 6; }, "every crew");
    // Scrolls the list away from its top by dragging up 250 pixels. Without it the later check
    // that the new result starts at 0 would hold even if nothing reset the position.
    drag({280, 700}, {280, 450}, 600);
    wait(1500);

    tapText(text("screens.Clans.buttons.show"));
    EXPECT_TRUE(search()->searchPanel()->showOptionsPanel());
    saveScreenshot("clan-search-options");
    EXPECT_TRUE(findText(text("screens.Clans.buttons.hide")));
    EXPECT_TRUE(findText(text("settings.turnOff")));
    tapText(text("screens.Clans.search"));
    // The six old rows stay until the answer comes, so a smaller count marks the new result. An
    // emptied list would satisfy this too, which the check for "Lantern Crew" below rules out.
    waitUntil([&] { return foundTitles().size() < 6; }, "fewer crews");
    // The highest crew asks for more trophies than a newcomer has.
    EXPECT_THAT(foundTitles(), Not(Contains("Moonfall Crew")));
    EXPECT_THAT(foundTitles(), Contains("Lantern Crew"));
    EXPECT_EQ(search()->resultPanel()->y(), 0);

    // Typing a number over the limit corrects the box itself once it is left: 60 becomes 50.
    typeInto(search()->searchPanel()->maxMembersBox(), "60");
    EXPECT_EQ(search()->searchPanel()->maxMembersBox()->text(), "50");
    typeInto(search()->searchPanel()->nameBox(), "no such clan at all");
    tapText(text("screens.Clans.search"));
    waitUntil([&] { return foundTitles().empty(); }, "no clans");
    EXPECT_TRUE(findText(text("screens.Clans.Search.notClans")));
}

// Set up by hand instead of with `startWithMate`, because here the player has to begin outside the
// clan. The clan is private, so joining becomes an application that the mate, its founder, must
// accept.
TEST_F(ClanTab, ThePlayersApplicationIsAcceptedWhileTheSearchIsShown)
{
    mateDevice = local.seed([](server::Account& account) { account.level = 4; });
    const Device player = local.seed([](server::Account& account) { account.level = 4; });
    clanId = local.foundClan(mateDevice, {.title = "Shut Door", .isPrivate = true});
    mate = create<ProtocolClient>(mateDevice);
    mate->logIn();
    startOn(player);
    openClanTab();
    // Without a clan there is no chat button, so its later presence comes from the acceptance.
    EXPECT_FALSE(findTexture("imgs/ico_btn_01a_chat.png"));

    // What the clan info screen asks for.
    Player::instance()->controller.joinClan(true, clanId, "Let me in");
    // The mate hears of the application as a chat message. Waiting for it makes sure that the
    // server has the application before it is accepted.
    waitUntil([&] { return !mate->eventsNamed("clan.message").empty(); }, "the application");
    mate->call("clan.join.accept", Value::object({{"pid", device.pid()}}));
    // The acceptance reaches the game as a push, and the tab goes from the search to the chat
    // without a tap.
    waitUntil([] { return clanUI()->currentContent() == clanUI()->chatContent(); }, "the chat");
    EXPECT_TRUE(findText("Shut Door"));
    EXPECT_TRUE(findTexture("imgs/ico_btn_01a_search.png"));
    // A newcomer waits before the first request.
    EXPECT_FALSE(isShown(chat()->title()->requestBtn()));
}

// The roles of the test above turned round: the player founds the closed clan and the mate
// applies, so the accepting is done in the game's own chat.
TEST_F(ClanTab, AnApplicationIsAcceptedFromTheChat)
{
    mateDevice = local.seed([](server::Account& account) { account.level = 4; });
    const Device player = local.seed([](server::Account& account) { account.level = 4; });
    clanId = local.foundClan(player, {.title = "Shut Door", .isPrivate = true});
    mate = create<ProtocolClient>(mateDevice);
    mate->logIn();
    startOn(player);
    openChat();
    // A founder alone in the clan has nobody to fight; the button's state is checked here so that
    // the change after the acceptance means something.
    EXPECT_TRUE(chat()->title()->battleBtn()->isDisabled());

    mate->call("clan.join.request", Value::object({{"clanId", clanId}, {"text", "Let me in"}}));
    waitUntil([&] { return viewsOf<JoinClanMessage>().size() == 1; }, "the application");
    // Searched for inside the entry, so that the tap lands on this application's button.
    tapText(text("Clans.accept"), viewsOf<JoinClanMessage>().front());
    mate->awaitEvent("clan.joinClan");
    // A settled application leaves the chat, on top of the event that the applicant gets.
    waitUntil([&] { return viewsOf<JoinClanMessage>().empty(); }, "the settled application");
    waitUntil([] { return !chat()->title()->battleBtn()->isDisabled(); }, "a mate to fight");
    EXPECT_EQ(serversClanMembers(), 2u);

    // The mate leaves again: the buttons and the count follow.
    mate->call("clan.leave");
    waitUntil([] { return chat()->title()->battleBtn()->isDisabled(); }, "no mate");
    // The count of those online is taken from the game's own data, so what this pins down is the
    // total, down from 2 to 1, and that the header shows the same number as the data.
    EXPECT_TRUE(findText(text("online") + " " + std::to_string(membership().membersOnline) + "/1"));
}

// The badge grid covers the form and hides the main menu while it is open. It is left in three
// ways here, by choosing, by Back and by another tab, and each must bring the right content back.
TEST_F(ClanTab, TheBadgeGridChoosesABadgeAndBackReturnsToTheForm)
{
    startClans();
    openClanTab();
    tapTexture("imgs/ico_btn_02a_clans.png");
    waitUntil([] { return clanUI()->currentContent() == clanUI()->formContent(); });
    // Kept in a variable because the same panel is checked both while it is hidden and after it
    // returns.
    const auto menu = GameView::instance()->getMainButtonsPanel();

    tapText(text("screens.Clans.buttons.change"), form()->descriptionPanel());
    const auto grid = waitFor<SelectBageContent>();
    EXPECT_TRUE(findText(text("screens.Clans.buttons.selectBage")));
    EXPECT_FALSE(isShown(menu));
    // The third badge is picked by index next, so a shorter grid has to stop the test here.
    ASSERT_GE(grid->badges().size(), 3u);
    saveScreenshot("clan-badges");
    tap(grid->badges()[2]);
    // The IDs count from 1 and the list from 0, so the badge at index 2 has the ID 3.
    waitUntil([] { return form()->descriptionPanel()->clanImageID() == 3; }, "the badge");
    EXPECT_TRUE(isShown(menu));
    EXPECT_TRUE(findText(text("screens.Clans.createClan")));

    // Back closes the grid and stays on the clan tab.
    tapText(text("screens.Clans.buttons.change"), form()->descriptionPanel());
    waitFor<SelectBageContent>();
    pressBack();
    // The grid's instance may still exist after closing, so the test asks whether it is shown and
    // not whether it is there.
    waitUntil([] { return form()->visible() && !isShown(SelectBageContent::instance()); }, "the form");
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::Clan));
    // Going back drops no earlier choice: the badge picked before is still set.
    EXPECT_EQ(form()->descriptionPanel()->clanImageID(), 3);

    // Another tab while the grid is open brings the menu back.
    tapText(text("screens.Clans.buttons.change"), form()->descriptionPanel());
    waitFor<SelectBageContent>();
    tapTexture("imgs/ico_btn_01a_search.png");
    waitUntil([] { return clanUI()->currentContent() == clanUI()->clanSearchContent(); }, "the search");
    EXPECT_TRUE(isShown(menu));
    EXPECT_FALSE(clanUI()->backButton()->visible());
}

// Goes through the whole form, with an unusable name, a corrected number and then valid values,
// and compares what the server stored with what was typed.
TEST_F(ClanTab, APlayerFoundsAClanAndLandsInItsChat)
{
    startClans();
    openClanTab();
    tapTexture("imgs/ico_btn_02a_clans.png");
    // The form's content is tested for null first: were it not made yet, two empty references
    // could compare equal and end the wait too early.
    waitUntil([] { return clanUI()->formContent() && clanUI()->currentContent() == clanUI()->formContent(); });
    EXPECT_TRUE(findText(text("screens.Clans.createClan")));
    EXPECT_TRUE(isShown(form()->createButton()));
    EXPECT_FALSE(isShown(form()->saveButton()));

    // An untouched name is no name.
    tap(form()->createButton());
    EXPECT_TRUE(findText(text("screens.Clans.wrongClanNameMessage")));
    wait(1200);

    // Has spaces at both ends, Cyrillic letters and an emoji, since the name is expected to reach
    // the server and the header unchanged, with nothing trimmed.
    typeInto(form()->namePanel()->nameBox(), "  Дружина 🌙 ");
    typeInto(form()->propertiesPanel()->trophiesBox(), "0123");
    // A number with a leading zero is not read as 123; the form gives 0 for it until a proper one
    // is typed.
    EXPECT_EQ(form()->propertiesPanel()->trophies(), 0);
    typeInto(form()->propertiesPanel()->trophiesBox(), "250");
    // One step to the left selects the private type, which is the end of the choices, so the arrow
    // is disabled there.
    tap(form()->propertiesPanel()->leftArrow());
    EXPECT_TRUE(form()->propertiesPanel()->isPrivateType());
    EXPECT_TRUE(form()->propertiesPanel()->leftArrow()->isDisabled());
    saveScreenshot("clan-create");

    tap(form()->createButton());
    // Membership is part of the condition because the next line takes the clan's ID from it.
    waitUntil([] { return membership().hasClan() && clanUI()->currentContent() == clanUI()->chatContent(); },
              "the chat");
    // The fixture's `clanId` is not set in this test, so the ID comes from the game's own
    // membership.
    const server::Clan founded = server::clans::get(*local, membership().clanId);
    EXPECT_EQ(founded.title, "  Дружина 🌙 ");
    EXPECT_EQ(founded.trophies, 250);
    EXPECT_TRUE(founded.isPrivate);
    // The description was never touched, and the form's default text is sent as it stands.
    EXPECT_EQ(founded.description, text("windows.ShareReplay.description"));
    // Checks only that founding costs something, so the test does not depend on the price.
    EXPECT_LT(account().gold, GOLD);
    EXPECT_TRUE(findText("  Дружина 🌙 "));

    // The founder's form is the settings form now, and the name is fixed.
    tapTexture("imgs/ico_btn_03a_clans.png");
    waitUntil([] { return clanUI()->currentContent() == clanUI()->formContent(); });
    EXPECT_TRUE(findText(text("screens.Clans.settings")));
    EXPECT_TRUE(isShown(form()->saveButton()));
    EXPECT_FALSE(isShown(form()->createButton()));
}

// Makes the server refuse a founding that the form itself finds valid, to see that the game undoes
// nothing wrongly and stays usable.
TEST_F(ClanTab, AFoundingThatTheServerRefusesLeavesTheFormAsItWas)
{
    startClans();
    openClanTab();
    tapTexture("imgs/ico_btn_02a_clans.png");
    waitUntil([] { return clanUI()->formContent() && clanUI()->currentContent() == clanUI()->formContent(); });
    // Replaces the server's own handler for this call. It has to happen before the button is
    // tapped; from then on each founding fails with this code.
    local->methods.insert_or_assign("clan.create", server::Method(server::Access::Player, [](server::Call&) -> Value {
                                        throw server::ApiError("ClanError.ClanAlreadyExist", "");
                                    }));
    typeInto(form()->namePanel()->nameBox(), "Lantern Crew");
    tap(form()->createButton());
    // A refusal changes nothing that could be waited for, so the test gives it a fixed time and
    // then looks at what stayed the same.
    wait(1000);
    EXPECT_FALSE(membership().hasClan());
    EXPECT_EQ(account().gold, GOLD);
    EXPECT_EQ(clanUI()->currentContent(), clanUI()->formContent());
    tapTexture("imgs/ico_btn_01a_search.png");
    waitUntil([] { return clanUI()->currentContent() == clanUI()->clanSearchContent(); }, "the search");
}

// The name is left untouched, which brings a message about the name to a player with enough gold.
// With 10 gold the market opens instead, so the gold is checked first.
TEST_F(ClanTab, APlayerShortOfGoldIsLedToTheMarketWhateverTheName)
{
    startClans([](server::Account& account) { account.gold = 10; });
    openClanTab();
    tapTexture("imgs/ico_btn_02a_clans.png");
    waitUntil([] { return clanUI()->formContent() && clanUI()->currentContent() == clanUI()->formContent(); });
    tap(form()->createButton());
    waitForScreen(ScreenKind::Market);
}

// Sends words in both directions, by button and by key, and follows each on both sides. The
// samples contain what the text drawing would otherwise take for tags, placeholders or formats.
TEST_F(ClanTab, TwoPlayersChatWithEveryCharacterAsTyped)
{
    startWithMate();
    openChat();
    EXPECT_TRUE(findText("Quarry Friends"));
    // The friendly-battle caption keeps clear of its button's edges, as every button's caption does.
    const Ref<CustomButton> battleButton = chat()->title()->battleBtn();
    // The bounds are taken in the button's own coordinates, so both margins can be checked without
    // knowing where the button stands: at least 10 from 0 and at least 10 from the full width.
    const Rectangle caption =
        findText(text("screens.Clans.buttons.battle"), battleButton)->getBounds(battleButton.get());
    EXPECT_GE(caption.x, 10);
    EXPECT_LE(caption.right(), ChatTitle::BTN_WIDTH - 10);

    const std::string words = "Привет, {count} <b>bold</b> & {bold:no} 🙂 %s";
    write(words);
    const Value heard = mate->awaitEvent("clan.message");
    // The server passes the words on unchanged; whatever keeps the markup from being read happens
    // where they are drawn.
    EXPECT_EQ(heard["text"].toString(), words);
    waitUntil([&] { return showsAsTyped(words); }, "the player's words");

    mateSays("Здравствуй! {upper:quiet} <i>👍</i>");
    waitUntil([&] { return showsAsTyped("Здравствуй! {upper:quiet} <i>👍</i>"); }, "the mate's words");
    wait(1500);
    saveScreenshot("clan-chat");

    // The keyboard's Enter sends as the button does.
    tap(chat()->newMessageButton());
    waitUntil([] { return clanUI()->inputPanel()->parent() != nullptr; }, "the input bar");
    type("By the keyboard");
    pressKey(runtime::Key::Enter);
    waitUntil([&] { return showsAsTyped("By the keyboard"); }, "the words sent with Enter");
    // The player's view can appear before the mate's client has the event, so this is a wait of
    // its own. It looks at the latest event, as the first message is in the list as well.
    waitUntil([&] { return mate->eventsNamed("clan.message").back()["text"].toString() == "By the keyboard"; },
              "the mate to hear them");
    EXPECT_EQ(clanUI()->inputPanel()->parent(), nullptr);

    // A blank text closes the bar without a word.
    const auto before = chat()->chatPanel()->messageItems().size();
    tap(chat()->newMessageButton());
    waitUntil([] { return clanUI()->inputPanel()->parent() != nullptr; }, "the input bar");
    type("   ");
    saveScreenshot("clan-chat-input");
    tapText("Ok");
    // Nothing is expected to arrive, so a fixed time passes before the count is compared.
    wait(500);
    EXPECT_EQ(chat()->chatPanel()->messageItems().size(), before);
    EXPECT_EQ(clanUI()->inputPanel()->parent(), nullptr);
}

// A request in each direction. The player asks and the mate gives, then the mate asks and the
// player gives; the counts are compared before and after each gift.
TEST_F(ClanTab, ACardIsRequestedGivenAndDonated)
{
    startWithMate();
    openChat();
    tap(chat()->title()->requestBtn());
    waitForScreen(ScreenKind::RequestCards);
    const auto request = navigation().screen(ScreenKind::RequestCards).as<BaseScreen>()->ui().as<RequestCardsUI>();
    const CardItems tiles = request->cardsPanels()->collectionCardsPanel()->cards();
    // The first and the last tile serve as the two cards below and must be different ones.
    ASSERT_GT(tiles.size(), 1u);
    for (const auto& tile : tiles)
        EXPECT_LT(tile->cardData()->rarity->id, 3);
    saveScreenshot("card-request");

    const int cardId = tiles.front()->cardData()->libId;
    const int matesCard = tiles.back()->cardData()->libId;
    tap(tiles.front());
    wait(600);
    const auto popUp = request->cardsPanels()->selectedCard();
    // The shown bounds are compared with the full ones: if the list cut off the top of the pop-up,
    // the shown part would begin lower.
    EXPECT_EQ(shownBounds(popUp).y, popUp->getBounds(nullptr).y) << "the pop-up over the first row is cut";
    saveScreenshot("card-request-popup");
    tapText(text("screens.Clans.buttons.request"), request->cardsPanels()->selectedCard());
    waitForScreen(ScreenKind::Clan);
    waitUntil([&] { return !viewsOf<RequestCardMessage>().empty(); }, "the request in the chat");
    // One's own request offers no way to donate to it, in contrast to the mate's further down.
    EXPECT_FALSE(viewsOf<RequestCardMessage>().front()->donateAvailable());
    EXPECT_GT(membership().cardStamp, 0);

    // The mate gives one copy.
    const std::string requestId = viewsOf<RequestCardMessage>().front()->messageID();
    // Read before the gift, so that the wait can ask for exactly one copy more.
    const int countBefore = Player::instance()->cards.getCardByID(cardId)->count.intValue();
    mate->call("clan.gift", Value::object({{"messageId", requestId}, {"cardId", cardId}}));
    waitUntil([&] { return Player::instance()->cards.getCardByID(cardId)->count.intValue() == countBefore + 1; },
              "the gift");

    // And asks for one in turn.
    mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", std::to_string(matesCard)}}));
    waitUntil([&] { return viewsOf<RequestCardMessage>().size() == 2; }, "the mate's request");
    const auto matesRequest = viewsOf<RequestCardMessage>().back();
    EXPECT_TRUE(matesRequest->donateAvailable());
    wait(1500);
    saveScreenshot("clan-chat-requests");
    // Taken from the server's account just before the tap, so the wait proves that the donation
    // was booked there and not merely drawn.
    const int given = account().cards.at(matesCard).count;
    tapText(text("screens.Clans.donate"), matesRequest);
    waitUntil([&] { return account().cards.at(matesCard).count == given - 1; }, "the donation");
}

// Covers two things about request entries: a message whose card the game does not know stays in
// the data without a view, and a view that has gone no longer listens to the player's donations.
TEST_F(ClanTab, RequestsForUnknownCardsGetNoViewAndAGoneRequestLeavesNothingListening)
{
    startWithMate();
    const std::string requestId =
        mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", "5"}}))["id"].toString();
    // The requests for unknown cards come after the real one, which would have replaced them.
    local->transact([&] {
        const server::Account& marta = local.account(mateDevice);
        // One request names a card that does not exist and the other names none at all. The
        // remaining fields are filled in the same way for both, so the card is what sets them
        // apart from a proper request.
        for (Value request : {Value::object({{"cardId", 9999}}), Value::object()}) {
            request.set("incoming", 10);
            request.set("gifted", Value::object());
            server::chat::post(*local, clanId, marta, server::chat::CARD, request);
        }
    });
    openClanTab();
    waitUntil([&] { return viewsOf<RequestCardMessage>().size() == 1; }, "the mate's request");
    // The clan keeps all the messages while the panel makes views only for those it can show. The
    // difference between the two is the two unknown ones.
    EXPECT_EQ(membership().clan->messages.size() - chat()->chatPanel()->messageItems().size(), 2u)
        << "the two requests for unknown cards";
    // Shows that the living view does subscribe; without this the check after its removal could
    // pass for a view that never did.
    EXPECT_TRUE(membership().onChangeCountDonation.hasHandlers());

    // Held on to, as a late answer would: its subscriptions must end all the same.
    const Ref<RequestCardMessage> view = viewsOf<RequestCardMessage>().front();
    // Removed on the server directly, and the game learns of it from there. The reference above
    // keeps the view alive, so its end cannot be what drops the subscriptions.
    local->transact([&] { server::chat::remove(*local, clanId, requestId); });
    waitUntil([&] { return viewsOf<RequestCardMessage>().empty(); }, "the request gone");
    EXPECT_FALSE(membership().onChangeCountDonation.hasHandlers());
    // Shows that the chat still takes and draws messages after the skipped and the removed
    // entries.
    write("still here");
    waitForText("still here", chat());
}

// The request screen is opened directly, as a player without a clan has no chat to open it from.
// The hint then has no clan to go by and uses the player's rating, set to 0 here.
TEST_F(ClanTab, WithoutAClanTheRequestHintGoesByThePlayersOwnRating)
{
    startClans([](server::Account& account) { account.rate = 0; });
    navigation().goToRequestCards();
    waitForScreen(ScreenKind::RequestCards);
    const auto request = navigation().screen(ScreenKind::RequestCards).as<BaseScreen>()->ui().as<RequestCardsUI>();
    tap(request->infoButton());
    // Looked up with the same rating of 0 that the account was given, so the expected numbers come
    // from the library and not from the test.
    const auto arena = ArenaLibrary::instance()->getCurrentArena(0);
    waitForText("Request capacity in Arena " + std::to_string(arena->id));
    EXPECT_TRUE(findText(std::to_string(arena->incomingCommonLimit) + "Common \n" +
                         std::to_string(arena->incomingRareLimit) + "Rare"));
    pressBack();
    // Back leads to the battle choice here, where the player was before, and not to the clan tab.
    waitForScreen(ScreenKind::BattleChoice);
}

// The accepted offer: the waiting state shows while the offer is open and is gone once the battle
// has begun.
TEST_F(ClanTab, AFriendlyBattleOfferedInTheChatStartsWhenTheMateAccepts)
{
    startWithMate();
    openChat();
    tap(chat()->title()->battleBtn());
    const auto offer = waitFor<FriendlyBattleWindow>();
    tapText(text("buttons.play"), offer);
    // Waits for the block and the ID together, because the ID is what the mate joins with.
    waitUntil([] { return clanUI()->isBlockShown() && !clanUI()->battleMesssageID().empty(); }, "the confirmed offer");
    EXPECT_FALSE(clanUI()->removeFriendBattleButton()->isDisabled());
    EXPECT_FALSE(chat()->title()->battleBtn()->visible());

    mate->call("clan.battle.join", Value::object({{"messageId", clanUI()->battleMesssageID()}}));
    mate->call("battle.start");
    // Allows 30 seconds, since the battle has to be arranged between both sides and loaded.
    waitForScreen(ScreenKind::Battle, 30'000);
    EXPECT_FALSE(clanUI()->isBlockShown());
    // Clearing the waiting state at the start of the battle must not tell the mate that the offer
    // was withdrawn.
    EXPECT_TRUE(mate->eventsNamed("clan.battle.cancel").empty());
}

// The other end of an offer: the player takes it back, and both the header's button and the
// writing of messages must work again.
TEST_F(ClanTab, AWithdrawnOfferLeavesTheChatUsable)
{
    startWithMate();
    openChat();
    offerFriendlyBattle();
    tap(clanUI()->removeFriendBattleButton());
    waitUntil([] { return !clanUI()->isBlockShown(); }, "the end of the wait");
    EXPECT_TRUE(chat()->title()->battleBtn()->visible());
    write("still here");
    waitForText("still here", chat());
}

// The longest path here: offer, battle, result, shared replay, its details and the watching of it.
// The expected names and score are read from the server's record, as the outcome of the fight is
// not fixed.
TEST_F(ClanTab, AFriendlyBattleIsFoughtToItsResultAndItsSharedReplayWatchedFromTheChat)
{
    startWithMate();
    openChat();
    offerFriendlyBattle();
    mate->call("clan.battle.join", Value::object({{"messageId", clanUI()->battleMesssageID()}}));
    mate->call("battle.start");
    waitForBattle();
    // `fightToTheEnd` is an argument, so the whole battle is played before the button is looked
    // for, in the window that it returns.
    tapText(text("windows.battleFinish.okButton"), fightToTheEnd());
    waitUntil([] { return !BattleModeManager::instance; }, "the menus");

    // The mate shares the battle, with the players and the score as the server recorded them.
    const int replayId = local.account(mateDevice).journal.back();
    const Value players = server::replays::summary(*local, replayId)["players"];
    // Both players are used by index below, so any other number has to stop the test.
    ASSERT_EQ(players.size(), 2u);
    mate->call("clan.message", Value::object({{"type", "replay"},
                                              {"replayId", replayId},
                                              {"replayType", static_cast<int>(ClanMessage::REPLAY_CLAN_TYPE)},
                                              {"text", "Well fought"}}));
    // The screen after a battle may already be the clan's, so the tab is opened only when it is
    // not.
    if (!isScreen(currentScreen(), ScreenKind::Clan))
        openClanTab();
    waitUntil([&] { return viewsOf<ReplayMessage>().size() == 1; }, "the shared replay");
    waitUntilIdle();
    wait(1500);
    const auto shared = viewsOf<ReplayMessage>().front();
    // Keeps the order of the server's record, so a result of 1 against 3 is expected as "1 : 3" in
    // the entry and in the window alike.
    const std::string score =
        std::to_string(players[0]["score"].toInt()) + " : " + std::to_string(players[1]["score"].toInt());
    EXPECT_TRUE(findText(score, shared));
    EXPECT_TRUE(findText("Well fought", shared));
    saveScreenshot("clan-chat-replay");
    for (const char* name : {"Player", "Marta"})
        EXPECT_TRUE(findText(name, shared)) << name;

    // Looked for inside the entry, where the button opens the details of this replay.
    tap(findTexture("imgs/ico_btn_01a_info.png", shared));
    const auto outcome = waitFor<FriendlyBattleResultWindow>();
    EXPECT_TRUE(findText(text("windows.battleResult.friendlyTitle"), outcome));
    EXPECT_TRUE(findText(score, outcome));
    EXPECT_TRUE(findText(players[0]["name"].toString(), outcome));
    EXPECT_TRUE(findText(players[1]["name"].toString(), outcome));
    wait(600);
    saveScreenshot("clan-battle-result");
    tapText(text("buttons.close"), outcome);
    waitUntil([] { return !find<FriendlyBattleResultWindow>(); }, "the closed result");

    const std::string messageId = shared->messageID();
    tapText(text("buttons.watch"), shared);
    waitForBattle();
    EXPECT_TRUE(ReplayModeManager::instance());
    // The view is counted in the message's data, found by the ID that was noted before leaving the
    // chat. One viewing brings it to 1.
    waitUntil([&] { return membership().clan->messageById(messageId)->views == 1; }, "the counted view");
}

// Posts a replay with a single player straight into the chat, to see that both the entry and its
// details cope with the missing opponent.
TEST_F(ClanTab, AReplaySharedWithOnePlayerShowsAnEmptySide)
{
    startWithMate();
    local->transact([&] {
        server::chat::post(*local, clanId, local.account(mateDevice), server::chat::REPLAY,
                           Value::object({{"replayId", "77"},
                                          {"replayType", static_cast<int>(ClanMessage::REPLAY_TV_TYPE)},
                                          {"players", Value::array({Value::object({{"name", "Lone"},
                                                                                   {"uid", 5},
                                                                                   {"pid", "5"},
                                                                                   {"level", 3},
                                                                                   {"rate", 100},
                                                                                   {"score", 2},
                                                                                   {"cards", Value::array()}})})},
                                          {"views", 4}}));
    });
    openClanTab();
    waitUntil([&] { return viewsOf<ReplayMessage>().size() == 1; }, "the shared replay");
    waitUntilIdle();
    wait(1500);
    const auto shared = viewsOf<ReplayMessage>().front();
    // The absent side counts as 0, so one player with 2 points gives "2 : 0".
    EXPECT_TRUE(findText("2 : 0", shared));
    EXPECT_TRUE(findText("Lone", shared));
    EXPECT_TRUE(findText("Marta", shared)) << "the mate who shared it is named";
    // The reader did not share this replay, so the word for the reader must not appear.
    EXPECT_FALSE(findText(text("you"), shared));
    saveScreenshot("clan-chat-replay-shared-by-mate");

    tap(findTexture("imgs/ico_btn_01a_info.png", shared));
    const auto outcome = waitFor<FriendlyBattleResultWindow>();
    // A replay of this type has the general title, while the one of a clan battle above has the
    // friendly one.
    EXPECT_TRUE(findText(text("windows.battleResult.title"), outcome));
    EXPECT_TRUE(findText("2 : 0", outcome));
    EXPECT_TRUE(findText("Lone", outcome));
    tapText(text("buttons.close"), outcome);
    write("still here");
    waitForText("still here", chat());
}

// Shares one replay in the mate's name and one in the player's, then compares how the same reader
// sees the two.
TEST_F(ClanTab, ASharedReplayNamesWhoSharedItAndTheReadersOwnSaysYou)
{
    startWithMate();
    // Posts in the name of the given account without going through its client, so the player's own
    // replay needs no battle and no tap.
    const auto share = [&](const server::Account& sharer, int replayType, const char* replayId) {
        local->transact([&] {
            server::chat::post(
                *local, clanId, sharer, server::chat::REPLAY,
                Value::object(
                    {{"replayId", replayId}, {"replayType", replayType}, {"players", Value::array()}, {"views", 0}}));
        });
    };
    share(local.account(mateDevice), ClanMessage::REPLAY_RATING_TYPE, "81");
    share(account(), ClanMessage::REPLAY_TV_TYPE, "82");
    openClanTab();
    waitUntil([&] { return viewsOf<ReplayMessage>().size() == 2; }, "the shared replays");
    waitUntilIdle();
    // Finds the entry by its replay ID, since both are of the same kind and their order should not
    // matter. It gives an empty reference when there is none, which the wait for both views above
    // prevents.
    const auto sharedBy = [&](const char* replayId) {
        for (const auto& view : viewsOf<ReplayMessage>()) {
            if (view->message()->replayId == replayId)
                return view;
        }
        return Ref<ReplayMessage>();
    };
    EXPECT_TRUE(findText("Marta", sharedBy("81")));
    EXPECT_FALSE(findText(text("you"), sharedBy("81")));
    EXPECT_TRUE(findText(text("you"), sharedBy("82")));
    EXPECT_FALSE(findText("Player", sharedBy("82")));
}

// An offer made while another request is still under way must not leave the player waiting for an
// opponent whom nobody has been offered.
TEST_F(ClanTab, AnOfferThatAnotherActionHoldsUpShowsNoWait)
{
    startWithMate();
    openChat();
    // A slow settings change holds the controller while Play is tapped.
    local->api.latency = [](const Value&, double& delay) { delay = 3000; };
    Player::instance()->controller.changeClanSettings("Slow", 0, 0, 1, false);
    tap(chat()->title()->battleBtn());
    tapText(text("buttons.play"), waitFor<FriendlyBattleWindow>());
    // One second is well inside the delay of three, so the settings change is still pending when
    // the checks below are made.
    wait(1000);
    EXPECT_FALSE(clanUI()->isBlockShown());
    EXPECT_TRUE(chat()->title()->battleBtn()->visible());
    // The server has no offer either, so the missing wait matches what really happened.
    EXPECT_TRUE(server::chat::messages(*local, clanId, server::chat::BATTLE).empty());
}

// The join fails on the server, with an error of the kind that the game allows. The player has to
// stay on the clan tab with the chat working.
TEST_F(ClanTab, AJoinThatTheServerFailsLeavesTheChatUsable)
{
    startWithMate();
    mate->call("clan.message", Value::object({{"type", "battle"}, {"text", "Fight me"}, {"arena", 1}}));
    openClanTab();
    waitUntil([&] { return viewsOf<BattleMessage>().size() == 1; }, "the mate's offer");
    // The marker that the game recognises such an error by is part of the message, so it is
    // appended to the readable words.
    const std::string busy = std::string("Busy, try again ") + app::App::ALLOWED_SAPI_ERROR;
    local->methods.insert_or_assign("clan.battle.join",
                                    server::Method(server::Access::Player, [busy](server::Call&) -> Value {
                                        throw server::ApiError("UserError.Busy", busy);
                                    }));
    allowError("Busy, try again");
    tapText(text("screens.Clans.buttons.joinBattle"), viewsOf<BattleMessage>().front());
    // Touches are off while the connection is being dealt with; a tap before that would have no
    // effect.
    waitUntil([] { return display::StarSYS::stage->touchable(); }, "the connection");
    waitUntilIdle();
    EXPECT_TRUE(isScreen(currentScreen(), ScreenKind::Clan));
    write("still here");
    waitForText("still here", chat());
}

// The same change is tried with two ranks: the founder makes it in the form, and the mate sends it
// straight to the server, where the rank is what decides.
TEST_F(ClanTab, TheLeaderChangesTheSettingsAndAMemberIsRefused)
{
    startWithMate();
    openClanTab();
    tapTexture("imgs/ico_btn_03a_clans.png");
    waitUntil([] { return clanUI()->currentContent() == clanUI()->formContent(); });
    tap(form()->propertiesPanel()->leftArrow());
    typeInto(form()->descriptionPanel()->descriptionBox(), "Miners of the moon");
    saveScreenshot("clan-settings");
    tapText(text("screens.Clans.buttons.save"));
    // The server's record is waited for first and the game's own copy afterwards, because the game
    // gets the new settings back as a push.
    waitUntil([&] { return serversClan().isPrivate; }, "the new settings");
    EXPECT_EQ(serversClan().description, "Miners of the moon");
    waitUntil([] { return membership().clan->isPrivate; }, "the pushed settings");

    // The mate is a member, and may not.
    EXPECT_EQ(mate->refusal(
                  "clan.settings",
                  Value::object(
                      {{"description", "Mine now"}, {"trophies", 0}, {"region", 0}, {"icon", 1}, {"private", false}})),
              "ClanError.RankAccessError");
    EXPECT_EQ(serversClan().description, "Miners of the moon");
}

// The mate is the founder here and the player a plain member, so the form's button is absent and
// the change can only be sent through the controller.
TEST_F(ClanTab, AMemberWhoseRequestIsRefusedCarriesOn)
{
    startWithMate(server::Clan::MEMBER);
    openChat();
    EXPECT_FALSE(findTexture("imgs/ico_btn_03a_clans.png"));
    // Only a leader is offered the form; the server refuses a member who sends it all the same.
    Player::instance()->controller.changeClanSettings("Taken over", 0, 0, 1, true);
    // The refusal leaves nothing to wait for, so a fixed time is given before checking that the
    // clan is unchanged.
    wait(1000);
    EXPECT_FALSE(serversClan().isPrivate);
    write("nothing happened");
    waitForText("nothing happened", chat());
}

// The same attempt from both sides: the member's expulsion of the founder changes nothing, while
// the founder's takes the player out of the clan.
TEST_F(ClanTab, AMemberMayNotExpelTheFounderWhoMayExpelThem)
{
    startWithMate(server::Clan::MEMBER);
    openChat();
    Player::instance()->controller.kick(mateUid);
    wait(1000);
    EXPECT_EQ(serversClanMembers(), 2u);
    EXPECT_TRUE(membership().hasClan());

    // With a `uid` the call removes that member; without one, as in the test of applications, the
    // caller leaves.
    mate->call("clan.leave", Value::object({{"uid", Player::instance()->uid()}}));
    // The player did nothing, so the change to the search comes from the server's push alone.
    waitUntil([] { return clanUI()->currentContent() == clanUI()->clanSearchContent(); }, "the search");
    EXPECT_FALSE(membership().hasClan());
    EXPECT_FALSE(findTexture("imgs/ico_btn_01a_chat.png"));
    EXPECT_TRUE(findTexture("imgs/ico_btn_02a_clans.png"));
    // The search was not shown before in this test, and it has to work for a player who has just
    // lost the clan.
    typeInto(search()->searchPanel()->nameBox(), "crew");
    tapText(text("screens.Clans.search"));
    waitUntil([&] { return search()->resultPanel() && !search()->resultPanel()->rows().empty(); }, "the clans");
}

// The change runs after the fixture has named the player, so the account starts with an empty
// name.
TEST_F(ClanTab, AnExpulsionByANamelessLeaderNamesHimByHisDefaultName)
{
    startWithMate(server::Clan::FOUNDER, [](server::Account& account) { account.name.clear(); });
    openChat();
    Player::instance()->controller.kick(mateUid);
    const std::string leader = text("defaultName") + " " + std::to_string(Player::instance()->uid());
    waitForText(AppSYS::locale->text("Clans.systemMessage.leave.message", {{"playerName", leader}}), chat());
}

// Events that arrive while another tab is open must not be lost: a message and a change of rank
// are both expected to show when the clan tab is opened again.
TEST_F(ClanTab, WhatHappensWhileTheTabIsHiddenShowsOnReturn)
{
    startWithMate(server::Clan::MEMBER);
    openChat();
    tapTexture("imgs/ico_btn_05a_battle.png");
    waitForScreen(ScreenKind::BattleChoice);

    mateSays("Said while you were away");
    mate->call("clan.rank", Value::object({{"uid", Player::instance()->uid()}, {"rank", server::Clan::LEADER}}));
    // Waits on the game's data and not on a view, as the clan tab is hidden. The rank is therefore
    // known before the tab returns and has to show at once.
    waitUntil([] { return membership().clan->uidToMember(Player::instance()->uid())->rank == ClanMember::RANK_LEADER; },
              "the promotion");

    openClanTab();
    waitForText("Said while you were away", chat());
    EXPECT_TRUE(findTexture("imgs/ico_btn_03a_clans.png"));
}

// The request is sent first and twelve lines after it, which pushes it out above the visible part.
// The test then goes up to it and checks that the reader is left there.
TEST_F(ClanTab, AMarkerLeadsUpToAMatesRequestAndAReaderAboveIsNotMoved)
{
    startWithMate();
    mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", "5"}}));
    for (int i = 1; i <= 12; ++i)
        mateSays("Line " + std::to_string(i));
    openChat();
    waitForText("Line 12", chat());
    wait(1000);
    const auto& place = chat()->chatPanel()->messagePlace();
    // The position of a list scrolled fully down: the list is moved up by its own height except
    // for the padding, so each added entry makes this value smaller.
    EXPECT_EQ(place->y(), ClanChatContent::SCROLL_PADDING - place->baseHeight());
    EXPECT_TRUE(chat()->topMarker()->visible());
    EXPECT_FALSE(chat()->bottomMarker()->visible());

    tap(chat()->topMarker());
    wait(1500);
    const auto request = viewsOf<RequestCardMessage>().at(0);
    // The place's offset and the entry's position inside it cancel out when the entry is at the
    // top: an entry 300 down needs the place at -300. One pixel is allowed for rounding.
    EXPECT_NEAR(place->y() + request->y(), 0, 1);
    EXPECT_FALSE(chat()->topMarker()->visible());

    // Far from the bottom, a new message does not pull the reader down.
    const double readingAt = place->y();
    const auto before = chat()->chatPanel()->messageItems().size();
    mateSays("Line 13");
    waitUntil([&] { return chat()->chatPanel()->messageItems().size() == before + 1; }, "the new view");
    wait(1000);
    // Compared exactly, as any movement at all would be the chat pulling the reader along.
    EXPECT_EQ(place->y(), readingAt);
}

// Here the request comes last, so its button is the lowest thing in the chat and the nearest to
// the envelope.
TEST_F(ClanTab, TheNewestEntryAtTheBottomIsClearOfTheNewMessageButton)
{
    startWithMate();
    for (int i = 1; i <= 12; ++i)
        mateSays("Line " + std::to_string(i));
    mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", "5"}}));
    openChat();
    waitUntil([&] { return viewsOf<RequestCardMessage>().size() == 1; }, "the mate's request");
    wait(1500);
    const auto request = viewsOf<RequestCardMessage>().front();
    const Rectangle donate = shownBounds(findText(text("screens.Clans.donate"), request));
    const Rectangle envelope = shownBounds(findTexture("imgs/ico_newmessage_01.png", chat()));
    // Both rectangles are in the same coordinates, with y growing downwards, so the entry's lower
    // edge may at most reach the envelope's upper one.
    EXPECT_LE(shownBounds(request).y + shownBounds(request).height, envelope.y);
    EXPECT_LE(donate.y + donate.height, envelope.y);
    saveScreenshot("clan-chat-bottom");

    // A reader at the bottom is still taken along to a new message.
    mateSays("Line 13");
    waitForText("Line 13", chat());
    wait(1500);
    const Rectangle followed = shownBounds(chat()->chatPanel()->messageItems().back());
    EXPECT_LE(followed.y + followed.height, envelope.y);
    // Together with the line above this leaves a band of 60 pixels over the envelope: with the
    // envelope at 900, the entry has to end between 840 and 900. A message left far above would
    // pass the first check alone.
    EXPECT_GT(followed.y + followed.height, envelope.y - 60) << "the newest message is at the bottom";
}

// Follows one message's age across 45 seconds without sending or opening anything, so the chat has
// to refresh it by itself.
TEST_F(ClanTab, TheAgesGoOnCountingWhileTheChatIsOpen)
{
    startWithMate();
    mateSays("Tick");
    openChat();
    waitForText("Tick", chat());
    const auto view = chat()->chatPanel()->messageItems().back();
    // Reads the number in front of the ending, so "12sec ago" gives 12. It gives -1 when no text
    // ends like that, which the check of the first age catches.
    const auto shownAge = [&] {
        const std::string AGO = "sec ago";
        for (const std::string& shown : shownTexts(view)) {
            if (shown.ends_with(AGO))
                return std::stoi(shown.substr(0, shown.size() - AGO.size()));
        }
        return -1;
    };
    const int first = shownAge();
    ASSERT_GE(first, 0);
    // Each 20 seconds the ages are worked out again, so after 45 they have moved on twice.
    saveScreenshot("clan-chat-age-before");
    wait(45'000);
    // Two steps of 20 seconds make 40, and one second is left for rounding: an age of 3 has to be
    // at least 42 by now.
    EXPECT_GE(shownAge(), first + 39);
    saveScreenshot("clan-chat-age-after");
}

// The window is 900 wide, so the middle of each part has to be at 450, within 4 pixels. The title,
// the header and the newest message are placed separately and are each checked.
TEST_F(ClanTab, TheChatStaysCentredInAWiderWindow)
{
    startWithMate();
    openChat();
    mateSays("Wide enough?");
    resizeWindow(900, 1024);
    wait(1500);
    const auto middleOf = [](const Rectangle& box) { return box.x + box.width / 2; };
    EXPECT_NEAR(middleOf(shownBounds(clanUI()->title())), 450, 4);
    EXPECT_NEAR(middleOf(shownBounds(chat()->title())), 450, 4);
    EXPECT_NEAR(middleOf(shownBounds(chat()->chatPanel()->messageItems().back())), 450, 4);
    saveScreenshot("clan-chat-wide");
}

// The connections of both players are cut, and the mate writes as soon as it is back, whether or
// not the game is. The message has to arrive in either case.
TEST_F(ClanTab, MessagesSentDuringAReconnectArrive)
{
    startWithMate();
    openChat();
    allowError("SOCKET CLOSED");
    local->network.closeAll();
    // The mate's own connection was closed as well, so it gets a new client for the same device
    // and logs in again.
    mate = create<ProtocolClient>(mateDevice);
    mate->logIn();
    mateSays("Across the gap");
    // The game reconnects without help here, which may take a while, so the wait is a long one.
    waitUntil([] { return static_cast<bool>(findText("Across the gap", chat())); }, "the message across the gap",
              40'000);
    write("Back again");
    waitForText("Back again", chat());
}

// Leaves the game out while messages are sent on both sides of a server restart. What it missed
// must come once, in order, both in the data and on the screen.
TEST_F(ClanTab, WordsSaidWhileTheGameIsCutOffAndTheServerRestartsShowOnceEachInTheirOrder)
{
    startWithMate();
    openChat();
    allowError("SOCKET CLOSED");
    mateSays("Before the cut");
    waitForText("Before the cut", chat());

    // The game stays away while the mate goes on, and the server restarts between the mate's words.
    sapi::TBSocket::reconnectIsBlocked = true;
    local->network.closeAll();
    mate = create<ProtocolClient>(mateDevice);
    mate->logIn();
    mateSays("Said during the cut");
    local.restart();
    // The restart ends the mate's connection too, so a third client is needed to go on speaking.
    mate = create<ProtocolClient>(mateDevice);
    mate->logIn();
    mateSays("Said after the restart");
    sapi::TBSocket::reconnectIsBlocked = false;

    waitUntil([] { return static_cast<bool>(findText("Said after the restart", chat())); }, "the words of the cut",
              30'000);
    mateSays("Said once back");
    waitForText("Said once back", chat());
    // Gives a message that is delivered twice the time to show up before anything is counted.
    wait(2000);
    std::vector<std::string> said;
    for (const auto& message : membership().clan->messages) {
        // Takes the messages from the cut onwards; "Before the cut" begins with another word and
        // is left out. An entry without a text is skipped before its text is read.
        if (message->text && message->text->starts_with("Said"))
            said.push_back(*message->text);
    }
    // Compares the number, the order and the words at once, so a repeated, lost or swapped message
    // fails here.
    EXPECT_THAT(said, ElementsAre("Said during the cut", "Said after the restart", "Said once back"));
    for (const std::string& words : said)
        EXPECT_EQ(findAllText(words, chat()).size(), 1u) << words;
    EXPECT_FALSE(find<MessageBoxWindow>());
    saveScreenshot("clan-chat-after-a-cut-and-a-restart");
}

// After a restart the two may come back in either order, and the count must end at 2 both ways. A
// player who returns second has to be told of the first, and the first of the second.
TEST_F(ClanTab, TheOnlineCountStaysTrueAfterRestartsWhoeverComesBackFirst)
{
    startWithMate();
    openChat();
    allowError("SOCKET CLOSED");
    const std::string bothOnline = text("online") + " 2/2";
    waitForText(bothOnline, chat());

    // Reconnects the same client and resumes with a session call, unlike the tests above, which
    // log in with a new one.
    const auto mateComesBack = [&] {
        mate->connect();
        mate->call("session");
    };
    int restarts = 0;
    for (const bool isMateFirst : {true, false}) {
        // Keeps the game away during the restart, so the order of the returns is decided by this
        // loop and not by who is faster.
        sapi::TBSocket::reconnectIsBlocked = true;
        local.restart();
        if (isMateFirst)
            mateComesBack();
        sapi::TBSocket::reconnectIsBlocked = false;
        // Asks the server itself whether the game is back, as the game's own screen could still
        // show the old state.
        waitUntil([&] { return local->sessions.isOnline(account().uid); }, "the game back", 30'000);
        if (!isMateFirst)
            mateComesBack();

        // Once the game has the mate's latest words, it has every earlier event too.
        const std::string words = "Back after restart " + std::to_string(++restarts);
        mateSays(words);
        waitForText(words, chat());
        wait(2000);
        // Checked in the data and in the header, since either could be right without the other.
        EXPECT_EQ(membership().membersOnline, 2) << words;
        EXPECT_TRUE(findText(bothOnline, chat())) << words;
    }
    saveScreenshot("clan-chat-online-after-restarts");

    // The mate's going still counts down from there.
    mate->socket.close();
    waitForText(text("online") + " 1/2", chat());
}

// Fills each kind of entry with names of 30 wide letters and checks the layout in two passes,
// because not all the entries fit on the screen at once.
TEST_F(ClanTab, ALongNameOfWideLettersStaysInsideEveryKindOfEntry)
{
    // Has to come before `startWithMate`, which copies the name into the account. The parentheses
    // matter: they ask for 30 letters, while braces would make a string of two characters.
    mateName = std::string(30, 'W');
    const std::string applicantName(30, 'M');
    startWithMate();
    const Device applicant = local.seed([&](server::Account& account) {
        account.level = 4;
        account.name = applicantName;
    });
    // Builds a player's record for a replay by hand, so that no battle between two such names has
    // to be fought.
    const auto player = [](const std::string& name, int uid, int score) {
        return Value::object({{"name", name},
                              {"uid", uid},
                              {"pid", std::to_string(uid)},
                              {"level", 4},
                              {"rate", 100},
                              {"score", score},
                              {"cards", Value::array()}});
    };
    const Value players = Value::array({player(mateName, mateUid, 1), player(applicantName, 9, 3)});
    // Posts the first entries directly to the chat and together, before the tab is opened, so they
    // are all there when it is.
    local->transact([&] {
        server::chat::post(*local, clanId, local.account(mateDevice), server::chat::REPLAY,
                           Value::object({{"replayId", "91"},
                                          {"replayType", static_cast<int>(ClanMessage::REPLAY_RATING_TYPE)},
                                          {"players", players},
                                          {"views", 0}}));
        server::chat::post(*local, clanId, local.account(mateDevice), server::chat::SYSTEM,
                           Value::object({{"systemType", 2}, {"rank", 1}, {"ownUid", 9}, {"ownName", applicantName}}));
        // An application, as a closed clan would take it.
        server::chat::post(*local, clanId, local.account(applicant), server::chat::JOIN,
                           Value::object({{"text", "Let me in"}}));
    });
    openChat();
    waitUntil([&] { return viewsOf<JoinClanMessage>().size() == 1 && viewsOf<ReplayMessage>().size() == 1; },
              "every kind of entry");
    wait(1500);
    saveScreenshot("clan-chat-long-names");
    // The first pass covers the replay, the system message and the application, with the mate's or
    // the applicant's long name in each.
    expectEntriesKeepTheirTextsApart();

    // The newest entries come to the bottom, where the reader is.
    mateSays("Hello");
    mate->call("clan.message", Value::object({{"type", "card"}, {"cardId", "5"}}));
    mate->call("clan.message", Value::object({{"type", "battle"}, {"arena", 1}, {"text", "Come"}}));
    // Waits for the last two kinds before the second pass; the earlier entries may have moved out
    // of view by then and are skipped if so.
    waitUntil([&] { return viewsOf<BattleMessage>().size() == 1 && viewsOf<RequestCardMessage>().size() == 1; },
              "the newest entries");
    wait(1500);
    saveScreenshot("clan-chat-long-names-newest");
    expectEntriesKeepTheirTextsApart();
}

} // namespace
} // namespace mq::game
