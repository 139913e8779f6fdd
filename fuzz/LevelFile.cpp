// The level file: any bytes either decode or throw DecodingError, and what decodes encodes to bytes that decode to
// the same tree.
#include "Fuzzing.h"
#include "data/codec/DataBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartForFuzzing(Boot::EngineOnly);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Data::Root> tree;
    try {
        tree = DataBuilder::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const DecodingError&) {
        return 0;
    }
    Require(tree != nullptr, "a decoded file gave no tree");
    const std::string bytes = DataBuilder::Encode(*tree, MessageWriter::Zeros::Keep);
    std::shared_ptr<Data::Root> again;
    try {
        again = DataBuilder::Decode(bytes);
    } catch (const DecodingError&) {
        Require(false, "an encoded tree does not decode");
    }
    Require(DataBuilder::Encode(*again, MessageWriter::Zeros::Keep) == bytes, "a tree changes on its way through");
    return 0;
}
