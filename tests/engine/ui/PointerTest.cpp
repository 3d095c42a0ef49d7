/*
 * Builds small canvases of plain boxes and checks which objects a point hits and which events a
 * pointer sends them. The hit tests call UiTree::RaycastAll directly and compare object names,
 * topmost first. The event tests drive an EventSystem with taps, moves and drags, usually step the
 * harness, then read click counters, button states or a shared log of strings. The scroll tests
 * add a masked ScrollRect on top of that setup, where a list and the button in it compete for the
 * same pointer. Coordinates are canvas units with y growing upwards from the lower left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Box;

namespace {

// Logs the pointer events it gets as "name:Event".
struct Listener : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    // Borrowed, not owned: the vector belongs to the fixture, so several listeners can write to
    // one log and the order between objects shows up too.
    std::vector<std::string>* log;
    explicit Listener(std::vector<std::string>* l) : log(l) {}
    void Add(const char* e) { log->push_back(gameObject()->name() + ":" + e); }
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
};

// Keeps the order of the hits, so a comparison with a list of names checks stacking as well as
// membership.
std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name());
    return out;
}

// A covers 0..200 and B covers 100..300 on both axes, so they share the square 100..200. Most
// tests probe (150, 150), which lies in both.
class UiRaycast : public ::testing::Test {
protected:
    Harness h;
    // Members initialise in declaration order: root has to come before a and b, which are created
    // under it.
    GameObject* root = uitest::CanvasRoot();
    GameObject* a = Box("A", root, {0, 0, 200, 200});
    GameObject* b = Box("B", root, {100, 100, 200, 200});
    void SetUp() override {
        a->AddComponent<Image>();
        b->AddComponent<Image>();
    }
};

TEST_F(UiRaycast, LaterSiblingIsOnTopAndAllHitsAreListed) {
    // The three points cover the cases: (150, 150) is in both boxes, (50, 50) in A alone and (500,
    // 500) in neither.
    EXPECT_EQ(Names(UiTree::RaycastAll({150, 150})), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Names(UiTree::RaycastAll({50, 50})), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(UiTree::RaycastAll({500, 500}).empty());
    // Index 0 makes B the first sibling, so A is now drawn later and comes first in the hits.
    b->SetSiblingIndex(0);
    EXPECT_EQ(Names(UiTree::RaycastAll({150, 150})), (std::vector<std::string>{"A", "B"}));
}

TEST_F(UiRaycast, SkipsWhatCannotTakeThePointer) {
    struct Case {
        const char* what;
        // The lambdas reach b through the fixture when they run, not when they are made, so they
        // act on whatever box b points to at that time.
        std::function<void()> change;
    };
    // Each change on B lets the pointer through to A.
    std::vector<Case> cases = {
        {"inactive", [&] { b->SetActive(false); }},
        {"not a raycast target", [&] { b->GetComponent<Image>()->raycastTarget = false; }},
        {"graphic disabled", [&] { b->GetComponent<Image>()->SetEnabled(false); }},
        {"group does not block", [&] { b->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
    };
    for (auto& c : cases) {
        // Each case gets a new harness and new boxes, so a change such as the added CanvasGroup
        // cannot leak into the next case.
        Harness fresh;
        GameObject* r = uitest::CanvasRoot();
        // Reassigns the fixture's pointers before change() runs; with local variables instead, the
        // lambdas would still alter the boxes made by the fixture.
        a = Box("A", r, {0, 0, 200, 200});
        b = Box("B", r, {100, 100, 200, 200});
        a->AddComponent<Image>();
        b->AddComponent<Image>();
        c.change();
        EXPECT_EQ(Names(UiTree::RaycastAll({150, 150})), (std::vector<std::string>{"A"})) << c.what;
    }
}

TEST_F(UiRaycast, CanvasGroupCascadesUnlessIgnoringParents) {
    // Box positions are relative to the parent: {0, 0, 50, 50} inside B covers 100..150 on the
    // canvas, so (120, 120) lies in Child, B and A.
    GameObject* child = Box("Child", b, {0, 0, 50, 50});
    child->AddComponent<Image>();
    // The group on B takes out B and also Child, which has no group of its own yet.
    b->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Names(UiTree::RaycastAll({120, 120})), (std::vector<std::string>{"A"}));
    // Child now stops at its own group, which still blocks raycasts, so it is hit again while B
    // stays out.
    child->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(Names(UiTree::RaycastAll({120, 120})), (std::vector<std::string>{"Child", "A"}));

    b->GetComponent<CanvasGroup>()->alpha = 0.5f;
    child->GetComponent<CanvasGroup>()->alpha = 0.5f;
    // Child has to listen to its parents again for the next two checks: the alphas multiply to 0.5
    // * 0.5 = 0.25, and B's interactable flag reaches Child.
    child->GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_FLOAT_EQ(UiTree::GroupAlpha(child), 0.25f);
    b->GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(UiTree::GroupInteractable(child));
}

TEST_F(UiRaycast, MaskClipsHitsOfChildren) {
    b->AddComponent<RectMask2D>();
    GameObject* inside = Box("Inside", b, {0, 0, 300, 300});  // pokes out of B
    inside->AddComponent<Image>();
    EXPECT_EQ(Names(UiTree::RaycastAll({150, 150})), (std::vector<std::string>{"Inside", "B", "A"}));
    // Inside spans 100..400 and would contain (350, 350), but the mask ends with B at 300. A ends
    // at 200, so nothing is left to hit.
    EXPECT_TRUE(UiTree::RaycastAll({350, 350}).empty());
}

TEST_F(UiRaycast, RotatedAndScaledRectsHitWhereTheyAreDrawn) {
    RectTransform* rt = b->rectTransform();
    // A central pivot keeps the middle at (640, 360) through the rotation and the scaling below.
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {640, 360};
    rt->sizeDelta = {200, 20};
    rt->localRotation = 90;  // now 20 wide, 200 tall
    // Turned upright, B covers x 630..650 and y 260..460. The point is 80 above the centre, which
    // the unrotated bar, only 20 tall, would miss.
    EXPECT_EQ(Names(UiTree::RaycastAll({640, 440})), (std::vector<std::string>{"B"}));
    // The unrotated bar covered x 540..740 and would have been hit here.
    EXPECT_TRUE(UiTree::RaycastAll({720, 360}).empty());
    // Scale applies along the rect's own axes before the rotation, so y scale 3 widens B on screen
    // to x 610..670, which takes in 665.
    rt->localScale = {1, 3, 1};  // the short side grows to 60
    EXPECT_EQ(Names(UiTree::RaycastAll({665, 360})), (std::vector<std::string>{"B"}));
}

TEST_F(UiRaycast, AlphaThresholdLetsTransparentPixelsThrough) {
    // The fixture is opaque on its left half only.
    auto sprite = std::make_shared<Sprite>();
    sprite->path = uitest::Fixture("left_half.svg");
    sprite->size = {100, 100};
    sprite->isSvg = true;
    Image* img = b->GetComponent<Image>();
    img->sprite = sprite;
    // x 280 is 90% of the way across B, in the transparent half. With the default threshold the
    // whole rect counts, so it is still a hit.
    EXPECT_EQ(Names(UiTree::RaycastAll({280, 150})), (std::vector<std::string>{"B"}));
    img->alphaHitTestMinimumThreshold = 0.5f;
    // x 150 is a quarter of the way across B, on opaque pixels, so B stays on top of A.
    EXPECT_EQ(Names(UiTree::RaycastAll({150, 150})), (std::vector<std::string>{"B", "A"}));
    // Now the transparent pixel lets the pointer through. A ends at x 200, so there is nothing
    // behind it.
    EXPECT_TRUE(UiTree::RaycastAll({280, 150}).empty());
}

class PointerEvents : public ::testing::Test {
protected:
    Harness h;
    // Has to follow h, because it is constructed from the harness's runtime.
    EventSystem events{h.runtime()};
    GameObject* root = uitest::CanvasRoot();
    std::vector<std::string> log;
};

TEST_F(PointerEvents, ClickNeedsDownAndUpOnTheSameObject) {
    GameObject* go = Box("Btn", root, {100, 100, 100, 50});
    go->AddComponent<Image>();
    auto* btn = go->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });

    // Tap finds its target by path and returns whether the tap reached it.
    EXPECT_TRUE(events.Tap("Canvas/Btn"));
    h.Step();
    EXPECT_EQ(clicks, 1);

    // Press, slide off, release elsewhere: no click, and the press tint is gone.
    events.PointerDown({150, 125});
    h.Step();
    EXPECT_EQ(btn->currentState(), Selectable::State::Pressed);
    events.PointerMove({400, 400});
    events.PointerUp({400, 400});
    h.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(btn->currentState(), Selectable::State::Normal);

    // Sliding off and back on before release still clicks.
    events.PointerDown({150, 125});
    events.PointerMove({400, 400});
    // (160, 130) is back inside the button, which covers x 100..200 and y 100..150.
    events.PointerMove({160, 130});
    events.PointerUp({160, 130});
    h.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, NotInteractableOrGroupOffMeansNoClick) {
    GameObject* go = Box("Btn", root, {100, 100, 100, 50});
    go->AddComponent<Image>();
    auto* btn = go->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    btn->interactable = false;
    events.Tap(go);
    h.Step();
    // Turns the button's own flag back on, so the second tap and the final Disabled state depend
    // on the root's CanvasGroup alone.
    btn->interactable = true;
    root->AddComponent<CanvasGroup>()->interactable = false;
    events.Tap(go);
    h.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(btn->currentState(), Selectable::State::Disabled);
}

TEST_F(PointerEvents, EventsBubbleToTheFirstHandlerUpTheChain) {
    GameObject* parent = Box("Parent", root, {0, 0, 300, 300});
    // Parent has no graphic and cannot be hit itself, so everything in the log came up from Child.
    parent->AddComponent<Listener>(&log);
    GameObject* child = Box("Child", parent, {10, 10, 50, 50});
    child->AddComponent<Image>();  // hit, but handles nothing
    events.Tap("Canvas/Parent/Child");
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:Enter", "Parent:Down", "Parent:Up", "Parent:Click"}));
}

TEST_F(PointerEvents, EnterAndExitFollowTheMouse) {
    GameObject* left = Box("Left", root, {0, 0, 100, 100});
    GameObject* right = Box("Right", root, {200, 0, 100, 100});
    for (GameObject* g : {left, right}) {
        g->AddComponent<Image>();
        g->AddComponent<Listener>(&log);
    }
    events.PointerMove({50, 50});
    // Moving within Left must log nothing: a second Enter here would break the expected list.
    events.PointerMove({60, 50});
    // Jumps straight from one box to the other. The exit of the old object has to come before the
    // enter of the new one.
    events.PointerMove({250, 50});
    events.PointerMove({500, 500});
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Left:Enter", "Left:Exit", "Right:Enter", "Right:Exit"}));
}

TEST_F(PointerEvents, TapReportsACoveredOrMissingObject) {
    GameObject* under = Box("Under", root, {0, 0, 100, 100});
    under->AddComponent<Image>();
    // Same rect but a later sibling, so Cover lies on top and takes the hit at any point of Under.
    Box("Cover", root, {0, 0, 100, 100})->AddComponent<Image>();
    EXPECT_FALSE(events.Tap("Canvas/Under"));
    EXPECT_FALSE(events.Tap("Canvas/Nothing"));
}

TEST_F(PointerEvents, ExecuteSendsToTheGivenObjectOnly) {
    // No images here: ExecuteEvents is given its object directly and needs no raycast.
    GameObject* target = Box("Target", root, {0, 0, 10, 10});
    target->AddComponent<Listener>(&log);
    GameObject* child = Box("Child", target, {0, 0, 10, 10});
    PointerEventData e;
    // Child has no handler and Execute does not climb, so it returns false. ExecuteHierarchy
    // starts at the same child, climbs to Target and returns the object that handled the event.
    EXPECT_FALSE(
        ExecuteEvents::Execute<IPointerClickHandler>(child, e, &IPointerClickHandler::OnPointerClick));
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(child, e,
                                                                    &IPointerClickHandler::OnPointerClick),
              target);
    EXPECT_TRUE(ExecuteEvents::Execute<IPointerDownHandler>(target, e, &IPointerDownHandler::OnPointerDown));
    EXPECT_EQ(log, (std::vector<std::string>{"Target:Click", "Target:Down"}));
}

// A vertical list: a 400x400 masked viewport, 1200 tall content, a button in it.
class PointerScroll : public PointerEvents {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0, endDrags = 0;
    void SetUp() override {
        GameObject* view = Box("View", root, {100, 100, 400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        GameObject* c = GameObject::Create("Content", view);
        content = c->rectTransform();
        // Anchored to the top edge with a top pivot: y 0 shows the start of the list, and a larger
        // y moves the content up to reveal lower items. The width follows the viewport.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1200};
        scroll->content = content;
        // The content's bottom starts at 500 - 1200 = -700, so the item covers y 400..480 and
        // begins inside the viewport, which spans 100..500.
        GameObject* b = Box("Item", c, {50, 1100, 300, 80});
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        button->onClick.AddListener([&] { ++clicks; });
        scroll->onEndDrag.AddListener([&] { ++endDrags; });
    }
};

TEST_F(PointerScroll, DragPastTheThresholdTakesThePointerFromTheButton) {
    Vector2 at = UiTree::WorldCenter(*button->gameObject());
    events.PointerDown(at);
    h.Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    // Moves in steps of 6 up to 60, so the press first stays under the threshold and then crosses
    // it, as a real drag would.
    for (int i = 1; i <= 10; ++i) events.PointerMove(at + Vector2{0, 6.0f * static_cast<float>(i)});
    h.Step();
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NE(button->currentState(), Selectable::State::Pressed);
    events.PointerUp(at + Vector2{0, 60});
    h.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(endDrags, 1);
    EXPECT_FALSE(scroll->dragging());
    // The content followed the pointer from where the drag began (past the threshold).
    EXPECT_NEAR(content->anchoredPosition.y, 60 - events.pixelDragThreshold, 12);
}

TEST_F(PointerScroll, AMoveUnderTheThresholdStillClicks) {
    Vector2 at = UiTree::WorldCenter(*button->gameObject());
    events.PointerDown(at);
    events.PointerMove(at + Vector2{0, 5});
    events.PointerUp(at + Vector2{0, 5});
    h.Step();
    EXPECT_EQ(clicks, 1);
    // Compared exactly: below the threshold the list must not move at all.
    EXPECT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(PointerScroll, ElasticEdgeSpringsBack) {
    EXPECT_TRUE(events.Drag("Canvas/View", {0, -200}, 10));  // pulls the top edge down
    h.Step();
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -200);  // rubber band: less than the pointer moved
    h.StepSeconds(1.5);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(PointerScroll, InertiaKeepsMovingAfterAFlick) {
    Vector2 at{300, 200};
    events.PointerDown(at);
    h.Step();
    for (int i = 1; i <= 6; ++i) {
        events.PointerMove(at + Vector2{0, 30.0f * static_cast<float>(i)});
        // A step after each move lets frame time pass, so the flick is spread over several frames
        // and has a speed when it is released.
        h.Step();
    }
    events.PointerUp(at + Vector2{0, 180});
    h.Step();
    float released = content->anchoredPosition.y;
    h.StepSeconds(0.5);
    // The flick moves the content by at most 180 of its 800 range, so the far edge is not what
    // stops it.
    EXPECT_GT(content->anchoredPosition.y, released + 20);
    EXPECT_GT(scroll->velocity.y, 0);
}

TEST_F(PointerScroll, NormalizedPositionRoundTrips) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);  // top shown
    scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom of the list: 1200 of content less 400 of viewport leaves 800 to
    // scroll.
    EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    scroll->SetNormalizedPosition({0, 0.25f});
    // Counted from the bottom, so 0.25 gives (1 - 0.25) * 800 = 600.
    EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4);
}

TEST_F(PointerScroll, MaskedOutPartOfTheListTakesNoTaps) {
    // The item scrolled above the viewport cannot be hit through the mask.
    content->anchoredPosition = {0, 300};
    Vector2 at = UiTree::WorldCenter(*button->gameObject());
    // The test would prove nothing with the item still in view. Its centre starts at 440 and moves
    // to 740, past the viewport's top at 500.
    ASSERT_GT(at.y, 500);
    auto hits = UiTree::RaycastAll(at);
    EXPECT_TRUE(hits.empty());
}

}  // namespace
