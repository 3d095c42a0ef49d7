#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

enum class CloudError {
    None = 0,
    InvalidRequest,  // an id that is not safe, or no usable database address
    Network,         // no answer in time, or no connection
    Unauthorized,
    Server,     // the server answered with an error
    Malformed,  // the answer was not JSON
};
const char* CloudErrorName(CloudError e);

struct CloudResult {
    CloudError error = CloudError::None;
    std::string message;
    // For reads: the stored JSON, null when nothing is stored there.
    nlohmann::json value;
    bool ok() const { return error == CloudError::None; }
};

using CloudCallback = std::function<void(const CloudResult&)>;

// A JSON tree per user: users/<userId>/<record>. Ids must pass IsSafeId. Results come on the
// main thread, never inside the call; a failure is a result, never an exception.
class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;
    // The whole entry of a user: an object of records, or null.
    virtual void GetUser(const std::string& userId, CloudCallback done) = 0;
    virtual void GetRecord(const std::string& userId, const std::string& record, CloudCallback done) = 0;
    // `done` may be empty: nobody waits for the write.
    virtual void PutRecord(const std::string& userId, const std::string& record, nlohmann::json value,
                           CloudCallback done) = 0;
};

}  // namespace platform
