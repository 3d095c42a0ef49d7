/*
 * Checks, sends and collects one HTTP request with libcurl, and runs such requests on a worker for
 * HttpClient. PerformHttp first refuses a bad URL or method, then lets OnHeader and OnBody fill
 * the response through a Sink while curl blocks. A transfer that fails ends as status 0 with an
 * error text, while an error status from the server such as 404 is an ordinary answer with error
 * empty. The FTP download shares EnsureCurl and ClampTimeout.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/Log.h"

namespace platform {

namespace detail {
void EnsureCurl() {
    // Any thread may get here first, from HTTP or FTP; call_once makes the others wait until the
    // setup is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long ClampTimeout(long ms, long fallback) {
    // With a fallback of 5000, 0 gives 5000, 2000 stays 2000 and 300000 becomes 120000. Zero must
    // not reach curl, which would take it as its own default or as no limit.
    if (ms <= 0) return fallback;
    return std::min(ms, 120'000L);
}
}  // namespace detail

namespace {

bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower needs a value in the unsigned char range; for other negative values its
               // behaviour is undefined.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

struct Sink {
    HttpResponse* response;
    size_t limit;
    bool overflow = false;
};

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * n;
    if (sink->response->body.size() + bytes > sink->limit) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    sink->response->body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<Sink*>(user);
    std::string_view line(data, size * n);
    if (line.starts_with("HTTP/")) {
        sink->response->headers.clear();  // a new response (after "100 Continue")
        return size * n;
    }
    // Splits at the first colon, so a time such as 08:49:37 stays whole in the value. The blank
    // line that ends the headers has no colon and is skipped; Trim removes the line ends.
    auto colon = line.find(':');
    if (colon != std::string_view::npos)
        sink->response->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    // Any other count would make curl abort the transfer.
    return size * n;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (IEquals(k, name)) return v;
    return std::nullopt;
}

bool IsAllowedHttpUrl(std::string_view url, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    CURLU* u = curl_url();
    std::string text(url);
    // With no flags given, a text without a scheme does not count as a URL.
    if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(u);
        return fail("not a URL");
    }
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(u, CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "", h = host ? host : "";
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    if (h.empty()) return fail("no host");
    if (s == "https") return true;
    // The host is compared whole, so a longer name that merely begins with localhost is refused
    // for http.
    if (s == "http" && (h == "127.0.0.1" || h == "localhost" || h == "[::1]")) return true;
    return fail(s == "http" ? "plain http is only allowed to this machine" : "only https is allowed");
}

std::string RedactUrl(std::string_view url) {
    auto cut = url.find_first_of("?#");
    // With neither character present, cut is npos and the whole URL is kept; "/a?k=1#x" becomes
    // "/a".
    return std::string(url.substr(0, cut));
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    std::string s(text);
    time_t t = curl_getdate(s.c_str(), nullptr);
    if (t == -1) return std::nullopt;
    return static_cast<int64_t>(t);
}

namespace {
int OnProgress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes curl abort, so PerformHttp ends with an error.
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}
}  // namespace

HttpResponse PerformHttp(const HttpRequest& request) {
    HttpResponse response;
    std::string why;
    if (!IsAllowedHttpUrl(request.url, &why)) {
        response.error = "refused " + RedactUrl(request.url) + ": " + why;
        return response;
    }
    static constexpr std::string_view kMethods[] = {"GET", "PUT", "POST", "PATCH", "DELETE"};
    // The comparison is exact: "get" is refused, and so is HEAD.
    if (std::find(std::begin(kMethods), std::end(kMethods), request.method) == std::end(kMethods)) {
        response.error = "unsupported method";
        return response;
    }
    detail::EnsureCurl();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "curl unavailable";
        return response;
    }
    Sink sink{&response, request.maxResponseBytes};
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    // curl copies each line, so the temporary string may go, but the list itself must live until
    // the transfer is over.
    for (const auto& [k, v] : request.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, safe on any thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, detail::ClampTimeout(request.connectTimeoutMs, 5000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, detail::ClampTimeout(request.timeoutMs, 15000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    if (request.cancel) {
        // curl calls the progress function only with NOPROGRESS off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, request.cancel.get());
    }
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // POSTFIELDS makes this a POST and CUSTOMREQUEST replaces the verb. curl keeps only a
        // pointer to the body, so request must outlive the transfer; the explicit size allows zero
        // bytes in it.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    } else {
        response.status = 0;
        // A partly received body must not pass for an answer.
        response.body.clear();
        response.error = sink.overflow ? "response too large" : (errbuf[0] ? errbuf : curl_easy_strerror(rc));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

HttpClient::HttpClient(engine::Runtime& runtime) : poster_(runtime), worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() {
    // Jobs post through poster_, so the worker goes while it still exists.
    worker_.reset();
}

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    // Without a flag of its own the request follows the worker's.
    if (!request.cancel) request.cancel = worker_->cancelled();
    worker_->Run([this, request = std::move(request), done = std::move(done)] {
        // Shared so that posting and copying the callback does not copy the body.
        auto response = std::make_shared<HttpResponse>(PerformHttp(request));
        if (!response->error.empty())
            engine::Log::Warning("http " + RedactUrl(request.url) + ": " + response->error);
        if (done) poster_.Post([response, done] { done(*response); });
    });
}

void HttpClient::Get(std::string url, std::function<void(const HttpResponse&)> done) {
    HttpRequest r;
    r.url = std::move(url);
    Send(std::move(r), std::move(done));
}

}  // namespace platform
