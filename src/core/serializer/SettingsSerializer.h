/*
 * Walks an object recursively, with the branch for each type chosen at compile time: plain value,
 * nullable, range, or class with a field table. Encode runs Write and then ToText, and Decode runs
 * FromText and then Read into a fresh object. Write and Read have to test the branches in the same
 * order, or a value would be read in another shape than it was written. The selector chain is
 * shared by all calls and stays null until SetHandleNonSerializable is called.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>

#include "core/serializer/SurrogateSelector.h"
#include "core/toolkit/TypeName.h"
#include "engine/storage/SettingsStore.h"

// Keeps whole objects in the settings store, as the Base64 text of their CBOR form. It handles numbers, texts,
// optionals, shared pointers, vectors, and classes with a table of JsonField rows: `JsonFields()`, or
// `InstanceFields()` once SetHandleNonSerializable has been called. Decoding throws when the text is damaged or holds
// another type.
class SettingsSerializer {
public:
    // The store is not saved.
    template <class T>
    static void Save(const std::string& prefKey, const T& serializableObject) {
        engine::Settings().SetString(prefKey, Encode(serializableObject));
    }

    // An absent key gives nullopt, while a stored text that cannot be decoded throws.
    template <class T>
    static std::optional<T> Load(const std::string& prefKey) {
        if (!engine::Settings().Has(prefKey)) return std::nullopt;
        return Decode<T>(engine::Settings().GetString(prefKey));
    }

    template <class T>
    static std::string Encode(const T& serializableObject) {
        return ToText(Write(serializableObject));
    }

    template <class T>
    static T Decode(const std::string& serialized) {
        // Read fills an existing object, so T and each class nested in it need a default
        // constructor.
        T object{};
        Read(FromText(serialized), object);
        return object;
    }

    // Whatever the value, classes that are not marked serialisable are accepted from here on.
    static void SetHandleNonSerializable(bool value);

private:
    using Tree = nlohmann::json;

    template <class T>
    static constexpr bool kIsPlain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;
    // True for whatever can be dereferenced with `*`, which covers optionals and shared pointers
    // but not vectors or strings.
    template <class T>
    static constexpr bool kIsNullable = requires(T value) { *value; };

    static std::string ToText(const Tree& tree);
    static Tree FromText(const std::string& serialized);

    // The test is made at compile time, so a class needs InstanceFields only when it has no
    // JsonFields. That path also needs a selector that answers for a plain class, and throws
    // without one.
    template <class T>
    static auto FieldsOf() {
        if constexpr (requires { T::JsonFields(); }) {
            return T::JsonFields();
        } else {
            if (!selectors || !selectors->GetSurrogate({.isClass = true})) {
                throw engine::Error(FullTypeName<T>() + " is not marked as serializable");
            }
            return T::InstanceFields();
        }
    }

    template <class T>
    static Tree Write(const T& value) {
        if constexpr (kIsPlain<T>) {
            return value;
        } else if constexpr (kIsNullable<T>) {
            // Empty is written as null, which Read turns back into an empty value.
            return value ? Write(*value) : Tree();
        } else if constexpr (std::ranges::range<T>) {
            Tree elements = Tree::array();
            for (const auto& element : value) elements.push_back(Write(element));
            return elements;
        } else {
            Tree members = Tree::object();
            // Adds one member per row of the table: a row named "count" for a field holding 3
            // gives {"count": 3}.
            std::apply(
                [&](const auto&... field) { ((members[std::string(field.name)] = Write(value.*field.member)), ...); },
                FieldsOf<T>());
            return members;
        }
    }

    template <class T>
    static void Read(const Tree& tree, T& value) {
        if constexpr (kIsPlain<T>) {
            tree.get_to(value);
        } else if constexpr (kIsNullable<T>) {
            value.reset();
            if (!tree.is_null()) Read(tree, Emplace(value));
        } else if constexpr (std::ranges::range<T>) {
            value.clear();
            // Throws unless the tree is an array. Each element is appended empty and then filled
            // in place.
            for (const Tree& element : tree.get_ref<const Tree::array_t&>()) Read(element, value.emplace_back());
        } else {
            // A member missing from the tree makes `at` throw, so a new or renamed row makes older
            // saves unreadable; surplus members are ignored.
            std::apply(
                [&](const auto&... field) { (Read(tree.at(std::string(field.name)), value.*field.member), ...); },
                FieldsOf<T>());
        }
    }

    template <class T>
    static T& Emplace(std::optional<T>& value) {
        return value.emplace();
    }

    template <class T>
    static T& Emplace(std::shared_ptr<T>& value) {
        // Each pointer gets an object of its own, so two that shared one before saving no longer
        // do after loading.
        return *(value = std::make_shared<T>());
    }

    static inline std::unique_ptr<CloningExtension::SurrogateSelector> selectors;
};
