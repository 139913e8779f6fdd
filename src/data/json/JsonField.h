#pragma once

#include <optional>
#include <string_view>
#include <tuple>

// One row of a type's field table, which is all that JsonReader and JsonWriter know about the type:
//
//     static auto JsonFields() { return std::tuple{JsonField("x", &Bubble::x), JsonField("y", &Bubble::y)}; }
//
// Members are written in table order under the names given here. A field without a row is ignored.
template <class Owner, class Member>
struct JsonField {
    JsonField(std::string_view name, Member Owner::* member) : name(name), member(member) {}

    // The value goes to a text of its own. "$field$" in the file name stands for that field's value.
    JsonField FileLink(std::string_view fileName) && {
        link = fileName;
        return *this;
    }

    // In an array, this member's value names the object in the path, in place of its position.
    JsonField ArrayKeyField() && {
        isArrayKey = true;
        return *this;
    }

    // The member is left out while it has this value.
    JsonField DefaultValue(Member value) && {
        defaultValue = std::move(value);
        return *this;
    }

    std::string_view name;
    Member Owner::* member;
    std::string_view link;
    bool isArrayKey = false;
    std::optional<Member> defaultValue;
};

template <class T>
concept JsonObject = requires { T::JsonFields(); };

// The inherited mark of a class whose `key` the writer sets to the object's path in the written tree.
struct JsonContextHolder {};

template <JsonObject T, class Visit>
void ForEachJsonField(Visit visit) {
    static const auto table = T::JsonFields();
    std::apply([&](const auto&... field) { (visit(field), ...); }, table);
}
