#pragma once
#include <memory>
#include <vector>

#include "MyFramework/SingletonBase.h"

namespace engine {
class Runtime;
}
namespace platform {
class AdNetwork;
class Analytics;
class SocialLogin;
class CloudDatabase;
class Device;
}  // namespace platform
class GameManager;

// The platform services the game's wrappers talk to. Any may be missing: a missing one makes its
// wrapper do nothing (no advertisement loads, no events, no login, no cloud copy).
struct PlatformBackends {
    platform::AdNetwork* ads = nullptr;
    platform::Analytics* analytics = nullptr;
    platform::SocialLogin* login = nullptr;
    platform::CloudDatabase* cloud = nullptr;
    platform::Device* device = nullptr;
};

// Where the wrappers (AdmobSDK, AppOpenAdManager, UmengSdk, FBManager, FirebaseManager,
// SDKApiToolClass) find the services, and the wiring of the game's start-up to them.
class PlatformServices : public SingletonBase<PlatformServices> {
public:
    // Uses these services from now on. The wrappers' state from the previous ones (slots, loaded
    // advertisements, the login manager, the cloud handle) is dropped first, so nothing of the old
    // services is touched again. The caller keeps the services alive until Reset or the next
    // Install.
    void Install(PlatformBackends backends);
    // Drops the wrappers' state, then the services (and destroys the ones built here).
    void Reset();
    // The desktop build: simulated advertisements (shown in the game's advertisement view, or
    // watched automatically in a headless run), JSON-lines analytics, the local profile login,
    // the cloud copy in a folder or, with a configured address, over REST, and the desktop device.
    void InstallDesktop(engine::Runtime& runtime, bool headless);

    // Fills the game manager's service calls and the per-frame host's start, pause and quit
    // handling; call before the game manager starts.
    static void Connect(GameManager& gm);

    const PlatformBackends& backends() const { return backends_; }
    platform::AdNetwork* ads() const { return backends_.ads; }
    platform::Analytics* analytics() const { return backends_.analytics; }
    platform::SocialLogin* login() const { return backends_.login; }
    platform::CloudDatabase* cloud() const { return backends_.cloud; }
    platform::Device* device() const { return backends_.device; }

private:
    void DropWrapperState();

    PlatformBackends backends_;
    // Built by InstallDesktop; destroyed in reverse order of creation.
    std::vector<std::shared_ptr<void>> owned_;
};
