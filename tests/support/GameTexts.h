#pragma once
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "MyFramework/AssetLocalizationSource.h"
#include "MyFramework/LocalizationMgr.h"

namespace testsupport {

// The game's own text tables, fonts and sprites in one language, whatever an earlier case in the
// same process left behind: another source, a stored preference, a --lang choice or the device
// locale of the machine running the tests.
class GameTexts final : public LocalizationSource {
public:
    explicit GameTexts(std::string language = "English") : language_(std::move(language)) {}

    // Puts the localization on the game's tables in that language.
    static void Use(const std::string& language = "English") {
        LocalizationMgr::commandLineLanguage.clear();
        LocalizationMgr::Instance().Initialize(std::make_shared<GameTexts>(language));
    }

    // From the source tree, whatever asset folder the case runs on.
    std::optional<std::string> LoadTextTable(const std::string& language) override {
        std::ifstream in(HOTPLATE_SOURCE_DIR "/assets/language/" + language + ".txt");
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string LoadFont(const std::string& fontName) override { return assets_.LoadFont(fontName); }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& bundle,
                                                     const std::string& name) override {
        return assets_.LoadSprite(bundle, name);
    }
    std::optional<std::string> GetPreference(const std::string&) override { return language_; }
    void SetPreference(const std::string&, const std::string&) override {}
    std::string SystemLocale() override { return "en"; }

private:
    std::string language_;
    AssetLocalizationSource assets_;
};

}  // namespace testsupport
