#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/ComponentRegistry.h"

namespace popup_calls_detail {
// Plain values need nothing of a template; anything that asks fails the set.
class PlainValueContext final : public engine::BindContext {
public:
    [[noreturn]] void Fail(const std::string& message) const override { throw std::runtime_error(message); }
    engine::GameObject* Object(const std::string&) override { Fail("no template objects here"); }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string&) override { Fail("no assets here"); }
    std::vector<std::shared_ptr<const engine::Sprite>> LoadSpriteList(const std::string&) override {
        Fail("no assets here");
    }
    std::shared_ptr<const engine::AudioClip> LoadAudioClip(const std::string&) override {
        Fail("no assets here");
    }
    std::shared_ptr<const engine::TextAsset> LoadTextAsset(const std::string&) override {
        Fail("no assets here");
    }
    std::shared_ptr<const void> LoadConfig(const std::string&, std::type_index) override {
        Fail("no assets here");
    }
    std::pair<engine::Component*, const engine::MethodInfo*> FindMethod(engine::GameObject*,
                                                                        const std::string&,
                                                                        const std::string&) override {
        Fail("no methods here");
    }
};
}  // namespace popup_calls_detail

// Sets a plain field (number, text, flag) that a popup's component registered for its template,
// for popups opened by name from elsewhere. False (and a log line) when no component has it.
inline bool SetPopupField(engine::GameObject* popup, const std::string& field, const engine::Json& value) {
    if (!popup) return false;
    auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : popup->components()) {
        const engine::ComponentType* type = registry.FindFor(*c);
        if (!type) continue;
        for (const engine::FieldInfo& f : type->fields) {
            if (f.name != field) continue;
            try {
                popup_calls_detail::PlainValueContext ctx;
                f.bind(*c, value, ctx);
                return true;
            } catch (const std::exception& e) {
                engine::Log::Warning("popup '" + popup->name() + "': cannot set " + field + ": " + e.what());
                return false;
            }
        }
    }
    engine::Log::Warning("popup '" + popup->name() + "' has no field " + field);
    return false;
}
