/*
 * Chooses the language at construction, loads its font and text table, and answers lookups of
 * texts and sprites. Initialize picks the language and hands it to LoadLanguage, which replaces
 * the state that GetValue and GetSprite read. All outside data comes through source_, so it has to
 * be set before anything is loaded.
 */
#include "MyFramework/LocalizationMgr.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "MyFramework/AssetLocalizationSource.h"
#include "engine/Log.h"

namespace {
constexpr const char* kPrefKey = "Language";

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes; hence the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

LocalizationMgr::LocalizationMgr() {
    Initialize(std::make_shared<AssetLocalizationSource>());
}

LocalizationMgr::LocalizationMgr(std::shared_ptr<LocalizationSource> source) {
    Initialize(std::move(source));
}

// These names are also the stored preference, the text table's name and, in lower case, the sprite
// bundle's. Changing one makes a preference saved under the old name fall back to English.
const char* LocalizationMgr::LanguageName(Language l) {
    switch (l) {
        case Language::Japanese:
            return "Japanese";
        case Language::Korean:
            return "Korean";
        case Language::ChineseTraditional:
            return "ChineseTraditional";
        case Language::English:
            break;
    }
    return "English";
}

const char* LocalizationMgr::FontName(Language l) {
    switch (l) {
        case Language::Japanese:
            return "jp";
        case Language::Korean:
            return "ko";
        case Language::ChineseTraditional:
            return "ch";
        case Language::English:
            break;
    }
    return "en";
}

std::optional<LocalizationMgr::Language> LocalizationMgr::LanguageFromName(std::string_view name) {
    // The match is exact, so "japanese" in lower case finds nothing.
    for (Language l : {Language::English, Language::Japanese, Language::Korean, Language::ChineseTraditional})
        if (name == LanguageName(l)) return l;
    return std::nullopt;
}

LocalizationMgr::Language LocalizationMgr::LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8", "zh-Hant-HK", "ja_JP@euro": language, then script and region subtags.
    std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
    // "zh_TW.UTF-8" is "zh_tw" by now and becomes "zh-tw", which splits into "zh" and "tw".
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::vector<std::string> parts;
    // The <= gives even an empty tag one empty part, so parts[0] below exists.
    for (size_t start = 0; start <= tag.size();) {
        size_t end = tag.find('-', start);
        if (end == std::string::npos) end = tag.size();
        parts.push_back(tag.substr(start, end - start));
        start = end + 1;
    }
    const std::string& lang = parts[0];
    if (lang == "ja") return Language::Japanese;
    if (lang == "ko") return Language::Korean;
    if (lang == "zh") {
        std::string script, region;
        for (size_t i = 1; i < parts.size(); ++i) {
            // Subtags are told apart by length: four letters are a script, two or three a region,
            // and the first of each kind counts.
            if (parts[i].size() == 4 && script.empty())
                script = parts[i];
            else if ((parts[i].size() == 2 || parts[i].size() == 3) && region.empty())
                region = parts[i];
        }
        if (script == "hant") return Language::ChineseTraditional;
        // The region decides only when no script is given: "zh-tw" is Traditional, but
        // "zh-hans-tw" ends as English, as does "zh-cn".
        if (script.empty() && (region == "tw" || region == "hk" || region == "mo"))
            return Language::ChineseTraditional;
    }
    return Language::English;
}

void LocalizationMgr::ParseTable(std::string_view table, std::unordered_map<std::string, std::string>& out) {
    size_t start = 0;
    while (start <= table.size()) {
        size_t end = table.find('\n', start);
        if (end == std::string_view::npos) end = table.size();
        std::string_view line = table.substr(start, end - start);
        // Tables with CRLF line ends would otherwise keep a '\r' at the end of a text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t bar = line.find('|');
        if (bar != std::string_view::npos) {
            std::string_view rest = line.substr(bar + 1);
            // "ok|Yes|note" stores "Yes" under "ok": anything after a second bar is dropped. A
            // line without a bar is skipped, and a repeated key keeps its last text.
            out[std::string(line.substr(0, bar))] = std::string(rest.substr(0, rest.find('|')));
        }
        start = end + 1;
    }
}

void LocalizationMgr::Initialize(std::shared_ptr<LocalizationSource> source) {
    source_ = std::move(source);
    Language chosen = Language::English;
    // A valid command line language wins and is not stored, so it lasts for this run only. A
    // stored name that is not recognized gives English without consulting the locale.
    if (auto forced = LanguageFromName(commandLineLanguage)) {
        chosen = *forced;
    } else if (auto stored = source_->GetPreference(kPrefKey)) {
        chosen = LanguageFromName(*stored).value_or(Language::English);
    } else {
        chosen = LanguageFromLocale(source_->SystemLocale());
        // Stored at once, so later starts keep this choice even if the system locale changes.
        source_->SetPreference(kPrefKey, LanguageName(chosen));
    }
    LoadLanguage(chosen);
}

// Neither stores the preference nor sends REFRESH_LANGUAGE; labels already on screen do not change
// through this call alone.
void LocalizationMgr::LoadLanguage(Language l) {
    language_ = l;
    _font = source_->LoadFont(FontName(l));
    // Traditional Chinese, for example, gives "locallang/chinesetraditional".
    if (!imgBundles.count(l)) imgBundles[l] = "locallang/" + Lower(LanguageName(l));
    // Cleared before loading, so a key absent from the new table shows itself and not the previous
    // language's text.
    textDic.clear();
    if (auto table = source_->LoadTextTable(LanguageName(l)))
        ParseTable(*table, textDic);
    else
        engine::Log::Error(std::string("Localization: no text table language/") + LanguageName(l) +
                           "; texts show their keys");
}

std::string LocalizationMgr::GetValue(const std::string& key) const {
    auto it = textDic.find(key);
    return it == textDic.end() ? key : it->second;
}

std::shared_ptr<const engine::Sprite> LocalizationMgr::GetSprite(const std::string& key) const {
    auto it = imgBundles.find(language_);
    // LoadLanguage enters the bundle name for each language it loads, so the lookup succeeds once
    // one has been loaded.
    if (it == imgBundles.end() || !source_) return nullptr;
    return source_->LoadSprite(it->second, key);
}
