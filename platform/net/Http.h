#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/MainThread.h"

namespace engine {
class Runtime;
}

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Zero or less means the default; there is always a limit.
    long connectTimeoutMs = 5000;
    long timeoutMs = 15000;
    size_t maxResponseBytes = 8u << 20;
    // When set and raised, the transfer stops at once (the application is quitting).
    std::shared_ptr<const std::atomic<bool>> cancel;
};

struct HttpResponse {
    int status = 0;  // 0: no answer
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string error;  // why there was no usable answer; empty when status is set

    bool answered() const { return error.empty() && status != 0; }
    // Header names compare without case ("DATE" finds "Date").
    std::optional<std::string> Header(std::string_view name) const;
};

// HTTPS only, except plain http to this machine (127.0.0.1, localhost, ::1) for local test
// servers. On false, `why` says what is wrong.
bool IsAllowedHttpUrl(std::string_view url, std::string* why = nullptr);
// The URL without query and fragment, for logs: queries carry tokens.
std::string RedactUrl(std::string_view url);
// Seconds since 1970 of an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT").
std::optional<int64_t> ParseHttpDate(std::string_view text);

// Blocking; any thread. TLS peer and host are always verified, redirects are not followed,
// and the URL must pass IsAllowedHttpUrl.
HttpResponse PerformHttp(const HttpRequest& request);

// Requests on a background thread, answers on the main thread.
class HttpClient {
public:
    explicit HttpClient(engine::Runtime& runtime);
    ~HttpClient();

    void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
    void Get(std::string url, std::function<void(const HttpResponse&)> done);

private:
    MainThreadPoster poster_;
    std::unique_ptr<Worker> worker_;
};

namespace detail {
// curl_global_init, once per process.
void EnsureCurl();
long ClampTimeout(long ms, long fallback);
}  // namespace detail

}  // namespace platform
