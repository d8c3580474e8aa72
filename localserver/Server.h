#pragma once

#include "localserver/Api.h"
#include "localserver/Options.h"
#include "localserver/Sessions.h"
#include "localserver/WebService.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Matchmaker.h"
#include "localserver/model/Content.h"
#include "localserver/model/Random.h"
#include "localserver/store/Accounts.h"

#include <functional>

namespace mq::server {

/// Server time, in milliseconds.
double now();

/// The whole local server. It serves from the runtime's frames and on its clocks for as long as it lives, and shares
/// nothing with a client in the same process. See README.md.
class Server : public Object {
public:
    /// Throws when the data, the state folder or the ports cannot be used.
    explicit Server(Options settings);

    /// A player is logging in: the last chance to bring the account up to date.
    Signal1<Account&> onLogin;
    /// The `game` branch of that login's answer, to be added to.
    SignalAny<const Account&, Value&> onLoginAnswer;

    const Options options;
    const Content content;
    Random random;
    Store store;
    Accounts accounts{store, content};
    Sessions sessions{store};
    MethodTable methods;

    const Certificate certificate;
    Network network;
    Api api{*this};
    WebService web{*this};
    Battles battles{*this};
    Matchmaker matchmaker{*this};

    /// "host:port" of the HTTPS addresses.
    std::string webHost() const;

    /// Keeps the action's changes to the store and the accounts, and sends its events; or, when it throws, none of
    /// them. Within another transaction it is a part of that one.
    void transact(const std::function<void()>& action);
    /// The same, but the events wait for Sessions::deliver().
    void commit(const std::function<void()>& action);
    /// Runs the action in a transaction again and again, that many milliseconds apart.
    void repeat(double period, void (*action)(Server&));

    /// After a transaction: what failed ones took back of the sessions, in a transaction of its own.
    void settleSessions();

    void log(std::string_view line) const;

private:
    void init() override;

    bool _inTransaction = false;
};

} // namespace mq::server
