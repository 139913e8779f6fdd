/*
 * Loads and saves the level tree in two forms, a binary level file and JSON text. The postfix
 * picks the binary file, and each load first prepares the file system and the context pool, then
 * reads, decodes and logs the time taken. Only Reload and LoadBinaryFromFile replace the held
 * tree; the other loads just return theirs.
 */
#include "data/DataContainer.h"

#include <fmt/format.h>

#include <chrono>

#include "data/codec/DataBuilder.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/json/ResourceFileSystem.h"
#include "data/records/ContextPool.h"
#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "engine/base/LoggedText.h"
#include "engine/storage/Files.h"
#include "services/diagnostics/Debugger.h"
#include "services/diagnostics/StelvarHelper.h"

namespace {

// The frame clock stands still during a load, so loads are timed with the system's.
class Stopwatch {
public:
    // Counts from construction. The loaders create it after PrepareForNewTree, so that the
    // preparation is not part of the logged time.
    std::string SecondsText() const {
        return text::FromFloat(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

void EnsureFileSystem() {
    // A file system that was set earlier is kept.
    if (!JsonFileSystem::HasVaileFileSystem()) JsonFileSystem::SetFileSystem(std::make_shared<ResourceFileSystem>());
}

void PrepareForNewTree() {
    EnsureFileSystem();
    ContextPoolAdapter::Reset();
}

// Turns both a missing file and a decoding exception into null, so binary loads do not pass
// decoding errors on to their callers.
std::shared_ptr<Data::Root> DecodeOrLog(const std::optional<std::string>& bytes, const std::string& name) {
    if (!bytes) {
        Log::Error("The level file " + name + " is missing");
        return nullptr;
    }
    try {
        return DataBuilder::Decode(*bytes);
    } catch (const std::exception& error) {
        Log::Error("The level file " + name + " cannot be decoded: " + error.what());
        return nullptr;
    }
}

}  // namespace

template <class T>
std::shared_ptr<T> DataContainer<T>::Data() {
    // Callers share ownership, so a tree they still hold outlives a later reload.
    if (!instance) Reload();
    return instance;
}

template <class T>
const std::string& DataContainer<T>::GetPostfix() {
    return postfix;
}

// Keeps three places in step: the binary file name, the folder for JSON resources and the
// diagnostics prefix. The held tree does not change until something reloads it.
template <class T>
void DataContainer<T>::SetPostfix(const std::string& pf) {
    Log::Info("DataContainer.SetPostfix : " + pf);
    postfix = pf;
    ResourceFileSystem::subPath = pf;
    StelvarHelper::SetPrefix("." + pf);
}

template <class T>
void DataContainer<T>::Reload() {
    instance = LoadBinary();
}

template <class T>
std::shared_ptr<T> DataContainer<T>::LoadBinary() {
    PrepareForNewTree();
    const Stopwatch stopwatch;
    const std::string name = DataBuilder::ResourceName(postfix);
    auto tree = DecodeOrLog(Resources::TryRead(name), name);
    // Logged after a failure as well; the returned pointer tells whether a tree was read.
    Log::Info(fmt::format("{}.{} Binary Loading done - {}", T::kTypeName, postfix, stopwatch.SecondsText()));
    return tree;
}

template <class T>
std::shared_ptr<T> DataContainer<T>::LoadBinaryFromFile(const std::filesystem::path& path) {
    Log::Info("start loading down loaded file : " + path.string());
    PrepareForNewTree();
    const Stopwatch stopwatch;
    const std::optional<std::string> bytes = engine::ReadFile(path);
    Log::Info((bytes ? "File Exist : " : "File not Exist : ") + path.string());
    // A failure replaces the held tree with null too, and the next call of Data then reads the
    // current data set's own file.
    instance = DecodeOrLog(bytes, path.string());
    Log::Info("Download Binary Loading done - " + stopwatch.SecondsText());
    return instance;
}

template <class T>
void DataContainer<T>::SaveBinary(const std::shared_ptr<T>& tree) {
    Debugger::Assert(tree != nullptr);
    Log::Info(fmt::format("{}.{} Saving", T::kTypeName, postfix));
    // Going on would replace the designers' level file with an empty one.
    if (!tree) return;

    const auto file = device::Device::Get().launch.assetsDir / "Data/Resources" / DataBuilder::FileName(postfix);
    if (engine::WriteFile(file, DataBuilder::Encode(*tree, MessageWriter::Zeros::Keep))) {
        Log::Info(file.string() + " Saving Done");
    } else {
        Log::Error("Cannot write " + file.string());
    }
}

template <class T>
std::shared_ptr<T> DataContainer<T>::Load() {
    PrepareForNewTree();
    const Stopwatch stopwatch;
    std::shared_ptr<T> tree;
    try {
        tree = JsonReader::Deserialize<std::shared_ptr<T>>(JsonFileSystem::Read(std::string(T::kTypeName)));
    } catch (const FileNotFoundException& error) {
        Log::Warning(fmt::format("{} {}.Load() Fail, Making empty one", LoggedText(error.what()), T::kTypeName));
        tree = std::make_shared<T>();
    } catch (const JsonDeserializationException& error) {
        // The tree stays null here, unlike for a missing text. Passing it to Save therefore does
        // not overwrite the broken text with an empty tree.
        Log::Error(fmt::format("JsonDeserializationException : {}  on {}.txt Line:{}  Col:{}", LoggedText(error.what()),
                               T::kTypeName, error.line, error.column));
    }
    Log::Info(fmt::format("{} Loading done - {}", T::kTypeName, stopwatch.SecondsText()));
    return tree;
}

template <class T>
void DataContainer<T>::Save(const std::shared_ptr<T>& tree) {
    Debugger::Assert(tree != nullptr);
    if (!tree) return;
    EnsureFileSystem();
    JsonFileSystem::Write(std::string(T::kTypeName), JsonWriter::Serialize(tree));
}

// The member bodies are visible only in this source file, so each tree type needs its
// instantiation here. The binary loads also need a type that DecodeOrLog's result converts to.
template class DataContainer<Data::Root>;
