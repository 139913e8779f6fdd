// Binds a label to a value, so that its text is only rewritten when the value changes.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"

class Kit2dTextMeshExt {
public:
    // Shows the value's text form.
    template <class T>
    static Label& From(Label& mesh, const T& value) {
        if constexpr (std::same_as<T, float>) {
            mesh.SetText(text::FromFloat(value));
        } else if constexpr (requires { value.ToString(); }) {
            mesh.SetText(value.ToString());
        } else {
            mesh.SetText(Value(value).ToText());
        }
        return mesh;
    }
};

template <class T>
class Kit2dTextWrap {
public:
    using customConverter = std::function<std::string(const T&)>;

    explicit Kit2dTextWrap(Label& label) : mesh(label) {}
    Kit2dTextWrap(Label& label, T first) : mesh(label) { setValue(std::move(first)); }

    const T& Value() const { return myValue; }
    // Shows a changed value, through the converter when there is one.
    void SetValue(T value) {
        if (value == myValue) return;
        if (!customConv) return setValue(std::move(value));
        myValue = std::move(value);
        mesh->SetText(customConv(myValue));
    }
    // Always shows it, and in its plain form.
    void setValue(T value) {
        myValue = std::move(value);
        Kit2dTextMeshExt::From(*mesh, myValue);
    }
    void SetCustomConverter(customConverter converter) { customConv = std::move(converter); }

private:
    Ref<Label> mesh;
    T myValue{};
    customConverter customConv;
};
