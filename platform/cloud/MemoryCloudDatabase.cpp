/*
 * Calls are answered from a JSON tree in memory, in a fixed order: record the call, refuse unsafe
 * ids, use up one queued failure if there is one, and only then read or change the tree. Replies
 * are posted, so a callback does not run inside the call.
 */
#include "platform/cloud/MemoryCloudDatabase.h"

#include "platform/SafeId.h"

namespace platform {

void MemoryCloudDatabase::Reply(CloudCallback done, CloudResult result) {
    if (done) poster_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

// Moves from the callback only when a failure is queued; on false the caller still has it for its
// own reply. As ids are checked first, a refused call leaves the queue as it was.
bool MemoryCloudDatabase::Fail(CloudCallback& done) {
    if (failures.empty()) return false;
    CloudError e = failures.front();
    failures.pop_front();
    Reply(std::move(done), {e, std::string("scripted ") + CloudErrorName(e), nullptr});
    return true;
}

void MemoryCloudDatabase::GetUser(const std::string& userId, CloudCallback done) {
    calls.push_back("GET users/" + userId);
    if (!IsSafeId(userId))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id", nullptr});
    if (Fail(done)) return;
    auto ptr = nlohmann::json::json_pointer("/users/" + userId);
    // The contains() check keeps a read from changing the tree: indexing a missing pointer on a
    // non-const tree would insert a null there.
    Reply(std::move(done), {CloudError::None, "", tree.contains(ptr) ? tree[ptr] : nlohmann::json()});
}

void MemoryCloudDatabase::GetRecord(const std::string& userId, const std::string& record,
                                    CloudCallback done) {
    calls.push_back("GET users/" + userId + "/" + record);
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe id", nullptr});
    if (Fail(done)) return;
    auto ptr = nlohmann::json::json_pointer("/users/" + userId + "/" + record);
    Reply(std::move(done), {CloudError::None, "", tree.contains(ptr) ? tree[ptr] : nlohmann::json()});
}

void MemoryCloudDatabase::PutRecord(const std::string& userId, const std::string& record,
                                    nlohmann::json value, CloudCallback done) {
    calls.push_back("PUT users/" + userId + "/" + record);
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe id", nullptr});
    if (Fail(done)) return;
    // Missing levels are created by the indexing; an existing record is replaced whole, not
    // merged.
    tree["users"][userId][record] = std::move(value);
    Reply(std::move(done), {});
}

}  // namespace platform
