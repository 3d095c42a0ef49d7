#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

// What the localization reads from the outside world: the text tables and fonts of the bundle
// "language", the sprite bundles "locallang/<language>", the preferences and the device language.
// The game's source reads assets; tests give a fake.
class LocalizationSource {
public:
    virtual ~LocalizationSource() = default;
    // The text asset named after the language in the bundle "language"; none when missing.
    virtual std::optional<std::string> LoadTextTable(const std::string& language) = 0;
    // The font "en", "jp", "ko" or "ch" of the bundle "language", as a Text font value ("" for the
    // default font chain).
    virtual std::string LoadFont(const std::string& fontName) = 0;
    virtual std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& bundle,
                                                             const std::string& name) = 0;
    virtual std::optional<std::string> GetPreference(const std::string& key) = 0;
    virtual void SetPreference(const std::string& key, const std::string& value) = 0;
    // The device's language as a locale tag ("en_US.UTF-8", "zh-Hant-TW", "ja").
    virtual std::string SystemLocale() = 0;
};
