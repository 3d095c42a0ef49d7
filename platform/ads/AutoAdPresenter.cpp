#include "platform/ads/AutoAdPresenter.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform {

AutoAdPresenter::AutoAdPresenter(engine::Runtime& runtime, double watchSeconds)
    : runtime_(runtime), watchSeconds_(watchSeconds) {}

bool AutoAdPresenter::Present(std::shared_ptr<AdSession> session) {
    ++presented_;
    current_ = session;
    engine::Log::Info(std::string("advertisement on screen: ") + AdKindName(session->kind()) + " " +
                      session->unitId());
    // The session holds the network's close hook; closing it keeps the presenter out of the loop.
    runtime_.scheduler().Delay(
        nullptr, watchSeconds_, [session] { session->Close(); }, true);
    return true;
}

}  // namespace platform
