#pragma once
#include <optional>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/ui/Text.h"

// Shows the localized text of a key on the Text of its object, optionally as a format whose {0},
// {1}, {2} are the texts of argument keys.
class LocalText final : public engine::Component {
public:
    std::string key;
    std::optional<std::string> args0, args1, args2;

    const char* TypeName() const override { return "LocalText"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override { text.Remap(map); }

    void SetKey(const std::string& k);
    void SetKey(const std::string& k, const std::string& a0);
    void SetKey(const std::string& k, const std::string& a0, const std::string& a1);
    void SetKey(const std::string& k, const std::string& a0, const std::string& a1, const std::string& a2);
    void Refresh();

    // "{0} of {1}" with the arguments in turn; other braces stay as they are.
    static std::string Format(std::string format, const std::string* args, size_t count);

protected:
    void Awake() override;

private:
    bool FindText();
    void Apply();
    engine::Ref<engine::Text> text;
    EventMgr::Subscriptions subs_;
};
