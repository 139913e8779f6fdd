/*
 * Tests on the real file system that a write replaces its file without touching anything a link
 * leads to, and that a damaged file gets a name to be set aside under. The first test runs once
 * for each kind of obstacle; the second builds up one folder, so each expectation rests on the
 * files made before it.
 */
#include "engine/storage/Files.h"
#include "support/Game.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVictim = "someone else's file";

struct Planted {
    const char* name;
    // Puts something under `at` that may lead to `victim`.
    void (*plant)(const fs::path& at, const fs::path& victim);
};

class WriteOverPlanted : public testing::TestWithParam<Planted> {};

// Whatever waits under the temporary's name, or is the file itself, the new bytes land in the file alone.
TEST_P(WriteOverPlanted, LeavesWhatItLeadsToAlone) {
    const TempDir dir, elsewhere;
    const fs::path file = dir / "purchases.json", victim = elsewhere / "victim";
    // The first round plants under the temporary name while the file does not exist yet, the
    // second in place of the file that the first one wrote.
    for (const fs::path& at : {fs::path(file.string() + ".tmp"), file}) {
        ASSERT_TRUE(engine::WriteFile(victim, kVictim));
        // Creating a link fails where a name is taken. Removing takes away a link itself, not its
        // target.
        fs::remove(at);
        GetParam().plant(at, victim);

        ASSERT_TRUE(engine::WriteFile(file, "{\"owned\": []}")) << at;
        EXPECT_EQ(engine::ReadFile(victim), kVictim) << "written through " << at;
        // `symlink_status` does not follow links, so a link left in the file's place fails here
        // even if it leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << at;
        EXPECT_EQ(engine::ReadFile(file), "{\"owned\": []}") << at;
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".tmp"))) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, WriteOverPlanted,
    testing::Values(
        Planted{"SymbolicLink", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
        Planted{"DanglingLink",
                [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim.string() + ".new", at); }},
        Planted{"HardLink", [](const fs::path& at, const fs::path& victim) { fs::create_hard_link(victim, at); }},
        Planted{"StaleFile",
                [](const fs::path& at, const fs::path&) {
                    ASSERT_TRUE(engine::WriteFile(at, "half a file from a kill"));
                    // Readable by its owner only, so opening the leftover for writing fails for an
                    // ordinary user; it has to be replaced.
                    chmod(at.c_str(), 0400);
                }}),
    [](const auto& info) { return info.param.name; });

TEST(Files, ACasualtyTakesTheFirstFreeNameOrTheOneThatHoldsItAlready) {
    const TempDir dir;
    const fs::path file = dir / "settings.db";
    ASSERT_TRUE(engine::WriteFile(file, "casualty"));
    // Only a name is returned: the file stays, and the calls below ask about it again.
    EXPECT_EQ(engine::AsideName(file), dir / "settings.db.unreadable");

    ASSERT_TRUE(engine::WriteFile(dir / "settings.db.unreadable", "an earlier one"));
    // Read through the link, the contents would match the casualty's, so comparing bytes alone
    // would wrongly accept this name.
    fs::create_symlink(file, dir / "settings.db.unreadable-2");
    EXPECT_EQ(engine::AsideName(file), dir / "settings.db.unreadable-3") << "a link is no copy of the casualty";

    ASSERT_TRUE(engine::WriteFile(dir / "settings.db.unreadable-3", "casualty"));
    EXPECT_EQ(engine::AsideName(file), dir / "settings.db.unreadable-3");
    // With its log, a casualty is the same only when the logs match too.
    ASSERT_TRUE(engine::WriteFile(dir / "settings.db-wal", "log"));
    // The third name holds the same file but no log beside it, so it no longer counts as a copy.
    EXPECT_EQ(engine::AsideName(file, {"-wal"}), dir / "settings.db.unreadable-4");
    ASSERT_TRUE(engine::WriteFile(dir / "settings.db.unreadable-4-wal", "an earlier log"));
    EXPECT_EQ(engine::AsideName(file, {"-wal"}), dir / "settings.db.unreadable-5") << "a lone log is kept too";
}

}  // namespace
