#pragma once
#include "MyFramework/LocalizationSource.h"

// The game's localization source: the bundles under the assets folder, the preference file and the
// device locale from the environment.
class AssetLocalizationSource final : public LocalizationSource {
public:
    std::optional<std::string> LoadTextTable(const std::string& language) override;
    std::string LoadFont(const std::string& fontName) override;
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& bundle,
                                                     const std::string& name) override;
    std::optional<std::string> GetPreference(const std::string& key) override;
    void SetPreference(const std::string& key, const std::string& value) override;
    std::string SystemLocale() override;
};
