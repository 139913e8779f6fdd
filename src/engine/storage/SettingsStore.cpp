/*
 * Keeps the settings in a map and records which keys differ from the SQLite table, so that getters
 * never touch the disk and a save writes only those keys. Open fills the map through Load; Set and
 * Remove change it and mark keys; Save hands the marked ones to WriteChanges inside a transaction.
 * While a Hold lives, Save only notes that it was asked, and the last Hold to end does the work.
 * Flush is a separate, dearer step, taken when a WhenSaved callback needs its answer.
 */
#include "engine/storage/SettingsStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives a null statement when the SQL does not compile, which callers must test. The statement has
// to be gone before Close, because sqlite3_close refuses a connection that still has one.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

int Run(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length comes from SQLite, not from a terminator, so a text with a zero byte inside is
    // read whole.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive and
    // unchanged until the statement has been stepped.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
void Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    sqlite3_bind_int64(statement, index, number);
}
void Bind(sqlite3_stmt* statement, int index, double number) {
    sqlite3_bind_double(statement, index, number);
}

// Takes the write-ahead log along. An earlier casualty is never overwritten, unless it is this very one, log and all.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = AsideName(file, {"-wal"});
    std::error_code error;
    // The main file has to move, or a new database could not take its name. The log and its index
    // may simply be absent, so their errors are ignored below.
    fs::rename(file, aside, error);
    if (error)
        throw Error(fmt::format("{} is unreadable and cannot be moved aside: {}", file.string(), error.message()));
    for (const char* suffix : {"-wal", "-shm"}) fs::rename(file.string() + suffix, aside.string() + suffix, error);
    return aside;
}

// What a player can make of a failed write.
std::string PlainReason(int status) {
    // The low byte of an extended code is its primary code: 1034, a failed sync, gives 10, which
    // is SQLITE_IOERR.
    switch (status & 0xff) {
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY: return "the storage is read-only";
        case SQLITE_IOERR: return "the disk cannot be written";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "the storage is in use";
        case SQLITE_CANTOPEN: return "the storage cannot be opened";
        default: return "the storage refuses to write";
    }
}

}  // namespace

SettingsStore::~SettingsStore() {
    Close();
}

void SettingsStore::Close() {
    // Closing null does nothing, so Close may be called repeatedly. Changes not yet saved are not
    // written here.
    sqlite3_close(std::exchange(database, nullptr));
}

std::optional<fs::path> SettingsStore::Open(const fs::path& file) {
    std::optional<fs::path> aside;
    // Only errors that speak of the content lead to moving the file. A busy or unopenable one
    // stays where it is and ends in the throw below.
    int status = Load(file);
    // A plain error here means a database with another layout.
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR) {
        Close();
        aside = MoveAside(file);
        status = Load(file);
    }
    if (status != SQLITE_OK) {
        Close();
        // The text is taken from the status, since the connection that held a fuller message is
        // already closed.
        throw Error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(status)));
    }
    return aside;
}

int SettingsStore::Load(const fs::path& file) {
    constexpr int kBusyMilliseconds = 50;
    Close();
    // The file's contents replace whatever was in memory, unsaved changes included.
    values.clear();
    changed.clear();
    isUnflushed = true;
    // SQLite usually hands out a connection even when opening fails, so the member is set either
    // way and a later Close releases it.
    if (const int status = sqlite3_open(file.c_str(), &database)) return status;
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // With a write-ahead log a commit is one append that needs no flush to outlive the process.
    if (const int status = Run(database,
                               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                               "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")) {
        return status;
    }

    const Statement query = Prepare(database, "SELECT key, value FROM settings");
    // CREATE TABLE IF NOT EXISTS accepts a settings table with other columns; it is this query
    // that then fails, with the plain error Open looks for.
    if (!query) return sqlite3_errcode(database);
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(query.get())) == SQLITE_ROW) {
        const std::string key = ColumnText(query.get(), 0);
        // The value column has no declared type, so SQLite keeps the kind that was bound, and an
        // integer comes back as an integer. A NULL is skipped and its key reads as absent.
        switch (sqlite3_column_type(query.get(), 1)) {
            case SQLITE_INTEGER: values[key] = std::int64_t{sqlite3_column_int64(query.get(), 1)}; break;
            case SQLITE_FLOAT: values[key] = sqlite3_column_double(query.get(), 1); break;
            case SQLITE_NULL: break;
            default: values[key] = ColumnText(query.get(), 1);
        }
    }
    // Any end other than SQLITE_DONE means that reading broke off midway, so the map may be
    // incomplete.
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* text = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? *text : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const auto found = values.find(key);
    const auto* number = found != values.end() ? std::get_if<std::int64_t>(&found->second) : nullptr;
    // A stored number outside the range of int is clamped: 3000000000 reads as 2147483647.
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max())) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return static_cast<float>(*whole);
    const auto* real = std::get_if<double>(&found->second);
    return real ? static_cast<float>(*real) : fallback;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

