#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MainThread.h"

namespace engine {
class Runtime;
}

namespace platform {

struct FtpConfig {
    std::string server;  // "ftp://host[:port]" or "ftps://host[:port]"
    std::string user;
    // The environment variable holding the password (none when empty); it is never logged.
    std::string passwordEnv;
    // Upgrade to TLS when the server offers it; always, when set.
    bool requireTls = false;
    long connectTimeoutMs = 10000;
    long timeoutMs = 60000;
    size_t maxBytes = 64u << 20;
};

struct FtpResult {
    bool ok = false;
    std::string error;
    size_t bytes = 0;
};

// A remote file path: segments of letters, digits, '.', '-', '_' separated by '/', no empty,
// "." or ".." segment.
bool IsSafeRemotePath(std::string_view path);

// Blocking; any thread. The file lands at `destination` only when complete.
FtpResult DownloadFtp(const FtpConfig& config, const std::string& password, const std::string& remotePath,
                      const std::filesystem::path& destination);

// Downloads on a background thread; results on the main thread.
class FtpDownloader {
public:
    FtpDownloader(engine::Runtime& runtime, FtpConfig config);
    ~FtpDownloader();

    void Download(std::string remotePath, std::filesystem::path destination,
                  std::function<void(const FtpResult&)> done);

private:
    FtpConfig config_;
    std::string password_;
    MainThreadPoster poster_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
