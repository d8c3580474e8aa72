/*
 * Keeps JSON documents in one SQLite table, a row for each pair of collection and key. The public
 * operations go through run(), which prepares, binds and steps a single statement and turns an
 * SQLite error into an exception by way of fail(). Counters are documents too, in the collection
 * "counter", so a rollback also takes back the numbers given out.
 */
#include "localserver/store/Store.h"

#include "platform/core/Json.h"

#include <sqlite3.h>

namespace mq::server {

Store::Store(const std::filesystem::path& file) : _database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // SQLite usually gives a handle even when opening fails. Taking it before the check lets
    // fail() read the message from it and gets it closed.
    _database.reset(database);
    if (status != SQLITE_OK)
        fail();
    // A commit then outlives the process without the battles having to wait for the disk.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, key TEXT, body TEXT, PRIMARY KEY (collection, key))");
}

Value Store::get(std::string_view collection, std::string_view key) const
{
    const auto rows = run("SELECT body FROM documents WHERE collection = ? AND key = ?", {collection, key});
    return rows.empty() ? Value() : parseJson(rows.front());
}

std::vector<Value> Store::all(std::string_view collection) const
{
    std::vector<Value> documents;
    for (const std::string& body : run("SELECT body FROM documents WHERE collection = ? ORDER BY rowid", {collection}))
        documents.push_back(parseJson(body));
    return documents;
}

std::vector<std::string> Store::keys(std::string_view collection) const
{
    return run("SELECT key FROM documents WHERE collection = ? ORDER BY rowid", {collection});
}

void Store::put(std::string_view collection, std::string_view key, const Value& document)
{
    // Updating in place keeps the rowid, by which all() and keys() sort; deleting and inserting
    // again would move the document to the end.
    run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
        {collection, key, toJson(document)});
}

void Store::remove(std::string_view collection, std::string_view key)
{
    run("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
}

void Store::clear(std::string_view collection)
{
    run("DELETE FROM documents WHERE collection = ?", {collection});
}

int Store::nextNumber(std::string_view counter)
{
    // A new name has no document, which counts as 0, so its first number is 1.
    const int number = get("counter", counter).toInt() + 1;
    put("counter", counter, number);
    return number;
}

void Store::begin()
{
    run("BEGIN");
}

void Store::commit()
{
    run("COMMIT");
}

void Store::rollBack()
{
    // Some failures end the transaction by themselves.
    if (!sqlite3_get_autocommit(_database.get()))
        run("ROLLBACK");
}

std::vector<std::string> Store::run(const char* statement, std::initializer_list<std::string_view> parameters) const
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_database.get(), statement, -1, &prepared, nullptr) != SQLITE_OK)
        fail();
    // Finalises the statement on every way out, also when fail() throws below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters are numbered from 1. SQLITE_STATIC makes SQLite keep the pointer instead of a
        // copy, so the text must outlive the stepping; a temporary such as the JSON in put() does,
        // as it lives until run() returns.
        if (sqlite3_bind_text64(prepared, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
            fail();
    }

    std::vector<std::string> rows;
    for (int status = sqlite3_step(prepared); status != SQLITE_DONE; status = sqlite3_step(prepared)) {
        if (status != SQLITE_ROW)
            fail();
        const unsigned char* text = sqlite3_column_text(prepared, 0);
        rows.emplace_back(text, text + sqlite3_column_bytes(prepared, 0));
    }
    return rows;
}

void Store::fail() const
{
    throw Error(std::string("The store failed: ") + sqlite3_errmsg(_database.get()));
}

} // namespace mq::server
