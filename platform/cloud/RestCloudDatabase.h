#pragma once
#include <memory>
#include <string>

#include "platform/MainThread.h"
#include "platform/cloud/CloudDatabase.h"

namespace engine {
class Runtime;
}

namespace platform {

struct RestCloudConfig {
    // For example https://my-project.example-db.app; https only (plain http only to this machine).
    std::string baseUrl;
    // The environment variable holding the database token; no token, no "auth" parameter.
    std::string tokenEnv;
    long connectTimeoutMs = 5000;
    long timeoutMs = 10000;
};

// Client of a hosted realtime JSON database over its REST protocol:
//   GET <base>/users/<id>.json, GET/PUT <base>/users/<id>/<record>.json, each with ?auth=<token>.
// Requests run in order on a background thread.
class RestCloudDatabase final : public CloudDatabase {
public:
    RestCloudDatabase(engine::Runtime& runtime, RestCloudConfig config);
    ~RestCloudDatabase() override;

    void GetUser(const std::string& userId, CloudCallback done) override;
    void GetRecord(const std::string& userId, const std::string& record, CloudCallback done) override;
    void PutRecord(const std::string& userId, const std::string& record, nlohmann::json value,
                   CloudCallback done) override;

private:
    void Request(std::string method, std::string path, std::string body, bool wantValue, CloudCallback done);
    void Reply(CloudCallback done, CloudResult result);

    RestCloudConfig config_;
    std::string token_;
    std::string configError_;
    MainThreadPoster poster_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
