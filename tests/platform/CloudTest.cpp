#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/testing/Harness.h"
#include "platform/cloud/FolderCloudDatabase.h"
#include "platform/cloud/MemoryCloudDatabase.h"
#include "platform/cloud/RestCloudDatabase.h"
#include "support/LoopbackDbServer.h"
#include "support/RealTime.h"

using namespace platform;
using engine::testing::Harness;
using nlohmann::json;
using platformtest::LoopbackDbServer;
using platformtest::StepUntilReal;

namespace {

// One request's answer, checked to arrive on the main thread.
struct Answer {
    std::optional<CloudResult> result;
    std::thread::id main = std::this_thread::get_id();
    CloudCallback Done() {
        return [this](const CloudResult& r) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            result = r;
        };
    }
};

const json kRecords = {
    {"gameData", {{"keyCount", 6}, {"levels", {1, 2, 3}}}},
    {"accountData", {{"diamonds", 40}}},
    {"giftData", {{"isRemoveAd", false}}},
    {"timeData", {{"firstGameDate", "2026-05-01T09:00:00"}}},
};

// Everything written to the log while it lives.
struct LogCapture {
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
    engine::Log::Sink previous;
    LogCapture() {
        previous = engine::Log::SetSink([lines = lines, mutex = mutex](engine::LogLevel, std::string_view m) {
            std::lock_guard lock(*mutex);
            lines->emplace_back(m);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
    bool Contains(const std::string& s) const {
        std::lock_guard lock(*mutex);
        for (const auto& l : *lines)
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};

// The token comes from the environment, as in the game.
struct TokenEnv {
    explicit TokenEnv(const char* value) { setenv("HOTPLATE_TEST_CLOUD_TOKEN", value, 1); }
    ~TokenEnv() { unsetenv("HOTPLATE_TEST_CLOUD_TOKEN"); }
};

RestCloudConfig ConfigFor(const LoopbackDbServer& server, long timeoutMs = 3000) {
    RestCloudConfig c;
    c.baseUrl = server.baseUrl() + "/";
    c.tokenEnv = "HOTPLATE_TEST_CLOUD_TOKEN";
    c.connectTimeoutMs = 1000;
    c.timeoutMs = timeoutMs;
    return c;
}

}  // namespace

TEST(CloudFolder, RecordsRoundTripThroughFiles) {
    Harness h;
    FolderCloudDatabase db(h.runtime());
    std::vector<Answer> puts(4);
    int i = 0;
    for (const auto& [name, value] : kRecords.items()) db.PutRecord("user-1", name, value, puts[i++].Done());
    EXPECT_FALSE(puts[0].result) << "answers come later, on the main thread";
    h.Step();
    for (const auto& a : puts) ASSERT_TRUE(a.result && a.result->ok());
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "cloud/users/user-1/gameData.json"));

    Answer user, record, nobody;
    db.GetUser("user-1", user.Done());
    db.GetRecord("user-1", "accountData", record.Done());
    db.GetUser("user-2", nobody.Done());
    h.Step();
    EXPECT_EQ(user.result->value, kRecords);
    EXPECT_EQ(record.result->value, kRecords["accountData"]);
    EXPECT_TRUE(nobody.result->ok());
    EXPECT_TRUE(nobody.result->value.is_null());

    // A newer write replaces the old record whole.
    Answer put2, again;
    db.PutRecord("user-1", "accountData", json{{"diamonds", 5}}, put2.Done());
    db.GetRecord("user-1", "accountData", again.Done());
    h.Step();
    EXPECT_EQ(again.result->value, json({{"diamonds", 5}}));
}

TEST(CloudFolder, BrokenFilesAndUnsafeIdsAreErrors) {
    Harness h;
    FolderCloudDatabase db(h.runtime());
    std::filesystem::create_directories(h.dataDir() / "cloud/users/u1");
    std::ofstream(h.dataDir() / "cloud/users/u1/gameData.json") << R"({"keyCount": )";
    Answer user, bad, badRecord, put;
    db.GetUser("u1", user.Done());
    db.GetUser("../u1", bad.Done());
    db.GetRecord("u1", "../../profile", badRecord.Done());
    db.PutRecord("u1", "x/y", json::object(), put.Done());
    h.Step();
    EXPECT_EQ(user.result->error, CloudError::Malformed);
    EXPECT_EQ(bad.result->error, CloudError::InvalidRequest);
    EXPECT_EQ(badRecord.result->error, CloudError::InvalidRequest);
    EXPECT_EQ(put.result->error, CloudError::InvalidRequest);
    EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "cloud/users/u1/x"));
}

TEST(CloudRest, UploadThenReadBackWithTheToken) {
    Harness h;
    LoopbackDbServer server("s3cret-Token");
    TokenEnv token("s3cret-Token");
    LogCapture logs;
    RestCloudDatabase db(h.runtime(), ConfigFor(server));
    std::vector<Answer> puts(4);
    int i = 0;
    for (const auto& [name, value] : kRecords.items())
        db.PutRecord("player_7", name, value, puts[i++].Done());
    ASSERT_TRUE(StepUntilReal(h, [&] { return puts[3].result.has_value(); }));
    for (const auto& a : puts) EXPECT_TRUE(a.result->ok()) << a.result->message;
    EXPECT_EQ(server.tree()["users"]["player_7"], kRecords);

    Answer user, record, nobody;
    db.GetUser("player_7", user.Done());
    db.GetRecord("player_7", "timeData", record.Done());
    db.GetUser("someone-else", nobody.Done());
    ASSERT_TRUE(StepUntilReal(h, [&] { return nobody.result.has_value(); }));
    EXPECT_EQ(user.result->value, kRecords);
    EXPECT_EQ(record.result->value, kRecords["timeData"]);
    EXPECT_TRUE(nobody.result->ok());
    EXPECT_TRUE(nobody.result->value.is_null());

    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 7u);
    EXPECT_EQ(reqs[0], "PUT /users/player_7/accountData.json");  // records go in name order
    EXPECT_EQ(reqs[4], "GET /users/player_7.json");
    EXPECT_EQ(server.queries()[0], "auth=s3cret-Token");
    EXPECT_FALSE(logs.Contains("s3cret-Token"));
}

