/*
 * Chooses the backends that the wrappers use and connects the game manager's service hooks to
 * those wrappers. InstallDesktop builds the backends, keeps them alive in owned_ and publishes raw
 * pointers in backends_, while Install takes pointers that the caller owns. Both go through Reset
 * first. The hooks set by Connect look up their wrapper or service when called, so they hold no
 * pointer that a later install would leave dangling.
 */
#include "services/PlatformServices.h"

#include "engine/Runtime.h"
#include "engine/assets/Settings.h"
#include "platform/ads/AutoAdPresenter.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/cloud/FolderCloudDatabase.h"
#include "platform/cloud/RestCloudDatabase.h"
#include "platform/device/DesktopDevice.h"
#include "platform/login/LocalProfileLogin.h"
#include "services/AdView.h"
#include "services/AdmobSDK.h"
#include "services/AppOpenAdManager.h"
#include "services/ApplicationLifecycle.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/LoginConfirmView.h"
#include "services/SDKApiConfig.h"
#include "services/SDKApiToolClass.h"
#include "services/UmengSdk.h"
#include "state/GameManager.h"

namespace {
// Stores the pointer without its type and returns the typed raw one. A shared_ptr<void> still
// destroys the object correctly, since the deleter is fixed when the original pointer is made;
// that lets unrelated backends share one list.
template <class T>
T* Keep(std::vector<std::shared_ptr<void>>& owned, std::shared_ptr<T> p) {
    owned.push_back(p);
    return p.get();
}
}  // namespace

void PlatformServices::DropWrapperState() {
    FBManager::Destroy();
    AppOpenAdManager::Instance().Reset();
    AdmobSDK::Instance().Reset();
    FirebaseManager::Reset();
    UmengSdk::Reset();
    SDKApiToolClass::isShowedAd = false;
}

void PlatformServices::Install(PlatformBackends backends) {
    Reset();
    backends_ = backends;
}

void PlatformServices::Reset() {
    // The order matters: the wrappers let go while their backends still exist, then backends_ is
    // emptied so that lookups give null, and only then are the owned objects released. They go
    // newest first, so the ad network's entry is dropped before that of the presenter it was built
    // with.
    DropWrapperState();
    backends_ = {};
    while (!owned_.empty()) owned_.pop_back();
}

void PlatformServices::InstallDesktop(engine::Runtime& runtime, bool headless) {
    Reset();
    // Must come before the backends are built: the consent flag, cloud address, timeout and store
    // link are copied out of the configuration below.
    SDKApiConfig::EnsureLoaded();
    const engine::Settings& settings = engine::Settings::Instance();

    PlatformBackends b;
    platform::SimulatedAdConfig adConfig;
    adConfig.personalizedAds = SDKApiConfig::PersonalizedAdsConsent;
    std::shared_ptr<platform::AdPresenter> presenter;
    if (headless) {
        // Nobody watches a headless run: short advertisements, "watched" to the end.
        adConfig.rewardedCountdownSeconds = 1;
        adConfig.interstitialCountdownSeconds = 1;
        adConfig.appOpenCountdownSeconds = 1;
        presenter = std::make_shared<platform::AutoAdPresenter>(runtime, 1.5);
    } else {
        presenter = std::make_shared<AdViewPresenter>();
    }
    owned_.push_back(presenter);
    b.ads = Keep(owned_, std::make_shared<platform::SimulatedAdNetwork>(runtime, adConfig, presenter));
    b.analytics = Keep(owned_, std::make_shared<platform::JsonLinesAnalytics>(runtime.clock()));

    auto login = std::make_shared<platform::LocalProfileLogin>(runtime);
    login->SetConfirmPrompt([](std::function<void(bool)> reply) { LoginConfirmView::Ask(std::move(reply)); });
    b.login = Keep(owned_, login);

    if (SDKApiConfig::CloudUrl.empty()) {
        b.cloud = Keep(owned_, std::make_shared<platform::FolderCloudDatabase>(runtime));
    } else {
        platform::RestCloudConfig rest;
        rest.baseUrl = SDKApiConfig::CloudUrl;
        rest.tokenEnv = settings.GetString("secrets.cloud.token", "HOTPLATE_CLOUD_TOKEN");
        // Seconds become whole milliseconds, with any fraction cut off: 10 gives 10000 and 2.5
        // gives 2500.
        rest.timeoutMs = static_cast<long>(SDKApiConfig::CloudTimeoutSeconds * 1000);
        b.cloud = Keep(owned_, std::make_shared<platform::RestCloudDatabase>(runtime, rest));
    }
    b.device = Keep(owned_, std::make_shared<platform::DesktopDevice>(platform::DeviceConfig{
                                .storeLink = SDKApiConfig::StoreLink, .interactive = !headless}));
    // Published in one step once the set is complete. Until here backends_ is empty from Reset, so
    // a lookup made during the building finds no service instead of half a set.
    backends_ = b;
}

void PlatformServices::Connect(GameManager& gm) {
    auto& s = gm.services();
    s.initAdSDK = [] { SDKApiToolClass::getInstance().initAdSDK(); };
    s.createLogin = [] { FBManager::Create(); };
    s.useBoost = [](BoostType t, int level, int tier) {
        SDKApiToolClass::getInstance().UMUseBoost(t, level, tier);
    };
    s.startLevel = [](int level, int tier) { SDKApiToolClass::getInstance().UMStartLevel(level, tier); };
    s.event = [](const std::string& name) { SDKApiToolClass::getInstance().UMEvent_(name); };
    s.isLoggedIn = [] {
        // Null before createLogin has run and again after a Reset, which counts as not logged in.
        FBManager* fb = FBManager::Instance();
        return fb && fb->IsLogined();
    };
    s.login = [](std::function<void(const std::string&)> onSuccess) {
        FBManager* fb = FBManager::Instance();
        if (!fb) return;
        // No failure action is passed, so the caller hears of a success only; a cancelled or
        // failed login, or a missing manager, calls nothing.
        fb->FBLogin([onSuccess = std::move(onSuccess)](const platform::LoginToken& token) {
            if (onSuccess) onSuccess(token.userId);
        });
    };
    s.readCloud = [](const std::string& userId, std::function<void()> done) {
        FirebaseManager::readUserData(userId, std::move(done));
    };
    s.uploadSave = [] { FirebaseManager::UpdateUserData(); };
    s.userId = []() -> std::string {
        platform::SocialLogin* login = PlatformServices::Instance().login();
        auto token = login ? login->currentToken() : std::nullopt;
        return token ? token->userId : std::string();
    };
    // The hook's number is ignored, because LastDiamond reads the diamonds from the save itself.
    s.lastDiamond = [](int) { SDKApiToolClass::getInstance().LastDiamond(); };
    ApplicationLifecycle::Install();
}
