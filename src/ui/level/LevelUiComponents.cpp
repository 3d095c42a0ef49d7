#include "ui/level/LevelUiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/customers/CustomerMgr.h"
#include "level/kitchen/TableMgr.h"
#include "ui/level/FingerTip.h"

void RegisterLevelUiComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<FingerTip>("FingerTip")
        .Field("finger", &FingerTip::finger)
        .Field("_customerMgr", &FingerTip::_customerMgr)
        .Method("ResetTimer", &FingerTip::ResetTimer);
}
