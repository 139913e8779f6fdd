// A level's source text, as the designers and the editor write it: it reads or throws JsonDeserializationException,
// the checks for shipping take any level that reads, and what is written reads back the same.
#include "Fuzzing.h"
#include "data/json/JsonDeserializationException.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/levels/Level.h"
#include "data/levels/LevelChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartForFuzzing(Boot::EngineOnly);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Data::Level level;
    try {
        JsonReader::Populate(std::string_view(reinterpret_cast<const char*>(data), size), level);
    } catch (const JsonDeserializationException&) {
        return 0;
    }
    (void)FindLevelFaults(level);
    const std::string text = JsonWriter::Serialize(level);
    Data::Level again;
    try {
        JsonReader::Populate(text, again);
    } catch (const JsonDeserializationException&) {
        Require(false, "a written level does not read");
    }
    Require(JsonWriter::Serialize(again) == text, "a level changes on its way through");
    return 0;
}
