/*
 * Plays the simulated members of every clan, and founds their clans when the store has none. Each
 * turn builds a Turn afresh for each clan, splits the members into simulated and real ones and
 * reads the chat once. It then does at most one thing: answer a message, else bring in an
 * applicant, else start something itself. Nothing is remembered between turns: what is due follows
 * from the age of the messages and the state of the accounts, so an answer left out now is
 * considered again next time.
 */
#include "localserver/clan/SimulatedMates.h"

#include "localserver/Server.h"
#include "localserver/clan/Chat.h"
#include "localserver/clan/Clans.h"
#include "localserver/clan/Donations.h"
#include "localserver/clan/Friendlies.h"
#include "localserver/model/Loot.h"

#include <algorithm>

namespace mq::server {

namespace {

/// All in milliseconds.
constexpr double REACTION_TIME = 3000;
/// While another real member is online, who should have the first chance.
constexpr double POLITE_REACTION_TIME = 20'000;
constexpr double SILENCE_BEFORE_APPLYING = 20'000;
constexpr double SILENCE_BEFORE_SMALL_TALK = 5 * 60'000;
constexpr double SILENCE_BEFORE_ASKING = 10'000;

/// Simulated players apply to a real player's clan until it has this many members.
constexpr std::size_t WANTED_MEMBERS = 6;

/// What the simulated members of one clan do in one turn: the first thing that is due.
class Turn {
public:
    Turn(Server& server, Clan clan) : _server(server), _clan(std::move(clan))
    {
        for (const Account* member : clans::members(server, _clan.id)) {
            (member->isSimulated ? _mates : _players).push_back(member);
            _playersOnline += server.sessions.isOnline(member->uid) ? 1 : 0;
        }
    }

    // A clan without real members goes on only if it is private. What is left for it then is to
    // answer messages, such as a real player's application, since the later steps need somebody
    // online.
    void play()
    {
        if (_players.empty() && !_clan.isPrivate)
            return;
        _messages = chat::messages(_server, _clan.id);
        // The search stops at the first message that gets an answer, which ends the turn. A
        // message that nobody can answer yet gives false and does not hold up the ones after it.
        if (std::ranges::any_of(_messages, [&](const Value& message) { return respondTo(message); }))
            return;
        if (_playersOnline > 0 && !recruit() && !_mates.empty())
            takeInitiative();
    }

private:
    bool isReal(const Value& uid) const { return !_server.accounts.get(uid.toInt()).isSimulated; }
    // An empty chat counts as endless silence, so it passes every waiting time below.
    double silence() const { return _messages.empty() ? Infinity : chat::ageOf(_messages.back()); }
    // There must be a simulated member: play() checks that before takeInitiative(), the one way to
    // get here.
    const Account& anyMate() const { return *_server.random.getItem(_mates); }

    std::string line(std::string_view occasion) const
    {
        return _server.random.getItem(_server.content.clans["lines"][occasion].items()).toString();
    }

    /// A random simulated member who fits, or null.
    template <class Fits> const Account* pickMate(Fits fits) const
    {
        std::vector<const Account*> fitting;
        std::ranges::copy_if(_mates, std::back_inserter(fitting), [&](const Account* mate) { return fits(*mate); });
        return fitting.empty() ? nullptr : _server.random.getItem(fitting);
    }

    bool respondTo(const Value& message)
    {
        // With two members online, a message that is 5 seconds old is still left to them, and the
        // simulated ones step in at 20 seconds. With one online they do so at 3 seconds.
        if (chat::ageOf(message) < (_playersOnline > 1 ? POLITE_REACTION_TIME : REACTION_TIME))
            return false;
        const Value& type = message["type"];
        if (type == chat::JOIN)
            return admit(message);
        if (type == chat::CARD)
            return donate(message);
        return type == chat::BATTLE && acceptBattle(message);
    }

    // Simulated applicants are passed over, so that a real elder decides about them. Without a
    // simulated elder or higher the application stays, and the turn goes on to the next message.
    bool admit(const Value& application)
    {
        const Account& applicant = _server.accounts.get(application["uid"].toInt());
        if (applicant.isSimulated || !clans::canAdmit(_server, _clan, applicant))
            return false;
        const Account* elder = pickMate([](const Account& mate) { return mate.clan.rank >= Clan::ELDER; });
        if (elder)
            clans::admit(_server, _clan.id, applicant.uid, elder->uid);
        return elder;
    }

    bool donate(const Value& request)
    {
        // One of their own requests waits until a real player has had a go at it.
        if (!isReal(request["uid"]) && request["gifted"].size() == 0)
            return false;
        const Account* giver =
            pickMate([&](const Account& mate) { return donations::isWithinLimits(_server, mate, request); });
        if (giver) {
            // The giver gets a copy just before giving one, so the gift does not hang on what the
            // mate has collected.
            _server.accounts.edit(giver->uid).addCardCopies(request["cardId"].toInt(), 1);
            donations::give(_server, giver->uid, request);
        }
        return giver;
    }

    bool acceptBattle(const Value& offer)
    {
        if (_mates.empty() || !isReal(offer["uid"]))
            return false;
        const int rate = offer["rate"].toInt();
        // Picks the mate whose rate is nearest: for an offer at 1000 and mates at 900, 1040 and
        // 1200, the distances are 100, 40 and 200, and the second one plays. The minimum of an
        // empty list is undefined, hence the check for mates above. If this mate cannot accept, no
        // other is tried in this turn.
        const Account& peer =
            *std::ranges::min(_mates, {}, [&](const Account* mate) { return std::abs(mate->rate - rate); });
        if (!friendlies::canAccept(_server, peer, offer))
            return false;
        friendlies::accept(_server, peer, offer);
        return true;
    }

