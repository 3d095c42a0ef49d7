#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/testing/Harness.h"
#include "platform/SafeId.h"
#include "platform/login/LocalProfileLogin.h"
#include "platform/login/ScriptedLogin.h"

using namespace platform;
using engine::testing::Harness;

TEST(LoginSafeId, OnlyLettersDigitsDashAndUnderscore) {
    struct Case {
        std::string id;
        bool ok;
    };
    const Case cases[] = {
        {"abc123", true},
        {"A-b_C", true},
        {"0", true},
        {std::string(128, 'x'), true},
        {std::string(129, 'x'), false},
        {"", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"a.json", false},
        {"a?auth=x", false},
        {"a&b", false},
        {"a b", false},
        {"a%2e", false},
        {"é", false},
        {std::string("a\0b", 3), false},
        {"a\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafeId(c.id), c.ok) << "'" << c.id << "'";
    EXPECT_TRUE(IsSafeId(NewRandomId()));
    EXPECT_NE(NewRandomId(), NewRandomId());
}

namespace {
struct LoginRun {
    std::optional<LoginResult> result;
    std::function<void(const LoginResult&)> Done() {
        return [this](const LoginResult& r) { result = r; };
    }
};
}  // namespace

TEST(LoginLocal, FirstLoginAsksThenTheIdStaysTheSame) {
    Harness h;
    std::string firstId;
    {
        LocalProfileLogin login(h.runtime());
        std::function<void(bool)> reply;
        int asked = 0;
        login.SetConfirmPrompt([&](std::function<void(bool)> r) {
            ++asked;
            reply = std::move(r);
        });
        login.Initialize(nullptr);
        EXPECT_FALSE(login.IsLoggedIn());
        LoginRun run;
        login.Login(run.Done());
        h.Step(3);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(run.result) << "waits for the player";
        reply(true);
        reply(true);  // a second answer changes nothing
        h.Step();
        ASSERT_TRUE(run.result);
        EXPECT_TRUE(run.result->success);
        firstId = run.result->token.userId;
        EXPECT_TRUE(IsSafeId(firstId));
        EXPECT_TRUE(login.IsLoggedIn());
        // Logged in already: no question.
        LoginRun again;
        login.Login(again.Done());
        h.Step();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(again.result->token.userId, firstId);
    }
    // A later run finds the same id, still logged in.
    LocalProfileLogin next(h.runtime());
    next.Initialize(nullptr);
    EXPECT_TRUE(next.IsLoggedIn());
    EXPECT_EQ(next.currentToken()->userId, firstId);
    // After a logout the same id comes back with the next login.
    next.Logout();
    EXPECT_FALSE(next.IsLoggedIn());
    next.SetConfirmPrompt([](std::function<void(bool)> r) { r(true); });
    LoginRun run;
    next.Login(run.Done());
    h.Step();
    EXPECT_EQ(run.result->token.userId, firstId);
}

TEST(LoginLocal, RefusalsAndMissingPieces) {
    Harness h;
    LocalProfileLogin login(h.runtime());
    LoginRun early;
    login.Login(early.Done());
    h.Step();
    EXPECT_FALSE(early.result->success) << "before Initialize";

    bool initOk = false;
    login.Initialize([&](bool ok) { initOk = ok; });
    h.Step();
    EXPECT_TRUE(initOk);

    LoginRun noPrompt;
    login.Login(noPrompt.Done());
    h.Step();
    EXPECT_FALSE(noPrompt.result->success);
    EXPECT_FALSE(noPrompt.result->cancelled);

    login.SetConfirmPrompt([](std::function<void(bool)> r) { r(false); });
    LoginRun declined;
    login.Login(declined.Done());
    h.Step();
    EXPECT_FALSE(declined.result->success);
    EXPECT_TRUE(declined.result->cancelled);
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_FALSE(std::filesystem::exists(LocalProfileLogin::DefaultPath()));
}

TEST(LoginLocal, ProfileWithAnUnsafeIdIsSetAsideNotUsed) {
    Harness h;
    {
        std::ofstream out(LocalProfileLogin::DefaultPath());
        out << R"({"userId": "../../etc", "loggedIn": true})";
    }
    LocalProfileLogin login(h.runtime());
    login.Initialize(nullptr);
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "profile.json.bad"));
    login.SetConfirmPrompt([](std::function<void(bool)> r) { r(true); });
    LoginRun run;
    login.Login(run.Done());
    h.Step();
    ASSERT_TRUE(run.result->success);
    EXPECT_TRUE(IsSafeId(run.result->token.userId));
}

TEST(LoginLocal, AnswerAfterTheProviderIsGoneIsIgnored) {
    Harness h;
    std::function<void(bool)> reply;
    bool called = false;
    {
        LocalProfileLogin login(h.runtime());
        login.SetConfirmPrompt([&](std::function<void(bool)> r) { reply = std::move(r); });
        login.Initialize(nullptr);
        login.Login([&](const LoginResult&) { called = true; });
    }
    reply(true);
    h.Step();
    EXPECT_FALSE(called);
}

TEST(LoginScripted, AnswersWithTheScriptedResult) {
    Harness h;
    ScriptedLogin login(h.runtime());
    login.Initialize(nullptr);
    LoginRun run;
    login.Login(run.Done());
    EXPECT_FALSE(run.result);
    h.Step();
    EXPECT_TRUE(run.result->success);
    EXPECT_TRUE(login.IsLoggedIn());
    EXPECT_EQ(login.currentToken()->userId, "test-user");
    login.Logout();
    login.nextResult = {false, true, "cancelled", {}};
    LoginRun failed;
    login.Login(failed.Done());
    h.Step();
    EXPECT_TRUE(failed.result->cancelled);
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_EQ(login.loginCalls, 2);
}
