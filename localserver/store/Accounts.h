#pragma once

#include "localserver/model/Account.h"
#include "localserver/store/Store.h"
#include "platform/core/Signal.h"

#include <set>

namespace mq::server {

/// All accounts, held in memory and written through to the store when a transaction ends.
class Accounts {
public:
    /// Sent for each edited account before it is written.
    Signal1<Account&> onSaving;

    Accounts(Store& store, const Content& content);

    const std::map<int, Account>& all() const { return _accounts; }
    /// Throws for an unknown uid.
    const Account& get(int uid) const { return _accounts.at(uid); }
    /// The account that a device belongs to, or null.
    const Account* findByPid(std::string_view pid) const;

    /// For changes, within a transaction.
    Account& edit(int uid);
    /// A new player's account.
    Account& add(const std::string& pid);

    /// For Server::transact().
    void saveEdits();
    void forgetEdits() { _edited.clear(); }
    void undoEdits();

private:
    void load(const Value& record);

    Store& _store;
    const Content& _content;
    std::map<int, Account> _accounts;
    std::set<int> _edited;
};

} // namespace mq::server
