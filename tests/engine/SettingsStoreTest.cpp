/*
 * Checks SettingsStore against a real SQLite file. A second connection, opened through Sql,
 * prepares tables, holds locks or installs triggers that make saves fail, and fresh stores then
 * read back what reached the file. Later tests run the whole game on such a file, or kill child
 * processes in the middle of saving.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/Game.h"

namespace {

using engine::SettingsStore;
using SaveResult = engine::SettingsStore::SaveResult;

class SettingsStoreTest : public testing::Test {
protected:
    // Opens its connection on first use and keeps it for the test, so a transaction begun in one
    // call stays open until a later call commits it.
    void Sql(const char* statements) {
        if (!outsider) sqlite3_open(file.c_str(), &outsider);
        ASSERT_EQ(sqlite3_exec(outsider, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(outsider);
    }
    // Runs before the members are destroyed, so the connection is closed while dir still exists.
    // Closing a null connection does nothing.
    void TearDown() override { sqlite3_close(outsider); }

    // Must stay ahead of file, whose initializer uses it.
    TempDir dir;
    std::filesystem::path file = dir / "settings.db";
    sqlite3* outsider = nullptr;
};

TEST_F(SettingsStoreTest, KeepsWhatWasSavedInItsOwnTypes) {
    // The value column has no declared type, so SQLite keeps 7 as an integer and 'x' as text.
    Sql("CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('prepared', 7), ('old', 'x')");
    {
        SettingsStore store;
        store.Open(file);
        store.SetString("quote'; --", "12");
        store.SetFloat("real", 0.1f);
        store.Remove("old");
        EXPECT_EQ(store.Save(), SaveResult::Written);
        // Set after the last save, so it is lost with the store and missing from the keys below.
        store.SetInt("unsaved", 1);
    }
    SettingsStore store;
    store.Open(file);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"prepared", "quote'; --", "real"}));
    EXPECT_EQ(store.GetInt("prepared"), 7);
    EXPECT_EQ(store.GetString("quote'; --"), "12");
    // Text that looks like a number stays text, so the integer getter gives the fallback.
    EXPECT_EQ(store.GetInt("quote'; --", -1), -1);
    EXPECT_EQ(store.GetFloat("real"), 0.1f);
}

TEST_F(SettingsStoreTest, AFailedSaveIsTriedAgain) {
    SettingsStore store;
    store.Open(file);
    // Takes SQLite's write lock, which makes the store's save fail until the COMMIT.
    Sql("BEGIN IMMEDIATE");
    store.SetInt("coins", 5);
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    Sql("COMMIT");
    // Nothing is set in between: the failed save has left the change pending.
    EXPECT_EQ(store.Save(), SaveResult::Written);
    store.Open(file);
    EXPECT_EQ(store.GetInt("coins"), 5);
}

TEST_F(SettingsStoreTest, TellsOfTheFirstFailureAndAgainOnlyAfterASaveHasSucceeded) {
    SettingsStore store;
    store.Open(file);
    std::vector<std::string> told;
    store.OnFailing([&](const std::string& reason) { told.push_back(reason); });
    // The trigger needs the settings table, which opening the store has created.
    Sql("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (int coins = 0; coins < 3; ++coins) {
        store.SetInt("coins", coins);
        EXPECT_EQ(store.Save(), SaveResult::Failed);
    }
    EXPECT_EQ(told, std::vector<std::string>{"the storage refuses to write"});

    Sql("DROP TRIGGER refuse");
    EXPECT_EQ(store.Save(), SaveResult::Written);
    // The successful save has armed the report again, so of the two failures under this lock the
    // first is told, with its own reason.
    Sql("BEGIN IMMEDIATE");
    store.SetInt("coins", 9);
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    Sql("COMMIT");
    EXPECT_EQ(told, (std::vector<std::string>{"the storage refuses to write", "the storage is in use"}));
}

TEST_F(SettingsStoreTest, SavesAskedForDuringAHoldGoIntoOneAtItsEnd) {
    SettingsStore store, reader;
    store.Open(file);
    {
        const SettingsStore::Hold outer(store);
        store.SetInt("day", 1);
        EXPECT_EQ(store.Save(), SaveResult::PutOff);
        {
            const SettingsStore::Hold inner(store);
            store.SetInt("coins", 20);
            // Neither this save nor the end of the inner hold writes; the reader below still finds
            // nothing until the outer hold ends.
            store.Save();
        }
        reader.Open(file);
        EXPECT_FALSE(reader.Has("day") || reader.Has("coins"));
    }
    reader.Open(file);
    EXPECT_EQ(reader.GetInt("day"), 1);
    EXPECT_EQ(reader.GetInt("coins"), 20);
}

TEST_F(SettingsStoreTest, WhatWaitsForASaveHearsItsAnswerOnceTheWriteHasBeenTried) {
    SettingsStore store;
    store.Open(file);
    // Each listener opens its own reader, so the number comes from the file and not from the
    // store's memory.
    std::vector<std::pair<SaveResult, int>> heard;  // With the coins on disk at that moment.
    const auto listen = [&](SaveResult result) {
        SettingsStore reader;
        reader.Open(file);
        heard.emplace_back(result, reader.GetInt("coins"));
    };
    store.SetInt("coins", 5);
    store.WhenSaved(listen);
    {
        const SettingsStore::Hold hold(store);
        store.SetInt("coins", 6);
        store.WhenSaved(listen);
        // Still the answer from before the hold: the second listener has to wait for the hold to
        // end.
        EXPECT_EQ(heard.size(), 1u);
    }
    {
        const SettingsStore::Hold hold(store);
        store.SetInt("coins", 7);
        store.WhenSaved(listen);
        // The lock is taken inside the scope and released after it, so the write at the hold's end
        // fails. The listener then hears Failed and still reads 6, not 7.
        Sql("BEGIN IMMEDIATE");
    }
    Sql("COMMIT");
    EXPECT_EQ(heard, (std::vector<std::pair<SaveResult, int>>{
                         {SaveResult::Written, 5}, {SaveResult::Written, 6}, {SaveResult::Failed, 6}}));
}

// A save answered from WhenSaved must outlast a power cut, also for what a plain save, or a run that was killed, left
// unsynced. SQLite syncs the log before a checkpoint and the database after a whole one, so what the database file
// holds without its log is what has reached the disk.
TEST_F(SettingsStoreTest, WhatWaitsForASaveFindsEverythingStoredInTheDatabaseFileAlone) {
    const auto onDisk = [&](std::string_view key) {
        const auto alone = dir / "alone.db";
        // A log left beside the copy by an earlier look would be taken for the new copy's own.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(alone.string() + suffix);
        std::filesystem::copy_file(file, alone, std::filesystem::copy_options::overwrite_existing);
        SettingsStore reader;
        reader.Open(alone);
        return reader.GetInt(key);
    };
    // Forks before this process opens the database, since a SQLite connection must not be carried
    // across a fork.
    if (const pid_t child = fork(); child == 0) {
        SettingsStore killed;
        killed.Open(file);
        killed.SetInt("killed", 1);
        // _exit skips the destructors; an orderly close could move the log into the database file
        // and spoil the case.
        _exit(killed.Save() == SaveResult::Written ? 0 : 1);  // Without closing, as a kill ends it.
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }
    SettingsStore store;
    store.Open(file);
    store.SetInt("plain", 1);
    ASSERT_EQ(store.Save(), SaveResult::Written);
    ASSERT_EQ(onDisk("killed") + onDisk("plain"), 0) << "the log holds them, unsynced";

    std::vector<std::pair<SaveResult, std::vector<int>>> heard;
    const auto listen = [&](SaveResult result) {
        heard.push_back({result, {onDisk("killed"), onDisk("plain"), onDisk("held"), onDisk("late")}});
    };
    store.WhenSaved(listen);
    // A reader on an older snapshot keeps the log from being copied whole, so nothing can be promised yet.
    Sql("BEGIN; SELECT count(*) FROM settings");
    store.SetInt("held", 1);
    store.WhenSaved(listen);
    Sql("COMMIT");
    {
        const SettingsStore::Hold hold(store);
        store.SetInt("late", 1);
        store.WhenSaved(listen);
    }
    // The columns are killed, plain, held and late. The first answer covers the two older saves,
    // the second is Failed and finds held still missing, and the last brings in held along with
    // late.
    EXPECT_EQ(heard, (std::vector<std::pair<SaveResult, std::vector<int>>>{{SaveResult::Written, {1, 1, 0, 0}},
                                                                           {SaveResult::Failed, {1, 1, 0, 0}},
                                                                           {SaveResult::Written, {1, 1, 1, 1}}}));
}

TEST_F(SettingsStoreTest, AFailingStoreIsShownToThePlayerOnce) {
    // Set up before the game starts, so that its store meets the trigger from the first save on.
    // The log gets SQLite's own word, while the player gets a general reason.
    Sql("CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
        "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path()});
    game.ExpectLog("The settings could not be saved: refused");
    for (int coins = 0; coins < 5; ++coins) {
        Settings().SetInt("coins", coins);
        Settings().Save();
        game.Step();
    }
    EXPECT_EQ(game.Text("Alert/txtMessage"), "Progress cannot be saved: the storage refuses to write");
    EXPECT_EQ(game.Logged("Progress cannot be saved"), 1);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndThePlayerIsTold) {
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(engine::WriteFile(file, rubbish));
    // Takes the first name for a file moved aside. Its content differs, so it must survive and the
    // rubbish goes to a name ending in -2.
    ASSERT_TRUE(engine::WriteFile(dir / "settings.db.unreadable", "an earlier one"));
    Game game({.boot = Boot::EngineOnly, .dataDir = dir.Path()});
    EXPECT_EQ(engine::ReadFile(dir / "settings.db.unreadable-2"), rubbish);
    EXPECT_EQ(engine::ReadFile(dir / "settings.db.unreadable"), "an earlier one");
    EXPECT_EQ(game.Text("Alert/txtTitle"), "Progress not readable");
}

TEST_F(SettingsStoreTest, AnUnreadableFileThatIsKeptAlreadyIsNotKeptTwice) {
    const std::string rubbish(5000, 'x');
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(engine::WriteFile(file, rubbish));
        SettingsStore store;
        // Open returns where it moved the unreadable file. The second run has the same content, so
        // it gets the same name and no second copy.
        EXPECT_EQ(store.Open(file), dir / "settings.db.unreadable") << "run " << run;
    }
    EXPECT_EQ(engine::ReadFile(dir / "settings.db.unreadable"), rubbish);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db.unreadable-2"));
}

// Each child saves rounds in which all 200 keys hold the same number, until it is killed. A mix of
// numbers afterwards would mean that a save was torn.
TEST_F(SettingsStoreTest, AKillLeavesAWholeSave) {
    constexpr int kKeys = 200;
    int lastRound = 0;
    for (int kill = 0; kill < 20; ++kill) {
        int hasSaved[2];
        ASSERT_EQ(pipe(hasSaved), 0);
        const pid_t child = fork();
        if (child == 0) {
            SettingsStore store;
            store.Open(file);
            // Endless on purpose: the child leaves it by being killed, so it doesn't return into
            // the test runner.
            for (int round = store.GetInt("0") + 1;; ++round) {
                for (int key = 0; key < kKeys; ++key) store.SetInt(std::to_string(key), round);
                store.Save();
                // Closing the write end tells the parent that the first new round is saved. It
                // happens once, as later rounds are higher.
                if (round == lastRound + 1) close(hasSaved[1]);
            }
        }
        // The parent's own write end must go first, or the read below would wait forever for the
        // end of the pipe.
        close(hasSaved[1]);
        char nothing = 0;
        ASSERT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        // Delays from 0 to 7030 microseconds let the kills fall at different points of a save.
        usleep(kill * 370);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // Scoped to this pass, so it is closed before the next fork.
        SettingsStore store;
        ASSERT_FALSE(store.Open(file));
        // The child reported one save beyond lastRound, and a kill must not undo it.
        ASSERT_GT(store.GetInt("0"), lastRound);
        lastRound = store.GetInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), lastRound);
    }
}

}  // namespace
