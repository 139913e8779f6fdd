/*
 * Stores collections, looks up their elements and writes a value of any kind as text. Lookups
 * answer with an empty Value instead of throwing, so they can be chained. ThrowMismatch uses
 * ToText to show what was really held.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the one that fits the type
// held.
template <class... Cases>
struct Overloads : Cases... {
    using Cases::operator()...;
};

}  // namespace

// Copies of a Value share this array; being const, it cannot be changed through one of them.
Value::Value(Array array) : data(std::make_shared<const Array>(std::move(array))) {}
Value::Value(Dictionary dictionary) : data(std::make_shared<const Dictionary>(std::move(dictionary))) {}

Value Value::operator[](int index) const {
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&data);
    // The order matters: `array` is null when something else is held, and must be tested before it
    // is dereferenced.
    return array && index >= 0 && index < std::ssize(**array) ? (**array)[index] : Value();
}

Value Value::operator[](std::string_view key) const {
    const auto* dictionary = std::get_if<std::shared_ptr<const Dictionary>>(&data);
    if (!dictionary) return {};
    const auto found = (*dictionary)->find(key);
    return found != (*dictionary)->end() ? found->second : Value();
}

std::string Value::ToText() const {
    const Overloads write{
        [](std::monostate) { return std::string(); },
        [](bool flag) { return text::FromBool(flag); },
        [](std::int64_t number) { return std::to_string(number); },
        [](double number) {
            const auto single = static_cast<float>(number);
            // A float is stored widened, so 0.1f would print as 0.10000000149011612. If narrowing
            // loses nothing, the float's shorter text, "0.1", is used.
            return single == number ? text::FromFloat(single) : text::FromDouble(number);
        },
        [](const std::string& string) { return string; },
        [](const Enumerator& enumerator) { return std::to_string(enumerator.number); },
        [](const std::shared_ptr<const Array>& array) {
            std::vector<std::string> elements;
            // Nested collections recurse through ToText; strings inside them are written without
            // quotes.
            for (const Value& element : *array) elements.push_back(element.ToText());
            return "[" + text::Join(elements, ", ") + "]";
        },
        [](const std::shared_ptr<const Dictionary>& dictionary) {
            std::vector<std::string> members;
            for (const auto& [key, value] : *dictionary) members.push_back(key + ": " + value.ToText());
            return "{" + text::Join(members, ", ") + "}";
        },
        [](const Ref<Object>& ref) {
            const Object* object = ref.Get();
            // Dereferencing makes typeid report the object's dynamic type. A destroyed target
            // gives empty text.
            return object ? Demangle(typeid(*object).name()) : std::string();
        },
        [](const Shared& shared) { return Demangle(shared.type.name()); },
    };
    return std::visit(write, data);
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
    throw Error(fmt::format("The value '{}' is no {}", ToText(), Demangle(wanted.name())));
}

}  // namespace engine
