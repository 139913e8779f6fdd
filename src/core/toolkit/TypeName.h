#pragma once

#include <string>
#include <typeinfo>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

// A type's name with its namespaces, joined by dots: "Data.Root".
template <class T>
std::string FullTypeName() {
    return engine::text::Replace(engine::Demangle(typeid(T).name()), "::", ".");
}
