#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/JsonDeserializationException.h"
#include "data/json/JsonField.h"
#include "data/json/JsonFileSystem.h"

// Reads JSON into booleans, numbers, enumerations, texts, types with a field table (see JsonField), and vectors and
// shared pointers of those. Unknown members are skipped; missing and null ones keep the constructor's value.
class JsonReader {
public:
    // Throws JsonDeserializationException.
    template <class T>
    static T Deserialize(std::string_view text) {
        T value{};
        Populate(text, value);
        return value;
    }

    // The same into an object that already exists.
    template <class T>
    static void Populate(std::string_view text, T& value) {
        Parse(text, [&](JsonReader root) { root.Read(value); });
    }

private:
    JsonReader(const nlohmann::json& node, std::string_view name) : node(node), name(name) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;

    // By number; also by name when the enumeration has a `bool ParseEnum(std::string_view, T&)` beside it.
    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) const {
        if constexpr (requires { ParseEnum(name, value); }) {
            std::string word;
            Read(word);
            if (ParseEnum(word, value)) return;
        }
        int code = 0;
        Read(code);
        value = static_cast<T>(code);
    }

    template <class T>
    void Read(std::shared_ptr<T>& value) const {
        if (IsNull()) return;
        value = std::make_shared<T>();
        Read(*value);
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        ForEachElement([&](JsonReader element) { element.Read(values.emplace_back()); });
    }

    template <JsonObject T>
    void Read(T& object) const {
        ExpectObject();
        ForEachJsonField<T>([&](const auto& field) {
            const std::optional<JsonReader> member = Member(field.name);
            if (!member) return;
            if (field.link.empty()) return member->Read(object.*field.member);
            std::string linkName;
            member->Read(linkName);
            Parse(JsonFileSystem::Read(linkName), [&](JsonReader linked) { linked.Read(object.*field.member); });
        });
    }

    static void Parse(std::string_view text, const std::function<void(JsonReader)>& read);
    void ForEachElement(const std::function<void(JsonReader)>& read) const;
    std::optional<JsonReader> Member(std::string_view memberName) const;
    bool IsNull() const;
    double Number() const;
    void ExpectObject() const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

    const nlohmann::json& node;
    std::string_view name;  // Of the member being read, for error messages.
};
