#pragma once

#include <optional>

#include "core/extensions/MemberTable.h"
#include "engine/draw/Renderer.h"

namespace Tarnwell {

// Reads and writes members by name, on any type that has a MemberTable, and the "color" of any renderer. A missing
// member reads as nothing and ignores writes; a value of another type throws std::bad_any_cast.
class ObjectExt {
public:
    template <class Src>
    static bool HasProperty(const Src&, std::string_view propName) {
        return TableOf<Src>().Find(propName, Kind<Src>::Property) != nullptr;
    }

    template <class T, class Src>
    static std::optional<T> GetPropValue(const Src& src, std::string_view propName) {
        return Read<T>(src, propName, Kind<Src>::Property);
    }

    template <class T, class Src>
    static void SetPropValue(Src& src, std::string_view propName, const T& val) {
        Write(src, propName, Kind<Src>::Property, val);
    }

    // Public or not.
    template <class T, class Src>
    static void SetFieldValue(Src& src, std::string_view propName, const T& val) {
        Write(src, propName, Kind<Src>::Field, val);
        Write(src, propName, Kind<Src>::PrivateField, val);
    }

    // The public field of that name, else the property.
    template <class T, class Src>
    static std::optional<T> GetMemberValue(const Src& src, std::string_view name) {
        const std::optional<T> field = Read<T>(src, name, Kind<Src>::Field);
        return field ? field : GetPropValue<T>(src, name);
    }

    // The public field of that name, and then also the property.
    template <class T, class Src>
    static void SetMemberValue(Src& src, std::string_view name, const T& val) {
        Write(src, name, Kind<Src>::Field, val);
        SetPropValue(src, name, val);
    }

private:
    template <class Src>
    static const auto& TableOf() {
        using engine::Renderer;
        if constexpr (std::derived_from<Src, Renderer>) {
            static const auto table = MemberTable<Src>().Property("color", &Renderer::Tint, &Renderer::SetTint);
            return table;
        } else {
            static const MemberTable<Src> table = Src::Members();
            return table;
        }
    }

    template <class Src>
    using Kind = typename MemberTable<Src>::Kind;

    template <class T, class Src>
    static std::optional<T> Read(const Src& src, std::string_view name, Kind<Src> kind) {
        const auto* member = TableOf<Src>().Find(name, kind);
        if (!member) return std::nullopt;
        return std::any_cast<T>(member->get(src));
    }

    template <class T, class Src>
    static void Write(Src& src, std::string_view name, Kind<Src> kind, const T& val) {
        if (const auto* member = TableOf<Src>().Find(name, kind)) member->set(src, val);
    }
};

}  // namespace Tarnwell
