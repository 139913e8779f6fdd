// The argument of a message, or a screen's parameter or result: nothing, a bool, a number, a text, an enumerator, an
// array, a dictionary, a node or component, or a shared object. Cheap to copy.
//
//   Value param = Value::Dictionary{{"isEdit", false}, {"addMoveCount", 3}};
//   int moves = param["addMoveCount"].Or(0);
//   auto level = param[0].As<std::shared_ptr<Level>>();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>  // A template, so that no pointer turns into a bool.
    Value(T flag) : data(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : data(static_cast<std::int64_t>(number)) {}
    Value(float number) : data(static_cast<double>(number)) {}
    Value(double number) : data(number) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    template <class T>
        requires std::is_enum_v<T>
    Value(T enumerator) : data(Enumerator{typeid(T), static_cast<std::int64_t>(enumerator)}) {}
    Value(Array array);
    Value(Dictionary dictionary);
    Value(Object& object) : data(Ref<Object>(object)) {}
    Value(Object* object) {
        if (object) data = Ref<Object>(object);
    }
    template <class T>
    Value(const Ref<T>& ref) : Value(static_cast<Object*>(ref.Get())) {}
    template <class T>
    Value(std::shared_ptr<T> shared) {
        if (shared) data = Shared{typeid(T), std::move(shared)};
    }

    bool IsNothing() const { return std::holds_alternative<std::monostate>(data); }

    // T is bool, a number type (a whole number also reads as a real), std::string, an enumeration, Array, Dictionary,
    // a pointer to a node or component type, or the std::shared_ptr type that was stored.
    template <class T>
    std::optional<T> Try() const;
    template <class T>
    bool Is() const {
        return Try<T>().has_value();
    }
    // Throws when it holds something else.
    template <class T>
    T As() const {
        auto value = Try<T>();
        if (!value) ThrowMismatch(typeid(T));
        return *std::move(value);
    }
    template <class T>
    T Or(T fallback) const {
        return Try<T>().value_or(std::move(fallback));
    }

    // An element or member; nothing when it is absent or this is no array or dictionary.
    Value operator[](int index) const;
    Value operator[](std::string_view key) const;

    std::string ToText() const;

private:
    struct Enumerator {
        std::type_index type;
        std::int64_t number;
    };
    struct Shared {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Enumerator, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dictionary>, Ref<Object>, Shared>
        data;
};

template <class T>
std::optional<T> Value::Try() const {
    if constexpr (std::same_as<T, Value>) {
        return std::optional<Value>(std::in_place, *this);
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        if (const auto* value = std::get_if<T>(&data)) return *value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (const auto* whole = std::get_if<std::int64_t>(&data)) return static_cast<T>(*whole);
        if (const auto* real = std::get_if<double>(&data); real && std::floating_point<T>) return static_cast<T>(*real);
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto* e = std::get_if<Enumerator>(&data); e && e->type == typeid(T)) return static_cast<T>(e->number);
    } else if constexpr (std::same_as<T, Array> || std::same_as<T, Dictionary>) {
        if (const auto* collection = std::get_if<std::shared_ptr<const T>>(&data)) return **collection;
    } else if constexpr (std::is_pointer_v<T>) {
        const auto* ref = std::get_if<Ref<Object>>(&data);
        if (T object = ref ? dynamic_cast<T>(ref->Get()) : nullptr) return object;
    } else {
        using Element = typename T::element_type;
        const auto* shared = std::get_if<Shared>(&data);
        if (shared && shared->type == typeid(Element)) return std::static_pointer_cast<Element>(shared->object);
    }
    return std::nullopt;
}

}  // namespace engine
