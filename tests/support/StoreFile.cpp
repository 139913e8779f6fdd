/*
 * Reaches the settings table over an SQLite connection of its own, so it sees what the game has
 * committed and not what the game holds in memory. That one connection serves every call until the
 * destructor closes it. Refuse() leaves its mark as triggers in the database file, so the ban
 * binds other connections too and outlives this object unless Allow() lifts it.
 */
#include "support/StoreFile.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

StoreFile::StoreFile(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK) << file;
    // Waits up to a second for a lock held by the game, instead of failing at once as busy.
    sqlite3_busy_timeout(database, 1000);
}

StoreFile::~StoreFile() {
    sqlite3_close(database);
}

std::optional<std::string> StoreFile::Read(std::string_view key) const {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<std::string> value;
    if (sqlite3_step(query) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        // A NULL value becomes "", so that nothing still means that the key is absent.
        value = text ? text : "";
    }
    sqlite3_finalize(query);
    return value;
}

int StoreFile::Coins() const {
    // With exceptions off, broken JSON gives a value that is no array, so the loop is skipped and
    // the answer is -1.
    const auto wallet = nlohmann::json::parse(Read("wallet_inventory").value_or("[]"), nullptr, false);
    // Names and amounts alternate: ["gem", 2, "coin", 50] gives 50 at i = 2. A last name without
    // an amount is passed over.
    for (std::size_t i = 0; wallet.is_array() && i + 1 < wallet.size(); i += 2) {
        if (wallet[i] == "coin" && wallet[i + 1].is_number_integer()) return wallet[i + 1];
    }
    return -1;
}

void StoreFile::Write(std::string_view key, std::string_view text) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(statement);
}

void StoreFile::Refuse(std::string_view key) {
    // The trigger names are fixed, so the old pair must go first or CREATE would fail; hence one
    // key at a time is refused.
    Allow();
    for (const char* change : {"INSERT", "DELETE"}) {
        // A trigger takes no bound parameters, so the key is pasted into the SQL and must hold no
        // single quote.
        Run(
            fmt::format("CREATE TRIGGER refuse{0} BEFORE {0} ON settings WHEN {1}.key = '{2}' BEGIN SELECT "
                        "RAISE(ABORT, 'refused'); END",
                        change, change == std::string_view("INSERT") ? "NEW" : "OLD", key));
    }
}

void StoreFile::Allow() {
    Run("DROP TRIGGER IF EXISTS refuseINSERT; DROP TRIGGER IF EXISTS refuseDELETE");
}

void StoreFile::Run(const std::string& sql) const {
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}
