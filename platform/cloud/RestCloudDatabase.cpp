/*
 * Each operation becomes an HTTP request run by the worker, and its outcome is mapped to a
 * CloudResult. Ids are checked first, then Request builds the URL and queues the job; the job
 * performs the exchange, classifies the answer and hands it to Reply, which posts the callback.
 * Refusals skip the worker but leave through the same Reply. Address and token are settled in the
 * constructor and not changed later, so jobs read them without a lock.
 */
#include "platform/cloud/RestCloudDatabase.h"

#include <curl/curl.h>

#include <cstdlib>

#include "engine/Log.h"
#include "platform/SafeId.h"
#include "platform/net/Http.h"

namespace platform {

// The in-memory database uses these names too, for its scripted failures.
const char* CloudErrorName(CloudError e) {
    switch (e) {
        case CloudError::None:
            return "none";
        case CloudError::InvalidRequest:
            return "invalid request";
        case CloudError::Network:
            return "network";
        case CloudError::Unauthorized:
            return "unauthorized";
        case CloudError::Server:
            return "server";
        case CloudError::Malformed:
            return "malformed";
    }
    return "unknown";
}

namespace {
// Percent-encodes a query value, so a token such as a&b is sent as a%26b and does not start a
// second parameter. The buffer belongs to curl and must go back through curl_free.
std::string Escape(const std::string& s) {
    detail::EnsureCurl();
    char* e = curl_easy_escape(nullptr, s.c_str(), static_cast<int>(s.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// Nothing said about a request may carry the token, whatever the library put in its message.
std::string Scrub(std::string text, const std::string& secret) {
    // An empty text is found at every position, so without this return the loop below would never
    // end.
    if (secret.empty()) return text;
    for (size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
    return text;
}
}  // namespace

// A refused address does not stop construction: the reason is kept in configError_, and later
// requests are answered with InvalidRequest. Trailing slashes are dropped because the request
// paths begin with one.
RestCloudDatabase::RestCloudDatabase(engine::Runtime& runtime, RestCloudConfig config)
    : config_(std::move(config)), poster_(runtime), worker_(std::make_unique<Worker>()) {
    while (!config_.baseUrl.empty() && config_.baseUrl.back() == '/') config_.baseUrl.pop_back();
    std::string why;
    if (!IsAllowedHttpUrl(config_.baseUrl + "/", &why)) {
        configError_ = "database address refused: " + why;
        engine::Log::Warning("cloud: " + configError_);
    }
    // An unset variable leaves the token empty, and requests then go out without the auth
    // parameter.
    if (!config_.tokenEnv.empty())
        if (const char* t = std::getenv(config_.tokenEnv.c_str())) token_ = t;
}

RestCloudDatabase::~RestCloudDatabase() {
    // The worker goes first, while the configuration, token and poster that its jobs use through
    // this object still exist.
    worker_.reset();
}

// Runs on the calling thread for refusals and on the worker for finished requests, so it should
// not come to depend on state that only one of them may touch.
void RestCloudDatabase::Reply(CloudCallback done, CloudResult result) {
    if (!result.ok()) engine::Log::Warning("cloud: " + result.message);
    if (done) poster_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void RestCloudDatabase::GetUser(const std::string& userId, CloudCallback done) {
    if (!IsSafeId(userId))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id", nullptr});
    Request("GET", "/users/" + userId + ".json", "", true, std::move(done));
}

void RestCloudDatabase::GetRecord(const std::string& userId, const std::string& record, CloudCallback done) {
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id or record name", nullptr});
    Request("GET", "/users/" + userId + "/" + record + ".json", "", true, std::move(done));
}

void RestCloudDatabase::PutRecord(const std::string& userId, const std::string& record, nlohmann::json value,
                                  CloudCallback done) {
    if (!IsSafeId(userId) || !IsSafeId(record))
        return Reply(std::move(done), {CloudError::InvalidRequest, "unsafe user id or record name", nullptr});
    // Invalid UTF-8 is replaced here, because dump() would throw on it by default.
    std::string body = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The false means the answer must still parse as JSON but is not handed to the callback.
    Request("PUT", "/users/" + userId + "/" + record + ".json", std::move(body), false, std::move(done));
}

void RestCloudDatabase::Request(std::string method, std::string path, std::string body, bool wantValue,
                                CloudCallback done) {
    if (!configError_.empty())
        return Reply(std::move(done), {CloudError::InvalidRequest, configError_, nullptr});
    HttpRequest req;
    req.method = std::move(method);
    req.url = config_.baseUrl + path;
    if (!token_.empty()) req.url += "?auth=" + Escape(token_);
    req.body = std::move(body);
    req.connectTimeoutMs = config_.connectTimeoutMs;
    req.timeoutMs = config_.timeoutMs;
    // Only reads pass an empty body; even a null record is written as the four characters null.
    if (!req.body.empty()) req.headers.emplace_back("Content-Type", "application/json");
    req.cancel = worker_->cancelled();
    // Captures this, so a job must not outlive the database. It is mutable so that the callback
    // can be moved out at the end.
    worker_->Run([this, req = std::move(req), path, wantValue, done = std::move(done)]() mutable {
        HttpResponse res = PerformHttp(req);
        CloudResult result;
        // Built from the path and not from req.url, which carries the token.
        std::string what = req.method + " " + path;
        // The order matters: without an answer the status means nothing, so transport errors come
        // first. Then 401 and 403 are told apart from the other failures; whatever else lies
        // outside 200 to 299, for example 302, counts as Server.
        if (!res.error.empty()) {
            result = {CloudError::Network, what + ": " + Scrub(res.error, token_), nullptr};
        } else if (res.status == 401 || res.status == 403) {
            result = {CloudError::Unauthorized,
                      what + ": not authorised (" + std::to_string(res.status) + ")", nullptr};
        } else if (res.status < 200 || res.status >= 300) {
            result = {CloudError::Server, what + ": server answered " + std::to_string(res.status), nullptr};
        } else {
            auto value = nlohmann::json::parse(res.body, nullptr, false);
            if (value.is_discarded())
                result = {CloudError::Malformed, what + ": the answer is not JSON", nullptr};
            else if (wantValue)
                result.value = std::move(value);
        }
        Reply(std::move(done), std::move(result));
    });
}

}  // namespace platform
