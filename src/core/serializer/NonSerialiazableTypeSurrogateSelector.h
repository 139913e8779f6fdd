#pragma once

#include "core/serializer/SurrogateSelector.h"

namespace CloningExtension {

// Answers for classes that are not marked serialisable. They are stored field by field, private ones too, from their
// `InstanceFields()` table.
class NonSerialiazableTypeSurrogateSelector : public SurrogateSelector {
public:
    const SurrogateSelector* GetSurrogate(const TypeFacts& type) const override {
        const bool isOurs = type.isClass && !type.isText && !type.isPrimitive && !type.isSerializable;
        return isOurs ? this : SurrogateSelector::GetSurrogate(type);
    }
};

}  // namespace CloningExtension
