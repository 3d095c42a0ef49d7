/*
 * Drives the framework's UI widgets with simulated pointer input and stepped frames, then checks
 * what a player would notice: callbacks, visibility, scale, alpha and position. Most tests build
 * their objects in code on a shared canvas fixture, while the template tests load demo prefabs and
 * check that references and values arrive in the instantiated copy. Time passes only through
 * harness steps of 1/60 s, so a tween or a start-up hook needs frames before its result can be
 * read. Widgets that read fields on waking are built inactive, filled in and then activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainRoadComponents.h"
#include "MyFramework/ActiveEvent.h"
#include "MyFramework/AlphaWave.h"
#include "MyFramework/AutoDestroy.h"
#include "MyFramework/ButtonAnim.h"
#include "MyFramework/ClickAudio.h"
#include "MyFramework/DropDown.h"
#include "MyFramework/ElementAdapt.h"
#include "MyFramework/EventPermeate.h"
#include "MyFramework/FingerMask.h"
#include "MyFramework/FrameworkComponents.h"
#include "MyFramework/ImgAlpha.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/MyClickEvent.h"
#include "MyFramework/MySlider.h"
#include "MyFramework/PointerClickEvent.h"
#include "MyFramework/ScrollEventHandler.h"
#include "MyFramework/SelfRotata.h"
#include "MyFramework/WaveButton.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/framework/FrameworkTestUtil.h"
#include "state/DropClickSetting.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Harness;

namespace {

constexpr float kEps = 1e-3f;

// A canvas with pointer input; objects are placed by centre and size in canvas space.
class WidgetsPointer : public ::testing::Test {
protected:
    Harness h;
    engine::EventSystem events{h.runtime()};
    GameObject* canvas = GameObject::Create("Canvas");

    WidgetsPointer() {
        canvas->AddComponent<engine::Canvas>();
        canvas->rectTransform()->StretchToParent();
    }

    // Creates a box under the given parent, or under the canvas when none is given. Both anchors
    // sit on one point, so sizeDelta is the real size whatever the parent measures. The Image
    // makes the box a target for pointer hits, and among overlapping siblings the one created
    // later lies on top.
    GameObject* Box(const char* name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvas);
        auto* rt = go->rectTransform();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetPosition({center.x, center.y, 0});
        go->AddComponent<engine::Image>();
        return go;
    }
    void Frame() { h.Step(); }
};

// Call counter that the listeners capture by reference, so it has to outlive the widget's use of
// them.
struct Count {
    int n = 0;
    void Hit() { ++n; }
};

// --- press versus click -------------------------------------------------------------------------

using ClickFactory = std::function<MyClickEvent*(GameObject*)>;

// Runs one press and release per case and reads the counter after both halves, which tells widgets
// that fire on press from those that wait for a completed click.
TEST_F(WidgetsPointer, ClickEventsFireOnPressOrOnCompletedClick) {
    struct Case {
        const char* what;
        ClickFactory make;
        bool slideOff;
        int afterDown, afterUp;
    };
    // The last two numbers are the total count after the press and after the release. MyClickEvent
    // and WaveButton have fired by the first reading, so sliding off cannot take it back.
    // PointerClickEvent stays at 0 until the release and remains there if that happens elsewhere.
    const Case cases[] = {
        {"MyClickEvent tap", [](GameObject* g) { return g->AddComponent<MyClickEvent>(); }, false, 1, 1},
        {"MyClickEvent slide off", [](GameObject* g) { return g->AddComponent<MyClickEvent>(); }, true, 1, 1},
        {"PointerClickEvent tap", [](GameObject* g) { return g->AddComponent<PointerClickEvent>(); }, false,
         0, 1},
        {"PointerClickEvent slide off", [](GameObject* g) { return g->AddComponent<PointerClickEvent>(); },
         true, 0, 0},
        {"WaveButton slide off", [](GameObject* g) { return g->AddComponent<WaveButton>(); }, true, 1, 1},
    };
    for (const auto& c : cases) {
        GameObject* go = Box("Target", {300, 300}, {100, 100});
        Count count;
        c.make(go)->onClick.AddListener([&count] { count.Hit(); });
        events.PointerDown({300, 300});
        Frame();
        EXPECT_EQ(count.n, c.afterDown) << c.what;
        // The slide-off point lies well outside the box, which spans 250 to 350 on both axes.
        Vector2 upAt = c.slideOff ? Vector2{900, 600} : Vector2{300, 300};
        events.PointerMove(upAt);
        events.PointerUp(upAt);
        Frame();
        EXPECT_EQ(count.n, c.afterUp) << c.what;
        // The next case puts its box on the same spot, so this one is destroyed and given a frame
        // to go.
        engine::Destroy(go);
        Frame();
    }
}

// --- pass-through layer ------------------------------------------------------------------------

class WidgetsPermeate : public WidgetsPointer {
protected:
    // Members are initialised in the order they are declared, so the layer is created last and
    // covers both boxes. Moving it above them would put the boxes on top, and presses would reach
    // them without passing through the layer.
    GameObject* target = Box("Target", {400, 300}, {100, 100});
    GameObject* other = Box("Other", {800, 300}, {100, 100});
    GameObject* layer = Box("Layer", {640, 360}, {1280, 720});  // on top of both
    EventPermeate* permeate = layer->AddComponent<EventPermeate>();
    Count targetDowns, targetClicks, downs, ups, clicks, doubles;

    WidgetsPermeate() {
        RegisterMainRoadComponents();  // the start-up points the layer at the saved setting
        target->AddComponent<MyClickEvent>()->onClick.AddListener([this] { targetDowns.Hit(); });
        target->AddComponent<PointerClickEvent>()->onClick.AddListener([this] { targetClicks.Hit(); });
        // The layer's own callbacks are counted apart from the target's listeners, so a test can
        // tell forwarding the event from reporting it.
        permeate->target = target;
        permeate->onPointDownTarget = [this] { downs.Hit(); };
        permeate->onPointUpTarget = [this] { ups.Hit(); };
        permeate->onClickTarget = [this] { clicks.Hit(); };
        permeate->onDoubleClickTarget = [this] { doubles.Hit(); };
    }
    // The provider is static and outlives the fixture; clearing it keeps one test's click setting
    // out of the next.
    ~WidgetsPermeate() override { DropClickSetting::SetProvider(nullptr); }

    // Press and release happen in the same frame, followed by one step, so each tap also moves
    // time on by 1/60 s.
    void TapAt(Vector2 p) {
        events.PointerDown(p);
        events.PointerUp(p);
        Frame();
    }
};

TEST_F(WidgetsPermeate, ForwardsEveryKindToTheTargetOnly) {
    fwtest::LogCapture capture;
    TapAt({400, 300});
    EXPECT_EQ(targetDowns.n, 1);
    EXPECT_EQ(targetClicks.n, 1);
    EXPECT_EQ(downs.n, 1);
    EXPECT_EQ(ups.n, 1);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_TRUE(capture.Contains("Click"));

    // Only other objects under the pointer: nothing is called and nothing counts.
    permeate->Reset();
    TapAt({800, 300});
    EXPECT_EQ(downs.n, 1);
    EXPECT_EQ(clicks.n, 1);
    // The miss must leave the repeat counter at zero as well, or it would count towards a later
    // double click.
    EXPECT_EQ(permeate->currClickCount, 0);
}

TEST_F(WidgetsPermeate, ChildOfTheTargetDoesNotCount) {
    // A child sticking out of the target: pressing it hits the child but not the target.
    Box("Child", {400, 500}, {40, 40}, target);
    // The child spans 480 to 520 vertically and the target 250 to 350, so this point lies on the
    // child alone.
    TapAt({400, 500});
    EXPECT_EQ(downs.n, 0);
    EXPECT_EQ(targetDowns.n, 0);
}

// Counts how many quick presses complete a repeat, for several values of the saved setting. The
// same layer serves all cases, so the state is reset between them.
TEST_F(WidgetsPermeate, RepeatedPressesWithinTheWindow) {
    struct Case {
        int setting;
        std::vector<int> pressFrames;  // frames between presses
        int expectedDoubles;
    };
    // TapAt adds a frame of its own, so a wait of 20 puts presses 21 frames or 0.35 s apart,
    // inside the window, and a wait of 36 puts them about 0.62 s apart, outside it. In the last
    // case four quick presses with a setting of 2 pair up as first with second and third with
    // fourth, which gives two.
    const Case cases[] = {
        {2, {0, 20}, 1},                               // second press 1/3 s later
        {2, {0, 36}, 0},                               // 0.6 s later: a new count
        {3, {0, 20, 20}, 1},                           // three quick presses for a setting of 3
        {3, {0, 20}, 0},     {2, {0, 20, 20, 20}, 2},  // the count starts over after each throw-away
    };
    for (const auto& c : cases) {
        // The setting is copied into the lambda, because the provider stays installed after this
        // pass of the loop.
        DropClickSetting::SetProvider([s = c.setting] { return s; });
        permeate->Reset();
        downs.n = doubles.n = 0;
        for (int wait : c.pressFrames) {
            h.Step(wait);
            TapAt({400, 300});
        }
        EXPECT_EQ(downs.n, static_cast<int>(c.pressFrames.size())) << c.setting;
        EXPECT_EQ(doubles.n, c.expectedDoubles) << c.setting << " presses " << c.pressFrames.size();
        // A full second of idle time separates the last press of this case from the first of the
        // next.
        h.Step(60);
    }
}

// --- finger mask -------------------------------------------------------------------------------

TEST_F(WidgetsPointer, FingerMaskPassesClickToLevelElementsThenHides) {
    // Three clickable boxes overlap under the mask at the same point, two tagged LevelElement and
    // one not. Both tagged ones must receive the click, even though one lies beneath the other,
    // and the tag decides who is left out.
    Count a, b, untagged;
    GameObject* elA = Box("A", {500, 300}, {200, 200});
    elA->SetTag("LevelElement");
    elA->AddComponent<PointerClickEvent>()->onClick.AddListener([&a] { a.Hit(); });
    GameObject* elB = Box("B", {500, 300}, {100, 100});
    elB->SetTag("LevelElement");
    elB->AddComponent<PointerClickEvent>()->onClick.AddListener([&b] { b.Hit(); });
    GameObject* plain = Box("Plain", {500, 300}, {100, 100});
    plain->AddComponent<PointerClickEvent>()->onClick.AddListener([&untagged] { untagged.Hit(); });

    GameObject* maskGo = Box("Mask", {640, 360}, {1280, 720});
    auto* mask = maskGo->AddComponent<FingerMask>();
    GameObject* finger = Box("Finger", {0, 0}, {50, 50}, maskGo);
    // The finger picture ends up right where the press lands, so it must not catch the pointer
    // itself.
    finger->GetComponent<engine::Image>()->raycastTarget = false;
    mask->finger = finger->rectTransform();
    // Setting the target moves the finger to that element's centre, which is checked before any
    // press.
    mask->SetTarget(elB->rectTransform());
    EXPECT_NEAR(finger->rectTransform()->position().x, 500, kEps);
    EXPECT_NEAR(finger->rectTransform()->position().y, 300, kEps);

    events.PointerDown({500, 300});
    events.PointerUp({500, 300});
    Frame();
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(b.n, 1);
    EXPECT_EQ(untagged.n, 0);
    // Passing on the click also hides the mask.
    EXPECT_FALSE(maskGo->activeSelf());
}

// --- scroll end --------------------------------------------------------------------------------

TEST_F(WidgetsPointer, ScrollEndRaisedOnceWhenTheGlideSettles) {
    GameObject* view = Box("View", {640, 360}, {400, 200});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* handler = view->AddComponent<ScrollEventHandler>();
    std::vector<Vector2> ends;
    handler->onScrollEnd.AddListener([&ends](Vector2 v) { ends.push_back(v); });
    Frame();  // Start hooks the view

    // The handler and the scroll event are called directly, so the test picks the exact distance
    // between two values instead of depending on the view's own movement.
    engine::PointerEventData e;
    e.position = {640, 360};
    handler->OnPointerDown(e);
    scroll->onValueChanged.Invoke({0.300f, 0});
    scroll->onValueChanged.Invoke({0.305f, 0});  // slow, but the finger is still down
    EXPECT_TRUE(ends.empty());
    // Only after the release may a small change count as settled. From 0.305 to 0.400 is a step of
    // 0.095 and still gliding; from 0.400 to 0.405 is a step of 0.005 and ends the scroll.
    handler->OnPointerUp(e);
    // A velocity other than zero is needed here, or the later check that the end stops the glide
    // would prove nothing.
    scroll->velocity = {50, 0};
    scroll->onValueChanged.Invoke({0.400f, 0});  // still gliding fast
    EXPECT_TRUE(ends.empty());
    scroll->onValueChanged.Invoke({0.405f, 0});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0].x, 0.405f, kEps);
    EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
    // Another small change after the end must not raise the event again.
    scroll->onValueChanged.Invoke({0.406f, 0});
    EXPECT_EQ(ends.size(), 1u);
}

// --- drop-down ---------------------------------------------------------------------------------

TEST_F(WidgetsPointer, DropDownSizesContentToItsButtons) {
    GameObject* go = Box("Drop", {200, 600}, {75, 40});
    auto* toggle = go->AddComponent<engine::Toggle>();
    GameObject* content = Box("Content", {200, 400}, {10, 10}, go);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {75, 100};
    grid->spacing = {0, 10};
    grid->padding.top = 5;
    for (int i = 0; i < 3; ++i) Box("Btn", {200, 400}, {75, 100}, content)->AddComponent<engine::Button>();
    auto* drop = go->AddComponent<DropDown>();
    drop->content = content;
    // The toggle is switched on without raising its event, so finding it off after the first frame
    // shows that the drop-down itself closed it.
    toggle->SetIsOnWithoutNotify(true);
    Frame();
    EXPECT_FALSE(toggle->isOn());  // starts closed
    EXPECT_FALSE(content->activeSelf());
    // Opening through the normal setter raises the event, which shows the content and sets its
    // size.
    toggle->SetIsOn(true);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_NEAR(content->rectTransform()->size().x, 75, kEps);
    EXPECT_NEAR(content->rectTransform()->size().y, 330, kEps);
    toggle->SetIsOn(false);
    EXPECT_FALSE(content->activeSelf());
}

// --- slider ------------------------------------------------------------------------------------

TEST_F(WidgetsPointer, SliderValueMovesAndHidesTheHandle) {
    struct Case {
        engine::Image::FillMethod direction;
        float value;
        float handleAlong;
        float handleAlpha;
    };
    using FM = engine::Image::FillMethod;
    // The handle's place is the value times the bar's length along the fill direction: 0.5 of 200
    // is 100, and vertically 0.5 of 50 is 25. A value of 1.5 still moves the handle to 300,
    // although the value read back is limited to 1. The handle is transparent at 0, 0.005, 1 and
    // 1.5 but visible at 0.99. A radial fill does not move it.
    const Case cases[] = {
        {FM::Horizontal, 0, 0, 0},      {FM::Horizontal, 0.5f, 100, 1},  {FM::Horizontal, 1, 200, 0},
        {FM::Horizontal, 0.005f, 1, 0}, {FM::Horizontal, 0.99f, 198, 1}, {FM::Horizontal, 1.5f, 300, 0},
        {FM::Vertical, 0.5f, 25, 1},    {FM::Radial360, 0.5f, 0, 1},
    };
    for (const auto& c : cases) {
        GameObject* bar = Box("Bar", {640, 360}, {200, 50});
        auto* fill = bar->GetComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = c.direction;
        GameObject* handle = Box("Handle", {0, 0}, {20, 20}, bar);
        handle->rectTransform()->anchoredPosition = {0, 0};
        // Fields as a template sets them, then the slider wakes.
        GameObject* sliderGo = GameObject::Create("Slider", canvas);
        // Kept inactive while the fields are filled in, so that waking sees the fill image,
        // direction and handle.
        sliderGo->SetActive(false);
        auto* slider = sliderGo->AddComponent<MySlider>();
        slider->_FillImage = fill;
        slider->_direction = c.direction;
        slider->handle = handle->rectTransform();
        slider->gameObject()->SetActive(true);

        slider->SetValue(c.value);
        EXPECT_NEAR(slider->Value(), std::min(c.value, 1.0f), kEps);
        Vector2 pos = handle->rectTransform()->anchoredPosition;
        // Vertical bars are measured on y. The radial case is read on x, where the handle has to
        // stay at 0.
        float along = c.direction == FM::Vertical ? pos.y : pos.x;
        EXPECT_NEAR(along, c.handleAlong, kEps) << c.value;
        EXPECT_NEAR(handle->GetComponent<engine::Image>()->color.a, c.handleAlpha, kEps) << c.value;
        // The handle is a child of the bar and goes with it; the slider sits directly on the
        // canvas and needs its own destroy.
        engine::Destroy(bar);
        engine::Destroy(slider->gameObject());
        Frame();
    }
}

TEST_F(WidgetsPointer, SliderTweensItsValue) {
    GameObject* bar = Box("Bar", {640, 360}, {200, 50});
    auto* slider = bar->AddComponent<MySlider>();
    slider->_FillImage = bar->GetComponent<engine::Image>();
    slider->SetValue(0);
    slider->DOValue(1, 0.5f).SetEase(engine::tween::Ease::Linear);
    // 15 frames are half of the 0.5 s tween. One frame moves the value by about 0.033, so the
    // tolerance of 0.05 allows for being one frame off.
    h.Step(15);
    EXPECT_NEAR(slider->Value(), 0.5f, 0.05f);
    // 35 frames in total, about 0.58 s, run past the end of the tween.
    h.Step(20);
    EXPECT_NEAR(slider->Value(), 1, kEps);
}

// --- press feedback ----------------------------------------------------------------------------

TEST_F(WidgetsPointer, ButtonAnimSettlesAfterQuickRelease) {
    GameObject* go = Box("Btn", {300, 300}, {100, 100});
    go->AddComponent<ButtonAnim>();
    events.PointerDown({300, 300});
    Frame();
    // Four frames after the press, about 0.07 s, the scale must be strictly between rest size and
    // the full swell of 1.1.
    h.Step(3);  // the swell has not finished
    EXPECT_GT(go->rectTransform()->localScale.x, 1.0f);
    EXPECT_LT(go->rectTransform()->localScale.x, 1.1f);
    events.PointerUp({300, 300});
    Frame();
    // Together with the frame above this makes 12 frames since the release, exactly 0.2 s.
    h.Step(11);  // 0.2 s dip
    EXPECT_LT(go->rectTransform()->localScale.x, 1.0f);
    // 20 frames since the release, about 0.33 s, cover the dip and the way back.
    h.Step(8);  // then 0.1 s back (0.3 s with the defaults)
    EXPECT_NEAR(go->rectTransform()->localScale.x, 1.0f, kEps);
    EXPECT_NEAR(go->rectTransform()->localScale.y, 1.0f, kEps);
}

TEST_F(WidgetsPointer, WaveButtonSlideOffScalesBackAndReleaseDoesNothingMore) {
    GameObject* go = Box("Btn", {300, 300}, {100, 100});
    // The scale is set before the component is added, because WaveButton records its rest size at
    // that moment.
    go->rectTransform()->localScale = {2, 2, 1};
    auto* wave = go->AddComponent<WaveButton>();
    EXPECT_EQ(wave->originScale, (Vector3{2, 2, 1}));
    wave->OnPointerDown();
    // 13 frames are about 0.22 s, enough for the swell to finish at 1.2 times the recorded size: 2
    // becomes 2.4.
    h.Step(13);
    EXPECT_NEAR(go->rectTransform()->localScale.x, 2.4f, kEps);
    wave->OnPointerExit();
    h.Step(13);
    EXPECT_NEAR(go->rectTransform()->localScale.x, 2.0f, kEps);
    go->rectTransform()->localScale = {3, 3, 1};  // a later release must not start another tween
    wave->OnPointerUp();
    h.Step(13);
    EXPECT_NEAR(go->rectTransform()->localScale.x, 3.0f, kEps);
}

// --- decorations -------------------------------------------------------------------------------

TEST_F(WidgetsPointer, AlphaWavePulsesAndStopsTransparent) {
    GameObject* go = Box("Glow", {300, 300}, {100, 100});
    // The object sleeps until the component is on it, so the activation below starts the wave and
    // sets the alpha to 0.
    go->SetActive(false);
    auto* wave = go->AddComponent<AlphaWave>();
    auto* img = go->GetComponent<engine::Image>();
    go->SetActive(true);
    EXPECT_NEAR(img->color.a, 0, kEps);
    h.Step(36);  // at the top of the pulse
    EXPECT_NEAR(img->color.a, 1, 0.05f);
    h.Step(18);  // on the way down
    EXPECT_GT(img->color.a, 0.2f);
    // Deactivating must clear the alpha at once, and the ten frames after it show that no leftover
    // tween writes to the image again.
    go->SetActive(false);
    EXPECT_NEAR(img->color.a, 0, kEps);
    h.Step(10);
    EXPECT_NEAR(img->color.a, 0, kEps);
    (void)wave;
}

TEST(WidgetsAdapt, ElementAdaptScalesOnNarrowScreens) {
    struct Case {
        Vector2 canvas;  // the canvas keeps the screen's aspect at height 720
        float expected;
    };
    // Narrower than 1280 the scale is the width's share, 960 / 1280 = 0.75. A wider canvas stays
    // at 1 instead of growing.
    const Case cases[] = {{{1280, 720}, 1}, {{960, 720}, 0.75f}, {{1600, 720}, 1}};
    for (const auto& c : cases) {
        Harness h;
        // The canvas size has to be in place before the frame in which the panel adapts. A new
        // harness per case keeps the sizes apart.
        h.runtime().SetCanvasSize(c.canvas);
        auto* go = GameObject::Create("Panel");
        go->AddComponent<ElementAdapt>();
        h.Step();
        EXPECT_NEAR(go->rectTransform()->localScale.x, c.expected, kEps) << c.canvas.x;
        EXPECT_NEAR(go->rectTransform()->localScale.z, c.expected, kEps) << c.canvas.x;
    }
}

TEST(WidgetsSmall, ActiveEventImgAlphaSelfRotataAutoDestroy) {
    Harness h;
    auto* target = GameObject::Create("Target");
    auto* holder = GameObject::Create("Holder");
    // The holder is inactive until its target is assigned, so that the first activation already
    // has something to hide. The target then shows the opposite of the holder's state.
    holder->SetActive(false);
    holder->AddComponent<ActiveEvent>()->target = target;
    holder->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    holder->SetActive(false);
    EXPECT_TRUE(target->activeSelf());

    auto* img = GameObject::Create("Img")->AddComponent<engine::Image>();
    img->gameObject()->AddComponent<ImgAlpha>();
    auto* spin = GameObject::Create("Spin")->AddComponent<SelfRotata>();
    spin->rotateSpeed = 2;
    auto* fx = GameObject::Create("Fx")->AddComponent<AutoDestroy>();
    fx->time = 0.5f;
    // The reference turns false once the object is destroyed, which a raw pointer could not
    // report.
    engine::Ref<GameObject> fxRef(fx->gameObject());
    // The turn is a fixed amount per frame, not per second: three frames at speed 2 give -6.
    h.Step(3);
    EXPECT_NEAR(img->alphaHitTestMinimumThreshold, 0.5f, kEps);
    EXPECT_NEAR(spin->rectTransform()->localRotation, -6, kEps);
    // 28 frames are about 0.47 s, just short of the 0.5 s lifetime; five more make 0.55 s.
    h.Step(25);
    EXPECT_TRUE(fxRef);
    h.Step(5);
    EXPECT_FALSE(fxRef);
}

}  // namespace

namespace {

// The demo templates of each widget family bind and run.
class WidgetsTemplates : public ::testing::Test {
protected:
    Harness h;
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/framework"};
    GameObject* canvas = GameObject::Create("Canvas");
    WidgetsTemplates() {
        // Registration comes before any template is loaded, so that the component types named in a
        // prefab can be created.
        RegisterFrameworkComponents();
        canvas->AddComponent<engine::Canvas>();
        canvas->rectTransform()->StretchToParent();
    }
    // Instantiates a prefab under the canvas. On failure it records the database's error text and
    // returns null, so callers assert on the result before using it.
    GameObject* Load(const std::string& path) {
        std::string error;
        auto t = db.LoadTemplate(path, &error);
        EXPECT_NE(t, nullptr) << error;
        return t ? t->Instantiate(canvas) : nullptr;
    }
};

TEST_F(WidgetsTemplates, PointerWidgets) {
    GameObject* root = Load("prefabs/demo/PointerWidgets");
    ASSERT_NE(root, nullptr);
    h.Step();
    auto* drop = root->Find("Drop")->GetComponent<DropDown>();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->content.Get(), root->Find("Drop/Content"));  // points into the copy
    EXPECT_FALSE(root->Find("Drop/Content")->activeSelf());
    auto* slider = root->Find("Progress")->GetComponent<MySlider>();
    // The slider's length is 300 here, so a value of 0.5 puts the handle at 150.
    EXPECT_NEAR(slider->length, 300, kEps);
    slider->SetValue(0.5f);
    EXPECT_NEAR(root->Find("Progress/Fill/Handle")->rectTransform()->anchoredPosition.x, 150, kEps);
    EXPECT_EQ(root->Find("Guide")->GetComponent<EventPermeate>()->target.Get(), root->Find("Machine"));
    EXPECT_EQ(root->Find("Mask")->GetComponent<FingerMask>()->finger.Get(),
              root->Find("Mask/Finger")->rectTransform());
    EXPECT_EQ(root->Find("Machine")->tag(), "LevelElement");
}

TEST_F(WidgetsTemplates, AnimationWidgets) {
    GameObject* root = Load("prefabs/demo/AnimationWidgets");
    ASSERT_NE(root, nullptr);
    // Three frames let the widgets start and turn the spinner to -6, the same rate of 2 per frame
    // as in the test built in code.
    h.Step(3);
    EXPECT_FALSE(root->Find("Lock")->activeSelf());  // hidden while the badge shows
    EXPECT_NEAR(root->Find("Hotspot")->GetComponent<engine::Image>()->alphaHitTestMinimumThreshold, 0.5f,
                kEps);
    EXPECT_NEAR(root->Find("Spinner")->rectTransform()->localRotation, -6, kEps);
    EXPECT_GT(root->Find("Glow")->GetComponent<engine::Image>()->color.a, 0);
    // Taken while the object still exists, since it is expected to remove itself within the 1.6 s
    // below.
    engine::Ref<GameObject> burst(root->Find("Burst"));
    h.StepSeconds(1.6);
    EXPECT_FALSE(burst);
}

TEST_F(WidgetsTemplates, LocalizedLabelsAndPopup) {
    GameObject* root = Load("prefabs/demo/LocalizedLabels");
    ASSERT_NE(root, nullptr);
    auto* title = root->Find("Title")->GetComponent<LocalText>();
    EXPECT_EQ(title->key, "title");
    // args1 is optional; the empty fallback makes a missing argument fail the comparison instead
    // of reading an empty optional.
    EXPECT_EQ(title->args1.value_or(""), "twenty");
    EXPECT_EQ(root->Find("btn_Ok")->GetComponent<ClickAudio>()->clickName, "click");
    EXPECT_NE(Load("prefabs/popups/DemoPopup"), nullptr);
}

}  // namespace

namespace {

TEST(WidgetsDropClickSetting, ProviderValuesAndTheDamagedRecordGuard) {
    struct Case {
        int stored, expected;
    };
    // Positive stored values come back unchanged, while 0 and -4 fall back to 2.
    for (Case c : {Case{2, 2}, Case{3, 3}, Case{0, 2}, Case{-4, 2}}) {
        DropClickSetting::SetProvider([s = c.stored] { return s; });
        EXPECT_EQ(DropClickSetting::Get(), c.expected) << c.stored;
    }
    // Removes the static provider so that later tests do not read the last stored value.
    DropClickSetting::SetProvider(nullptr);
}

}  // namespace
