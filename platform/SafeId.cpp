/*
 * Checks ids against a fixed ASCII alphabet and length, and makes random ids that pass that check.
 */
#include "platform/SafeId.h"

#include <random>

namespace platform {

bool IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

std::string NewRandomId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device rd;
    std::string id;
    id.reserve(32);
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        // Eight digits per draw, lowest four bits first: 0x1A becomes "a1000000".
        for (int n = 0; n < 8; ++n, v >>= 4) id.push_back(kHex[v & 15]);
    }
    return id;
}

}  // namespace platform
