/*
 * Keeps reminders in a table that is mirrored to a JSON file, and shows those that are due as
 * toasts, one at a time. Schedule and the constructor start Watch, which renews itself through
 * Later: each look moves due rows from the table to fired, then shows the first of fired if no
 * toast is up. While a hold lasts, Store only notes that a write is wanted, and OnHoldEnd makes
 * it.
 */
#include "device/desktop/DesktopNotifications.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "device/desktop/CanvasParts.h"
#include "device/desktop/Later.h"
#include "device/desktop/StateFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/LoggedText.h"
#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"

namespace device {
namespace {

using engine::Clock, engine::Node;
namespace Align = engine::Align;

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int kToastOrder = engine::Canvas::kSystemOrder + 100;
constexpr engine::Vec2 kToastSize{600, 136};
constexpr float kToastMargin = 16;
constexpr float kSlideSeconds = 0.3f;
constexpr float kStaySeconds = 4;

// A phone draws the emoji in a reminder; the game's fonts have none.
std::string WithoutEmoji(std::string_view utf8) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx, so a character runs
    // up to the next byte that has not.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::string kept;
    while (!utf8.empty()) {
        std::size_t length = 1;
        while (length < utf8.size() && isContinuation(utf8[length])) ++length;
        const char32_t code = engine::text::Decode(utf8.substr(0, length)).front();
        // U+23F0, an alarm clock, falls in the first range and goes, while U+00E9, an accented e,
        // stays. U+FE0F is the invisible selector that asks for the emoji form of the character
        // before it, so it has to go along with that character.
        const bool isEmoji = (code >= 0x2300 && code <= 0x2BFF) || code == 0xFE0F || code >= 0x1F000;
        if (!isEmoji) kept += utf8.substr(0, length);
        utf8.remove_prefix(length);
    }
    // An emoji dropped from either end leaves the space that set it apart from the words.
    return std::string(engine::text::Trim(kept));
}

engine::Tween Slide(engine::CanvasRect& rect, float toY) {
    const auto place = [&rect](float y) { rect.SetOffset({0, y}); };
    return engine::Tween::Float(rect, rect.Offset().y, toY, kSlideSeconds, place).IgnoreTimeScale();
}

// Runs for 0.3 + 4 + 0.3 seconds, then destroys the card's parent, which is the canvas that
// ShowToast made. Watch counts on its toast reference reading as empty from then on, or the next
// in line would never show.
engine::Routine CoComeAndGo(engine::Ref<engine::CanvasRect> card) {
    co_await Slide(*card, -kToastMargin);
    co_await engine::RealSeconds(kStaySeconds);
    co_await Slide(*card, kToastSize.y);
    card->Owner().Parent()->Destroy();
}

Node& ShowToast(const DesktopNotifications::Scheduled& notification) {
    Node& root = engine::Canvas::Create("Notification", kToastOrder);
    root.KeepAcrossStages();
    Node& card = parts::AddImage(root, "card", "ui_card", {Align::Top, {0, kToastSize.y}, kToastSize}).Owner();
    parts::AddImage(card, "bell", "device_bell", {Align::Left, {20, 3}, {92, 92}});
    parts::AddText(card, "title", notification.title, {Align::TopLeft, {126, -16}, {450, 40}}, 32, parts::kInk,
                   Align::Left);
    parts::AddText(card, "message", WithoutEmoji(notification.message), {Align::TopLeft, {126, -56}, {450, 58}}, 24,
                   parts::kSoftInk, Align::TopLeft);
    auto& rect = card.Get<engine::CanvasRect>();
    // With the pivot at the top, the offset places the card's upper edge: 136, its own height,
    // puts the whole card above the screen, and -16 leaves a margin of 16.
    rect.pivot = Align::Top;
    rect.Start(CoComeAndGo(rect));
    return root;
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path path) : file(std::move(path)) {
    ReadStateFile(file, [this](const nlohmann::json& state) {
        for (const nlohmann::json& row : state) {
            const auto due = engine::DateTime::Parse(row.at("dueUtc").get<std::string>());
            table[row.at("id")] = {due.value(), row.at("title"), row.at("message")};
        }
    });
    // Reminders that fell due while the game was not running are still in the table, so the first
    // look fires them.
    Watch();
}

void DesktopNotifications::Store() {
    if (IsHeld()) {
        isStoreHeld = true;
        return;
    }
    nlohmann::json state = nlohmann::json::array();
    for (const auto& [id, row] : table) {
        state.push_back(
            {{"id", id}, {"dueUtc", row.dueUtc.Format(kTimeFormat)}, {"title", row.title}, {"message", row.message}});
    }
    WriteStateFile(file, state);
}

void DesktopNotifications::OnHoldEnd() {
    // The flag is cleared as it is read, so a hold in which nothing changed writes nothing.
    if (std::exchange(isStoreHeld, false)) Store();
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // An id that is already in the table has its row replaced. The delay becomes a point in UTC
    // time, so it goes on counting while the game is closed.
    table[notification.id] = {Clock::UtcNow() + engine::TimeSpan{notification.delayMilliseconds}, notification.title,
                              notification.message};
    Store();
    Watch();
}

void DesktopNotifications::Cancel(int id) {
    if (table.erase(id)) Store();
}

// Drops the toast on screen and those waiting behind it; rows that are not yet due stay in the
// table.
void DesktopNotifications::ClearShowing() {
    fired.clear();
    if (toast) toast->Destroy();
}

void DesktopNotifications::Watch() {
    // isWatching allows one pending look at a time. It is set only when there is something to
    // watch, because the left side of the test is settled first.
    if ((table.empty() && fired.empty()) || std::exchange(isWatching, true)) return;
    Later(*this, [this] {
        // Has to be cleared before the Watch call below, which would otherwise take a look to be
        // pending already and end the chain.
        isWatching = false;
        FireWhatIsDue();
        if (!toast && !fired.empty()) {
            toast = ShowToast(fired.front());
            fired.pop_front();
        }
        Watch();
    });
}

void DesktopNotifications::FireWhatIsDue() {
    const engine::DateTime now = Clock::UtcNow();
    // Returning true takes the row out of the table, also when its text is already waiting and no
    // second toast is queued.
    const auto takeIfDue = [&](const auto& entry) {
        const Scheduled& row = entry.second;
        if (row.dueUtc > now) return false;
        engine::Log::Info(
            fmt::format("Notification: {}: {}", engine::LoggedText(row.title), engine::LoggedText(row.message)));
        // After days away the same reminder is due many times over; once is enough.
        const auto isSame = [&](const Scheduled& other) {
            return other.title == row.title && other.message == row.message;
        };
        // Compares the words and not the ids: three missed reminders with the same title and
        // message become one toast. The toast on screen has already left fired, so the same words
        // can still wait once behind it.
        if (std::ranges::none_of(fired, isSame)) fired.push_back(row);
        return true;
    };
    if (std::erase_if(table, takeIfDue) > 0) Store();
}

}  // namespace device
