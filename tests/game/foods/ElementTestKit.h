#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

// What the cook, drink and plate-maker element tests share: loading fixture templates, the
// load-time checks, fixtures with a level context, and expectations on what the elements draw.
namespace elementtest {

inline constexpr const char* kFixtureRoot = HOTPLATE_SOURCE_DIR "/tests/fixtures/foods";

// A fixture template, or a test failure naming why it did not load.
inline std::shared_ptr<const engine::Template> LoadOrFail(engine::AssetDatabase& db,
                                                          const std::string& path) {
    std::string error;
    auto t = db.LoadTemplate(path, &error);
    EXPECT_NE(t, nullptr) << error;
    return t;
}

// A template missing something its element draws with: it fails to load, and the error names the
// file and says what is missing.
struct LoadFailure {
    std::string file;  // without ".json"
    std::string says;
};
inline void ExpectLoadFailures(engine::AssetDatabase& db, const std::vector<LoadFailure>& cases) {
    for (const LoadFailure& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_EQ(db.LoadTemplate(c.file, &error), nullptr);
        EXPECT_NE(error.find(c.file + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A runtime with no event listeners left over from another test.
class ElementFixture : public ::testing::Test {
protected:
    void SetUp() override { EventMgr::Clear(); }
    void TearDown() override { EventMgr::Clear(); }

    engine::testing::Harness h;
};

// As above, with the level context the machines read their data from.
class LevelElementFixture : public ElementFixture {
protected:
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    GameContext::Override game_{GameContext{.logic = &ctx}};
};

// What one object should look like after a hook. Names may carry {f} and {m}: the food and the
// machine level plus one, as the art is numbered.
struct Look {
    enum Kind { Shown, Hidden, Sprite, Native, NoSprite, Anim };
    std::string path;  // "" the element's own object, "^" its parent (the group)
    Kind kind;
    std::string name;
    bool loop = false;
};
inline Look Shown(std::string p) {
    return {std::move(p), Look::Shown, "", false};
}
inline Look Hidden(std::string p) {
    return {std::move(p), Look::Hidden, "", false};
}
// The sprite without touching the rect's size.
inline Look Sprite(std::string p, std::string n) {
    return {std::move(p), Look::Sprite, std::move(n), false};
}
// The sprite, with the rect sized to it.
inline Look Native(std::string p, std::string n) {
    return {std::move(p), Look::Native, std::move(n), false};
}
inline Look NoSprite(std::string p) {
    return {std::move(p), Look::NoSprite, "", false};
}
inline Look Loop(std::string p, std::string n) {
    return {std::move(p), Look::Anim, std::move(n), true};
}
inline Look Once(std::string p, std::string n) {
    return {std::move(p), Look::Anim, std::move(n), false};
}

inline std::string Levelled(std::string s, int food, int mechine) {
    for (auto [key, level] : {std::pair{"{f}", food}, std::pair{"{m}", mechine}})
        for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, 3, std::to_string(level + 1));
    return s;
}

// Size of a rect the hooks never sized (templates and test objects are 100 x 100).
inline constexpr float kUnsized = 100;

inline void ExpectLooks(engine::GameObject* own, const std::vector<Look>& looks, int food, int mechine) {
    for (const Look& l : looks) {
        SCOPED_TRACE("object '" + l.path + "'");
        engine::GameObject* go = l.path.empty() ? own : l.path == "^" ? own->parent() : own->Find(l.path);
        ASSERT_NE(go, nullptr);
        const std::string name = Levelled(l.name, food, mechine);
        switch (l.kind) {
            case Look::Shown:
                EXPECT_TRUE(go->activeSelf());
                break;
            case Look::Hidden:
                EXPECT_FALSE(go->activeSelf());
                break;
            case Look::NoSprite: {
                auto* img = go->GetComponent<engine::Image>();
                ASSERT_NE(img, nullptr);
                EXPECT_EQ(img->sprite, nullptr);
                break;
            }
            case Look::Sprite:
            case Look::Native: {
                auto* img = go->GetComponent<engine::Image>();
                ASSERT_NE(img, nullptr);
                ASSERT_NE(img->sprite, nullptr);
                EXPECT_EQ(img->sprite->name, name);
                const engine::Vector2 size = go->rectTransform()->sizeDelta;
                const engine::Vector2 want =
                    l.kind == Look::Native ? img->sprite->size : engine::Vector2{kUnsized, kUnsized};
                EXPECT_FLOAT_EQ(size.x, want.x);
                EXPECT_FLOAT_EQ(size.y, want.y);
                break;
            }
            case Look::Anim: {
                auto* anim = go->GetComponent<engine::SkeletonGraphic>();
                ASSERT_NE(anim, nullptr);
                auto entry = anim->GetCurrent(0);
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->Name(), name);
                EXPECT_EQ(entry->Loop(), l.loop);
                break;
            }
        }
    }
}

}  // namespace elementtest
