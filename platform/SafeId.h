#pragma once
#include <string>
#include <string_view>

namespace platform {

// Ids that end up in file paths and URLs (user ids, record names): 1..128 characters, ASCII
// letters, digits, '-' and '_' only, so they can never climb out of a folder or change a query.
bool IsSafeId(std::string_view id);

// A new random id of 32 lower-case hex digits from the system's entropy source.
std::string NewRandomId();

}  // namespace platform
