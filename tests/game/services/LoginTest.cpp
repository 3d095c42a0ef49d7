/*
 * Checks the login manager's callbacks, which user ids may be used for cloud writes, and the
 * syncing of one player's records between devices. The first tests use scripted doubles and step
 * frames by hand. The loopback test swaps the cloud double for the REST client and steps in real
 * time, since its answers come over a socket. Its devices run one after another against one
 * server, whose contents carry over from each to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/services/ServicesRig.h"
#include "platform/cloud/RestCloudDatabase.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "support/LoopbackDbServer.h"
#include "support/RealTime.h"

namespace {

using Calls = std::vector<std::string>;

TEST(Login, SuccessGivesTheTokenAndFailureTheReason) {
    ServicesRig rig;
    FBManager& fb = FBManager::Create();
    rig.Step();
    std::string user;
    fb.FBLogin([&](const platform::LoginToken& t) { user = t.userId; });
    rig.Step();
    EXPECT_EQ(user, "test-user");
    EXPECT_TRUE(fb.IsLogined());

    // Logged out first, so that the next attempt is a new login that meets the scripted
    // cancellation.
    rig.login.Logout();
    rig.login.nextResult = {false, true, "cancelled", {}};
    bool cancelled = false;
    fb.FBLogin([&](const platform::LoginToken&) { FAIL(); },
               [&](bool isCancel, const std::string&) { cancelled = isCancel; });
    rig.Step();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(rig.log.Contains("Facebook 登录失败！"));
    // No failure action: the start screen's button simply stays.
    fb.FBLogin([&](const platform::LoginToken&) { FAIL(); });
    rig.Step();
}

TEST(Login, WithoutAStartedLoginServiceNeitherActionRuns) {
    ServicesRig rig;
    // Set before Create, so that the manager's start-up already meets the failure.
    rig.login.initializeSucceeds = false;
    FBManager& fb = FBManager::Create();
    rig.Step();
    EXPECT_TRUE(rig.log.Contains("Facebook 初始化失败!"));
    bool called = false;
    fb.FBLogin([&](const platform::LoginToken&) { called = true; },
               [&](bool, const std::string&) { called = true; });
    rig.Step(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(rig.log.Contains("Facebook未初始化"));
    EXPECT_FALSE(fb.IsLogined());
    // The manager stops the attempt itself; the login service is never asked.
    EXPECT_EQ(rig.login.loginCalls, 0);
}

// The user id names a path in the cloud: only letters, digits, '-' and '_'.
TEST(Login, OnlySafeUserIdsReachTheCloud) {
    // The length limit includes its end: 128 characters pass, 129 do not. An empty id is refused,
    // and so is a letter outside ASCII.
    const std::pair<std::string, bool> ids[] = {
        {"abc123", true},
        {"A-b_C", true},
        {std::string(128, 'x'), true},
        {"", false},
        {"../other", false},
        {"a/b", false},
        {"a b", false},
        {"a?auth=x", false},
        {"a.b", false},
        {"ü", false},
        {std::string(129, 'x'), false},
    };
    for (const auto& [id, ok] : ids) {
        // A new rig for each id starts the call list at zero, so the count below belongs to this
        // id alone.
        ServicesRig rig;
        FirebaseManager::initFirebase();
        rig.Step();
        FirebaseManager::writeNewUser(id);
        rig.Step();
        // An accepted id makes four cloud calls; a refused one must make none, not just fewer.
        EXPECT_EQ(rig.cloud.calls.size(), ok ? 4u : 0u) << id;
    }
}

// Two devices and the hosted database's REST protocol, on loopback.
class LoginLoopback : public ::testing::Test {
protected:
    // The client's configuration holds the variable's name rather than the token, so the variable
    // is set before a Device is built. It is unset afterwards to keep it from later tests.
    LoginLoopback() { setenv("HOTPLATE_TEST_CLOUD_TOKEN", "loopback-token", 1); }
    ~LoginLoopback() override { unsetenv("HOTPLATE_TEST_CLOUD_TOKEN"); }

    // One running game with its own REST client. The rig is declared first because the client is
    // built on the rig's runtime.
    struct Device {
        Device(const std::string& url, const std::string& user, long timeoutMs = 2000)
            : rig(ServicesRig::Options{.withCloud = false, .lifecycle = true}),
              rest(rig.harness().runtime(), platform::RestCloudConfig{.baseUrl = url,
                                                                      .tokenEnv = "HOTPLATE_TEST_CLOUD_TOKEN",
                                                                      .connectTimeoutMs = 1000,
                                                                      .timeoutMs = timeoutMs}) {
            rig.login.nextResult.token = {user, ""};
            // Replaces the services the rig installed, which had no cloud. This has to come before
            // Firebase and the login manager start, so that they find the REST client.
            PlatformServices::Instance().Install({&rig.ads, &rig.analytics, &rig.login, &rest, &rig.device});
            FirebaseManager::initFirebase();
            FBManager::Create();
            rig.Step();
        }
        // The start screen's login, then its read of the cloud copy; true once both finished.
        bool LoginAndRead() {
            bool done = false;
            FBManager::Instance()->FBLogin([&](const platform::LoginToken& t) {
                FirebaseManager::readUserData(t.userId, [&] { done = true; });
            });
            return platformtest::StepUntilReal(rig.harness(), [&] { return done; });
        }
        ServicesRig rig;
        platform::RestCloudDatabase rest;
    };

    platformtest::LoopbackDbServer server;
};

TEST_F(LoginLoopback, SecondDeviceWithMoreKeysTakesTheCopyAndFaultsChangeNothing) {
    {
        Device phone(server.baseUrl(), "player-1");
        phone.rig.save().GameData.keyCount = 7;
        phone.rig.save().AccountData.diamonds = 321;
        ASSERT_TRUE(phone.LoginAndRead());
        // LoginAndRead waits for the read, not for the upload that follows it, so the server is
        // polled until the records arrive.
        ASSERT_TRUE(platformtest::StepUntilReal(phone.rig.harness(), [&] {
            return server.tree()["users"]["player-1"].contains("timeData");
        })) << "an empty cloud gets the local copy";
        // Going to the background uploads again.
        phone.rig.save().AccountData.diamonds = 322;
        phone.rig.harness().runtime().SetApplicationPaused(true);
        ASSERT_TRUE(platformtest::StepUntilReal(phone.rig.harness(), [&] {
            return server.tree()["users"]["player-1"]["accountData"]["diamonds"] == 322;
        }));
        // The client is destroyed before the rig, whose destructor would otherwise be the first to
        // reset the services; until then they would point at a destroyed client.
        PlatformServices::Instance().Reset();
    }
    const nlohmann::json uploaded = server.tree();
    EXPECT_EQ(uploaded["users"]["player-1"]["gameData"]["keyCount"], 7);

    {
        Device tablet(server.baseUrl(), "player-1");
        // Two keys against the cloud's seven, so the cloud copy wins. It brings 322 diamonds, the
        // value uploaded at the pause, not the earlier 321.
        tablet.rig.save().GameData.keyCount = 2;
        ASSERT_TRUE(tablet.LoginAndRead());
        EXPECT_EQ(tablet.rig.save().GameData.keyCount, 7);
        EXPECT_EQ(tablet.rig.save().AccountData.diamonds, 322);
        PlatformServices::Instance().Reset();
    }

    for (auto fault :
         {platformtest::LoopbackDbServer::Fault::Error500, platformtest::LoopbackDbServer::Fault::Slow}) {
        server.SetFault(fault, 1500);
        // The 400 ms timeout is shorter than the 1500 given to the slow fault, so that read fails
        // too. LoginAndRead must still finish, because the read's callback also runs after a
        // failure.
        Device laptop(server.baseUrl(), "player-1", 400);
        laptop.rig.save().GameData.keyCount = 1;
        laptop.rig.save().AccountData.diamonds = 5;
        ASSERT_TRUE(laptop.LoginAndRead());
        EXPECT_EQ(laptop.rig.save().GameData.keyCount, 1);
        EXPECT_EQ(laptop.rig.save().AccountData.diamonds, 5);
        EXPECT_TRUE(laptop.rig.log.Contains("取数据失败"));
        PlatformServices::Instance().Reset();
    }
    server.SetFault(platformtest::LoopbackDbServer::Fault::None);
    EXPECT_EQ(server.tree(), uploaded) << "the cloud copy is left alone too";
}

}  // namespace