TEST(CloudRest, ServerFaultsBecomeErrorResults) {
    struct Case {
        const char* name;
        LoopbackDbServer::Fault fault;
        const char* token;
        CloudError expected;
        bool writes;  // whether a refused write could still have landed
    };
    const Case cases[] = {
        {"500", LoopbackDbServer::Fault::Error500, "tok", CloudError::Server, false},
        {"401", LoopbackDbServer::Fault::Unauthorized, "tok", CloudError::Unauthorized, false},
        {"wrong token", LoopbackDbServer::Fault::None, "not-the-token", CloudError::Unauthorized, false},
        {"malformed JSON", LoopbackDbServer::Fault::Malformed, "tok", CloudError::Malformed, false},
        {"slow", LoopbackDbServer::Fault::Slow, "tok", CloudError::Network, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        LoopbackDbServer server("tok");
        server.SetTree({{"users", {{"u", kRecords}}}});
        server.SetFault(c.fault, 1500);
        TokenEnv token(c.token);
        LogCapture logs;
        RestCloudDatabase db(h.runtime(), ConfigFor(server, 300));
        Answer get, put;
        db.GetUser("u", get.Done());
        db.PutRecord("u", "gameData", json{{"keyCount", 1}}, put.Done());
        ASSERT_TRUE(StepUntilReal(
            h, [&] { return put.result.has_value(); }, 10));
        EXPECT_EQ(get.result->error, c.expected) << get.result->message;
        EXPECT_TRUE(get.result->value.is_null());
        if (c.expected != CloudError::Malformed) {
            EXPECT_EQ(put.result->error, c.expected);
        }
        if (!c.writes) {
            EXPECT_EQ(server.tree()["users"]["u"], kRecords);
        }
        EXPECT_FALSE(logs.Contains(c.token));
    }
}

TEST(CloudRest, RefusedBeforeAnyRequest) {
    Harness h;
    LoopbackDbServer server;
    struct Case {
        std::string base, user;
    };
    const Case cases[] = {
        {server.baseUrl(), "../admin"},
        {server.baseUrl(), "u?x=1"},
        {"http://example.com", "u"},
        {"ftp://127.0.0.1", "u"},
        {"", "u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base + " " + c.user);
        RestCloudConfig config;
        config.baseUrl = c.base;
        RestCloudDatabase db(h.runtime(), config);
        Answer a;
        db.GetUser(c.user, a.Done());
        ASSERT_TRUE(StepUntilReal(h, [&] { return a.result.has_value(); }));
        EXPECT_EQ(a.result->error, CloudError::InvalidRequest);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(CloudRest, DestroyedWithRequestsInFlightDropsTheirAnswers) {
    Harness h;
    LoopbackDbServer server("tok");
    TokenEnv token("tok");
    bool called = false;
    {
        RestCloudDatabase db(h.runtime(), ConfigFor(server));
        db.PutRecord("u", "gameData", kRecords["gameData"], [&](const CloudResult&) { called = true; });
    }
    // The queued write still went out before the client was gone; its answer is dropped.
    h.Step(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.tree()["users"]["u"]["gameData"], kRecords["gameData"]);
}

TEST(CloudRest, QuittingWithASilentServerWaitsOneGraceNotEveryTimeout) {
    Harness h;
    // Connections are taken by the kernel and never answered.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(listen(fd, 16), 0);
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    RestCloudConfig c;
    c.baseUrl = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    c.tokenEnv.clear();
    c.timeoutMs = 120'000;
    const auto start = std::chrono::steady_clock::now();
    {
        RestCloudDatabase db(h.runtime(), c);
        for (const char* r : {"gameData", "accountData", "giftData", "timeData"})
            db.PutRecord("u", r, kRecords["gameData"], nullptr);
    }
    const auto took = std::chrono::steady_clock::now() - start;
    close(fd);
    // Four requests of 120 s each used to take eight minutes; the grace is a few seconds.
    EXPECT_LT(took, std::chrono::seconds(30));
}

TEST(CloudMemory, ScriptedFailuresComeFirstAndChangeNothing) {
    Harness h;
    MemoryCloudDatabase db(h.runtime());
    db.failures = {CloudError::Network};
    Answer failed, ok, read;
    db.PutRecord("u", "gameData", json{{"keyCount", 2}}, failed.Done());
    db.PutRecord("u", "gameData", json{{"keyCount", 3}}, ok.Done());
    db.GetUser("u", read.Done());
    h.Step();
    EXPECT_EQ(failed.result->error, CloudError::Network);
    EXPECT_TRUE(ok.result->ok());
    EXPECT_EQ(read.result->value, json({{"gameData", {{"keyCount", 3}}}}));
    EXPECT_EQ(db.calls,
              (std::vector<std::string>{"PUT users/u/gameData", "PUT users/u/gameData", "GET users/u"}));
}
