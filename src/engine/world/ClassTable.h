// What a component class shows of itself: its name, the methods that messages reach, and the properties that the test
// agent may read. A class fills its table in Describe(), which runs once:
//
//   void GiftPopup::Describe(ClassTable& table) const {
//       table.Method("OnClickClaim", &GiftPopup::OnClickClaim).Property("Amount", &GiftPopup::amount);
//   }
//
// A method takes nothing or one argument: a Value, anything that Value::As can read, or a reference to a node or
// component. One that returns a Routine is started on the component, under the method's name.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Value.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

class ClassTable {
public:
    struct Result {
        Value value;
        Routine routine;
    };
    using Invoker = std::function<Result(Component&, const Value&)>;
    using Reader = std::function<Value(const Component&)>;

    // With its namespaces, joined by dots: "Tarnwell.Store.Coffrel".
    std::string fullName;
    std::string name;
    std::map<std::string, Invoker, std::less<>> methods;
    std::map<std::string, Reader, std::less<>> properties;

    template <class T, class R, class... Arg>
    ClassTable& Method(std::string methodName, R (T::*method)(Arg...)) {
        return AddMethod<T, R, Arg...>(std::move(methodName), method);
    }
    template <class T, class R, class... Arg>
    ClassTable& Method(std::string methodName, R (T::*method)(Arg...) const) {
        return AddMethod<T, R, Arg...>(std::move(methodName), method);
    }

    // `member` is a field or a const getter.
    template <class T, class Member>
    ClassTable& Property(std::string propertyName, Member T::* member) {
        properties[std::move(propertyName)] = [member](const Component& self) {
            return Value(std::invoke(member, dynamic_cast<const T&>(self)));
        };
        return *this;
    }

private:
    template <class Arg>
    static decltype(auto) Unpack(const Value& value) {
        using Plain = std::remove_cvref_t<Arg>;
        if constexpr (std::is_base_of_v<Object, Plain>) {
            return *value.As<Plain*>();
        } else {
            return value.As<Plain>();
        }
    }

    template <class T, class R, class... Arg, class Pointer>
    ClassTable& AddMethod(std::string methodName, Pointer method) {
        static_assert(sizeof...(Arg) <= 1, "a message carries at most one value");
        methods[std::move(methodName)] = [method](Component& self, [[maybe_unused]] const Value& value) {
            const auto call = [&]() -> R { return (dynamic_cast<T&>(self).*method)(Unpack<Arg>(value)...); };
            Result result;
            if constexpr (std::same_as<R, Routine>) {
                result.routine = call();
            } else if constexpr (std::constructible_from<Value, R>) {
                result.value = Value(call());
            } else {
                call();
            }
            return result;
        };
        return *this;
    }
};

}  // namespace engine
