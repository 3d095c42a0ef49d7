#pragma once
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"

// Shows the sprite of a key from the current language's sprite bundle, at its native size.
class LocalImage final : public engine::Component {
public:
    std::string key;

    const char* TypeName() const override { return "LocalImage"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { image.Remap(map); }

    void SetKey(const std::string& k);
    void Refresh();

protected:
    void Start() override;

private:
    void Apply();
    engine::Ref<engine::Image> image;
    EventMgr::Subscriptions subs_;
};
