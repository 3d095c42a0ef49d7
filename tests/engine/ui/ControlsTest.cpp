/*
 * Drives the UI controls and layout groups through a headless harness and checks their state,
 * their callbacks and the resulting rectangles. The control tests feed pointer, key and text input
 * to an EventSystem, then step the harness before looking at the outcome. The layout tests skip
 * input and stepping: they call UiTree::Layout directly and compare positions with sums worked out
 * from padding, spacing and cell size. Both fixtures start from a fresh harness and a canvas root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Box;

namespace {

class UiControls : public ::testing::Test {
protected:
    // Must stay the first member: the event system is constructed from its runtime, and the canvas
    // is created after both.
    Harness h;
    EventSystem events{h.runtime()};
    GameObject* root = uitest::CanvasRoot();
};

TEST_F(UiControls, ToggleGroupKeepsExactlyOneOn) {
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box("T" + std::to_string(i), root, {static_cast<float>(i) * 100, 0, 80, 80});
        go->AddComponent<Image>();
        GameObject* mark = Box("Check", go, {0, 0, 80, 80});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = mark->AddComponent<Image>();
        // The starting state is set before the toggle joins the group and gains a listener, so the
        // log is empty when the first tap arrives.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(t);
    }
    events.Tap("Canvas/T2");
    h.Step();
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The order matters: the toggle being switched off reports before the one being switched on.
    EXPECT_EQ(log, (std::vector<std::string>{"0off", "2on"}));
    // The check mark is hidden through its alpha, so its object stays active.
    EXPECT_EQ(toggles[0]->graphic->stateAlpha, 0);
    EXPECT_EQ(toggles[2]->graphic->stateAlpha, 1);

    // Tapping the one that is on keeps it on unless the group allows none.
    log.clear();
    events.Tap("Canvas/T2");
    h.Step();
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    // The same tap that changed nothing a moment ago now turns T2 off, leaving the whole group
    // off.
    events.Tap("Canvas/T2");
    h.Step();
    EXPECT_FALSE(group->AnyTogglesOn());

    // Without notifying: state changes, listeners hear nothing.
    log.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());
    // The group still finds a toggle that was switched on silently; only the listeners are
    // bypassed.
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
}

TEST_F(UiControls, SliderFollowsThePointerAndRoundsWholeNumbers) {
    GameObject* go = Box("Slider", root, {100, 100, 400, 40});
    go->AddComponent<Image>();
    auto* s = go->AddComponent<Slider>();
    // Created without a rectangle, since the slider moves this object's anchors to show the value.
    GameObject* fill = GameObject::Create("Fill", go);
    s->fillRect = fill->rectTransform();
    s->minValue = 0;
    s->maxValue = 10;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The track starts at x = 100 and is 400 wide, so (200 - 100) / 400 = 0.25, which on the range
    // 0 to 10 is 2.5.
    events.PointerDown({200, 120});  // a quarter in
    h.Step();
    EXPECT_NEAR(s->value(), 2.5f, 0.01f);
    events.PointerMove({400, 120});
    events.PointerMove({450, 120});
    // The release is at (450 - 100) / 400 = 0.875 of the track, giving a value of 8.75 and the
    // same fraction as the fill's right anchor.
    events.PointerUp({450, 120});
    h.Step();
    EXPECT_NEAR(s->value(), 8.75f, 0.01f);
    EXPECT_NEAR(fill->rectTransform()->anchorMax.x, 0.875f, 1e-4);

    s->wholeNumbers = true;
    // Setting from code follows the same rules as dragging: 3.4 is rounded to 3, and 42 is then
    // clamped to the maximum, 10.
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    s->SetValue(42);
    EXPECT_EQ(s->value(), 10);
    size_t before = seen.size();
    s->SetValueWithoutNotify(5);
    EXPECT_EQ(seen.size(), before);
    EXPECT_EQ(s->value(), 5);
}

TEST_F(UiControls, DropdownOpensPicksAndClosesOnATapElsewhere) {
    GameObject* go = Box("Lang", root, {100, 500, 300, 40});
    go->AddComponent<Image>();
    auto* d = go->AddComponent<Dropdown>();
    d->captionText = Box("Caption", go, {0, 0, 300, 40})->AddComponent<Text>();
    d->AddOptions({"English", "Japanese", "Korean"});
    // Starts at -1, which is no valid index, so a callback that never fires cannot pass for a pick
    // of the first option.
    int picked = -1;
    d->onValueChanged.AddListener([&](int v) { picked = v; });
    h.Step();
    EXPECT_EQ(d->captionText->text, "English");

    events.Tap("Canvas/Lang");
    h.Step();
    ASSERT_TRUE(d->IsExpanded());
    // The open list hangs directly under the canvas, not under Lang, and its items are numbered
    // from 0, so Item 2 is Korean.
    EXPECT_TRUE(events.Tap("Canvas/Dropdown List/Item 2"));
    h.Step();
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(d->captionText->text, "Korean");
    EXPECT_FALSE(d->IsExpanded());

    events.Tap("Canvas/Lang");
    h.Step();
    ASSERT_TRUE(d->IsExpanded());
    // This point lies outside Lang, which covers x from 100 to 400 and y from 500 to 540.
    events.PointerDown({1200, 100});
    events.PointerUp({1200, 100});
    h.Step(2);
    EXPECT_FALSE(d->IsExpanded());
    // Closing must remove the list object from the scene as well as clear the expanded state.
    EXPECT_EQ(GameObject::FindInScenes("Canvas/Dropdown List"), nullptr);
    // Dismissing the list leaves the earlier choice alone.
    EXPECT_EQ(picked, 2);
}

TEST_F(UiControls, InputFieldTakesTypedTextWhileFocused) {
    GameObject* go = Box("Field", root, {100, 100, 300, 40});
    go->AddComponent<Image>();
    auto* f = go->AddComponent<InputField>();
    f->textComponent = Box("Text", go, {0, 0, 300, 40})->AddComponent<Text>();
    f->placeholder = Box("Hint", go, {0, 0, 300, 40})->AddComponent<Text>();
    f->contentType = InputField::ContentType::IntegerNumber;
    f->characterLimit = 4;
    std::string ended;
    f->onEndEdit.AddListener([&](std::string s) { ended = s; });

    events.TextInput("12");  // not focused yet
    h.Step();
    EXPECT_EQ(f->text(), "");
    events.Tap("Canvas/Field");
    h.Step();
    EXPECT_TRUE(f->isFocused());
    events.TextInput("1a2-345");
    h.Step();
    EXPECT_EQ(f->text(), "1234");  // letters, a late minus and the fifth digit are refused
    EXPECT_EQ(f->textComponent->text, "1234");
    // The hint is hidden by alpha once there is text.
    EXPECT_EQ(f->placeholder->stateAlpha, 0);
    // Backspace turns "1234" into "123" before Return ends the edit, so the callback receives the
    // shortened text and focus is dropped.
    events.KeyDown("Backspace");
    events.KeyDown("Return");
    h.Step();
    EXPECT_EQ(ended, "123");
    EXPECT_FALSE(f->isFocused());

    // A tap elsewhere ends editing too.
    events.Tap("Canvas/Field");
    // The point is well outside the field, which ends at x = 400 and y = 140.
    events.PointerDown({1000, 600});
    events.PointerUp({1000, 600});
    h.Step();
    EXPECT_FALSE(f->isFocused());
}

TEST_F(UiControls, ButtonPressScaleRestoresTheScale) {
    GameObject* go = Box("Btn", root, {100, 100, 100, 100});
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->transition = Selectable::Transition::Scale;
    // Starting from 2 rather than 1 shows that the press multiplies the existing scale and that
    // release brings back the earlier scale instead of resetting it to 1.
    go->rectTransform()->localScale = {2, 2, 1};
    events.PointerDown({150, 150});
    h.Step();
    EXPECT_NEAR(go->rectTransform()->localScale.x, 2 * b->pressedScale, 1e-5);
    events.PointerUp({150, 150});
    h.Step();
    EXPECT_EQ(go->rectTransform()->localScale, (Vector3{2, 2, 1}));
}

// Gives each layout test a 400 by 300 parent to attach a group to. Kids fills it with equal boxes,
// and TopLeft reads back where the layout put them. Members depend on the ones above them, so
// their order must be kept.
class UiLayout : public ::testing::Test {
protected:
    Harness h;
    GameObject* root = uitest::CanvasRoot();
    GameObject* parent = Box("Group", root, {0, 0, 400, 300});
    std::vector<RectTransform*> Kids(int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            // All children start at the same spot, so differing positions afterwards come from the
            // layout group.
            GameObject* k = Box("K" + std::to_string(i), parent, {0, 0, size.x, size.y});
            out.push_back(k->rectTransform());
        }
        return out;
    }
    // Lower-left corner of a child in its parent's space measured from the parent's top-left.
    Vector2 TopLeft(RectTransform* rt) {
        Vector2 c[4];
        rt->GetWorldCorners(c);
        Vector2 p[4];
        parent->rectTransform()->GetWorldCorners(p);
        // Corner 1 is the top-left one for both rectangles. World y grows upwards, so the y
        // subtraction is reversed to make the result grow downwards, like padding and spacing.
        return {c[1].x - p[1].x, p[1].y - c[1].y};
    }
};

TEST_F(UiLayout, VerticalGroupStacksWithPaddingAndSpacing) {
    auto* g = parent->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected positions below show.
    g->padding = {10, 10, 20, 0};
    g->spacing = 5;
    g->childForceExpandHeight = false;
    g->childForceExpandWidth = false;
    auto kids = Kids(3, {100, 50});
    kids[1]->gameObject()->SetActive(false);  // inactive children take no room
    UiTree::Layout(root);
    EXPECT_EQ(TopLeft(kids[0]), (Vector2{10, 20}));
    // With the middle child skipped, the third sits at 20 top padding + 50 height + 5 spacing =
    // 75.
    EXPECT_EQ(TopLeft(kids[2]), (Vector2{10, 75}));
    // Width is 100 + 10 + 10 = 120. Height is 20 + 50 + 5 + 50 = 125, with a single gap because
    // only two children count.
    EXPECT_EQ(g->PreferredSize(), (Vector2{120, 125}));
}

TEST_F(UiLayout, HorizontalGroupControlsAndExpandsChildren) {
    auto* g = parent->AddComponent<HorizontalLayoutGroup>();
    g->childControlWidth = true;
    g->childControlHeight = true;
    auto kids = Kids(4, {10, 10});
    UiTree::Layout(root);
    for (int i = 0; i < 4; ++i) {
        // The group overrides the children's own 10 by 10 size: 400 / 4 gives each a width of 100,
        // and each takes the full height of 300.
        EXPECT_EQ(kids[static_cast<size_t>(i)]->size(), (Vector2{100, 300}));
        EXPECT_EQ(TopLeft(kids[static_cast<size_t>(i)]).x, 100.0f * static_cast<float>(i));
    }
}

TEST_F(UiLayout, GridWithFitterSizesAScrollContent) {
    auto* g = parent->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    auto* fit = parent->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto kids = Kids(7, {1, 1});
    UiTree::Layout(root);
    // Seven children in three columns need three rows, so the fitter changes the parent's height
    // from 300 to 3 * 80 + 2 * 10 = 260.
    EXPECT_EQ(parent->rectTransform()->size().y, 3 * 80 + 2 * 10);
    // Index 4 is row 1, column 1: x = 100 + 10 and y = 80 + 10.
    EXPECT_EQ(TopLeft(kids[4]), (Vector2{110, 90}));
    EXPECT_EQ(kids[6]->size(), (Vector2{100, 80}));
    // Index 6 begins the third row: y = 2 * (80 + 10) = 180.
    EXPECT_EQ(TopLeft(kids[6]), (Vector2{0, 180}));
}

}  // namespace
