/*
 * Fetches one file over FTP with libcurl into a temporary file beside the destination and renames
 * it into place when complete. DownloadFtp checks the address and the remote path before it
 * touches the disk or the network, and reports failures in the result's error text. FtpDownloader
 * runs it on its worker and hands the result back through the poster.
 */
#include "platform/net/Ftp.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "platform/net/Http.h"

namespace platform {
namespace fs = std::filesystem;

bool IsSafeRemotePath(std::string_view path) {
    if (path.empty() || path.size() > 1024) return false;
    size_t start = path.front() == '/' ? 1 : 0;
    // The <= lets the loop see the empty segment after a trailing slash: for "a/" the second round
    // starts at 2, the size, and the path is refused. One leading slash is skipped, but "/" alone
    // is refused the same way.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '_';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

namespace {
struct FileSink {
    std::FILE* file;
    size_t bytes = 0;
    size_t limit;
    bool overflow = false;
};

size_t OnData(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<FileSink*>(user);
    size_t bytes = size * n;
    // Exactly limit bytes are still accepted. Returning 0 makes curl stop with a write error, and
    // overflow lets DownloadFtp tell that from a full disk.
    if (sink->bytes + bytes > sink->limit) {
        sink->overflow = true;
        return 0;
    }
    sink->bytes += bytes;
    return std::fwrite(data, 1, bytes, sink->file);
}

std::string Scrub(std::string text, const std::string& secret) {
    // An empty string is found at every position, so the loop below would never end.
    if (secret.empty()) return text;
    for (size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
    return text;
}
}  // namespace

FtpResult DownloadFtp(const FtpConfig& config, const std::string& password, const std::string& remotePath,
                      const fs::path& destination) {
    FtpResult result;
    std::string server = config.server;
    while (!server.empty() && server.back() == '/') server.pop_back();
    bool ftps = server.starts_with("ftps://");
    if (!ftps && !server.starts_with("ftp://")) {
        result.error = "the FTP server address must start with ftp:// or ftps://";
        return result;
    }
    if (server.find('@') != std::string::npos) {
        result.error = "the FTP account belongs in the settings, not in the address";
        return result;
    }
    if (!IsSafeRemotePath(remotePath)) {
        result.error = "unsafe remote path";
        return result;
    }
    // remotePath is not empty here, as IsSafeRemotePath refused that, so front() is valid.
    std::string url = server + (remotePath.front() == '/' ? "" : "/") + remotePath;

    std::error_code ec;
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path(), ec);
    fs::path tmp = destination;
    tmp += ".part";
    std::FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) {
        result.error = "cannot write " + tmp.string();
        return result;
    }

    detail::EnsureCurl();
    CURL* curl = curl_easy_init();
    FileSink sink{file, 0, config.maxBytes};
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_USERNAME, config.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    // With CURLUSESSL_ALL the transfer fails if TLS cannot be set up; with CURLUSESSL_TRY it goes
    // on without.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, (config.requireTls || ftps) ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, detail::ClampTimeout(config.connectTimeoutMs, 10000));
    // Not capped at two minutes like the connect timeout, so a large file can be given longer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, config.timeoutMs > 0 ? config.timeoutMs : 60000L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode rc = curl ? curl_easy_perform(curl) : CURLE_FAILED_INIT;
    if (curl) curl_easy_cleanup(curl);
    // Closing flushes buffered data, so a failure here means the file may be incomplete even if
    // curl succeeded.
    bool closed = std::fclose(file) == 0;

    if (rc != CURLE_OK || !closed) {
        fs::remove(tmp, ec);
        std::string why = sink.overflow ? "file too large" : (errbuf[0] ? errbuf : curl_easy_strerror(rc));
        result.error = "ftp " + remotePath + ": " + Scrub(why, password);
        return result;
    }
    // Only now does the destination change; until here an older file there is untouched.
    fs::rename(tmp, destination, ec);
    if (ec) {
        fs::remove(tmp, ec);
        result.error = "cannot move the download to " + destination.string();
        return result;
    }
    result.ok = true;
    result.bytes = sink.bytes;
    return result;
}

FtpDownloader::FtpDownloader(engine::Runtime& runtime, FtpConfig config)
    : config_(std::move(config)), poster_(runtime), worker_(std::make_unique<Worker>()) {
    // Read once here; a variable that is unset leaves the password empty.
    if (!config_.passwordEnv.empty())
        if (const char* p = std::getenv(config_.passwordEnv.c_str())) password_ = p;
}

FtpDownloader::~FtpDownloader() {
    // The worker goes first because its jobs use config_, password_ and poster_ through this.
    worker_.reset();
}

void FtpDownloader::Download(std::string remotePath, fs::path destination,
                             std::function<void(const FtpResult&)> done) {
    worker_->Run([this, remotePath = std::move(remotePath), destination = std::move(destination),
                  done = std::move(done)] {
        FtpResult r = DownloadFtp(config_, password_, remotePath, destination);
        if (!r.ok) engine::Log::Warning(r.error);
        if (done) poster_.Post([r, done] { done(r); });
    });
}

}  // namespace platform
