#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <vector>

namespace Tarnwell {

// The members of a type that can be reached by name, as its `static MemberTable<T> Members()` lists them:
//
//   return MemberTable<Lamp>().Field("watts", &Lamp::watts).Property("IsOn", &Lamp::IsOn, &Lamp::SetOn);
template <class T>
class MemberTable {
public:
    enum class Kind { Field, PrivateField, Property };

    struct Member {
        std::string_view name;
        Kind kind;
        std::function<std::any(const T&)> get;
        // Throws std::bad_any_cast for a value of another type.
        std::function<void(T&, const std::any&)> set;
    };

    template <class V>
    MemberTable& Field(std::string_view name, V T::* field, Kind kind = Kind::Field) {
        members.push_back({name, kind, [field](const T& self) { return std::any(self.*field); },
                           [field](T& self, const std::any& value) { self.*field = std::any_cast<V>(value); }});
        return *this;
    }

    template <class Getter, class Setter>
    MemberTable& Property(std::string_view name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        members.push_back(
            {name, Kind::Property, [getter](const T& self) { return std::any(std::invoke(getter, self)); },
             [setter](T& self, const std::any& value) { std::invoke(setter, self, std::any_cast<V>(value)); }});
        return *this;
    }

    const Member* Find(std::string_view name, Kind kind) const {
        for (const Member& member : members) {
            if (member.name == name && member.kind == kind) return &member;
        }
        return nullptr;
    }

private:
    std::vector<Member> members;
};

}  // namespace Tarnwell
