/*
 * Checks how slash-separated patterns find objects in a live hierarchy, and how taps and script
 * lines are accepted or refused. The fixture builds one small canvas tree with an inactive branch.
 * Its tests compare the paths found with those expected, then send taps through an EventSystem on
 * the harness runtime and compare the text of the refusals. The script test needs no hierarchy: it
 * feeds single lines, then a short script, to the parser and compares the messages word for word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/script/ScriptRunner.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestUtil.h"

using namespace engine;
using engine::testing::Harness;
using uitest::Box;

namespace {

// Keeps the order of the input, so comparing the result also checks the order of the matches, and
// a failure prints paths instead of pointers.
std::vector<std::string> Paths(const std::vector<GameObject*>& gs) {
    std::vector<std::string> out;
    for (GameObject* g : gs) out.push_back(g->GetPath());
    return out;
}

// Canvas/{Panel/{Row/{Ok, Cancel}, Hidden(inactive)/Ok}, Ok}
class ObjectPaths : public ::testing::Test {
protected:
    // Declared first because members are initialised in declaration order: the harness has to
    // exist before the objects below are created.
    Harness h;
    GameObject* root = uitest::CanvasRoot();
    GameObject* panel = Box("Panel", root, {0, 0, 600, 300});
    GameObject* row = Box("Row", panel, {0, 0, 600, 100});
    GameObject* ok = Box("Ok", row, {0, 0, 100, 100});
    GameObject* cancel = Box("Cancel", row, {200, 0, 100, 100});
    GameObject* hidden = Box("Hidden", panel, {0, 200, 100, 100});
    GameObject* hiddenOk = Box("Ok", hidden, {0, 0, 100, 100});
    GameObject* topOk = Box("Ok", root, {800, 0, 100, 100});
    // Switches off the parent only. The Ok under it keeps its own active flag, so a pattern that
    // leaves it out must look at the ancestors too.
    void SetUp() override { hidden->SetActive(false); }
};

TEST_F(ObjectPaths, PatternsMatchActiveObjectsInHierarchyOrder) {
    struct Case {
        const char* pattern;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"Canvas/Panel/Row/Ok", {"Canvas/Panel/Row/Ok"}},
        {"Canvas/Panel/*/Cancel", {"Canvas/Panel/Row/Cancel"}},
        {"Canvas/*", {"Canvas/Panel", "Canvas/Ok"}},
        {"**/Ok", {"Canvas/Panel/Row/Ok", "Canvas/Ok"}},  // the inactive one is left out
        {"Canvas/**/Ok", {"Canvas/Panel/Row/Ok", "Canvas/Ok"}},
        {"Canvas/**",
         {"Canvas", "Canvas/Panel", "Canvas/Panel/Row", "Canvas/Panel/Row/Ok", "Canvas/Panel/Row/Cancel",
          "Canvas/Ok"}},
        {"Canvas/Panel/Hidden/Ok", {}},
        {"Panel/Row/Ok", {}},  // paths start at a root
        {"Canvas/Panel/Row/Ok/More", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Paths(ObjectPath::FindAll(c.pattern)), c.want);
    }
    // Two objects match here; Find gives the one that comes first in hierarchy order, the Ok in
    // the row.
    EXPECT_EQ(ObjectPath::Find("**/Ok"), ok);
}

TEST_F(ObjectPaths, ATapNeedsOneReachableControl) {
    for (GameObject* g : {ok, cancel, topOk}) {
        g->AddComponent<Image>();
        g->AddComponent<Button>();
    }
    EventSystem events(h.runtime());
    std::string why;
    // With two reachable buttons nothing is tapped, and the reason lists both paths in hierarchy
    // order.
    EXPECT_FALSE(events.Tap("**/Ok", &why));
    EXPECT_EQ(why, "**/Ok matches 2 controls: Canvas/Panel/Row/Ok, Canvas/Ok");
    EXPECT_TRUE(events.Tap("**/Cancel", &why)) << why;
    // Only one of the matches takes taps: that is the one meant.
    topOk->GetComponent<Button>()->interactable = false;
    EXPECT_TRUE(events.Tap("**/Ok", &why)) << why;
    // Covered by a later sibling.
    Box("Cover", row, {0, 0, 600, 100})->AddComponent<Image>();
    // Cover is as large as the row, so it lies over Cancel at x 200 to 300. It has an Image but no
    // Button, and still blocks the tap.
    EXPECT_FALSE(events.Tap("Canvas/Panel/Row/Cancel", &why));
    EXPECT_EQ(why, "Canvas/Panel/Row/Cancel is covered by Canvas/Panel/Row/Cover");
    EXPECT_FALSE(events.Tap("Canvas/Nope", &why));
    EXPECT_EQ(why, "no active object at Canvas/Nope");
}

TEST(ScriptLines, BadLinesAreRefusedWithAReason) {
    struct Case {
        const char* line;
        const char* error;  // empty: accepted (or nothing to run)
    };
    // Neighbouring rows often differ in one detail, which ties a refusal to one rule: February 31
    // fails and February 28 passes, so the day is checked against its month.
    const std::vector<Case> cases = {
        {"", ""},
        {"   # a comment", ""},
        {"wait 1.5", ""},
        {"wait -1", "wait needs seconds"},
        {"wait", "usage: wait SECONDS"},
        {"wait-scene Game 5", ""},
        {"wait-scene Game soon", "wait-scene: the timeout is in seconds"},
        {"tap \"Canvas/Dropdown List/Item 2\"", ""},
        {"tap 640 360", ""},
        {"tap 640 up", "tap X Y needs two numbers"},
        {"tap \"Canvas/open", "unclosed quote"},
        {"drag Canvas/View 10", "usage: drag PATH X Y"},
        {"key back", ""},
        {"key space", "unknown key: space (back, escape, pause or resume)"},
        {"expect-text Canvas/Title Hello there", ""},
        {"clock +7200", ""},
        {"clock 7200", "clock +SECONDS moves the clock forward"},
        {"clock set 2026-02-31T10:00:00", "clock set needs YYYY-MM-DDTHH:MM:SS"},
        {"clock set 2026-02-28T10:00:00", ""},
        {"quit now", "usage: quit"},
        {"fly away", "unknown command: fly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string why;
        auto cmd = ScriptRunner::ParseLine(c.line, 1, &why);
        EXPECT_EQ(why, c.error);
        // Blank lines and comments give neither an error nor a command, so an empty reason alone
        // does not mean that there is something to run.
        EXPECT_EQ(cmd.has_value(),
                  *c.error == 0 && *c.line != 0 && std::string(c.line).find('#') == std::string::npos);
    }
    // The gap before the quote is dropped, while the two spaces inside the quotes survive. A null
    // reason pointer is accepted here.
    auto text = ScriptRunner::ParseLine("expect-text Canvas/Title  \"Hello  there\"", 4, nullptr);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rest, "Hello  there");
    std::vector<ScriptCommand> all;
    std::string why;
    EXPECT_FALSE(ScriptRunner::ParseAll("wait 1\n\n# fine\nwait x\n", all, &why));
    EXPECT_EQ(why, "script:4: wait needs seconds");
}

}  // namespace
