#pragma once
#include <filesystem>
#include <memory>

#include "platform/MainThread.h"
#include "platform/login/SocialLogin.h"

namespace engine {
class Runtime;
}

namespace platform {

// The desktop login: a local profile. The first login asks the player (through the game's own
// prompt) and creates a random user id that stays the same for every later run; logging out
// keeps the id, so logging in again finds the same cloud copy.
class LocalProfileLogin final : public SocialLogin {
public:
    // The prompt gets a reply function to call once, now or later, with the player's answer.
    using ConfirmPrompt = std::function<void(std::function<void(bool accepted)> reply)>;

    LocalProfileLogin(engine::Runtime& runtime, std::filesystem::path file = DefaultPath());
    ~LocalProfileLogin() override;

    static std::filesystem::path DefaultPath();  // profile.json in the data directory
    void SetConfirmPrompt(ConfirmPrompt prompt) { prompt_ = std::move(prompt); }

    void Initialize(std::function<void(bool ok)> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return initialized_ && loggedIn_; }
    std::optional<LoginToken> currentToken() const override;
    void Login(std::function<void(const LoginResult&)> done) override;
    void Logout() override;

private:
    void ReadProfile();
    bool WriteProfile();
    void Finish(std::function<void(const LoginResult&)> done, LoginResult result);

    MainThreadPoster poster_;
    std::filesystem::path file_;
    ConfirmPrompt prompt_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool asking_ = false;
    std::string userId_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace platform