    bool recruit()
    {
        // One simulated application at a time: while it stands in the chat, no other follows.
        // Members of both kinds count towards the wanted size, so a clan of five still draws an
        // applicant and a clan of six does not.
        if (_mates.size() + _players.size() >= WANTED_MEMBERS || silence() < SILENCE_BEFORE_APPLYING ||
            hasSimulated(chat::JOIN))
            return false;
        std::vector<int> candidates;
        for (const auto& [uid, account] : _server.accounts.all()) {
            if (account.isSimulated && clans::canAdmit(_server, _clan, account))
                candidates.push_back(uid);
        }
        if (candidates.empty())
            return false;
        const int uid = _server.random.getItem(candidates);
        clans::apply(_server, _clan, uid, line("apply"));
        return true;
    }

    // The cases run from the most to the least pressing, and the first that applies ends the turn.
    // Whatever is posted becomes the latest message, so the silence starts anew and a welcome or
    // reply is not repeated.
    void takeInitiative()
    {
        if (silence() < REACTION_TIME)
            return;
        const Value latest = _messages.empty() ? Value() : _messages.back();
        if (latest["type"] == chat::SYSTEM && latest["systemType"] == 0 && isReal(latest["uid"]))
            return say("welcome");
        // With a second player online, the answer is left to that player.
        if (latest["type"] == chat::TEXT && isReal(latest["uid"]) && _playersOnline == 1)
            return say("reply");
        // If no mate may ask yet, askForCards() gives false and the turn falls through to the
        // battle offer.
        if (silence() >= SILENCE_BEFORE_ASKING && !hasSimulated(chat::CARD) && askForCards())
            return;
        if (silence() >= SILENCE_BEFORE_ASKING && !hasSimulated(chat::BATTLE))
            return offerBattle();
        // Reached only while a simulated member's battle offer stands in the chat, because
        // otherwise the case above has returned.
        if (silence() >= SILENCE_BEFORE_SMALL_TALK)
            say("smallTalk");
    }

    bool hasSimulated(const char* type) const
    {
        return std::ranges::any_of(
            _messages, [&](const Value& message) { return message["type"] == type && !isReal(message["uid"]); });
    }

    void say(std::string_view occasion)
    {
        const Account& speaker = anyMate();
        chat::post(_server, _clan.id, speaker, chat::TEXT, Value::object({{"text", line(occasion)}}));
    }

    /// For a card that every player starts with.
    bool askForCards()
    {
        // The stamp is the moment from which a member may ask again.
        const Account* asker = pickMate([](const Account& mate) { return mate.clan.cardStamp <= now(); });
        if (asker) {
            const Content& content = _server.content;
            std::vector<int> starters = content.unlockedCards(1, 0);
            // Cuts the list to its first ids, as many as a deck holds, before the common ones are
            // picked. The list must be at least that long, as resizing a shorter one would fill it
            // up with zeros.
            starters.resize(content.deckSize());
            starters = cardsOfRarity(content, starters, game::RarityLibrary::COMMON_TYPE);
            donations::request(_server, asker->uid, _server.random.getItem(starters));
        }
        return asker;
    }

    void offerBattle()
    {
        const Account& host = anyMate();
        friendlies::offer(_server, host, host.arenaId(), line("challenge"));
    }

    Server& _server;
    // A copy from the start of the turn. Changes made through the clans functions go by its id and
    // do not show here.
    const Clan _clan;
    std::vector<const Account*> _mates;
    std::vector<const Account*> _players;
    int _playersOnline = 0;
    // The latest message is at the back, which silence() and takeInitiative() count on.
    std::vector<Value> _messages;
};

// Finds the account by its pid, "bot.7" for the number 7, and opens it for editing. A number
// without an account throws, which stops the founding of the clans.
Account& rosterPlayer(Server& server, const Value& number)
{
    const Account* account = server.accounts.findByPid("bot." + number.toString());
    if (!account)
        throw Error("A clan names the unknown simulated player " + number.toString());
    return server.accounts.edit(account->uid);
}

void addClan(Server& server, const Value& record)
{
    // Listed from the founder down: then a leader, two elders, and plain members.
    constexpr std::array FIRST_RANKS = {Clan::FOUNDER, Clan::LEADER, Clan::ELDER, Clan::ELDER};
    const Value& numbers = record["members"];
    // Founding comes first, because it gives the id that every member's account needs.
    Clan clan =
        clans::get(server, clans::found(server, Clan::fromRecord(record), rosterPlayer(server, numbers[0]).uid));
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        Account& member = rosterPlayer(server, numbers[place]);
        // The loop includes the founder again. With six members the ranks come out as founder,
        // leader, elder, elder, member, member.
        member.clan = {.id = clan.id,
                       .title = clan.title,
                       .icon = clan.icon,
                       .rank = place < FIRST_RANKS.size() ? FIRST_RANKS[place] : Clan::MEMBER};
        clan.donations[member.uid] = member.statistics.donateTotal;
    }
    clans::save(server, clan);
    // Works from the stored clan, so it has to follow the saving. The other way round, the copy
    // here would overwrite the new rate.
    clans::updateRate(server, clan.id);
}

} // namespace

void addSimulatedClans(Server& server)
{
    // Any clan is enough to stop this, even one that a player founded. Later changes to the clans
    // in the content therefore do not reach such a store.
    if (!clans::all(server).empty())
        return;
    for (const Value& record : server.content.clans["clans"].items())
        addClan(server, record);
}

void playSimulatedMates(Server& server)
{
    for (Clan& clan : clans::all(server))
        Turn(server, std::move(clan)).play();
}

} // namespace mq::server
