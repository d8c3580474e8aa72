/*
 * Loads every stored account into a map at start and tracks the uids handed out for change. edit()
 * and add() mark a uid, saveEdits() writes the marked accounts, and undoEdits() restores them from
 * the store. Saving keeps the marks, so they last until forgetEdits() or undoEdits() clears them.
 */
#include "localserver/store/Accounts.h"

#include <algorithm>

namespace mq::server {

namespace {

constexpr const char* ACCOUNTS = "account";

} // namespace

Accounts::Accounts(Store& store, const Content& content) : _store(store), _content(content)
{
    for (const Value& record : _store.all(ACCOUNTS))
        load(record);
}

const Account* Accounts::findByPid(std::string_view pid) const
{
    for (const auto& [uid, account] : _accounts) {
        if (std::ranges::count(account.devices, pid) > 0)
            return &account;
    }
    return nullptr;
}

Account& Accounts::edit(int uid)
{
    Account& account = _accounts.at(uid);
    _edited.insert(uid);
    return account;
}

Account& Accounts::add(const std::string& pid)
{
    const int uid = _store.nextNumber(ACCOUNTS);
    _accounts.insert_or_assign(uid, Account::forNewPlayer(_content, uid, pid));
    return edit(uid);
}

void Accounts::saveEdits()
{
    for (const int uid : _edited) {
        onSaving.send(_accounts.at(uid));
        _store.put(ACCOUNTS, std::to_string(uid), _accounts.at(uid).toRecord());
    }
}

void Accounts::undoEdits()
{
    // The store has to be rolled back first, or get() would return what saveEdits() has just
    // written. An account without a record was added in the same transaction, so it goes.
    for (const int uid : std::exchange(_edited, {})) {
        if (const Value record = _store.get(ACCOUNTS, std::to_string(uid)); record.hasValue())
            load(record);
        else
            _accounts.erase(uid);
    }
}

void Accounts::load(const Value& record)
{
    const Account account = Account::fromRecord(_content, record);
    _accounts.insert_or_assign(account.uid, account);
}

} // namespace mq::server
