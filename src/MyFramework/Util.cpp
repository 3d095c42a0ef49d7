/*
 * Shared helpers in three groups: loading and instantiating UI templates and reward icons, scale
 * animations for buttons and bars, and formatting of durations. The lookups build a path from a
 * fixed folder and a name, have the name checked, and read from the database that Assets picks.
 * The animation helpers return the sequence handle, so the caller can go on controlling it.
 */
#include "MyFramework/Util.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/motion/Shortcuts.h"

namespace tw = engine::tween;

namespace {
// Not owned here: whoever sets it must keep the database alive until it is replaced or reset with
// null, which brings back the default one.
engine::AssetDatabase* g_assets = nullptr;
}

void Util::SetAssets(engine::AssetDatabase* assets) {
    g_assets = assets;
}

engine::AssetDatabase& Util::Assets() {
    return g_assets ? *g_assets : engine::AssetDatabase::Default();
}

// A rejected name or an absent template gives null without a log entry, so callers can use this to
// probe. A template that exists but fails to load gives null too, but its error is logged.
std::shared_ptr<const engine::Template> Util::LoadPopup(const std::string& name) {
    const std::string path = "prefabs/popups/" + name;
    if (!engine::AssetDatabase::CheckName(path).empty()) return nullptr;
    if (!Assets().Exists(path, engine::AssetDatabase::Kind::Template)) return nullptr;
    std::string error;
    auto popup = Assets().LoadTemplate(path, &error);
    if (!popup) engine::Log::Error(error);  // there, but broken: a content fault worth seeing
    return popup;
}

engine::GameObject* Util::CurrentCanvas() {
    return engine::Runtime::Current().activeScene().FindRoot("Canvas");
}

engine::GameObject* Util::CreatePopup(const std::string& name, engine::GameObject* parent) {
    auto popup = LoadPopup(name);
    if (!popup) {
        // The opener stays as it is; the name tells which template the build lacks.
        engine::Log::Error("popup '" + name + "' could not be opened: its template is missing or broken");
        return nullptr;
    }
    // With neither a parent nor a "Canvas" root in the active scene, a null parent is passed on.
    return popup->Instantiate(parent ? parent : CurrentCanvas());
}

// Does the lookup itself instead of going through a loader like LoadPopup. A broken panel
// therefore logs two lines, the loader's error and then the panel's name; an absent one logs just
// the second.
engine::GameObject* Util::CreatePanel(const std::string& name, engine::GameObject* parent) {
    const std::string path = "prefabs/panels/" + name;
    std::shared_ptr<const engine::Template> panel;
    if (engine::AssetDatabase::CheckName(path).empty() &&
        Assets().Exists(path, engine::AssetDatabase::Kind::Template)) {
        std::string error;
        panel = Assets().LoadTemplate(path, &error);
        if (!panel) engine::Log::Error(error);
    }
    if (!panel) {
        engine::Log::Error("panel '" + name + "' could not be opened: its template is missing or broken");
        return nullptr;
    }
    return panel->Instantiate(parent ? parent : CurrentCanvas());
}

tw::SequenceHandle Util::PopupButton(engine::RectTransform* button, float delay,
                                     std::function<void()> oncomplete) {
    // Appended steps play one after the other, and the target ties the sequence to the button it
    // scales.
    auto seq = tw::Sequence()
                   .Append(tw::DOScale(button, 1.1f, 0.2f).SetEase(engine::tween::Ease::OutSine))
                   .Append(tw::DOScale(button, 0.9f, 0.15f).SetEase(engine::tween::Ease::InSine))
                   .Append(tw::DOScale(button, 1.05f, 0.1f))
                   .Append(tw::DOScale(button, 1.0f, 0.1f))
                   .SetDelay(delay)
                   .SetTarget(button);
    if (oncomplete) seq.OnComplete(std::move(oncomplete));
    return seq;
}

tw::SequenceHandle Util::PopButtonQuick(engine::RectTransform* button, float delay,
                                        std::function<void()> onComplete) {
    auto seq = tw::Sequence()
                   .Append(tw::DOScale(button, 1.1f, 0.2f).SetEase(engine::tween::Ease::OutSine))
                   .Append(tw::DOScale(button, 0.9f, 0.1f).SetEase(engine::tween::Ease::InSine))
                   .Append(tw::DOScale(button, 1.0f, 0.05f))
                   .SetDelay(delay)
                   .SetTarget(button);
    if (onComplete) seq.OnComplete(std::move(onComplete));
    return seq;
}

tw::SequenceHandle Util::PopupBar(engine::RectTransform* bar, float delay, std::function<void()> onComplete) {
    // Unlike the button pops, the ease is set on the sequence and not on its single steps.
    auto seq = tw::Sequence()
                   .Append(tw::DOScale(bar, 1.05f, 0.4f))
                   .Append(tw::DOScale(bar, 1.0f, 0.1f))
                   .SetEase(engine::tween::Ease::InOutSine)
                   .SetDelay(delay)
                   .SetTarget(bar);
    if (onComplete) seq.OnComplete(std::move(onComplete));
    return seq;
}

// Shows the two largest units and cuts off the rest: 93784 gives "1d 2h", 7384 gives "2h 3m" and
// 125 gives "02:05". The switch to the next format comes exactly at the full unit, so 86399 still
// reads "23h 59m" and 86400 reads "1d 0h".
std::string Util::GetTimeFormat(int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    char buf[32];
    if (s >= 86400) {
        std::snprintf(buf, sizeof buf, "%dd %dh", s / 86400, (s / 3600) % 24);
    } else if (s / 3600 >= 1) {
        std::snprintf(buf, sizeof buf, "%dh %dm", s / 3600, (s / 60) % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d", (s / 60) % 60, s % 60);
    }
    return buf;
}

// Logs nothing itself for a rejected name or an absent icon, so the caller has to handle null.
std::shared_ptr<const engine::Sprite> Util::LoadRewardIcon(const std::string& name) {
    const std::string path = "rewardicons/" + name;
    if (!engine::AssetDatabase::CheckName(path).empty()) return nullptr;
    if (!Assets().Exists(path, engine::AssetDatabase::Kind::Sprite)) return nullptr;
    return Assets().LoadSprite(path);
}
