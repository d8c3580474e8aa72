#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace mq::server {

/// What survives a restart: JSON documents by collection and key, in an SQLite file. Every failure throws.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    /// Absent when there is no such document.
    Value get(std::string_view collection, std::string_view key) const;
    /// In the order in which they were first put.
    std::vector<Value> all(std::string_view collection) const;
    /// The keys of all(), in the same order, without reading the documents.
    std::vector<std::string> keys(std::string_view collection) const;
    void put(std::string_view collection, std::string_view key, const Value& document);
    void remove(std::string_view collection, std::string_view key);
    /// Removes every document of the collection.
    void clear(std::string_view collection);
    /// Counts from 1, separately for each name.
    int nextNumber(std::string_view counter);

    /// For Server::transact().
    void begin();
    void commit();
    void rollBack();

private:
    /// Runs one statement and gives the first column of its rows.
    std::vector<std::string> run(const char* statement, std::initializer_list<std::string_view> parameters = {}) const;
    [[noreturn]] void fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

} // namespace mq::server
