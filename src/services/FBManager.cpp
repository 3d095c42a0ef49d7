/*
 * Holds the single login wrapper in a function-local slot and forwards to whichever login service
 * PlatformServices has at the moment, looked up afresh on each use rather than cached.
 * Construction starts the service's initialisation when it is still needed, and FBLogin runs the
 * login; both hand the service callbacks that may outlive the wrapper. A weak pointer to alive_
 * lets those callbacks notice that Destroy has run.
 */
#include "services/FBManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "services/PlatformServices.h"

namespace {
std::unique_ptr<FBManager>& Slot() {
    static std::unique_ptr<FBManager> instance;
    return instance;
}
platform::SocialLogin* Login() {
    return PlatformServices::Instance().login();
}
}  // namespace

FBManager& FBManager::Create() {
    if (!Slot()) Slot() = std::make_unique<FBManager>();
    return *Slot();
}
FBManager* FBManager::Instance() {
    return Slot().get();
}
void FBManager::Destroy() {
    Slot().reset();
}

FBManager::FBManager() {
    engine::Log::Info("Init Facebook");
    platform::SocialLogin* login = Login();
    if (!login) return;
    if (login->IsInitialized()) {
        engine::Log::Info("Facebook activated");
        return;
    }
    // The callback captures this weak token and not the object itself: alive_ dies with the
    // instance, so a late answer finds it expired and returns.
    std::weak_ptr<int> alive = alive_;
    login->Initialize([alive](bool) {
        if (alive.expired()) return;
        engine::Log::Info("Facebook Init Complete");
        platform::SocialLogin* l = Login();
        engine::Log::Info(l && l->IsInitialized() ? "Facebook 初始化成功!" : "Facebook 初始化失败!");
    });
}

FBManager::~FBManager() = default;

bool FBManager::IsLogined() const {
    platform::SocialLogin* login = Login();
    return login && login->IsInitialized() && login->IsLoggedIn();
}

void FBManager::FBLogin(OnFBLoginSuccess onSuccess, OnFBLoginFailed onFailed) {
    platform::SocialLogin* login = Login();
    if (!login || !login->IsInitialized()) {
        engine::Log::Info("Facebook未初始化");
        return;
    }
    std::weak_ptr<int> alive = alive_;
    login->Login([alive, onSuccess = std::move(onSuccess),
                  onFailed = std::move(onFailed)](const platform::LoginResult& r) {
        if (alive.expired()) return;
        platform::SocialLogin* l = Login();
        auto token = l ? l->currentToken() : std::nullopt;
        // Success is judged by the service's own state and token, not by r, which only supplies
        // the cancel flag and error text for onFailed.
        if (l && l->IsLoggedIn() && token) {
            engine::Log::Info("Facebook 登录成功！");
            if (onSuccess) onSuccess(*token);
            return;
        }
        engine::Log::Info("Facebook 登录失败！");
        if (onFailed) onFailed(r.cancelled, r.error);
    });
}

void FBManager::OnHideUnity(bool isGameShown) {
    engine::Log::Info(isGameShown ? "Facebook: game shown" : "Facebook: game hidden");
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}
