/*
 * Checks the exact look each cooking element's hooks leave behind, from a table of expectations
 * written in a small token language. For each row the test builds a rig, puts all its objects in
 * one known look, calls a single hook directly and compares the result. The comparison has two
 * halves: the objects named in the row must have changed as told, and the rest must still have the
 * preset look. A row is therefore a complete statement, and a hook that touches one more object
 * needs a new token.
 */
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "game/foods/CookElementTestRig.h"

using cooktest::Rig;

namespace {

// What a hook leaves behind, one token per object:
//   +x / -x          x shown / hidden ("." the machine's own object, "Lock" the lock beside it)
//   x=name           x's image shows sprite name, its size untouched; x=name! at the sprite's own size
//   x>clip/loop      x's figure plays clip on track 0, looped ("/once": once)
// {F} and {M} stand for the food and the machine level plus one. Every object, image and figure
// not named keeps what it had before the hook.
struct Case {
    const char* elements;  // classes sharing the behaviour, separated by '|'
    // Has to match a key in RunHook exactly, argument included, as in "OnSetUltraCooker(true)".
    const char* hook;
    // Set on the machine for the hook to read. It is separate from the argument of the switch
    // hooks, so a row for OnSetUltraCooker(true) sets both.
    bool ultra = false;  // the machine's ultra-cooker switch when the hook runs
    // The machine is moved to this state before the preset, so what that change does to the view
    // is wiped and only the hook's work remains. Hooks such as MacaroonGillElement's
    // RefreUltraCookerView choose their clip by it.
    StateID state = StateID::Idle_State;
    // An empty string is a real expectation: the hook must leave each object as it was.
    const char* expect = "";
};

// To read a row, take EggFlyer's OnCook: "+cookingSmoke +food food=cook_{F}!" means both objects
// are shown and the food image gets the cook sprite at its own size. For food level 2 that sprite
// is cook_3. No other object may change, so the smoke keeps its preset look. A pair of rows that
// differ only in the ultra flag, like PorkElement's OnComplete, shows what the switch changes.
// Names joined by '|' are run one after the other against the same expectation.
const Case kCases[] = {
    {"EggFlyer", "SetMechine", false, StateID::Idle_State, "mechineImg=machine_{M}! -ultracook"},
    {"EggFlyer", "OnLocked", false, StateID::Idle_State, "-food -smoke -cookingSmoke -."},
    {"EggFlyer", "OnIdle", false, StateID::Idle_State,
     "mechineImg=machine_{M} +. -food -smoke -cookingSmoke"},
    {"EggFlyer", "OnCook", false, StateID::Idle_State, "+cookingSmoke +food food=cook_{F}!"},
    {"EggFlyer", "OnComplete", false, StateID::Idle_State, "food=done_{F}!"},
    {"EggFlyer", "OnOvercooked", false, StateID::Idle_State, "-cookingSmoke +smoke food=burnt_{F}!"},
    {"EggFlyer", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress +ultracook"},
    {"EggFlyer", "OnSetUltraCooker(false)", false, StateID::Idle_State, "+progress"},
    {"EggFlyer", "RefreUltraCookerView(true)", true, StateID::Idle_State, "+ultracook"},
    {"EggFlyer", "RefreUltraCookerView(false)", false, StateID::Idle_State, "-ultracook"},

    {"PorkElement", "SetMechine", false, StateID::Idle_State, ""},
    {"PorkElement", "OnLocked", false, StateID::Idle_State, "+Lock -."},
    {"PorkElement", "OnIdle", false, StateID::Idle_State,
     "+. -Lock -meat -smoke -ultraCookObj -ultraCookObj/Meat"},
    {"PorkElement", "OnCook", false, StateID::Idle_State,
     "+meat meat=one_cook -ultraCookObj +cookingParticle -completeParticle"},
    {"PorkElement", "OnComplete", false, StateID::Idle_State,
     "-ultraCookObj -ultraCookObj/Meat meat=one_done -cookingParticle +completeParticle +meat"},
    {"PorkElement", "OnComplete", true, StateID::Idle_State,
     "+ultraCookObj +ultraCookObj/Meat meat=one_done -cookingParticle +completeParticle -meat"},
    {"PorkElement", "OnOvercooked", false, StateID::Idle_State,
     "-ultraCookObj +meat meat=one_burnt +smoke -cookingParticle +completeParticle"},
    {"PorkElement", "OnSetUltraCooker(true)", true, StateID::Idle_State,
     "-progress +ultraCookObj +ultraCookObj/Meat -meat"},
    {"PorkElement", "OnSetUltraCooker(false)", false, StateID::Idle_State, "+progress +meat"},
    {"PorkElement", "RefreUltraCookerView(true)", true, StateID::Idle_State, ""},

    {"SukiyakiElement", "SetMechine", false, StateID::Idle_State, ".=pan_normal"},
    {"SukiyakiElement", "SetMechine", true, StateID::Idle_State, ".=pan_ultra"},
    {"SukiyakiElement", "OnLocked", false, StateID::Idle_State, "-."},
    {"SukiyakiElement", "OnIdle", false, StateID::Idle_State,
     "+. water>water/loop +waterAnim -completeSmoke -completeObj -overcookObj"},
    {"SukiyakiElement", "OnCook", false, StateID::Idle_State,
     "water>sukiyaki/loop +completeSmoke -completeObj -overcookObj"},
    {"SukiyakiElement", "OnComplete", false, StateID::Idle_State,
     "water>shiwu{F}/loop +completeObj -overcookObj"},
    {"SukiyakiElement", "OnOvercooked", false, StateID::Idle_State,
     "water>sukiyaki2/loop -completeObj +overcookObj"},
    {"SukiyakiElement", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress"},

    {"DonutElement", "OnLocked", false, StateID::Idle_State, "-."},
    {"DonutElement", "OnIdle", false, StateID::Idle_State, "+. -smoke -anim -donut"},
    {"DonutElement", "OnCook", false, StateID::Idle_State, "-smoke +anim +donut donut=one_cook"},
    {"DonutElement", "OnComplete", false, StateID::Idle_State, "-smoke +anim +donut donut=one_done"},
    {"DonutElement", "OnOvercooked", false, StateID::Idle_State, "+smoke -anim +donut donut=one_burnt"},
    {"DonutElement", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress"},

    {"MacaroonGillElement", "OnLocked", false, StateID::Idle_State, "-."},
    {"MacaroonGillElement", "OnIdle", false, StateID::Idle_State, "+. -smoke anim>greenBegin/once"},
    {"MacaroonGillElement", "OnIdle", true, StateID::Idle_State, "+. -smoke anim>redBegin/once"},
    {"MacaroonGillElement", "OnCook", false, StateID::Idle_State, "-smoke anim>greenCooking/loop"},
    {"MacaroonGillElement", "OnCook", true, StateID::Idle_State, "-smoke anim>redCooking/loop"},
    {"MacaroonGillElement", "OnComplete", false, StateID::Idle_State, "-smoke anim>greenDone/once"},
    {"MacaroonGillElement", "OnComplete", true, StateID::Idle_State, "-smoke anim>redDone/once"},
    {"MacaroonGillElement", "OnOvercooked", false, StateID::Idle_State, "+smoke anim>greenFail/once"},
    {"MacaroonGillElement", "OnOvercooked", true, StateID::Idle_State, "+smoke anim>redFail/once"},
    {"MacaroonGillElement", "OnSetUltraCooker(true)", true, StateID::Idle_State,
     "-progress anim>redDone/once"},
    {"MacaroonGillElement", "OnSetUltraCooker(false)", false, StateID::Idle_State,
     "+progress anim>greenDone/once"},
    {"MacaroonGillElement", "RefreUltraCookerView(true)", true, StateID::Idle_State, "anim>redBegin/once"},
    {"MacaroonGillElement", "RefreUltraCookerView(false)", false, StateID::Cook_State,
     "anim>greenCooking/once"},
    {"MacaroonGillElement", "RefreUltraCookerView(true)", true, StateID::Overcook_State, "anim>redFail/once"},
    {"MacaroonGillElement", "RefreUltraCookerView(true)", true, StateID::Comlpete_State, ""},

    {"BaconCookElement|SausageElement", "SetMechine", false, StateID::Idle_State, ".=pan_normal"},
    {"BaconCookElement|SausageElement", "SetMechine", true, StateID::Idle_State, ".=pan_ultra"},
    {"BaconCookElement|SausageElement", "OnLocked", false, StateID::Idle_State, "+Lock -."},
    {"BaconCookElement|SausageElement", "OnSetUltraCooker(true)", true, StateID::Idle_State,
     "-progress .=pan_ultra"},
    {"BaconCookElement|SausageElement", "OnSetUltraCooker(false)", false, StateID::Idle_State,
     "+progress .=pan_normal"},
    {"BaconCookElement|SausageElement", "RefreUltraCookerView(true)", true, StateID::Idle_State, ""},
    {"BaconCookElement", "OnIdle", false, StateID::Idle_State,
     "-Lock +. -smoke -oil -oilParticle -bacon -light"},
    {"BaconCookElement", "OnCook", false, StateID::Idle_State,
     "-smoke +oilParticle +oil +bacon bacon=cook_{F}! +light light=light_{F}!"},
    {"BaconCookElement", "OnComplete", false, StateID::Idle_State, "bacon=done_{F}! -light"},
    {"BaconCookElement", "OnOvercooked", false, StateID::Idle_State,
     "bacon=burnt_{F}! -light +smoke -oilParticle -oil"},
    {"SausageElement", "OnIdle", false, StateID::Idle_State,
     "-Lock +. -oil -hotDog -light -cookSomke -hotdogParticle -smokeSear"},
    {"SausageElement", "OnCook", false, StateID::Idle_State,
     "+oil +hotDog hotDog=cook_{F}! +light light=light_{F}! +cookSomke +hotdogParticle -smokeSear"},
    {"SausageElement", "OnComplete", false, StateID::Idle_State,
     "+oil +hotDog hotDog=done_{F}! -light -cookSomke -hotdogParticle -smokeSear"},
    {"SausageElement", "OnOvercooked", false, StateID::Idle_State,
     "-oil +hotDog hotDog=burnt_{F}! -light -cookSomke -hotdogParticle +smokeSear"},

    // Its template has no lock: the lock steps are left out.
    {"ChickenGillElement", "OnLocked", false, StateID::Idle_State, "-."},
    {"ChickenGillElement", "OnIdle", false, StateID::Idle_State, "+. -meat -cookingParticle -smoke"},
    {"ChickenGillElement", "OnCook", false, StateID::Idle_State,
     "+meat meat=cook_{F}! +cookingParticle -smoke"},
    {"ChickenGillElement", "OnComplete", false, StateID::Idle_State, "meat=done_{F}! -smoke"},
    {"ChickenGillElement", "OnOvercooked", false, StateID::Idle_State,
     "meat=burnt_{F}! +smoke -cookingParticle"},
    {"ChickenGillElement", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress"},

    {"ConeMechine", "SetMechine", false, StateID::Idle_State, ""},
    {"ConeMechine", "OnLocked", false, StateID::Idle_State, "-."},
    {"ConeMechine", "OnIdle", false, StateID::Idle_State, "+. -smoke -ultraCook .=open_{M} -food"},
    {"ConeMechine", "OnCook", false, StateID::Idle_State, "-smoke .=close_{M} -ultraCook -food"},
    {"ConeMechine", "OnComplete", false, StateID::Idle_State,
     "-smoke .=open_{M} -ultraCook +food food>Cooking/loop"},
    {"ConeMechine", "OnComplete", true, StateID::Idle_State,
     "-smoke .=open_{M} +ultraCook +food food>Cooking/loop"},
    {"ConeMechine", "OnOvercooked", false, StateID::Idle_State, "+smoke -ultraCook food>Failure/loop"},
    {"ConeMechine", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress +ultraCook"},
    {"ConeMechine", "RefreUltraCookerView(true)", true, StateID::Idle_State, ""},

    {"DoughMechine|RuskMechine", "OnLocked", false, StateID::Idle_State, "-."},
    {"DoughMechine|RuskMechine", "OnIdle", false, StateID::Idle_State,
     "+. -smoke -completeSmoke anim>Uncook{M}/once"},
    {"DoughMechine|RuskMechine", "OnCook", false, StateID::Idle_State, "anim>Cooking{M}/loop"},
    {"DoughMechine|RuskMechine", "OnComplete", false, StateID::Idle_State,
     "+completeSmoke anim>Done{M}/loop"},
    {"DoughMechine|RuskMechine", "OnOvercooked", false, StateID::Idle_State, "-completeSmoke +smoke"},
    {"DoughMechine|RuskMechine", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress"},

    {"DiwangXieCookEle|LongXiaCookEle", "SetMechine", false, StateID::Idle_State, "-ultraCook"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnLocked", false, StateID::Idle_State, "-."},
    {"DiwangXieCookEle|LongXiaCookEle", "OnIdle", false, StateID::Idle_State, "+. -food -smoke -cookSmoke"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnCook", false, StateID::Idle_State,
     "+food food>Cooking/loop +cookSmoke"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnComplete", false, StateID::Idle_State, "food>Done/loop"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnOvercooked", false, StateID::Idle_State,
     "food>Fail/loop -cookSmoke +smoke"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnSetUltraCooker(true)", true, StateID::Idle_State,
     "-progress +ultraCook"},
    {"DiwangXieCookEle|LongXiaCookEle", "OnSetUltraCooker(false)", false, StateID::Idle_State, "+progress"},
    {"DiwangXieCookEle|LongXiaCookEle", "RefreUltraCookerView(true)", true, StateID::Idle_State,
     "+ultraCook"},
    {"DiwangXieCookEle|LongXiaCookEle", "RefreUltraCookerView(false)", false, StateID::Idle_State,
     "-ultraCook"},

    {"NoddleCooker|SeaRiceCooker", "OnLocked", false, StateID::Idle_State, "-."},
    {"NoddleCooker|SeaRiceCooker", "OnIdle", false, StateID::Idle_State, "+. -smoke -food -cookSmoke"},
    {"NoddleCooker|SeaRiceCooker", "OnCook", false, StateID::Idle_State,
     "+food food>Cooking/loop +cookSmoke"},
    {"NoddleCooker|SeaRiceCooker", "OnComplete", false, StateID::Idle_State, "food>Done/loop"},
    {"NoddleCooker|SeaRiceCooker", "OnOvercooked", false, StateID::Idle_State,
     "food>Fail/loop +smoke -cookSmoke"},
    {"NoddleCooker|SeaRiceCooker", "RefreUltraCookerView(true)", true, StateID::Idle_State, ""},

    {"BatterElementBase", "SetMechine", false, StateID::Idle_State, ".=machine_{M}! -ultraCook"},
    {"BatterElementBase", "OnOvercooked", false, StateID::Idle_State,
     "food=burnt_{F} +overcookSmoke -cookSmoke"},
    {"BatterElementBase", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress +ultraCook"},
    {"BatterElementBase", "RefreUltraCookerView(true)", true, StateID::Idle_State, "+ultraCook"},
    {"BatterElementBase", "RefreUltraCookerView(false)", false, StateID::Idle_State, "-ultraCook"},
    {"OkoElement", "SetMechine", false, StateID::Idle_State, ".=machine_{M}! -ultracook"},
    {"OkoElement", "OnOvercooked", false, StateID::Idle_State, "food=burnt_{F}! +overcookSmoke -cookSmoke"},
    {"OkoElement", "OnSetUltraCooker(true)", true, StateID::Idle_State, "-progress +ultracook"},
    {"OkoElement", "RefreUltraCookerView(true)", true, StateID::Idle_State, "+ultracook"},
    {"OkoElement", "RefreUltraCookerView(false)", false, StateID::Idle_State, "-ultracook"},
    {"BatterElementBase|OkoElement", "OnLocked", false, StateID::Idle_State, "-."},
    {"BatterElementBase|OkoElement", "OnIdle", false, StateID::Idle_State,
     "+. -food -overcookSmoke -cookSmoke -oil"},
    {"BatterElementBase|OkoElement", "OnCook", false, StateID::Idle_State,
     "+food food=cook_{F}! +cookSmoke +oil"},
    {"BatterElementBase|OkoElement", "OnComplete", false, StateID::Idle_State, "food=done_{F}! -oil"},
};

// Used for class lists, tokens and clip names alike. Empty parts are dropped, so an empty
// expectation yields no tokens and a doubled space does no harm.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty()) out.push_back(part);
    return out;
}

// Fills in the level marks. Levels count from 0 and sprite and clip names from 1, so with food 2
// and machine 0 "food=cook_{F}!" becomes "food=cook_3!" and ".=open_{M}" becomes ".=open_1". The
// string is taken by value, so the table row stays unchanged.
std::string Levels(std::string s, int food, int mechine) {
    // Each mark is three characters long, which is the 3 in the replace below. The search starts
    // over after each replacement and ends because the digits put in contain no mark.
    for (auto [key, v] : {std::pair{"{F}", food}, std::pair{"{M}", mechine}})
        for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, 3, std::to_string(v + 1));
    return s;
}

// Calls the hook on the element itself and not through the machine, so the machine's own work
// around a state change does not blur the result. The map is built anew on each call, because its
// functions refer to this element and this machine.
void RunHook(CookElementBase& e, CookMechine* m, const std::string& hook) {
    const std::map<std::string, std::function<void()>> hooks{
        {"SetMechine", [&] { e.SetMechine(m); }},
        {"OnLocked", [&] { e.OnLocked(); }},
        {"OnIdle", [&] { e.OnIdle(); }},
        {"OnCook", [&] { e.OnCook(); }},
        {"OnComplete", [&] { e.OnComplete(); }},
        {"OnOvercooked", [&] { e.OnOvercooked(); }},
        {"OnSetUltraCooker(true)", [&] { e.OnSetUltraCooker(true); }},
        {"OnSetUltraCooker(false)", [&] { e.OnSetUltraCooker(false); }},
        {"RefreUltraCookerView(true)", [&] { e.RefreUltraCookerView(true); }},
        {"RefreUltraCookerView(false)", [&] { e.RefreUltraCookerView(false); }},
    };
    auto it = hooks.find(hook);
    // A misspelled name in the table fails here with that name instead of passing as a hook that
    // did nothing. It also keeps the end iterator from being used below.
    ASSERT_NE(it, hooks.end()) << hook;
    it->second();
}

// Visits the object itself first and then everything below it, depth first. Preset and Check both
// use it, so they cover the same set of objects.
void Walk(engine::GameObject* go, const std::function<void(engine::GameObject*)>& fn) {
    fn(go);
    for (size_t i = 0; i < go->childCount(); ++i) Walk(go->GetChild(i), fn);
}

// Gives an object the name the tokens use for it, so the two halves of Check agree on what was
// named. The machine is ".", an object beside it goes by its plain name, as "Lock" does, and one
// inside it by its path below the machine, as in "ultraCookObj/Meat".
std::string PathIn(const Rig& r, engine::GameObject* go) {
    if (go == r.machineGo) return ".";
    // Objects directly under the root are siblings of the machine. The loop below would put the
    // root's name in front of theirs, and the tokens would no longer match.
    if (go->parent() == r.root) return go->name();
    std::string p = go->name();
    // Stops before the machine, so the machine's own name is not part of the path. The test for
    // null ends the climb for an object that is not inside the machine.
    for (auto* up = go->parent(); up && up != r.machineGo; up = up->parent()) p = up->name() + "/" + p;
    return p;
}

// Serves as a mark for "not resized": an image still at 1 by 1 after the hook got a sprite without
// taking over its size.
const engine::Vector2 kPresetSize{1, 1};

// Puts every object of the rig in one known look, so a hook's every step shows.
void Preset(Rig& r, bool shown) {
    Walk(r.root, [&](engine::GameObject* go) {
        // The root only holds the rig together and is not part of any look, so it stays as it is;
        // Check leaves it out too.
        if (go != r.root) go->SetActive(shown);
        // The sprite is removed and the size set back for each image, so whatever building the rig
        // or entering a state had put there cannot pass for the hook's work.
        if (auto* img = go->GetComponent<engine::Image>()) {
            img->SetSprite(nullptr);
            img->rectTransform()->sizeDelta = kPresetSize;
        }
        // With no track playing, any clip found afterwards was started by the hook.
        if (auto* s = go->GetComponent<engine::SkeletonGraphic>()) s->ClearTracks();
    });
}

// Goes through the tokens first and then through all objects for what no token named. `preset` is
// the shown state they started from. An ASSERT that fails returns from here at once, so the second
// half is skipped for that run.
void Check(engine::AssetDatabase& db, Rig& r, const std::string& expect, bool preset) {
    // Kept apart by kind, because naming one aspect of an object does not excuse the others.
    // "food=done_3!" alone allows a new sprite on the food, but its shown state must still be the
    // preset one.
    std::set<std::string> shownNamed, spriteNamed, clipNamed;
    for (const std::string& tok : Split(expect, ' ')) {
        SCOPED_TRACE(tok);
        // The sign is tested first, then '=' and then '>'. A token with none of the three ends in
        // the failure at the bottom, so a typing error in the table does not go unnoticed.
        if (tok[0] == '+' || tok[0] == '-') {
            std::string path = tok.substr(1);
            auto* go = r.Obj(path);
            ASSERT_NE(go, nullptr) << "no object " << path;
            EXPECT_EQ(go->activeSelf(), tok[0] == '+');
            shownNamed.insert(path);
        } else if (auto eq = tok.find('='); eq != std::string::npos) {
            std::string path = tok.substr(0, eq), name = tok.substr(eq + 1);
            // "machine_3!" expects the sprite machine_3 at its own size, while "machine_3" without
            // the mark expects the same sprite in an image still at the preset size. The mark is
            // cut off before the sprite is looked up.
            const bool native = name.back() == '!';
            if (native) name.pop_back();
            auto* img = r.Img(path);
            ASSERT_NE(img, nullptr) << "no image " << path;
            auto want = cooktest::FixtureSprite(db, name);
            // Has to stop here, since the next line reads the sprite's name and the preset left
            // the image without one.
            ASSERT_TRUE(img->sprite) << "no sprite set";
            EXPECT_EQ(img->sprite->name, want->name);
            const engine::Vector2 size = img->rectTransform()->sizeDelta;
            const engine::Vector2 wantSize = native ? want->size : kPresetSize;
            EXPECT_EQ(size.x, wantSize.x);
            EXPECT_EQ(size.y, wantSize.y);
            spriteNamed.insert(path);
        } else if (auto gt = tok.find('>'); gt != std::string::npos) {
            std::string path = tok.substr(0, gt);
            // "greenBegin/once" splits into the clip name and how it plays. Both have to be there,
            // or reading the second part below would go past the end.
            auto parts = Split(tok.substr(gt + 1), '/');
            ASSERT_EQ(parts.size(), 2u);
            auto* s = r.Skel(path);
            ASSERT_NE(s, nullptr) << "no figure " << path;
            auto entry = s->GetCurrent(0);
            // The preset cleared the tracks, so a hook that starts nothing leaves no entry to read
            // from.
            ASSERT_TRUE(entry) << "nothing plays";
            EXPECT_EQ(entry->Name(), parts[0]);
            // Only the word "loop" expects a looping clip; the rows write "once" for the rest.
            EXPECT_EQ(entry->Loop(), parts[1] == "loop");
            clipNamed.insert(path);
        } else {
            ADD_FAILURE() << "unreadable token";
        }
    }
    // The second half finds side effects. Without it a hook could change an object its row does
    // not mention and still pass.
    Walk(r.root, [&](engine::GameObject* go) {
        if (go == r.root) return;
        const std::string path = PathIn(r, go);
        SCOPED_TRACE("untouched " + path);
        if (!shownNamed.count(path)) {
            // Looks at the object's own switch and not at whether it can be seen, so hiding a
            // parent does not count as a change to its children.
            EXPECT_EQ(go->activeSelf(), preset);
        }
        if (auto* img = go->GetComponent<engine::Image>(); img && !spriteNamed.count(path)) {
            // The name after << is read only when the check fails, that is when there is a sprite,
            // so an empty image is not dereferenced here.
            EXPECT_FALSE(img->sprite) << img->sprite->name;
        }
        if (auto* s = go->GetComponent<engine::SkeletonGraphic>(); s && !clipNamed.count(path)) {
            auto e = s->GetCurrent(0);
            // As with the sprite, the entry's name is read only when a clip is playing that should
            // not be.
            EXPECT_FALSE(e) << e->Name();
        }
    });
}

class CookElementHooksTest : public cooktest::CookElementTest {};

// Each row runs for each of its classes with two level pairs and two starting looks, so a row with
// two classes makes 2 * 2 * 2 = 8 runs. The trace names the class, hook, levels and starting look,
// because the same row can fail in one of them alone.
TEST_F(CookElementHooksTest, EachHookSetsTheLookItOwns) {
    struct LevelPair {
        int food, mechine;
    };
    for (const Case& c : kCases) {
        for (const std::string& cls : Split(c.elements, '|')) {
            // The two levels differ on purpose. With food 0 and machine 2 a machine picture must
            // be machine_3, so an element that used the food level would show machine_1 and fail.
            // The second pair turns this around, so a level fixed in the code is noticed too.
            for (LevelPair lv : {LevelPair{0, 2}, LevelPair{2, 0}}) {
                // Both starts are needed: from shown, "+food" would pass even if the hook did
                // nothing, and from hidden the same goes for "-food". For objects not named it
                // works the other way round, and a needless show or hide is caught from one of the
                // two starts.
                for (bool preset : {true, false}) {
                    SCOPED_TRACE(cls + " " + c.hook + (c.ultra ? " ultra" : "") + " food " +
                                 std::to_string(lv.food) + " machine " + std::to_string(lv.mechine) +
                                 (preset ? " from shown" : " from hidden"));
                    // A new rig for each run, so no state or running clip is carried over from the
                    // hook tested before.
                    Rig r(fixtures, cls, lv.food, lv.mechine);
                    ASSERT_TRUE(r.ok());
                    // A new machine is expected to be idle already, so only other states need a
                    // change. The change may run hooks of its own, which is why it comes before
                    // the preset.
                    if (c.state != StateID::Idle_State) r.mechine->ChangeState(c.state);
                    ASSERT_EQ(r.mechine->GetCurrentState(), c.state);
                    // Writes the field directly instead of calling SetUltraCooker, so that setting
                    // the switch does not call view code itself.
                    r.mechine->IsUltraCooker = c.ultra;
                    // Comes after everything that prepares the machine and right before the hook.
                    // Done earlier, it would let changes from the setup be counted as the hook's.
                    Preset(r, preset);
                    RunHook(*r.element, r.mechine, c.hook);
                    // The level marks are filled in with the same levels the rig was built with,
                    // and `preset` is passed on so that untouched objects are compared with the
                    // look they really started from.
                    Check(fixtures, r, Levels(c.expect, lv.food, lv.mechine), preset);
                }
            }
        }
    }
}

}  // namespace
