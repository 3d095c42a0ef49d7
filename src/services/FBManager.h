#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/login/SocialLogin.h"

// The social login. One instance, made 0.1 s after start-up; its login persists across runs in
// the login service.
class FBManager {
public:
    using OnFBLoginSuccess = std::function<void(const platform::LoginToken& token)>;
    using OnFBLoginFailed = std::function<void(bool isCancel, const std::string& errorInfo)>;

    FBManager();
    ~FBManager();
    FBManager(const FBManager&) = delete;
    FBManager& operator=(const FBManager&) = delete;

    // Makes the instance unless there is one; null until then.
    static FBManager& Create();
    static FBManager* Instance();
    static void Destroy();

    bool IsLogined() const;
    // Without an initialised login service: logs and calls neither action.
    void FBLogin(OnFBLoginSuccess onSuccess, OnFBLoginFailed onFailed = nullptr);

    // The login's own screen covers the game (false) or has gone (true): the game stands still
    // under it.
    static void OnHideUnity(bool isGameShown);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
