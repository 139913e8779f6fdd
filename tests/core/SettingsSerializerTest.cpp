/*
 * Saves and reloads a nested object whose inner class lists its fields under InstanceFields
 * instead of JsonFields.
 */
#include "core/serializer/SettingsSerializer.h"

#include "data/json/JsonField.h"
#include "support/Game.h"

namespace {

class Secret {
public:
    Secret() = default;
    explicit Secret(int code) : code(code) {}
    static auto InstanceFields() { return std::tuple{JsonField("code", &Secret::code)}; }
    bool operator==(const Secret&) const = default;

private:
    std::optional<int> code;
};

struct Diary {
    static auto JsonFields() {
        return std::tuple{JsonField("title", &Diary::title), JsonField("secrets", &Diary::secrets)};
    }
    bool operator==(const Diary&) const = default;

    std::string title;
    std::vector<Secret> secrets;
};

TEST(SettingsSerializer, StoresUnmarkedClassesOnlyWhenAsked) {
    Game game({.boot = Boot::EngineOnly});
    const Diary diary{"연못", {Secret(7), Secret()}};
    // A refused save must leave nothing under the key, so the load gives nullopt.
    EXPECT_THROW(SettingsSerializer::Save("diary", diary), engine::Error);
    EXPECT_EQ(SettingsSerializer::Load<Diary>("diary"), std::nullopt);

    // Passing false is what lets the inner class through. The empty Secret checks that an unset
    // code survives.
    SettingsSerializer::SetHandleNonSerializable(false);
    SettingsSerializer::Save("diary", diary);
    EXPECT_EQ(SettingsSerializer::Load<Diary>("diary"), diary);
    // A stored value of another type throws; nullopt stands for a missing one.
    EXPECT_ANY_THROW(SettingsSerializer::Load<int>("diary"));
}

}  // namespace
