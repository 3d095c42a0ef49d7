#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "MyFramework/LocalizationSource.h"
#include "MyFramework/SingletonBase.h"

namespace engine {
class Sprite;
}

// Chooses the display language once per run, reads its text table, font and sprite bundle, and
// answers look-ups by key.
class LocalizationMgr : public SingletonBase<LocalizationMgr> {
public:
    enum class Language { English, Japanese, Korean, ChineseTraditional };

    // Uses the game's asset-backed source.
    LocalizationMgr();
    explicit LocalizationMgr(std::shared_ptr<LocalizationSource> source);

    // Chooses the language again from the source (start-up, or a test with its own source).
    void Initialize(std::shared_ptr<LocalizationSource> source);

    // The text of the key, or the key itself when the table lacks it.
    std::string GetValue(const std::string& key) const;
    std::shared_ptr<const engine::Sprite> GetSprite(const std::string& key) const;
    const std::string& GetFont() const { return _font; }
    Language language() const { return language_; }
    size_t textCount() const { return textDic.size(); }

    static const char* LanguageName(Language l);
    static std::optional<Language> LanguageFromName(std::string_view name);
    // The device locale as one of the four languages; everything else, Simplified Chinese
    // included, is English.
    static Language LanguageFromLocale(std::string_view locale);
    static const char* FontName(Language l);
    // key|text lines; CR LF reads as LF, a line without a bar is skipped, a later key wins.
    static void ParseTable(std::string_view table, std::unordered_map<std::string, std::string>& out);

    // For a run started with --lang: wins over the preference and the device, and is not stored.
    static inline std::string commandLineLanguage;

private:
    void LoadLanguage(Language l);

    std::shared_ptr<LocalizationSource> source_;
    Language language_ = Language::English;
    std::map<Language, std::string> imgBundles;
    std::unordered_map<std::string, std::string> textDic;
    std::string _font;
};
