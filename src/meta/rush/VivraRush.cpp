/*
 * Keeps the streak event's state as one JSON text in the settings and tells whether the event
 * still runs. The constructor loads the state, and Initialize() and ResetMedal() change it and
 * write it back at once. The end is held as text that EndTime() parses anew on a call, so a
 * changed text takes effect without further steps.
 */
#include "meta/rush/VivraRush.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/Vocabulary.h"
#include "meta/Progress.h"
#include "meta/StoredTime.h"

namespace {

constexpr int kRushDays = 2;
constexpr const char* kEndPattern = "yyyy/MM/dd 17:00:00";
constexpr const char* kNoRushPattern = "yyyy/MM/dd 00:00:00";

// Every scalar is stored as a string, but a bare number or flag reads just as well.
std::string ScalarText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_primitive() && !value.is_null() ? value.dump() : "";
}

// An empty text, which is also what null, arrays and objects give, reads as off.
bool ReadFlag(const nlohmann::json& value) {
    const std::string word = text::Lower(ScalarText(value));
    return !word.empty() && word != "false";
}

std::string QuotedFlag(bool flag) {
    return '"' + text::FromBool(flag) + '"';
}

}  // namespace

VivraRush::VivraRush() {
    LoadData(Settings().GetString(VIVRA_RUSH));
}

void VivraRush::LoadData(const std::string& stored) {
    auto state = nlohmann::json::parse(stored, nullptr, /*allow_exceptions=*/false);
    if (!state.is_object()) {
        vivraRushDay = DateTime().Format(kNoRushPattern);
        medalCount = 0;
        showToday = false;
        showMedal.clear();
        return;
    }

    // Indexing a missing key yields null, which ScalarText() turns into an empty text, so absent
    // keys need no check here.
    vivraRushDay = ScalarText(state["vivraRushDay"]);
    medalCount = std::clamp(text::ToInt(ScalarText(state["medalCount"])).value_or(0), 0, kMedals);
    showToday = ReadFlag(state["showToday"]);
    if (state["showMedal"].is_array()) {
        for (const auto& flag : state["showMedal"]) showMedal.push_back(ReadFlag(flag));
    }

    const bool hasStarted = medalCount > 0 || showToday || EndTime() != DateTime();
    // The popup reads showMedal.at(rung), which throws past the end: two stored flags with three
    // medals would fail at rung 2.
    if (hasStarted && showMedal.size() < kMedals) showMedal.resize(kMedals, false);
}

void VivraRush::SaveData() const {
    // By default dump() throws on invalid UTF-8; with replace, a damaged end text can still be
    // saved.
    const std::string end = nlohmann::json(vivraRushDay).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string stored = fmt::format(R"({{"vivraRushDay":{}, "medalCount":"{}", "showToday":{})", end, medalCount,
                                     QuotedFlag(showToday));
    if (!showMedal.empty()) {
        std::vector<std::string> flags;
        for (const bool flag : showMedal) flags.push_back(QuotedFlag(flag));
        stored += fmt::format(R"(, "showMedal":[ {} ])", text::Join(flags, ", "));
    }
    Settings().SetString(VIVRA_RUSH, stored + "}");
    Settings().Save();
}

void VivraRush::Initialize() {
    // The pattern's literal hour replaces the time of day: a rush begun on a Monday ends on
    // Wednesday at 17:00.
    vivraRushDay = Clock::Today().AddDays(kRushDays).Format(kEndPattern);
    medalCount = 0;
    showToday = false;
    showMedal.assign(kMedals, false);
    SaveData();
}

void VivraRush::ResetMedal() {
    medalCount = 0;
    SaveData();
}

bool VivraRush::IsVivraRushToday() const {
    return Progress::IsCleared(Progress::kRushGate) && Clock::Now() < EndTime();
}

DateTime VivraRush::EndTime() const {
    return StoredTime::Parse(vivraRushDay);
}
