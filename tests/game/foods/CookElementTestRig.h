#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/foods/ElementTestKit.h"
#include "level/foods/CookElementComponents.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/CookMechine.h"

namespace cooktest {

using namespace elementtest;

// The placeholder templates: a "Rig" holding the "Machine" (machine, element, own image and the
// element's objects) and, for the pans and grills that have one, a "Lock" beside it.

inline std::shared_ptr<const engine::Sprite> FixtureSprite(engine::AssetDatabase& db,
                                                           const std::string& name) {
    std::string error;
    auto s = db.LoadSprite("cook/" + name, &error);
    EXPECT_TRUE(s) << error;
    return s;
}

// One machine from the template of an element class, set up as its group does it.
struct Rig {
    engine::GameObject* root = nullptr;
    engine::GameObject* machineGo = nullptr;
    CookMechine* mechine = nullptr;
    CookElementBase* element = nullptr;

    Rig(engine::AssetDatabase& db, const std::string& elementClass, int foodLevel, int mechineLevel,
        bool locked = false) {
        RegisterCookElementComponents();
        auto tmpl = LoadOrFail(db, "cook/" + elementClass);
        if (!tmpl) return;
        root = tmpl->Instantiate();
        machineGo = root->Find("Machine");
        mechine = machineGo->GetComponent<CookMechine>();
        element = machineGo->GetComponent<CookElementBase>();
        mechine->InitMechine(mechineLevel, 12, locked);
        // The food level comes from the save; set it as the level context would have.
        mechine->FoodIndex = foodLevel;
    }
    ~Rig() {
        if (root) engine::Destroy(root);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    bool ok() const { return element != nullptr; }
    // "." is the machine's own object, "Lock" the lock beside it, anything else a path below the machine.
    engine::GameObject* Obj(const std::string& path) const {
        if (path == ".") return machineGo;
        if (path == "Lock") return root->Find("Lock");
        return machineGo->Find(path);
    }
    engine::Image* Img(const std::string& path) const {
        auto* o = Obj(path);
        return o ? o->GetComponent<engine::Image>() : nullptr;
    }
    engine::SkeletonGraphic* Skel(const std::string& path) const {
        auto* o = Obj(path);
        return o ? o->GetComponent<engine::SkeletonGraphic>() : nullptr;
    }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(element);
    }
};

// Counts WAIT_COOK_COMPLETE and runs a probe when it is raised.
struct CompleteListener {
    int count = 0;
    std::function<void()> probe;
    void OnEvent() {
        ++count;
        if (probe) probe();
    }
};

// A runtime and the fixtures' database, which goes before the runtime does.
class CookElementTest : public ElementFixture {
protected:
    void SetUp() override {
        ElementFixture::SetUp();
        RegisterCookElementComponents();
    }

    std::shared_ptr<const engine::Sprite> FixtureSprite(const std::string& name) {
        return cooktest::FixtureSprite(fixtures, name);
    }

    engine::AssetDatabase fixtures{kFixtureRoot};
};

}  // namespace cooktest
