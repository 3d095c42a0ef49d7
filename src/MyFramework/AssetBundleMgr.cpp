/*
 * Keeps loaded bundles in a map from name to shared pointer. A synchronous request loads and
 * stores in one step, while the asynchronous path only starts the load, and its result enters the
 * map when the caller passes it to Add. Unloading removes the entry, so the next request for that
 * name loads again.
 */
#include "MyFramework/AssetBundleMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/TextAsset.h"

std::string AssetBundleMgr::Lower(const std::string& name) {
    std::string k = name;
    // Characters go in as unsigned char because std::tolower is undefined for negative values,
    // which bytes outside ASCII can be.
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

std::shared_ptr<engine::AssetBundle> AssetBundleMgr::GetAssetBundle(const std::string& name) {
    // Callers pass lower-case names; the cache keeps names as given.
    if (auto it = bundles.find(name); it != bundles.end()) return it->second;
    auto bundle = engine::AssetBundle::LoadFromFile(name);
    bundles.emplace(name, bundle);
    return bundle;
}

std::shared_ptr<engine::AssetBundleCreateRequest> AssetBundleMgr::LoadAssetbundleAsunc(
    const std::string& name) {
    const std::string key = Lower(name);
    if (key.empty()) return nullptr;
    return engine::LoadAssetBundleAsync(key);
}

void AssetBundleMgr::Add(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle) {
    // emplace leaves an existing entry untouched, so the first bundle stored under a name wins.
    bundles.emplace(name, std::move(bundle));
}

void AssetBundleMgr::UnloadBundle(const std::string& name, bool isUnloadAllAssets) {
    auto it = bundles.find(name);
    if (it == bundles.end()) return;
    // The entry leaves the map before Unload runs, and this local pointer keeps the bundle alive
    // during the call.
    auto bundle = std::move(it->second);
    bundles.erase(it);
    if (bundle) bundle->Unload(isUnloadAllAssets);
}

// Every newline ends one name and the rest after the last is always added: "a\r\nb\n" gives "a",
// "b" and "", and an empty text gives one empty name.
std::vector<std::string> AssetBundleMgr::SplitBundleList(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Written on another system the list may end its lines with CR LF; the last line is kept
        // as it is.
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        names.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

std::vector<std::string> AssetBundleMgr::GetAssetBundleList() const {
    auto text = engine::Resources::LoadTextAsset("AssetBundleConfig");
    if (!text) return {};
    return SplitBundleList(text->text);
}
