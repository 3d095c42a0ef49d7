/*
 * Loads templates from the fixtures and checks how nested files, overrides, field values,
 * references and event calls end up in the objects. A Template owns a root that serves as the
 * model; Instantiate copies it, and references and calls must then point into the copy. Tests
 * compare the copy with the template and with other copies to show that nothing is shared by
 * mistake. Broken files must give null and an error with file, JSON path and cause.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/assets/AssetsFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using fixtures::FixtureButton;
using fixtures::FixtureLabel;
using fixtures::Probe;

namespace {

class TemplatesTest : public AssetsFixture {
protected:
    // Reports the error on failure but still returns null, so a caller that goes on to use the
    // template has to assert on it first.
    std::shared_ptr<const Template> Load(const std::string& path) {
        std::string error;
        auto t = db.LoadTemplate(path, &error);
        EXPECT_TRUE(t) << error;
        return t;
    }
    // Null if either the path or the label is missing, so a test can assert on it before reading
    // fields.
    static const FixtureLabel* Label(const GameObject& root, const char* path) {
        const GameObject* g = root.Find(path);
        return g ? g->GetComponent<FixtureLabel>() : nullptr;
    }
};

TEST_F(TemplatesTest, NestedOverridesLandOnTheCopyOnly) {
    auto popup = Load("popups/Popup");
    ASSERT_TRUE(popup);
    // The template's own model object is inspected here, without making an instance.
    const GameObject& root = popup->root();
    EXPECT_EQ(root.name(), "Popup");

    // Outer file beats the middle one, which beats the innermost.
    ASSERT_TRUE(Label(root, "Bar/Title"));
    EXPECT_EQ(Label(root, "Bar/Title")->text, "Shop");
    const FixtureLabel* close = Label(root, "Bar/btn_Close/Label");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text, "X");
    // The close label is changed through the nesting: the button file says OK, but here it reads X
    // at size 30 and is inactive.
    EXPECT_EQ(close->fontSize, 30);
    EXPECT_FALSE(root.Find("Bar/btn_Close/Label")->activeSelf());
    // Overridden rect values change, the rest comes from the nested template.
    const RectTransform* closeRect = root.Find("Bar/btn_Close")->rectTransform();
    EXPECT_EQ(closeRect->anchorMin, (Vector2{1, 0.5f}));
    EXPECT_EQ(closeRect->anchoredPosition, (Vector2{-50, 0}));
    EXPECT_EQ(closeRect->sizeDelta, (Vector2{160, 60}));
    EXPECT_EQ(root.Find("Body/btn_Buy")->rectTransform()->anchoredPosition, (Vector2{0, -100}));

    // The templates it was built from are untouched.
    auto bar = Load("widgets/Bar");
    auto button = Load("widgets/Button");
    // Overrides must not write through to the shared, cached templates: the bar keeps its own
    // title, its label size of 20 and its active label, and the button still says OK.
    EXPECT_EQ(Label(bar->root(), "Title")->text, "Title");
    EXPECT_EQ(Label(bar->root(), "btn_Close/Label")->fontSize, 20);
    EXPECT_TRUE(bar->root().Find("btn_Close/Label")->activeSelf());
    EXPECT_EQ(Label(button->root(), "Label")->text, "OK");
}

TEST_F(TemplatesTest, BindsEveryFieldKind) {
    auto popup = Load("popups/Popup");
    ASSERT_TRUE(popup);
    GameObject* go = popup->Instantiate();
    auto* p = go->GetComponent<Probe>();
    ASSERT_TRUE(p);

    // The expected objects are looked up from the new instance, so a reference still pointing into
    // the template would fail.
    EXPECT_EQ(p->target.Get(), go->Find("Bar/btn_Close"));
    EXPECT_EQ(p->label.Get(), go->Find("Bar/Title")->GetComponent<FixtureLabel>());
    ASSERT_TRUE(p->icon);
    EXPECT_EQ(p->icon, db.LoadSprite("common/icon"));  // one object per asset
    EXPECT_EQ(p->icon->size, (Vector2{64, 32}));
    EXPECT_EQ(p->icon->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(p->icon->pivot, (Vector2{0.5f, 0}));
    ASSERT_EQ(p->frames.size(), 3u);
    EXPECT_EQ(p->frames[0]->name, "d_1");
    EXPECT_EQ(p->frames[1]->name, "d_2");
    // Sorted by number, not by text: as plain strings d_10 would come before d_2.
    EXPECT_EQ(p->frames[2]->name, "d_10");
    EXPECT_EQ(p->frames[2]->size, (Vector2{20, 30}));  // from the viewBox
    ASSERT_TRUE(p->sound);
    EXPECT_EQ(p->sound->path.filename(), "click.wav");
    ASSERT_TRUE(p->notes);
    EXPECT_EQ(p->notes->text, "first line\nsecond line\n");
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->title, "Shop");
    // Alpha is given in 255ths: 128 / 255 is about 0.502, not exactly one half.
    EXPECT_EQ(p->tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(p->offset, (Vector2{1, 2}));
    EXPECT_EQ(p->punch, (Vector3{1, 2, 3}));
    EXPECT_EQ(p->mode, Probe::Mode::Busy);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[0].Get(), go->Find("Bar"));
    EXPECT_EQ(p->items[1].Get(), go->Find("Bar/Title"));
    // Engine components are bound in the same way as those of the fixtures.
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha, 0.5f);
}

TEST_F(TemplatesTest, EventsCallNamedMethodsWithArguments) {
    auto popup = Load("popups/Popup");
    ASSERT_TRUE(popup);
    GameObject* go = popup->Instantiate();
    auto* p = go->GetComponent<Probe>();

    p->onTap.Invoke();  // Hit(), then Add(5) with the template's argument
    EXPECT_EQ(p->hits, 1);
    EXPECT_EQ(p->total, 5);

    p->onPick.Invoke(7, "seven");  // Pick takes the event's own arguments; Four has four fixed ones
    EXPECT_EQ(p->log, (std::vector<std::string>{"7:seven", "1,2.500000,x,true"}));

    // A call written in the outer file reaches the copy's root, not the template's.
    go->Find("Body/btn_Buy")->GetComponent<FixtureButton>()->onClick.Invoke();
    // The button's call adds 100 to the 5 from the tap above.
    EXPECT_EQ(p->total, 105);
    EXPECT_EQ(popup->root().GetComponent<Probe>()->total, 0);

    // Methods registered on a base type are found on a derived component.
    auto sub = Load("widgets/Sub");
    ASSERT_TRUE(sub);
    // Extra belongs to the derived type and count to its base; both are filled from the file, and
    // onTap finds Hit through the base.
    auto* sp = sub->Instantiate()->GetComponent<fixtures::SubProbe>();
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->extra, 2);
    EXPECT_EQ(sp->count, 1);
    sp->onTap.Invoke();
    EXPECT_EQ(sp->hits, 1);
}

TEST_F(TemplatesTest, InstancesAreIndependentCopies) {
    auto popup = Load("popups/Popup");
    ASSERT_TRUE(popup);
    GameObject* a = popup->Instantiate();
    GameObject* b = popup->Instantiate();
    EXPECT_EQ(a->name(), "Popup(Clone)");
    auto* pa = a->GetComponent<Probe>();
    auto* pb = b->GetComponent<Probe>();
    ASSERT_TRUE(pa && pb);
    EXPECT_NE(pa, pb);
    // The second copy points at its own button, not at that of the first.
    EXPECT_EQ(pb->target.Get(), b->Find("Bar/btn_Close"));

    int codeCalls = 0;
    pa->onTap.AddListener([&] { ++codeCalls; });
    // Copies a live instance, not the template. The calls written in the file come along and now
    // aim at c, so c counts the hit and a does not; the listener added above is left behind.
    GameObject* c = Instantiate(*a);  // listeners added by code stay with their event
    c->GetComponent<Probe>()->onTap.Invoke();
    EXPECT_EQ(codeCalls, 0);
    EXPECT_EQ(c->GetComponent<Probe>()->hits, 1);
    EXPECT_EQ(pa->hits, 0);

    // A destroyed target is skipped, not called.
    Destroy(a);
    // Destroy takes effect at the end of the frame, so a step is needed before a is really gone.
    harness.Step();
    EXPECT_NO_FATAL_FAILURE(c->GetComponent<Probe>()->onTap.Invoke());
}

TEST_F(TemplatesTest, BrokenTemplatesNameFileAndJsonPath) {
    struct Case {
        const char* file;
        // Fragments that must all occur in the error. Checking parts and not the full text leaves
        // the wording free while fixing the file, the path and the cause.
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {"broken/MissingChild", {"broken/MissingChild.json", "/components/Probe/target", "'Nope/Child'"}},
        {"broken/MissingSprite",
         {"broken/MissingSprite.json", "/children/0/components/FixtureImage/sprite", "common/nothing"}},
        {"broken/MissingMethod", {"broken/MissingMethod.json", "/components/Probe/onTap/0/method", "'Fly'"}},
        {"broken/MissingComponent", {"/components/Probe/label", "'A' has no component"}},
        {"broken/UnknownComponent", {"/components/Rocket", "unknown component type 'Rocket'"}},
        {"broken/UnknownField", {"/components/FixtureLabel/txt", "no field 'txt'"}},
        {"broken/BadValue", {"/components/Probe/count", "whole number"}},
        {"broken/BadOverride", {"/children/0/children/0/path", "'Lable'"}},
        {"broken/WrongArgs", {"/components/Probe/onTap/method", "\"args\""}},
        {"broken/SelfInclude", {"includes itself"}},
        {"broken/FixedRef", {"/components/Probe/onTap/args", "cannot be a fixed argument"}},
        {"broken/NestedBroken",
         {"broken/NestedBroken.json: /children/0/children/0/template", "broken/MissingChild.json"}},
        {"broken/Absent", {"no template 'broken/Absent'"}},
        // Every requirement that fails is named at once.
        {"broken/NeedyEmpty",
         {"broken/NeedyEmpty.json", "/children/0/components/Needy", "its object has no 'FixtureImage'",
          "'bar' is not set", "'icon' is not set", "'levels' has 0 sprites, needs one per level (3)",
          "'slots' has 0 entries, needs 2"}},
        {"broken/NeedyHalf",
         {"/components/Needy", "'bar' has no child 'Fill'", "'levels' has 2 sprites",
          "'slots' has 3 entries, needs 2"}},
    };
    for (const Case& c : cases) {
        // A new string for each case, so no message carries over.
        std::string error;
        EXPECT_FALSE(db.LoadTemplate(c.file, &error)) << c.file;
        for (const char* s : c.says) EXPECT_NE(error.find(s), std::string::npos) << c.file << ": " << error;
    }
}

TEST_F(TemplatesTest, RequiredFieldsThatAreSetLoad) {
    std::string error;
    auto t = db.LoadTemplate("needy/Complete", &error);
    ASSERT_TRUE(t) << error;
    auto* needy = t->Instantiate()->GetComponent<fixtures::Needy>();
    ASSERT_TRUE(needy);
    // Three sprites, one for each level, and two slots are the counts whose violation the broken
    // Needy files report.
    EXPECT_EQ(needy->levels.size(), 3u);
    EXPECT_EQ(needy->slots.size(), 2u);
}

TEST_F(TemplatesTest, ComponentsKeepTheOrderTheyAreWrittenIn) {
    auto button = Load("widgets/Button");  // FixtureImage is written before FixtureButton
    ASSERT_TRUE(button);
    const auto& cs = button->Instantiate()->components();
    // The two components from the file start at index 1; index 0 is not checked here.
    ASSERT_EQ(cs.size(), 3u);
    EXPECT_STREQ(cs[1]->TypeName(), "FixtureImage");
    EXPECT_STREQ(cs[2]->TypeName(), "FixtureButton");
}

TEST_F(TemplatesTest, LoadedTemplatesAreCachedUntilUnloaded) {
    auto first = Load("widgets/Button");
    EXPECT_EQ(Load("widgets/Button"), first);
    // Takes the folder name and drops the templates below it from the cache.
    db.Unload("widgets");
    auto second = Load("widgets/Button");
    // The first template is still held here, so a new one cannot land on the same address and pass
    // for it.
    EXPECT_NE(second, first);
    EXPECT_EQ(first->root().name(), "Button");  // what was handed out stays usable
    EXPECT_TRUE(first->Instantiate());
}

}  // namespace
