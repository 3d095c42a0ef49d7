/*
 * Records are stored as files, and the disk work is done on the calling thread, inside the call.
 * Only the outcome is deferred: the operations end in Reply, which logs a failure and posts the
 * callback. Ids are checked before they become part of a path, so a refused id touches no file.
 */
#include "platform/cloud/FolderCloudDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/SafeId.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// A path that is not a regular file counts as nothing stored and gives success with null; a file
// that exists but cannot be opened or parsed is an error.
CloudResult ReadJson(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {CloudError::None, "", nullptr};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {CloudError::Server, "cannot read " + file.string(), nullptr};
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off; bad text, an empty file included, comes back
    // as a discarded value.
    auto value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) return {CloudError::Malformed, file.string() + " is not JSON", nullptr};
    return {CloudError::None, "", std::move(value)};
}
}  // namespace

FolderCloudDatabase::FolderCloudDatabase(engine::Runtime& runtime, fs::path root)
    : poster_(runtime), root_(std::move(root)) {}

fs::path FolderCloudDatabase::DefaultRoot() {
    return engine::Paths::PersistentDataPath() / "cloud";
}

void FolderCloudDatabase::Reply(CloudCallback done, CloudResult result) {
    if (!result.ok()) engine::Log::Warning("cloud: " + result.message);
    // Callback and result move into the task, since the locals here are gone by the time it runs.
    if (done) poster_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void FolderCloudDatabase::GetUser(const std::string& userId, CloudCallback done) {
    if (!IsSafeId(userId))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id", nullptr});
    fs::path dir = root_ / "users" / userId;
    std::error_code ec;
    // A user without a folder is not an error: the default result is success with null.
    if (!fs::is_directory(dir, ec)) return Reply(std::move(done), {});
    nlohmann::json entry = nlohmann::json::object();
    for (const auto& f : fs::directory_iterator(dir, ec)) {
        const fs::path& p = f.path();
        std::string name = p.stem().string();
        // Skips leftovers such as score.json.tmp, whose extension is .tmp, and names that
        // GetRecord would refuse.
        if (p.extension() != ".json" || !IsSafeId(name)) continue;
        CloudResult r = ReadJson(p);
        // One unreadable record fails the whole read, so the caller never takes a partial entry
        // for a complete one.
        if (!r.ok()) return Reply(std::move(done), std::move(r));
        entry[name] = std::move(r.value);
    }
    Reply(std::move(done), {CloudError::None, "", entry.empty() ? nlohmann::json() : std::move(entry)});
}

void FolderCloudDatabase::GetRecord(const std::string& userId, const std::string& record,
                                    CloudCallback done) {
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id or record name", nullptr});
    Reply(std::move(done), ReadJson(root_ / "users" / userId / (record + ".json")));
}

void FolderCloudDatabase::PutRecord(const std::string& userId, const std::string& record,
                                    nlohmann::json value, CloudCallback done) {
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id or record name", nullptr});
    fs::path dir = root_ / "users" / userId;
    fs::path file = dir / (record + ".json");
    // In the same folder as the target, so the rename stays within one file system.
    fs::path tmp = dir / (record + ".json.tmp");
    std::error_code ec;
    fs::create_directories(dir, ec);
    bool written = false;
    {
        // The inner scope closes the stream before the rename. The flush result decides whether
        // the old record may be replaced.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        written = static_cast<bool>(out.flush());
    }
    // The rename sets ec anew, so an earlier error from create_directories no longer counts once
    // the file was written.
    if (written) fs::rename(tmp, file, ec);
    if (!written || ec) {
        fs::remove(tmp, ec);
        return Reply(std::move(done), {CloudError::Server, "cannot write " + file.string(), nullptr});
    }
    Reply(std::move(done), {});
}

}  // namespace platform
