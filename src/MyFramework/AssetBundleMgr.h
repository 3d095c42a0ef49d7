#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/SingletonBase.h"
#include "engine/assets/AssetBundle.h"

// The bundles of the game, loaded once each by their lower-case name and kept for the run. A
// bundle that fails to load is kept as an empty one: asking again does not retry.
class AssetBundleMgr : public SingletonBase<AssetBundleMgr> {
public:
    // Loads on first use (synchronously).
    std::shared_ptr<engine::AssetBundle> GetAssetBundle(const std::string& name);
    // A background load of the bundle; null for an empty name. The caller waits for it and
    // hands the result to Add.
    std::shared_ptr<engine::AssetBundleCreateRequest> LoadAssetbundleAsunc(const std::string& name);
    // Keeps a bundle loaded elsewhere, unless one of that name is kept already.
    void Add(const std::string& name, std::shared_ptr<engine::AssetBundle> bundle);
    // Forgets a bundle, and with isUnloadAllAssets everything loaded from it.
    void UnloadBundle(const std::string& name, bool isUnloadAllAssets);
    bool IsLoaded(const std::string& name) const { return bundles.count(name) > 0; }
    // The name a bundle is loaded and cached under.
    static std::string Lower(const std::string& name);

    // The names in the built-in text asset "AssetBundleConfig", one a line (CR LF too, but the
    // last line keeps its CR); an empty line gives an empty name, which loaders skip.
    std::vector<std::string> GetAssetBundleList() const;
    static std::vector<std::string> SplitBundleList(const std::string& text);

    // Forgets every bundle (the assets folder moved, or a test starts over).
    void Clear() { bundles.clear(); }

private:
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
};
