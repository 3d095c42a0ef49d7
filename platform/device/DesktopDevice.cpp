/*
 * Vibration goes to SDL, store links to an external opener program, and the other requests just to
 * the log. The haptic device is looked for once, on the first vibration that needs it, and kept
 * until destruction. Without interactive mode neither the hardware nor the opener is touched.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/Log.h"
#include "platform/net/Http.h"

extern char** environ;

namespace platform {

DesktopDevice::DesktopDevice(DeviceConfig config) : config_(std::move(config)) {}

DesktopDevice::~DesktopDevice() {
    // The device is closed before its subsystem. The flag is separate because the subsystem may be
    // running although no usable device was found.
    if (haptic_) SDL_HapticClose(haptic_);
    if (hapticSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool DesktopDevice::OpenHaptic() {
    // The first outcome stands, failure included, so a device plugged in later is not picked up.
    if (hapticTried_) return haptic_ != nullptr;
    hapticTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    hapticSubsystem_ = true;
    // Takes the first device that both opens and supports rumble; one that only opens is closed
    // again.
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
        } else if (h) {
            SDL_HapticClose(h);
        }
    }
    return haptic_ != nullptr;
}

// True also covers having nothing to do; false means that SDL refused to play the effect.
bool DesktopDevice::Vibrate(int64_t milliseconds) {
    if (!config_.interactive || milliseconds <= 0) return true;
    if (!OpenHaptic()) return true;  // nothing to shake
    // Limited while still 64 bits wide: 5,000,000,000 becomes 5000 instead of wrapping in the
    // narrowing cast.
    auto ms = static_cast<Uint32>(std::min<int64_t>(milliseconds, 5000));
    if (SDL_HapticRumblePlay(haptic_, 0.6f, ms) != 0) {
        engine::Log::Warning(std::string("vibration failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

// The link must equal the configured one exactly, and an empty link is refused, so without a
// configured link nothing is accepted.
bool DesktopDevice::AcceptsStoreLink(const std::string& link) const {
    if (link.empty() || link != config_.storeLink || !link.starts_with("https://")) return false;
    return IsAllowedHttpUrl(link) && std::none_of(link.begin(), link.end(), [](char c) {
               // Without the cast, bytes from 0x80 up could be negative and would count as control
               // characters.
               return static_cast<unsigned char>(c) <= ' ';
           });
}

void DesktopDevice::ToRating(const std::string& storeLink) {
    if (!AcceptsStoreLink(storeLink)) {
        engine::Log::Warning("store link refused: " + RedactUrl(storeLink));
        return;
    }
    if (!config_.interactive) {
        engine::Log::Info("store page: " + storeLink);
        // Counted here as well, although no browser is started.
        ++linksOpened_;
        return;
    }
    // No shell between us and the browser: the link is one argument, never parsed.
    std::string opener = config_.opener;
    // argv needs writable char pointers, hence the local copies.
    std::string link = storeLink;
    char* argv[] = {opener.data(), link.data(), nullptr};
    pid_t pid = 0;
    // Looks the opener up in PATH and returns an error number, not -1, on failure.
    if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("cannot start " + opener + " for the store page");
        return;
    }
    ++linksOpened_;
    // Waits for the child so that it does not stay behind as a zombie. The thread holds only the
    // pid, so it does not depend on this object.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void DesktopDevice::LoadAds() {
    engine::Log::Info("device: load ads");
}

// Nothing is scheduled: delay and repetition only shape the log text, for example "in 30 s,
// daily".
void DesktopDevice::ShowNotification(const std::string& appName, const std::string& title,
                                     const std::string& content, int32_t delaySeconds, bool repeatDaily) {
    engine::Log::Info("notification for " + appName + " in " + std::to_string(delaySeconds) + " s" +
                      (repeatDaily ? ", daily" : "") + ": " + title + " - " + content);
}

void DesktopDevice::ShowAdIfAvailable(bool isAdOpen, bool isRemoveAd) {
    engine::Log::Info(std::string("device: full-screen advertisement ") + (isAdOpen ? "opens" : "closed") +
                      (isRemoveAd ? " (ads removed)" : ""));
}

}  // namespace platform
