/*
 * Checks the engine's object model by stepping frames by hand and comparing what happened with
 * what should have. A test makes its Harness before it creates objects, since they are placed in
 * the scene the harness runs. Recorder components append their callbacks to a log owned by the
 * test, so the exact order within and across frames can be compared. Ref handles show when an
 * object is really gone, where a raw pointer would dangle. The later tests cover search, copying,
 * layout, scene loading, work from other threads and failures.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// Records every lifecycle call as "name:Event".
struct Recorder : Component {
    // Not owned. Tests declare the log before the Harness, so the harness is destroyed first and a
    // callback during its teardown still has a log to write to.
    std::vector<std::string>* log;
    std::string tag;
    // Optional. It runs after "Update" is logged, so whatever it triggers at once appears behind
    // that entry.
    std::function<void(Recorder&)> onUpdate;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    void Add(const char* e) { log->push_back(tag + ":" + e); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

using Calls = std::vector<std::string>;

TEST(Lifecycle, OrderOnActiveObjectAcrossFrames) {
    Calls log;
    Harness h;
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&log, "a");
    // Awake and OnEnable have already run inside AddComponent, while Start waits for the first
    // frame.
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable"}));
    h.Step();
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    h.Step();
    EXPECT_EQ(log, (Calls{"a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Calls log;
    Harness h;
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(&log, "c");
    h.Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Activating the parent wakes the child at once, without a frame in between.
    EXPECT_EQ(log, (Calls{"c:Awake", "c:OnEnable"}));
    h.Step();
    EXPECT_EQ(log.back(), "c:LateUpdate");

    log.clear();
    // Off and on again with no frame between them still gives both callbacks, so the toggles are
    // not merged.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (Calls{"c:OnDisable", "c:OnEnable"}));  // Awake and Start run once only
    h.Step();
    EXPECT_EQ(log, (Calls{"c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotUpdated) {
    Calls log;
    Harness h;
    // A detached object does not wake its components yet, which leaves time to disable this one
    // first. On an active object in the scene, AddComponent would already have called OnEnable.
    auto go = GameObject::CreateDetached("D");
    auto* r = go->AddComponent<Recorder>(&log, "d");
    r->SetEnabled(false);
    // Ownership moves to the scene and go is empty from here on, but the raw pointer r stays
    // usable because the object itself lives on.
    h.scene().AddRoot(std::move(go));
    h.Step(2);
    EXPECT_EQ(log, (Calls{"d:Awake"}));
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(log, (Calls{"d:Awake", "d:OnEnable", "d:Start", "d:Update", "d:LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Calls log;
    Harness h;
    auto* go = GameObject::Create("A");
    auto* a = go->AddComponent<Recorder>(&log, "a");
    bool added = false;
    a->onUpdate = [&](Recorder& self) {
        // onUpdate runs every frame, so without this guard the second frame would add another
        // recorder.
        if (added) return;
        added = true;
        self.gameObject()->AddComponent<Recorder>(&log, "b");
    };
    h.Step();
    // The new component wakes in the middle of the frame but is left out of the rest of it, even
    // of LateUpdate.
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable",
                          "a:LateUpdate"}));
    log.clear();
    h.Step();
    // The late Start comes before every Update of the frame, including that of the older
    // component.
    EXPECT_EQ(log, (Calls{"b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(Destroy, IsDeferredToTheEndOfTheFrame) {
    Calls log;
    Harness h;
    auto* go = GameObject::Create("A");
    auto* child = GameObject::Create("Child", go);
    child->AddComponent<Recorder>(&log, "c");
    Ref<GameObject> ref(go), childRef(child);
    h.Step();
    log.clear();
    Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    h.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // The child goes with its parent and still gets the whole last frame before OnDisable and
    // OnDestroy.
    EXPECT_EQ(log, (Calls{"c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(h.scene().roots().size(), 0u);
}

TEST(Destroy, SelfDestroyInsideUpdateIsSafe) {
    Calls log;
    Harness h;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&log, "a");
    r->onUpdate = [](Recorder& self) {
        Destroy(self.gameObject());
        Destroy(self.gameObject());  // twice is harmless
    };
    // The handle is checked after the step because r itself points to a destroyed component by
    // then.
    Ref<Recorder> ref(r);
    h.Step();
    EXPECT_FALSE(ref);
    h.Step(2);
    // Two more frames have passed, so a destroyed recorder that was still being updated would have
    // logged something after this entry.
    EXPECT_EQ(log.back(), "a:OnDestroy");
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
    Harness h;
    auto* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // At 60 frames a second, 29 steps make about 0.483 s, just short of the delay, and the 30th
    // reaches 0.5 s.
    h.Step(29);
    EXPECT_TRUE(ref);
    h.Step(1);
    EXPECT_FALSE(ref);
}

TEST(Destroy, ComponentOnlyLeavesTheObject) {
    Calls log;
    Harness h;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>(&log, "a");
    Destroy(r);
    h.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // Destroyed before its first frame, the component never gets Start or Update, but OnDisable
    // and OnDestroy still pair with the calls it did get.
    EXPECT_EQ(log, (Calls{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Find, PathsIncludeInactiveChildrenButSceneSearchDoesNot) {
    Harness h;
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("MainPanel", canvas);
    auto* mask = GameObject::Create("Mask", panel);
    panel->SetActive(false);

    // Find takes a path relative to the object, so the canvas's own name is left out, whereas
    // FindInScenes starts its path at a root.
    EXPECT_EQ(canvas->Find("MainPanel/Mask"), mask);
    EXPECT_EQ(canvas->Find("MainPanel/Nope"), nullptr);
    EXPECT_EQ(canvas->FindDeep("Mask"), mask);
    EXPECT_EQ(GameObject::FindInScenes("Canvas/MainPanel/Mask"), nullptr);
    // The mask is active itself, but its inactive parent is enough to hide it from the scene
    // search.
    EXPECT_EQ(GameObject::FindInScenes("Mask"), nullptr);
    panel->SetActive(true);
    EXPECT_EQ(GameObject::FindInScenes("Canvas/MainPanel/Mask"), mask);
    EXPECT_EQ(GameObject::FindInScenes("Mask"), mask);
    EXPECT_EQ(mask->GetPath(), "Canvas/MainPanel/Mask");
}

TEST(Find, ComponentsInChildrenInHierarchyOrder) {
    Calls log;
    Harness h;
    auto* root = GameObject::Create("R");
    auto* a = GameObject::Create("A", root);
    auto* b = GameObject::Create("B", root);
    auto* a1 = GameObject::Create("A1", a);
    auto* ra1 = a1->AddComponent<Recorder>(&log, "a1");
    auto* rb = b->AddComponent<Recorder>(&log, "b");
    auto* ra = a->AddComponent<Recorder>(&log, "a");
    b->SetActive(false);
    // Parents come before their children and siblings keep their order. The recorders were added
    // as a1, b, a, so the order of adding plays no part. B is inactive and appears only when
    // inactive objects are asked for.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ra, ra1}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ra, ra1, rb}));
    // The search upwards begins with the object itself, so a1 finds its own recorder before that
    // of its parent.
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(), ra1);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra);
}

TEST(Instantiate, CopiesTreeNamesCloneAndRemapsInnerRefs) {
    Harness h;
    struct Pointer : Component {
        Ref<GameObject> target;
        std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
        // A plain copy of the component would still point to the original's icon. Remap swaps that
        // target for its counterpart in the copied tree.
        void RemapRefs(const RefMap& m) override { target.Remap(m); }
    };
    auto* item = GameObject::Create("Item");
    auto* icon = GameObject::Create("Icon", item);
    icon->SetActive(false);
    item->AddComponent<Pointer>()->target = icon;
    item->rectTransform()->anchoredPosition = {10, 20};
    auto* list = GameObject::Create("List");

    GameObject* copy = Instantiate(*item, list);
    // Only the root of the copy gets the suffix. Children keep their names, so lookups by path
    // work in the copy too.
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parent(), list);
    ASSERT_NE(copy->Find("Icon"), nullptr);
    EXPECT_EQ(copy->Find("Icon")->name(), "Icon");
    EXPECT_FALSE(copy->Find("Icon")->activeSelf());
    EXPECT_EQ(copy->GetComponent<Pointer>()->target.Get(), copy->Find("Icon"));
    EXPECT_EQ(copy->rectTransform()->anchoredPosition, (Vector2{10, 20}));
}

TEST(Hierarchy, ReparentKeepsWorldPositionAndSiblingOrder) {
    Harness h;
    auto* a = GameObject::Create("A");
    a->rectTransform()->anchoredPosition = {100, 50};
    a->rectTransform()->localScale = {2, 2, 1};
    auto* b = GameObject::Create("B");
    b->rectTransform()->anchoredPosition = {-200, 0};
    Vector3 before = b->rectTransform()->position();
    // With true the world placement is kept. The parent's scale is 2, so b needs a local scale of
    // 0.5 to stay at 1 overall.
    b->SetParent(a, true);
    Vector3 after = b->rectTransform()->position();
    EXPECT_NEAR(before.x, after.x, 1e-3);
    EXPECT_NEAR(before.y, after.y, 1e-3);
    EXPECT_NEAR(b->rectTransform()->lossyScale().x, 1.0f, 1e-4);

    auto* c = GameObject::Create("C", a);
    // Created last, c starts behind b. Moving it to the front pushes b from index 0 to 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(c->parent(), a);
    a->SetParent(c);  // a cycle is refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Layout, AnchorsPivotAndWorldCorners) {
    Harness h;
    auto* canvas = GameObject::Create("Canvas");
    canvas->rectTransform()->StretchToParent();
    auto* bar = GameObject::Create("Bar", canvas);
    auto* rt = bar->rectTransform();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};  // top strip
    rt->pivot = {0.5f, 1};
    // The size is added to the span between the anchors: 1280 - 40 = 1240 wide, centred, so x runs
    // from 20 to 1260. The anchors meet vertically, so the height is 80, hanging from the top edge
    // at 720 down to 640. Corner 0 is the lower left and corner 2 the upper right.
    rt->sizeDelta = {-40, 80};
    Vector2 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 20, 1e-3);
    EXPECT_NEAR(c[0].y, 640, 1e-3);
    EXPECT_NEAR(c[2].x, 1260, 1e-3);
    EXPECT_NEAR(c[2].y, 720, 1e-3);
    // This places the pivot, which is the middle of the top edge. Its anchor lies at y 720, so the
    // offset becomes 360 - 720 = -360.
    rt->SetPosition({640, 360, 0});
    EXPECT_NEAR(rt->anchoredPosition.y, -360, 1e-3);
}

TEST(Scenes, PersistentObjectsSurviveALoad) {
    Harness h;
    h.runtime().RegisterScene("Main", [](Scene&) { GameObject::Create("MainRoot"); });
    auto* keep = GameObject::Create("Keep");
    DontDestroyOnLoad(keep);
    // An ordinary root for contrast with Keep: it belongs to the old scene and must go when that
    // scene is replaced.
    Ref<GameObject> dropped(GameObject::Create("Drop"));
    h.runtime().LoadScene("Main");
    h.Step();
    EXPECT_EQ(h.scene().name(), "Main");
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::FindInScenes("Keep"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("MainRoot"), nullptr);
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    Harness h;
    h.runtime().RegisterScene("Game", [](Scene&) {});
    auto op = h.runtime().LoadSceneAsync("Game");
    // Without permission the load stops at 0.9 however many frames pass, and the old scene stays
    // current. Once permission is given, a single frame finishes it.
    op->allowSceneActivation = false;
    h.Step(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(h.scene().name(), "Game");
    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(h.scene().name(), "Game");
}

TEST(MainThread, WorkFromAnotherThreadRunsAtFrameStart) {
    Harness h;
    std::thread::id ran;
    // -1 means the work has not run yet, as the first step counts as frame 1.
    int64_t frame = -1;
    std::thread worker([&] {
        h.runtime().PostToMainThread([&] {
            ran = std::this_thread::get_id();
            frame = Time::frameCount();
        });
    });
    // Joining first shows that posting alone runs nothing: the worker is finished and the frame is
    // still -1. It also makes the reads below free of a race with the worker.
    worker.join();
    EXPECT_EQ(frame, -1);
    h.Step();
    EXPECT_EQ(ran, std::this_thread::get_id());
    EXPECT_EQ(frame, 1);
}

TEST(Application, PauseAndQuitReachComponents) {
    Harness h;
    struct AppWatcher : Component {
        std::vector<std::string> events;
        void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { events.push_back("quit"); }
    };
    auto* w = GameObject::Create("W")->AddComponent<AppWatcher>();
    h.runtime().SetApplicationPaused(true);
    // Repeating the current state is not passed on, so the watcher sees a single "pause".
    h.runtime().SetApplicationPaused(true);
    h.runtime().SetApplicationPaused(false);
    h.runtime().Quit();
    h.Step();
    EXPECT_TRUE(h.runtime().hasQuit());
    EXPECT_EQ(w->events, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST(Failures, AThrowingUpdateIsLoggedAndOthersStillRun) {
    Calls log;
    Harness h;
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>(&log, "r");
    std::vector<std::string> errors;
    auto old = engine::Log::SetSink([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
    h.Step();
    // Restored before the assertions. A failed ASSERT returns at once and would leave a sink that
    // refers to the destroyed errors list.
    engine::Log::SetSink(old);
    // The sink takes messages of every level, so this also requires that nothing else was logged
    // during the step.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(std::find(log.begin(), log.end(), "r:Update"), log.end());
}

}  // namespace
