#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/ComponentRegistry.h"

// Calls a method that a popup's component registered under that name, for popups opened by name
// without depending on their classes. False when no component of the popup has the method with
// these argument types.
template <class... A>
bool TryCallPopupMethod(engine::GameObject* popup, const std::string& method, A... args) {
    if (!popup) return false;
    using Invoker = std::function<void(engine::Component&, A...)>;
    auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : popup->components()) {
        const engine::ComponentType* type = registry.FindFor(*c);
        const engine::MethodInfo* info = type ? type->FindMethod(method) : nullptr;
        if (!info) continue;
        if (const auto* call = std::any_cast<Invoker>(&info->dynamicInvoker)) {
            (*call)(*c, args...);
            return true;
        }
    }
    return false;
}

// The same, with a log line when the popup has no such method.
template <class... A>
bool CallPopupMethod(engine::GameObject* popup, const std::string& method, A... args) {
    if (!popup) return false;
    if (TryCallPopupMethod(popup, method, args...)) return true;
    engine::Log::Warning("popup '" + popup->name() + "' has no method " + method);
    return false;
}

// Canvas pixels per world unit: the camera of the 720-high canvas shows 10 units.
inline constexpr float kWorldUnit = 72.0f;
