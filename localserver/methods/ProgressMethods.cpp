// The tutorial and the achievements.

#include "localserver/methods/Methods.h"

#include <algorithm>

namespace mq::server {

namespace {

/// The client fights the tutorial by itself, so its word is taken; but each step is rewarded once at most.
Value completeTutorialStep(Call& call)
{
    const Content& content = call.server.content;
    const game::TutorialLibItem& step = call.item(content.tutorial);
    Account& player = call.editPlayer();
    int completed = 0;
    for (const auto& item : content.tutorial.list()) {
        // A report also completes the earlier steps that the account lacks. With step 1 stored, a
        // report of step 3 adds 2 and 3; a repeated report adds nothing.
        if (item->step <= step.step && std::ranges::count(player.tutorialSteps, item->id) == 0) {
            player.tutorialSteps.push_back(item->id);
            ++completed;
        }
    }
    const game::ChestLibItem& chest =
        content.chestOf(content.arenas.getTrainingArena()->id, game::ChestLibrary::TYPE_TUTORIAL);
    // The chest needs exactly one new step, so neither a repeated report (0) nor one that catches
    // up on several steps (2 or more) earns it.
    const bool wonNextBattle = completed == 1 && step.botStruct;
    return Value::object({{"chest", wonNextBattle ? player.awardChest(chest.id) : Value(false)}});
}

Value getAchievements(Call& call)
{
    return call.player().achievementsRecord();
}

void claimAchievement(Call& call)
{
    const game::AchiLibItem& achievement = call.item(call.server.content.achievements);
    Account& player = call.editPlayer();
    Account::Progress& progress = player.achievements[achievement.action];
    // `dropped` is both the number of levels claimed and the index of the next one. The bound is
    // tested first, because after the last level there is nothing to index. Each request claims
    // one level: with levels at 5 and 20 and a count of 25, two requests succeed and a third is
    // refused.
    require(progress.dropped < std::ssize(achievement.levels) &&
                progress.count >= achievement.levels[progress.dropped].count,
            "No reward is waiting");
    // The index moves on even when the level has no promise; otherwise the levels after it could
    // not be reached.
    if (const auto& promise = achievement.levels[progress.dropped++].promise)
        promise->apply(player);
}

/// The achievements that hold a best value follow from the account, whatever changed it.
void countRecords(Server& server, Account& account)
{
    const std::pair<const char*, int> records[] = {{"arenaReach", account.arenaId()},
                                                   {"cardCollect", static_cast<int>(account.cards.size())}};
    // countAction adds, so it gets the difference to the best value: a count of 3 and arena 5 add
    // 2. A value below the count adds 0, which keeps the record.
    for (const auto& [action, value] : records)
        countAction(server, account, action, std::max(0, value - account.achievements[action].count));
}

} // namespace

void countAction(Server& server, Account& account, const std::string& action, int times)
{
    const auto achievement = server.content.achievements.getItemByAction(action);
    if (!achievement)
        return;
    int& count = account.achievements[action].count;
    for (const game::AchiLevel& level : achievement->levels) {
        // A level is announced just when the count crosses it. From 4, adding 3 announces levels
        // at 5 and 7 but not one at 4. The count must therefore rise after the loop, not within
        // it.
        if (count < level.count && count + times >= level.count)
            server.sessions.push(account.uid, "achievement.process", Value::object({{"id", achievement->id}}));
    }
    count += times;
}

void installProgressMethods(Server& server)
{
    // Records are brought up to date whenever an account is saved, so the code that changes the
    // arena or the cards need not count them.
    server.accounts.onSaving.addHandler({&server, [&server](Account& account) { countRecords(server, account); }});
    server.methods.insert({
        {"tutorial.step", {Access::Player, completeTutorialStep}},
        {"achievement.get", {Access::Player, getAchievements}},
        {"achievement.drop", {Access::Player, claimAchievement}},
    });
}

} // namespace mq::server
