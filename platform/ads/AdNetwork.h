#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdKind { Rewarded = 0, Interstitial = 1, AppOpen = 2 };
const char* AdKindName(AdKind kind);

// What one advertisement unit reports. Every callback runs on the main thread, never inside the
// call that caused it, and never after the unit's handle was destroyed. A callback may destroy
// its own unit.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> loadFailed;
    std::function<void()> opened;
    // The advertisement could not be shown; `closed(false)` follows right after, so whoever
    // waits for the close is never left waiting.
    std::function<void(const std::string& error)> showFailed;
    // Comes once after every Show(): `shown` is false when the show failed.
    std::function<void(bool shown)> closed;
    // Rewarded units only: the player watched long enough. Comes before `closed`.
    std::function<void()> rewardEarned;
    std::function<void()> impression;
    std::function<void(const std::string& currency, int64_t valueMicros)> paid;
};

// One advertisement unit: loads one advertisement at a time; after it was shown (or failed to
// show) the unit may be loaded again.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    // Starts a load unless one is running or an advertisement is already loaded.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsLoading() const = 0;
    // Shows the loaded advertisement; without one, reports showFailed and closed(false).
    virtual void Show() = 0;
};

// The advertising service: units by their configured ids. Main thread only.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // `ready` runs on the main thread once the service can serve advertisements.
    virtual void Initialize(std::function<void()> ready) = 0;
    virtual bool IsInitialized() const = 0;
    // Personalised advertising only with the player's consent; off until it is given.
    virtual void SetPersonalizedAds(bool consent) = 0;
    virtual bool personalizedAds() const = 0;
    virtual std::unique_ptr<AdUnit> CreateUnit(AdKind kind, std::string unitId, AdCallbacks callbacks) = 0;
};

}  // namespace platform
