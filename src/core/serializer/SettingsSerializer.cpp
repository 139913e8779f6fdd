/*
 * Packs a tree as CBOR bytes inside Base64 text, and unpacks it in the reverse order.
 */
#include "core/serializer/SettingsSerializer.h"

#include "core/serializer/NonSerialiazableTypeSurrogateSelector.h"
#include "services/online/Base64.h"

void SettingsSerializer::SetHandleNonSerializable(bool) {
    selectors = std::make_unique<CloningExtension::SurrogateSelector>();
    // The head only passes questions on; this second link answers for unmarked classes, which lets
    // FieldsOf use their InstanceFields.
    selectors->ChainSelector(std::make_unique<CloningExtension::NonSerialiazableTypeSurrogateSelector>());
}

std::string SettingsSerializer::ToText(const Tree& tree) {
    std::string bytes;
    Tree::to_cbor(tree, bytes);
    return Base64::Encode(bytes);
}

SettingsSerializer::Tree SettingsSerializer::FromText(const std::string& serialized) {
    return Tree::from_cbor(Base64::Decode(serialized));
}
