/*
 * Serves one JSON tree over HTTP from a background thread. Reads and writes of the tree first pass
 * a gate that logs the request, applies the chosen fault and checks the token. Handlers run off
 * the test's thread, so one mutex guards the tree, the fault settings and the logs.
 */
#include "support/LoopbackDbServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platformtest {

namespace {
// "/users/u/r.json" -> "/users/u/r"; "/.json" -> "".
std::string PointerOf(const std::string& path) {
    // Both routes that call this match only paths ending in ".json", so the subtraction can't
    // underflow. A lone "/" would point to a member with an empty key; "" points to the whole
    // tree.
    return path.substr(0, path.size() - 5) == "/" ? "" : path.substr(0, path.size() - 5);
}
}  // namespace

LoopbackDbServer::LoopbackDbServer(std::string token)
    : server_(std::make_unique<httplib::Server>()), token_(std::move(token)) {
    auto gate = [this](const httplib::Request& req, httplib::Response& res) {
        // Copied under the lock, so the sleep below doesn't hold up SetFault or the accessors.
        Fault fault;
        int slow;
        {
            std::lock_guard lock(mutex_);
            // Logged before any check, so refused requests show up too.
            requests_.push_back(req.method + " " + req.path);
            std::string q;
            for (const auto& [k, v] : req.params) q += (q.empty() ? "" : "&") + k + "=" + v;
            queries_.push_back(q);
            fault = fault_;
            slow = slowMs_;
        }
        if (fault == Fault::Slow)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(slow, 3000)));
        if (fault == Fault::Error500) {
            res.status = 500;
            res.set_content(R"({"error":"internal"})", "application/json");
            return false;
        }
        if (fault == Fault::Unauthorized || req.get_param_value("auth") != token_) {
            res.status = 401;
            res.set_content(R"({"error":"Permission denied"})", "application/json");
            return false;
        }
        // Comes after the token check and keeps status 200, so only parsing the cut-off body
        // reveals the fault.
        if (fault == Fault::Malformed) {
            res.status = 200;
            res.set_content(R"({"gameData": {"keyCount": 3,)", "application/json");
            return false;
        }
        return true;
    };
    // Bypasses the gate: no token, fault or log entry applies here.
    server_->Get(R"(/time)", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Mon, 01 Jun 2026 10:00:00 GMT");
        res.set_content("ok", "text/plain");
    });
    server_->Get(R"((/.*)\.json)", [this, gate](const httplib::Request& req, httplib::Response& res) {
        // On false the gate has already filled in the response.
        if (!gate(req, res)) return;
        std::lock_guard lock(mutex_);
        auto ptr = nlohmann::json::json_pointer(PointerOf(req.path));
        // Without the contains check, operator[] would add the missing node to the tree; a missing
        // path answers null.
        nlohmann::json value = tree_.contains(ptr) ? tree_[ptr] : nlohmann::json();
        res.set_content(value.dump(), "application/json");
    });
    server_->Put(R"((/.*)\.json)", [this, gate](const httplib::Request& req, httplib::Response& res) {
        if (!gate(req, res)) return;
        auto value = nlohmann::json::parse(req.body, nullptr, false);
        if (value.is_discarded()) {
            res.status = 400;
            res.set_content(R"({"error":"Invalid data"})", "application/json");
            return;
        }
        std::lock_guard lock(mutex_);
        // Creates missing parents: a PUT to /users/u.json on an empty tree gives
        // {"users":{"u":...}}.
        tree_[nlohmann::json::json_pointer(PointerOf(req.path))] = value;
        res.set_content(value.dump(), "application/json");
    });
    // Binding before the thread starts makes the port known to the loop below, which skips waiting
    // if the bind failed.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the loop runs is a no-op and the loop would then serve for ever, hanging the
    // destructor's join: a quick test must not outrun the start.
    for (int i = 0; port_ > 0 && i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackDbServer::~LoopbackDbServer() {
    // Ends listen_after_bind, without which the join would never return.
    server_->stop();
    thread_.join();
}

void LoopbackDbServer::SetFault(Fault fault, int slowMs) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    slowMs_ = slowMs;
}

nlohmann::json LoopbackDbServer::tree() const {
    std::lock_guard lock(mutex_);
    return tree_;
}

void LoopbackDbServer::SetTree(nlohmann::json tree) {
    std::lock_guard lock(mutex_);
    tree_ = std::move(tree);
}

// Returns a copy, since handlers may append meanwhile.
std::vector<std::string> LoopbackDbServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackDbServer::queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
}

}  // namespace platformtest
