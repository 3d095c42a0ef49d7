/*
 * Keeps one player's id and login state in a JSON file. Initialize reads the file once and must
 * come before Login; Login then answers from the stored state or asks through the prompt, and an
 * accepted answer creates the id if needed and saves it. Callbacks go through poster_ instead of
 * being called directly.
 */
#include "platform/login/LocalProfileLogin.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/SafeId.h"

namespace platform {
namespace fs = std::filesystem;

LocalProfileLogin::LocalProfileLogin(engine::Runtime& runtime, fs::path file)
    : poster_(runtime), file_(std::move(file)) {}

LocalProfileLogin::~LocalProfileLogin() = default;

fs::path LocalProfileLogin::DefaultPath() {
    return engine::Paths::PersistentDataPath() / "profile.json";
}

void LocalProfileLogin::Initialize(std::function<void(bool ok)> done) {
    // A second call skips the read but still reports true, as does a missing or unreadable
    // profile, which just means nobody is logged in.
    if (!initialized_) {
        ReadProfile();
        initialized_ = true;
    }
    if (done) poster_.Post([done = std::move(done)] { done(true); });
}

std::optional<LoginToken> LocalProfileLogin::currentToken() const {
    if (!IsLoggedIn()) return std::nullopt;
    return LoginToken{userId_, ""};
}

void LocalProfileLogin::ReadProfile() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parse errors give a discarded value instead of an exception, and j["userId"] inserts null
    // when the key is missing, so both fail the checks below and reach the rename.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    const nlohmann::json* id = j.is_object() ? &j["userId"] : nullptr;
    if (id && id->is_string() && IsSafeId(id->get<std::string>())) {
        userId_ = id->get<std::string>();
        auto li = j.find("loggedIn");
        // A profile without loggedIn counts as logged in; a value that is not a boolean, such as
        // 1, counts as logged out.
        loggedIn_ = li == j.end() || (li->is_boolean() && li->get<bool>());
        return;
    }
    // Kept for a look later rather than overwritten by the next login.
    fs::path aside = file_;
    aside += ".bad";
    fs::rename(file_, aside, ec);
    engine::Log::Warning("profile unreadable, moved to " + aside.string());
}

bool LocalProfileLogin::WriteProfile() {
    nlohmann::json j = {{"userId", userId_}, {"loggedIn", loggedIn_}};
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    // Written beside the target and renamed over it, so a failed write leaves the previous profile
    // in place.
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << j.dump() << '\n';
        if (!out.flush()) return false;
    }
    fs::rename(tmp, file_, ec);
    return !ec;
}

void LocalProfileLogin::Finish(std::function<void(const LoginResult&)> done, LoginResult result) {
    if (done) poster_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void LocalProfileLogin::Login(std::function<void(const LoginResult&)> done) {
    if (!initialized_) {
        Finish(std::move(done), {false, false, "login not initialised", {}});
        return;
    }
    if (loggedIn_) {
        Finish(std::move(done), {true, false, "", {userId_, ""}});
        return;
    }
    if (!prompt_) {
        Finish(std::move(done), {false, false, "no confirmation prompt", {}});
        return;
    }
    if (asking_) {
        Finish(std::move(done), {false, false, "a login is already waiting for the player", {}});
        return;
    }
    asking_ = true;
    // The prompt may reply after this object is gone or reply twice; alive catches the first and
    // the shared answered flag the second.
    std::weak_ptr<int> alive = token_;
    auto answered = std::make_shared<bool>(false);
    prompt_([this, alive, answered, done = std::move(done)](bool accepted) mutable {
        if (alive.expired() || *answered) return;
        *answered = true;
        asking_ = false;
        if (!accepted) {
            Finish(std::move(done), {false, true, "cancelled", {}});
            return;
        }
        // An id kept from before a logout is reused; only an empty one gets a new random id.
        if (userId_.empty()) userId_ = NewRandomId();
        loggedIn_ = true;
        if (!WriteProfile()) engine::Log::Warning("profile could not be written: " + file_.string());
        Finish(std::move(done), {true, false, "", {userId_, ""}});
    });
}

void LocalProfileLogin::Logout() {
    if (!loggedIn_) return;
    loggedIn_ = false;
    WriteProfile();
}

}  // namespace platform
