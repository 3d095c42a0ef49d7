#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/MainThread.h"
#include "platform/cloud/CloudDatabase.h"

namespace engine {
class Runtime;
}

namespace platform {

// Test double: the tree lives in memory, every call is recorded, and failures can be queued.
class MemoryCloudDatabase final : public CloudDatabase {
public:
    explicit MemoryCloudDatabase(engine::Runtime& runtime) : poster_(runtime) {}

    void GetUser(const std::string& userId, CloudCallback done) override;
    void GetRecord(const std::string& userId, const std::string& record, CloudCallback done) override;
    void PutRecord(const std::string& userId, const std::string& record, nlohmann::json value,
                   CloudCallback done) override;

    // The tree: {"users": {id: {record: value}}}. Tests may set it directly.
    nlohmann::json tree = nlohmann::json::object();
    // The next calls fail with these, in order (and change nothing).
    std::deque<CloudError> failures;
    // "GET users/u", "GET users/u/r", "PUT users/u/r".
    std::vector<std::string> calls;

private:
    void Reply(CloudCallback done, CloudResult result);
    bool Fail(CloudCallback& done);

    MainThreadPoster poster_;
};

}  // namespace platform