void SettingsStore::Set(std::string_view key, Stored value) {
    const auto found = values.find(key);
    // An equal value marks nothing, so setting it again costs no write. The kind counts too: the
    // integer 1 and the real 1.0 differ.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void SettingsStore::Remove(std::string_view key) {
    // The key stays marked after its value has gone; that is how WriteChanges knows to delete the
    // row.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void SettingsStore::RemoveAll() {
    // Keys() returns a copy, so erasing from the map does not disturb the loop.
    for (const std::string& key : Keys()) Remove(key);
}

SettingsStore::SaveResult SettingsStore::Save() {
    if (holds > 0) {
        isSaveHeld = true;
        return SaveResult::PutOff;
    }
    if (!database || changed.empty()) return SaveResult::Written;
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database shows before any row is
    // written. The marks are cleared only after COMMIT, which leaves a failed save's keys for the
    // next one.
    if (Run(database, "BEGIN IMMEDIATE") == SQLITE_OK && WriteChanges() && Run(database, "COMMIT") == SQLITE_OK) {
        changed.clear();
        isFailing = false;
        isUnflushed = true;
        return SaveResult::Written;
    }
    // The code and message are read before ROLLBACK, which would replace them with its own
    // outcome.
    const int status = sqlite3_extended_errcode(database);
    Log::Error(fmt::format("The settings could not be saved: {}", sqlite3_errmsg(database)));
    Run(database, "ROLLBACK");
    if (!std::exchange(isFailing, true) && onFailing) {
        // A copy is called, so the listener may replace itself through OnFailing while it runs.
        const auto listener = onFailing;
        Guarded([&] { listener(PlainReason(status)); });
    }
    return SaveResult::Failed;
}

void SettingsStore::WhenSaved(std::function<void(SaveResult)> then) {
    const SaveResult result = Save();
    if (result == SaveResult::PutOff) return afterHold.push_back(std::move(then));
    const SaveResult flushed = Flush(result);
    Guarded([&] { then(flushed); });
}

SettingsStore::Hold::~Hold() {
    if (--store->holds > 0) return;
    // The count is already zero here, so this Save really writes. When no save was asked for,
    // there is nothing to fail and the answer starts as Written.
    SaveResult result = std::exchange(store->isSaveHeld, false) ? store->Save() : SaveResult::Written;
    // The list is emptied before the callbacks run, so one that opens a Hold of its own starts
    // with a fresh list. All of them get the same answer, from a single flush.
    const auto waiting = std::exchange(store->afterHold, {});
    if (!waiting.empty()) result = store->Flush(result);
    for (const auto& then : waiting) Guarded([&] { then(result); });
}

SettingsStore::SaveResult SettingsStore::Flush(SaveResult saved) {
    if (saved != SaveResult::Written || !database || !isUnflushed) return saved;
    // Under synchronous = NORMAL no commit is synced, but a checkpoint syncs the log before it copies it into the
    // database, and the database once it has. So a whole checkpoint leaves every commit on the disk. Each save paying
    // for that would cost milliseconds where it now costs microseconds.
    int logFrames = 0, copiedFrames = 0;
    const int status = sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
    // A call can succeed with part of the log left over: 9 of 12 frames copied counts as failed,
    // and isUnflushed stays true so that the next flush tries again.
    if (status == SQLITE_OK && copiedFrames == logFrames) {
        isUnflushed = false;
        return SaveResult::Written;
    }
    Log::Error(fmt::format("The settings could not be flushed to the disk: {}",
                           status == SQLITE_OK ? "the log is in use" : sqlite3_errmsg(database)));
    return SaveResult::Failed;
}

// Must run inside the transaction Save has begun. On false some rows may already be written, and
// Save rolls them back.
bool SettingsStore::WriteChanges() {
    const Statement write = Prepare(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    const Statement erase = Prepare(database, "DELETE FROM settings WHERE key = ?");
    if (!write || !erase) return false;
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        sqlite3_stmt* statement = found != values.end() ? write.get() : erase.get();
        Bind(statement, 1, key);
        if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
        // A stepped statement must be reset before it can take the next key's values.
        sqlite3_reset(statement);
    }
    return true;
}

}  // namespace engine
