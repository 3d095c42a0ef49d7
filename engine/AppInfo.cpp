/*
 * Keeps one process-wide AppInfo, created on first use, which Set replaces and Get reads.
 */
#include "engine/AppInfo.h"

namespace engine {
namespace {
AppInfo& Current() {
    static AppInfo info;
    return info;
}
}  // namespace

const AppInfo& AppInfo::Get() {
    return Current();
}

void AppInfo::Set(AppInfo info) {
    Current() = std::move(info);
}

}  // namespace engine
