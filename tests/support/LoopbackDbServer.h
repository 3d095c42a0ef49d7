#pragma once
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace platformtest {

// A realtime-JSON-database stand-in on 127.0.0.1: GET and PUT of <path>.json on one JSON tree,
// with the token checked in ?auth=, and faults to switch on. Also answers GET /time with a
// Date header.
class LoopbackDbServer {
public:
    enum class Fault { None, Error500, Unauthorized, Malformed, Slow };

    explicit LoopbackDbServer(std::string token = "loopback-token");
    ~LoopbackDbServer();

    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    // Slow: the answer comes after `slowMs` (at most 3 s, so a test never hangs).
    void SetFault(Fault fault, int slowMs = 0);
    nlohmann::json tree() const;
    void SetTree(nlohmann::json tree);
    // "GET /users/u.json", with the query left off.
    std::vector<std::string> requests() const;
    // The raw query strings seen, to check what went over the wire.
    std::vector<std::string> queries() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::string token_;
    mutable std::mutex mutex_;
    nlohmann::json tree_ = nlohmann::json::object();
    Fault fault_ = Fault::None;
    int slowMs_ = 0;
    std::vector<std::string> requests_;
    std::vector<std::string> queries_;
};

}  // namespace platformtest
