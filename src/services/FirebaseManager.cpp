/*
 * Publishes the cloud database handle at start-up, sends events on the Firebase channel and
 * reconciles the local save with the user's cloud copy by comparing key counts. Uploads and reads
 * depend on mDatabase, events on firebaseInitialized; initFirebase sets both and Reset clears
 * both. Asynchronous work carries the generation number it started under, so an answer that
 * arrives after a Reset or another initFirebase leaves the newer state alone.
 */
#include "services/FirebaseManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/SafeId.h"
#include "platform/analytics/Analytics.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/login/SocialLogin.h"
#include "services/CloudCopy.h"
#include "services/PlatformServices.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {
SaveManager* Save() {
    GameManager& gm = GameManager::Instance();
    return gm.HasSaveManager() ? &gm.SaveManager() : nullptr;
}

void SendEvent(const std::string& name, const platform::AnalyticsParams& params) {
    if (!FirebaseManager::firebaseInitialized) return;
    if (platform::Analytics* a = PlatformServices::Instance().analytics())
        a->channel(platform::AnalyticsChannel::Firebase).Send(name, params);
}
}  // namespace

void FirebaseManager::initFirebase() {
    // Counting up first retires an earlier finish that is still queued. With two calls from 0
    // before the queue runs, the first holds 1 while generation_ is 2, so just the second
    // publishes the handle.
    const int generation = ++generation_;
    auto finish = [generation] {
        if (generation != generation_) return;
        platform::CloudDatabase* db = PlatformServices::Instance().cloud();
        if (!db) {
            engine::Log::Error("Could not resolve all Firebase dependencies: Unavailable");
            return;
        }
        // Set together, on the main thread: readers see both or neither.
        mDatabase = db;
        firebaseInitialized = true;
        engine::Log::Info("Firebase 初始化完成！！！");
    };
    if (engine::Runtime* rt = engine::Runtime::TryCurrent())
        rt->PostToMainThread(finish);
    else
        finish();
}

void FirebaseManager::FirebaseEvent(const std::string& name) {
    SendEvent(name, {});
}

void FirebaseManager::FirebaseEvent(const std::string& name, const std::string& paramName,
                                    const std::string& paramValue) {
    SendEvent(name, {{paramName, paramValue}});
}

void FirebaseManager::writeNewUser(const std::string& userId) {
    if (!mDatabase) {
        engine::Log::Info("Database is null");
        return;
    }
    SaveManager* save = Save();
    if (!save) return;
    // Checked before the loop, so a refused id writes no record at all instead of some of the
    // four.
    if (!platform::IsSafeId(userId)) {
        engine::Log::Error("cloud copy: refused user id");
        return;
    }
    // One snapshot is taken for the four separate writes, so they describe the same moment. The
    // lookup with at throws on an absent key, so each name in the list must also be produced by
    // ToJson.
    const nlohmann::json copy = CloudCopy::From(*save).ToJson();
    for (const char* record :
         {CloudCopy::kGameData, CloudCopy::kAccountData, CloudCopy::kGiftData, CloudCopy::kTimeData})
        mDatabase->PutRecord(userId, record, copy.at(record), nullptr);
    engine::Log::Info("Update Data");
}

void FirebaseManager::UpdateUserData() {
    if (!mDatabase) return;
    platform::SocialLogin* login = PlatformServices::Instance().login();
    if (!login) return;
    auto token = login->currentToken();
    if (!token || token->userId.empty()) return;
    engine::Log::Info("UpdateUserData " + token->userId);
    writeNewUser(token->userId);
}

void FirebaseManager::readUserData(const std::string& userId, std::function<void()> done) {
    auto finish = [done] {
        if (done) done();
    };
    if (!mDatabase) {
        finish();
        return;
    }
    const int generation = generation_;
    mDatabase->GetUser(userId, [userId, finish, generation](const platform::CloudResult& result) {
        // The services were replaced meanwhile: only the caller's continuation still matters.
        if (generation != generation_) {
            finish();
            return;
        }
        if (!result.ok()) {
            engine::Log::Info("取数据失败 task.IsFaulted!!");
            finish();
            return;
        }
        engine::Log::Info("取数据成功 task.IsCompleted!!");
        SaveManager* save = Save();
        // Null means the user has no copy yet, and the local save becomes the first one. A
        // non-null answer without the game data record matches neither branch and leaves both
        // sides as they are.
        if (result.value.is_null()) {
            engine::Log::Info("数据为空");
            writeNewUser(userId);
        } else if (result.value.is_object() && result.value.contains(CloudCopy::kGameData)) {
            engine::Log::Info("进行同步");
            std::string error;
            std::optional<CloudCopy> cloud = CloudCopy::Parse(result.value, &error);
            if (!cloud) {
                // A copy that does not read is neither taken nor overwritten: it may be a newer
                // game's, or be repaired by hand.
                engine::Log::Error("cloud copy refused: " + error);
            } else if (save && save->GameData.keyCount < cloud->gameData.keyCount) {
                std::move(*cloud).ReplaceInto(*save);
                engine::Log::Info("同步完成");
            } else {
                // Equal counts also land here: local 5 against cloud 8 takes the cloud copy, but 8
                // against 8 or 9 against 8 uploads the local one. With no save manager
                // writeNewUser returns without writing.
                writeNewUser(userId);
            }
        }
        finish();
    });
}

void FirebaseManager::Reset() {
    // Without this step a finish still queued from before the reset would publish a handle again
    // afterwards.
    ++generation_;
    firebaseInitialized = false;
    mDatabase = nullptr;
}
