#pragma once

#include <memory>

namespace CloningExtension {

// What a selector is told about a type.
struct TypeFacts {
    bool isText = false;
    bool isPrimitive = false;
    // Marked by a public field table, `JsonFields()`.
    bool isSerializable = false;
    bool isClass = false;
};

// A link in the chain that decides who stores a type that cannot store itself. This one only passes the question on.
class SurrogateSelector {
public:
    virtual ~SurrogateSelector() = default;

    void ChainSelector(std::unique_ptr<SurrogateSelector> selector) { next = std::move(selector); }
    SurrogateSelector* GetNextSelector() const { return next.get(); }

    // The selector that answers for the type, or null.
    virtual const SurrogateSelector* GetSurrogate(const TypeFacts& type) const {
        return next ? next->GetSurrogate(type) : nullptr;
    }

private:
    std::unique_ptr<SurrogateSelector> next;
};

}  // namespace CloningExtension
