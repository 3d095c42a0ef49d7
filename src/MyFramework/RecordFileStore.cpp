#include "MyFramework/RecordFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string& Library() {
    static std::string lib(engine::serialization::kDefaultLibrary);
    return lib;
}
// Save files are a few KB; anything this large is not ours.
constexpr uintmax_t kMaxRecordFileBytes = 16u << 20;
}  // namespace

const std::string& RecordFileStore::library() {
    return Library();
}
void RecordFileStore::SetLibrary(std::string name) {
    Library() = std::move(name);
}

RecordFileStore::ReadStatus RecordFileStore::ReadFile(const fs::path& path, std::vector<uint8_t>& out,
                                                      std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return ReadStatus::Missing;
    uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return ReadStatus::Failed;
    }
    if (size > kMaxRecordFileBytes) {
        error = path.string() + " is too large to be a record";
        MoveAside(path);
        return ReadStatus::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
        error = "cannot read " + path.string();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

bool RecordFileStore::WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                                          std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + tmp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + tmp.string() + ": " + std::strerror(errno);
            ::close(fd);
            fs::remove(tmp, ec);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on the disk before the rename makes it the record.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot flush " + tmp.string() + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + std::strerror(errno);
        fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

fs::path RecordFileStore::MoveAside(const fs::path& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        fs::path target = path;
        target += ".broken-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) break;
        engine::Log::Warning("kept the unreadable record " + path.string() + " as " + target.string());
        return target;
    }
    engine::Log::Error("could not move the unreadable record " + path.string() + " aside");
    return {};
}
