#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/testing/Harness.h"
#include "platform/net/Ftp.h"
#include "platform/net/Http.h"
#include "support/LoopbackDbServer.h"
#include "support/RealTime.h"

using namespace platform;
using engine::testing::Harness;
using platformtest::LoopbackDbServer;

TEST(HttpUrlPolicy, HttpsEverywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://db.example.com/users/u.json", true},
        {"https://example.com:8443/", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.com/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://localhost.example.com/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"gopher://example.com", false},
        {"not a url", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAllowedHttpUrl(c.url), c.ok) << c.url;
    EXPECT_EQ(RedactUrl("https://h/users/u.json?auth=secret#x"), "https://h/users/u.json");
}

TEST(HttpGet, ReturnsStatusBodyAndHeadersWhateverTheirCase) {
    LoopbackDbServer server;
    HttpRequest req;
    req.url = server.baseUrl() + "/time";
    HttpResponse res = PerformHttp(req);
    ASSERT_TRUE(res.answered()) << res.error;
    EXPECT_EQ(res.status, 200);
    EXPECT_EQ(res.body, "ok");
    auto date = res.Header("DATE");
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, "Mon, 01 Jun 2026 10:00:00 GMT");
    EXPECT_EQ(ParseHttpDate(*date), std::optional<int64_t>(1780308000));
    EXPECT_FALSE(ParseHttpDate("yesterday-ish"));
    EXPECT_FALSE(res.Header("X-Missing"));
}

TEST(HttpGet, AsyncAnswerArrivesOnTheMainThread) {
    Harness h;
    LoopbackDbServer server;
    HttpClient client(h.runtime());
    std::optional<HttpResponse> got;
    auto main = std::this_thread::get_id();
    client.Get(server.baseUrl() + "/time", [&](const HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        got = r;
    });
    ASSERT_TRUE(platformtest::StepUntilReal(h, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 200);
}

TEST(HttpGet, FailuresAreResultsNotCrashes) {
    LoopbackDbServer server;
    using Fault = LoopbackDbServer::Fault;
    struct Case {
        const char* name;
        std::string url;
        long timeoutMs;
        size_t maxBytes;
        Fault fault;
        std::string method;
    };
    const Case cases[] = {
        {"refused scheme", "ftp://127.0.0.1/x", 1000, 1000, Fault::None, "GET"},
        {"plain http elsewhere", "http://example.com/", 1000, 1000, Fault::None, "GET"},
        {"nobody listening", "http://127.0.0.1:1/", 1000, 1000, Fault::None, "GET"},
        {"too slow", server.baseUrl() + "/users.json", 200, 1000, Fault::Slow, "GET"},
        {"too large", server.baseUrl() + "/time", 1000, 1, Fault::None, "GET"},
        {"odd method", server.baseUrl() + "/time", 1000, 1000, Fault::None, "GET /x HTTP/1.1\r\nHost: y\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFault(c.fault, 1000);
        HttpRequest req;
        req.url = c.url;
        req.method = c.method;
        req.timeoutMs = c.timeoutMs;
        req.maxResponseBytes = c.maxBytes;
        HttpResponse res = PerformHttp(req);
        EXPECT_FALSE(res.answered());
        EXPECT_FALSE(res.error.empty());
        EXPECT_EQ(res.status, 0);
    }
}

TEST(HttpTls, SelfSignedCertificateIsRefused) {
    const std::string dir = HOTPLATE_SOURCE_DIR "/tests/fixtures/platform/";
    httplib::SSLServer server((dir + "selfsigned-cert.pem").c_str(), (dir + "selfsigned-key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/time",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread t([&] { server.listen_after_bind(); });
    HttpRequest req;
    req.url = "https://127.0.0.1:" + std::to_string(port) + "/time";
    req.timeoutMs = 3000;
    HttpResponse res = PerformHttp(req);
    server.stop();
    t.join();
    EXPECT_FALSE(res.answered());
    EXPECT_NE(res.error.find("certificate"), std::string::npos) << res.error;
}

TEST(HttpFtp, RemotePathsAreChecked) {
    struct Case {
        const char* path;
        bool ok;
    };
    const Case cases[] = {
        {"bundles/map.zip", true},
        {"/pub/v1.2/data-1_a.bin", true},
        {"a", true},
        {"", false},
        {"../etc/passwd", false},
        {"a/../b", false},
        {"a//b", false},
        {"a/./b", false},
        {"a b", false},
        {"a\r\nDELE x", false},
        {"a?b", false},
        {"dir/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeRemotePath(c.path), c.ok) << c.path;
}

TEST(HttpFtp, FailedDownloadsLeaveNoFileAndNeverShowThePassword) {
    Harness h;
    std::vector<std::string> logs;
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
    setenv("HOTPLATE_TEST_FTP_PASSWORD", "pa55-word", 1);
    struct Case {
        const char* server;
        const char* path;
    };
    const Case cases[] = {
        {"ftp://127.0.0.1:1", "bundles/map.zip"},
        {"http://127.0.0.1:1", "bundles/map.zip"},
        {"ftp://user:pa55-word@127.0.0.1:1", "bundles/map.zip"},
        {"ftp://127.0.0.1:1", "../secret"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        FtpConfig config;
        config.server = c.server;
        config.user = "player";
        config.passwordEnv = "HOTPLATE_TEST_FTP_PASSWORD";
        config.connectTimeoutMs = 1000;
        config.timeoutMs = 2000;
        FtpDownloader ftp(h.runtime(), config);
        std::optional<FtpResult> result;
        auto dest = h.dataDir() / "downloads" / "map.zip";
        ftp.Download(c.path, dest, [&](const FtpResult& r) { result = r; });
        ASSERT_TRUE(platformtest::StepUntilReal(h, [&] { return result.has_value(); }));
        EXPECT_FALSE(result->ok);
        EXPECT_EQ(result->error.find("pa55-word"), std::string::npos) << result->error;
        EXPECT_FALSE(std::filesystem::exists(dest));
        EXPECT_FALSE(std::filesystem::exists(dest.string() + ".part"));
    }
    engine::Log::SetSink(previous);
    unsetenv("HOTPLATE_TEST_FTP_PASSWORD");
    for (const auto& l : logs) EXPECT_EQ(l.find("pa55-word"), std::string::npos) << l;
}
