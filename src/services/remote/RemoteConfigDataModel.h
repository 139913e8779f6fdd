// The holder of a remote settings service that the game does not have: its fetch and download steps are empty.
#pragma once

#include <filesystem>
#include <future>
#include <stop_token>
#include <string>

#include "engine/Vocabulary.h"

class RemoteConfigDataModel : public Component {
public:
    // Lets a routine wait for work on another thread, whether that ends well or not: `co_await wait.Done()`.
    class WaitForTaskCompletion {
    public:
        explicit WaitForTaskCompletion(std::shared_future<void> task) : task(std::move(task)) {}

        bool keepWaiting();
        engine::Suspension Done() {
            return Until([this] { return !keepWaiting(); });
        }

        std::shared_future<void> task;
        bool operationInProgress = true;
    };

    Event<bool> OnFetchComplete;
    Event<bool> OnDownloadComplete;
    bool isFirebaseInitialized = false;

    // Made on first use.
    static RemoteConfigDataModel& Instance();

    void Init();
    void InitializeFirebase() {}
    void DisplayData() {}
    void DownloadFileAsync() {}

    // 32 lowercase hexadecimal digits. Throws when the file cannot be read.
    static std::string CalculateMD5(const std::filesystem::path& filename);
    // True only for the very same text.
    static bool VersionCheck(const std::string& newVersion, const std::string& currentVersion);

protected:
    void OnDestroy() override { cancellation.request_stop(); }

private:
    static inline Ref<RemoteConfigDataModel> s_Instance;

    std::stop_source cancellation;
};
