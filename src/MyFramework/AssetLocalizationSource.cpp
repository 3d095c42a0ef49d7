/*
 * Answers localization requests from the default asset database, loose font files, player
 * preferences and the environment. Text tables and sprites are checked for existence before
 * loading, and absence is reported as an empty optional or null pointer. Loading a font also has a
 * side effect: it switches the language of the shared font system.
 */
#include "MyFramework/AssetLocalizationSource.h"

#include <cstdlib>

#include "engine/Paths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Fonts.h"

namespace {
// A name that is not one of the three listed falls back to English.
const char* LanguageOfFont(const std::string& fontName) {
    if (fontName == "jp") return "Japanese";
    if (fontName == "ko") return "Korean";
    if (fontName == "ch") return "ChineseTraditional";
    return "English";
}
}  // namespace

std::optional<std::string> AssetLocalizationSource::LoadTextTable(const std::string& language) {
    auto& db = engine::AssetDatabase::Default();
    const std::string path = "language/" + language;
    if (!db.Exists(path, engine::AssetDatabase::Kind::TextAsset)) return std::nullopt;
    auto asset = db.LoadTextAsset(path);
    if (!asset) return std::nullopt;
    return asset->text;
}

std::string AssetLocalizationSource::LoadFont(const std::string& fontName) {
    // One font chain covers all four languages; the language picks the CJK glyph variants. A font
    // file shipped in the bundle goes first.
    engine::Fonts::Get().SetLanguage(LanguageOfFont(fontName));
    // The first existing file wins: for "jp" the order is jp.ttf, jp.otf, jp.ttc in the language
    // folder. An empty result means none was found, but the font language has been switched all
    // the same.
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        auto file = engine::Paths::AssetsPath() / "language" / (fontName + ext);
        // With an error code, a path that cannot be examined counts as no file instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
    return "";
}

std::shared_ptr<const engine::Sprite> AssetLocalizationSource::LoadSprite(const std::string& bundle,
                                                                          const std::string& name) {
    auto& db = engine::AssetDatabase::Default();
    const std::string path = bundle + "/" + name;
    // CheckName gives an empty result for an acceptable path; a rejected one returns null before
    // the database is searched for it.
    if (!engine::AssetDatabase::CheckName(path).empty() ||
        !db.Exists(path, engine::AssetDatabase::Kind::Sprite))
        return nullptr;
    return db.LoadSprite(path);
}

std::optional<std::string> AssetLocalizationSource::GetPreference(const std::string& key) {
    // Checking the key first lets callers tell a preference never set from one stored as an empty
    // string.
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

void AssetLocalizationSource::SetPreference(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

std::string AssetLocalizationSource::SystemLocale() {
    // The variables are tried in POSIX order of precedence, and one that is set but empty is
    // passed over. The value is returned raw, for example "ja_JP.UTF-8", so the caller has to
    // parse it.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "en";
}
