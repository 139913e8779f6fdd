#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/Text.h"

// One value of an analytics event in its text form. An absent value is the empty text.
struct EventValue {
    EventValue(std::nullptr_t) {}
    EventValue(const char* value) : text(value ? value : "") {}
    EventValue(std::string_view value) : text(value) {}
    EventValue(std::string value) : text(std::move(value)) {}
    EventValue(float value) : text(engine::text::FromFloat(value)) {}
    EventValue(double value) : text(engine::text::FromDouble(value)) {}
    template <std::integral T>
    EventValue(T value) : text(std::same_as<T, bool> ? engine::text::FromBool(value) : std::to_string(value)) {}

    std::string text;
};
