#pragma once
#include <memory>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}
class TableMgr;

// The level panel: the restaurant's background, counter and kitchen table, its music, and the
// table's start when the tier starts.
class GamePanel final : public engine::Component {
public:
    engine::Ref<engine::Image> img_BG;
    engine::Ref<engine::Image> counter;
    engine::Ref<TableMgr> table;
    float scale = 1;

    void StartGame();

    const char* TypeName() const override { return "GamePanel"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventMgr::Subscriptions subs_;
};
