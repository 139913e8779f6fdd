/*
 * Walks a C++ value recursively and builds its JSON text, choosing a Write overload by type.
 * Objects are written through their field tables, and a linked member is written by a second
 * writer into a text of its own. Alongside the text runs a path of member names and array
 * positions, from which context holders get their keys. Every step pushed for an item must be
 * popped after its value, or all later keys come out wrong.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/JsonField.h"

// The outermost bracket counts as depth 1, so by default the 26th nested one throws.
struct JsonWriterSettings {
    bool prettyPrint = true;
    int maxDepth = 25;
};

// Thrown when nesting is too deep, or when a link name asks for an unknown field or one that is
// neither text nor scalar.
class JsonSerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes what JsonReader reads, in the exact layout of the stored records and the designers' files. Empty texts and
// null pointers are left out of objects. Writing a context holder sets its `key`, so it must not be const.
class JsonWriter {
public:
    template <class T>
    static std::string Serialize(T&& value, const JsonWriterSettings& settings = {}) {
        std::vector<std::string> path;
        JsonWriter writer(settings, path);
        writer.Write(value);
        return std::move(writer.text);
    }

private:
    // Settings and path are held by reference and must outlive the writer.
    JsonWriter(const JsonWriterSettings& settings, std::vector<std::string>& path) : settings(settings), path(path) {}

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(const std::string& value);

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value) {
        // Written as a number, which JsonReader takes for any enumeration.
        Write(static_cast<int>(value));
    }

    template <class T>
    void Write(const std::shared_ptr<T>& value) {
        if (value) return Write(*value);
        // Reached for array elements and the root, as objects omit null members. It keeps the
        // positions of the elements after it.
        text += "null";
    }

    // Texts are ranges too, and the constraint leaves them to the string overload. Elements are
    // taken by non-const reference because writing may set their keys.
    template <std::ranges::range Array>
        requires(!std::convertible_to<Array&, std::string>)
    void Write(Array& elements) {
        Open('[');
        int position = 0;
        for (auto& element : elements) {
            BeginItem(std::to_string(position++));
            Write(element);
            path.pop_back();
        }
        Close(']');
    }

    template <JsonObject T>
    void Write(T& object) {
        ForEachJsonField<T>([&](const auto& field) {
            // The key takes the place of the array position: "levels.0" becomes "levels.12" for a
            // key of 12. This has to come before the path is joined and before members add their
            // own steps. A root has no step to replace.
            if (field.isArrayKey && !path.empty()) path.back() = AsText(object.*field.member);
        });
        if constexpr (std::derived_from<T, JsonContextHolder>) {
            static_assert(requires { object.key = ""; }, "JsonContextHolder class should have a \"key\" Field!");
            // Set before the members are written, so a `key` listed in the field table goes out
            // with its new value.
            object.key = JoinedPath();
        }
        Open('{');
        ForEachJsonField<T>([&](const auto& field) {
            if (!IsLeftOut(object.*field.member, field.defaultValue)) WriteMember(object, field);
        });
        Close('}');
    }

    template <class T, class Field>
    void WriteMember(T& object, const Field& field) {
        BeginMember(field.name);
        if (field.link.empty()) {
            Write(object.*field.member);
        } else {
            const std::string linkName =
                ExpandLink(field.link, [&](std::string_view name) { return FieldText(object, name); });
            // The linked text starts with no indentation but goes on with the same path, so keys
            // inside it read as if it were written in place.
            JsonWriter linked(settings, path);
            linked.Write(object.*field.member);
            // The file is written only once its text is complete, so links nested inside it are
            // written before it.
            WriteLink(linkName, linked.text);
        }
        path.pop_back();
    }

    // Without a default, zero and false are written, because an empty optional equals no value.
    // Arrays and nested objects always are, even when empty. JsonReader does not know these
    // defaults and leaves the constructor's value, so the two must agree for a value to survive
    // the round trip.
    template <class T>
    static bool IsLeftOut(const T& value, const std::optional<T>& defaultValue) {
        if constexpr (std::same_as<T, std::string>) {
            return value.empty() || value == defaultValue;
        } else if constexpr (std::is_scalar_v<T>) {
            return value == defaultValue;
        } else if constexpr (requires { value.use_count(); }) {
            return value == nullptr;
        } else {
            return false;
        }
    }

    // Texts come without quotes and enumerations as numbers. The last case fails at run time, not
    // at compile time, because FieldText instantiates this for each field in the table, arrays
    // included.
    template <class T>
    static std::string AsText(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::is_scalar_v<T>) {
            return Serialize(value);
        } else {
            throw JsonSerializationException("Only a text or a number can be part of a name");
        }
    }

    // Looks the field up by its name in the JSON table, not by its C++ member name. Empty when
    // there is no such row, which ExpandLink reports.
    template <class T>
    static std::optional<std::string> FieldText(const T& object, std::string_view name) {
        std::optional<std::string> found;
        ForEachJsonField<T>([&](const auto& field) {
            if (field.name == name) found = AsText(object.*field.member);
        });
        return found;
    }

    using FieldLookup = std::function<std::optional<std::string>(std::string_view name)>;
    static std::string ExpandLink(std::string_view pattern, const FieldLookup& fieldText);
    void WriteLink(const std::string& linkName, const std::string& linkedText);
    std::string JoinedPath() const;

    void Open(char bracket);
    void Close(char bracket);
    // Both push a path step, which the caller pops after the value.
    void BeginItem(std::string step);
    void BeginMember(std::string_view name);
    void BreakLine();

    const JsonWriterSettings& settings;
    std::vector<std::string>& path;  // Shared with the writers of linked texts.
    std::string text;
    // Brackets open in this text, which is also the number of tabs a new line gets.
    int depth = 0;
    bool isBracketEmpty = false;
};
