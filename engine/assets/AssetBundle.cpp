/*
 * Presents folders under a database's root as bundles and forwards loads to that database. A
 * bundle that is not valid answers with null or empty results without asking it. For background
 * loading, a worker thread reads the files through and shares only counters, while a system in the
 * Input phase polls them and creates the bundle on the main thread.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {
namespace fs = std::filesystem;

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& name, AssetDatabase& db) {
    std::string why = AssetDatabase::CheckName(name);
    std::error_code ec;
    // A refused name never reaches the file system. The error_code overload makes a missing folder
    // give false instead of throwing.
    bool ok = why.empty() && fs::is_directory(db.root() / name, ec);
    if (!why.empty()) Log::Warning("AssetBundle: " + why);
    return std::make_shared<AssetBundle>(db, name, ok);
}

void AssetBundle::Report(const std::string& asset, const std::string& error, AssetDatabase::Kind kind) const {
    // A load error alone does not tell missing from broken; only an asset that exists but failed
    // to load is worth a warning.
    if (error.empty() || !Contains(asset, kind)) return;  // missing assets are a normal answer
    Log::Warning("AssetBundle '" + name_ + "': " + error);
}

std::shared_ptr<const Template> AssetBundle::LoadTemplate(const std::string& asset) const {
    if (!valid_) return nullptr;
    std::string error;
    auto r = db_.LoadTemplate(PathOf(asset), &error);
    Report(asset, error, AssetDatabase::Kind::Template);
    return r;
}
std::shared_ptr<const Sprite> AssetBundle::LoadSprite(const std::string& asset) const {
    if (!valid_) return nullptr;
    std::string error;
    auto r = db_.LoadSprite(PathOf(asset), &error);
    Report(asset, error, AssetDatabase::Kind::Sprite);
    return r;
}
std::vector<std::shared_ptr<const Sprite>> AssetBundle::LoadSpriteList(const std::string& asset) const {
    if (!valid_) return {};
    std::string error;
    auto r = db_.LoadSpriteList(PathOf(asset), &error);
    Report(asset, error, AssetDatabase::Kind::SpriteList);
    return r;
}
std::shared_ptr<const AudioClip> AssetBundle::LoadAudioClip(const std::string& asset) const {
    if (!valid_) return nullptr;
    std::string error;
    auto r = db_.LoadAudioClip(PathOf(asset), &error);
    Report(asset, error, AssetDatabase::Kind::AudioClip);
    return r;
}
std::shared_ptr<const TextAsset> AssetBundle::LoadTextAsset(const std::string& asset) const {
    if (!valid_) return nullptr;
    std::string error;
    auto r = db_.LoadTextAsset(PathOf(asset), &error);
    Report(asset, error, AssetDatabase::Kind::TextAsset);
    return r;
}

bool AssetBundle::Contains(const std::string& asset, AssetDatabase::Kind kind) const {
    return valid_ && db_.Exists(PathOf(asset), kind);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!valid_) return names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(db_.root() / name_, ec)) {
        std::string n = e.path().filename().string();
        // Without this, "btn.meta.json" would be listed as "btn.meta".
        if (n.ends_with(".meta.json")) continue;
        names.push_back(e.is_directory() ? n : e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbours, so the sort must come first: "btn.png" and "btn.wav" both give
    // "btn", listed once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Clears the database's entries for this name, which other bundle objects of the same name
    // share. Either way this bundle answers no more loads.
    if (unloadAllLoadedObjects) db_.Unload(name_);
    valid_ = false;
}

std::shared_ptr<AssetBundleCreateRequest> LoadAssetBundleAsync(const std::string& name, AssetDatabase& db) {
    auto req = std::make_shared<AssetBundleCreateRequest>();
    // The worker only touches this; a frame system hands progress and the result to the request
    // on the main thread, so neither side outlives the other's data.
    struct Shared {
        std::atomic<size_t> read{0};
        std::atomic<size_t> total{0};
        std::atomic<bool> done{false};
    };
    auto shared = std::make_shared<Shared>();
    std::string why = AssetDatabase::CheckName(name);
    // The path is built here and copied into the worker, which therefore never touches the
    // database.
    fs::path dir = db.root() / name;
    // The files are read once off the main thread, warming the disk cache for the loads that follow.
    std::thread([shared, why, dir] {
        std::vector<fs::path> files;
        std::error_code ec;
        if (why.empty())
            for (auto& e : fs::directory_iterator(dir, ec))
                if (e.is_regular_file()) files.push_back(e.path());
        shared->total = files.size();
        std::vector<char> buf(1 << 16);
        for (auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            // The last short read fails the stream but still has a count: 100000 bytes arrive as
            // 65536, then 34464, then 0, which ends the loop.
            while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
            }
            ++shared->read;
        }
        // Set last, after the final read, and also when there were no files, so the poller always
        // sees an end.
        shared->done = true;
    }).detach();
    Runtime& rt = Runtime::Current();
    // The system has to know its own id to remove itself, but AddSystem returns the id only after
    // the lambda exists; the shared int is filled in afterwards.
    auto id = std::make_shared<int>(0);
    // Kept as a plain pointer, so the database must outlive the request.
    AssetDatabase* dbp = &db;
    *id = rt.AddSystem(FramePhase::Input, [req, shared, id, name, dbp] {
        if (req->isDone) return;
        size_t total = shared->total;
        // Reading fills the first 0.9: 3 of 4 files give 0.675. While total is 0, because nothing
        // is listed yet or the folder is empty, progress stays put.
        if (total > 0) req->progress = std::max(req->progress, 0.9f * float(shared->read) / float(total));
        // With loadsFinishInFrame set, the code goes on and blocks the frame below until the
        // worker is done.
        if (!shared->done && !Runtime::Current().loadsFinishInFrame) return;
        while (!shared->done) std::this_thread::sleep_for(std::chrono::microseconds(200));
        // The name is checked again here, so a refused one still completes the request, with a
        // bundle whose valid() is false.
        req->assetBundle = AssetBundle::LoadFromFile(name, *dbp);
        Runtime::Current().RemoveSystem(*id);
        // Comes after assetBundle is set, so whoever sees the request finished finds the result in
        // place.
        req->Finish();
    });
    return req;
}

namespace Resources {
AssetBundle& Bundle() {
    static AssetBundle* b = nullptr;
    static AssetDatabase* on = nullptr;
    AssetDatabase& db = AssetDatabase::Default();
    // A bundle keeps a reference to its database, so a different default database needs a new
    // bundle. The old one is not deleted, so references handed out earlier still point to an
    // object.
    if (!b || on != &db) {
        b = new AssetBundle(db, "resources", true);
        on = &db;
    }
    return *b;
}
}  // namespace Resources

}  // namespace engine
