#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct LoginToken {
    std::string userId;  // names the player's cloud copy; always passes IsSafeId
    std::string token;   // may be empty when the provider has none
};

struct LoginResult {
    bool success = false;
    bool cancelled = false;
    std::string error;
    LoginToken token;
};

// The social login. Main thread; results come on the main thread, never inside the call.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;
    virtual void Initialize(std::function<void(bool ok)> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<LoginToken> currentToken() const = 0;
    virtual void Login(std::function<void(const LoginResult&)> done) = 0;
    virtual void Logout() = 0;
};

}  // namespace platform
