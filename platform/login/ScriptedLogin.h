/*
 * A login whose outcomes a test chooses beforehand: set the public fields, call Initialize, then
 * Login, and read loginCalls to see how often it was asked. Without a successful Initialize, Login
 * answers with an error instead of nextResult.
 */
#pragma once
#include <memory>

#include "platform/MainThread.h"
#include "platform/login/SocialLogin.h"

namespace engine {
class Runtime;
}

namespace platform {

// Test double: logins answer with `nextResult` on the next frame.
class ScriptedLogin final : public SocialLogin {
public:
    explicit ScriptedLogin(engine::Runtime& runtime) : poster_(runtime) {}

    LoginResult nextResult{true, false, "", {"test-user", "test-token"}};
    bool initializeSucceeds = true;
    int loginCalls = 0;

    void Initialize(std::function<void(bool ok)> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return token_.has_value(); }
    std::optional<LoginToken> currentToken() const override { return token_; }
    void Login(std::function<void(const LoginResult&)> done) override;
    void Logout() override { token_.reset(); }

private:
    MainThreadPoster poster_;
    bool initialized_ = false;
    std::optional<LoginToken> token_;
    // Expires with this object, so a login answer still queued is dropped without touching it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
