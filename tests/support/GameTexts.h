#pragma once
// The game's own text tables, read from the source tree, for tests whose screens or screenshots
// show real texts (English unless a test sets another language).
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "MyFramework/LocalizationSource.h"

namespace testsupport {

class GameTexts final : public LocalizationSource {
public:
    std::optional<std::string> LoadTextTable(const std::string& language) override {
        std::ifstream in(HOTPLATE_SOURCE_DIR "/assets/language/" + language + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string LoadFont(const std::string&) override { return ""; }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string&, const std::string&) override {
        return nullptr;
    }
    std::optional<std::string> GetPreference(const std::string&) override { return std::nullopt; }
    void SetPreference(const std::string&, const std::string&) override {}
    std::string SystemLocale() override { return "en_US"; }
};

}  // namespace testsupport
