/*
 * Loads JSON files and gives typed access to their values. ReadJsonFile hands parse faults back
 * through its error string, while JsonNode throws JsonError. The getters share one pattern: Find
 * gives null for a missing key, which yields the default, and a bad value fails through At(key) so
 * that the message ends in that key. Nodes hold the JSON by reference, so the document must
 * outlive them.
 */
#include "engine/assets/JsonReader.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/assets/BoundedJson.h"

namespace engine {

using Json = nlohmann::json;

std::string JsonPath::str() const {
    std::string s;
    for (const auto& step : steps_) s += "/" + step;
    return s.empty() ? "/" : s;
}

void JsonNode::Fail(const std::string& what) const {
    throw JsonError(path_ + ": " + what);
}

const JsonNode& JsonNode::Object(std::initializer_list<const char*> keys) const {
    if (!j_.is_object()) Fail("expected an object");
    for (const auto& [k, v] : j_.items()) {
        if (k == "type" || (!k.empty() && k[0] == '$')) continue;
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) Fail("unknown member \"" + k + "\"");
    }
    // Returns the node itself so that a read can be chained onto the check.
    return *this;
}

// A value that is not an object also gives null, so the getters then return their defaults; call
// Object first to reject it. A key holding JSON null counts as present.
const Json* JsonNode::Find(const char* key) const {
    if (!j_.is_object()) return nullptr;
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
}

int JsonNode::Int(const char* key, int def) const {
    const Json* v = Find(key);
    if (!v) return def;
    if (!v->is_number_integer()) At(key).Fail("expected an integer");
    // Checked before the signed read, which would wrap huge values: 18446744073709551615 would
    // become -1 and pass the range test below.
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT32_MAX))
        At(key).Fail("out of the 32-bit range");
    const auto n = v->get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) At(key).Fail("out of the 32-bit range");
    return static_cast<int>(n);
}

float JsonNode::Float(const char* key, float def) const {
    const Json* v = Find(key);
    if (!v) return def;
    if (!v->is_number()) At(key).Fail("expected a number");
    return v->get<float>();
}

bool JsonNode::Bool(const char* key, bool def) const {
    const Json* v = Find(key);
    if (!v) return def;
    if (!v->is_boolean()) At(key).Fail("expected true or false");
    return v->get<bool>();
}

std::string JsonNode::String(const char* key, std::string def) const {
    const Json* v = Find(key);
    if (!v) return def;
    if (!v->is_string()) At(key).Fail("expected a string");
    return v->get<std::string>();
}

std::vector<float> JsonNode::Numbers(const char* key, size_t n) const {
    std::vector<float> out;
    const Json* v = Find(key);
    if (!v) return out;
    if (!v->is_array() || v->size() != n) At(key).Fail("expected " + std::to_string(n) + " numbers");
    for (const auto& x : *v) {
        if (!x.is_number()) At(key).Fail("expected numbers");
        out.push_back(x.get<float>());
    }
    return out;
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    // Leaves error untouched, so the caller must pass it in empty to tell a missing file from a
    // parse fault.
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        return ParseBoundedJson<Json>(ss.str());
    } catch (const Json::parse_error& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    } catch (const JsonTooDeep& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

}  // namespace engine
