/*
 * Plays back the login outcome a test has set, through the poster so the callback comes later, as
 * with a real login.
 */
#include "platform/login/ScriptedLogin.h"

namespace platform {

void ScriptedLogin::Initialize(std::function<void(bool ok)> done) {
    initialized_ = initializeSucceeds;
    bool ok = initialized_;
    if (done) poster_.Post([done = std::move(done), ok] { done(ok); });
}

void ScriptedLogin::Login(std::function<void(const LoginResult&)> done) {
    ++loginCalls;
    // Copied now, so changing nextResult afterwards does not alter a login already under way.
    LoginResult r = initialized_ ? nextResult : LoginResult{false, false, "login not initialised", {}};
    std::weak_ptr<int> alive = alive_;
    poster_.Post([this, alive, r, done = std::move(done)] {
        if (alive.expired()) return;
        if (r.success) token_ = r.token;
        if (done) done(r);
    });
}

}  // namespace platform
