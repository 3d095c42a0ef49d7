#pragma once
#include <filesystem>

#include "platform/MainThread.h"
#include "platform/cloud/CloudDatabase.h"

namespace engine {
class Runtime;
}

namespace platform {

// The embedded default: users/<id>/<record>.json under a folder (by default "cloud" in the data
// directory). Each file is written to a temporary name and renamed over the old one.
class FolderCloudDatabase final : public CloudDatabase {
public:
    FolderCloudDatabase(engine::Runtime& runtime, std::filesystem::path root = DefaultRoot());
    static std::filesystem::path DefaultRoot();

    void GetUser(const std::string& userId, CloudCallback done) override;
    void GetRecord(const std::string& userId, const std::string& record, CloudCallback done) override;
    void PutRecord(const std::string& userId, const std::string& record, nlohmann::json value,
                   CloudCallback done) override;

private:
    void Reply(CloudCallback done, CloudResult result);

    MainThreadPoster poster_;
    std::filesystem::path root_;
};

}  // namespace platform
