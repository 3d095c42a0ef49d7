/*
 * Loads text, sprites, templates, configs, bundles and scenes through an AssetDatabase and checks
 * which names and files it refuses, and which loads share one object. Most tests read the shared
 * fixtures through db; those that need damaged files or links write them under the harness's data
 * directory and open a second database there. Failures are expected as a null or invalid result,
 * often with a message naming the file. Loads in the background finish only while the harness
 * steps frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetsFixture.h"
#include "engine/assets/ConfigAssets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using fixtures::FixtureFood;
using fixtures::FixtureMenu;

class AssetsTest : public AssetsFixture {};

TEST_F(AssetsTest, NamesOutsideTheAssetsFolderAreRefused) {
    // Parent steps, absolute paths, a home prefix, backslashes, and empty or dot segments are
    // refused by the name alone, whether or not such a file exists. CheckName returns the reason,
    // or an empty string for a good name.
    const char* refused[] = {"../x", "/etc/x", "/etc/passwd", "a/../../x", "a/./b", "a//b",
                             "a\\b", "",       "~/x",         "a/"};
    for (const char* name : refused) {
        EXPECT_FALSE(AssetDatabase::CheckName(name).empty()) << name;
        std::string error;
        EXPECT_FALSE(db.LoadTextAsset(name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // LoadFromFile gives back a bundle object even for a refused name; valid() tells the two
        // apart.
        EXPECT_FALSE(AssetBundle::LoadFromFile(name, db)->valid()) << name;
    }
    for (const char* name : {"common/icon", "resources/Audios/Effect/click", "configs/foods/config0"})
        EXPECT_EQ(AssetDatabase::CheckName(name), "") << name;
}

TEST_F(AssetsTest, LinksLeadingOutOfTheAssetsFolderAreRefused) {
    fs::path root = harness.dataDir() / "assets";
    fs::path outside = harness.dataDir() / "outside";
    fs::create_directories(root);
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "nope";
    std::ofstream(root / "fine.txt") << "yes";
    // The name linked/secret holds nothing suspicious, so only following the link shows that the
    // file lies outside the root.
    fs::create_directory_symlink(outside, root / "linked");
    AssetDatabase local(root);
    // A plain file in the same root loads, so the refusal below is due to the link and not to the
    // setup.
    EXPECT_TRUE(local.LoadTextAsset("fine"));
    std::string error;
    EXPECT_FALSE(local.LoadTextAsset("linked/secret", &error));
}

TEST_F(AssetsTest, BrokenSpritesAndTemplatesAreRefusedWithTheirFileName) {
    fs::path root = harness.dataDir() / "assets";
    fs::path outside = harness.dataDir() / "outside";
    fs::create_directories(root / "pics");
    fs::create_directories(outside);
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    std::ofstream(root / "pics/ok.svg") << svg;
    // Half of the same picture that loads as pics/ok, so the cut is the only difference.
    std::ofstream(root / "pics/cut.svg") << svg.substr(0, svg.size() / 2);
    std::ofstream(root / "pics/linked.svg") << svg;
    std::ofstream(outside / "linked.meta.json") << R"({"border": [1, 1, 1, 1]})";
    // The picture itself is inside the folder and only its side file is a link outwards; that
    // alone must refuse the sprite.
    fs::create_symlink(outside / "linked.meta.json", root / "pics/linked.meta.json");
    std::string deep;
    // Each round opens an object and an array, and the loop after it closes both, so the JSON is
    // well formed and its depth is the only fault. It has to end in an error message, not in an
    // exhausted stack.
    for (int i = 0; i < 100'000; ++i) deep += R"({"name": "n", "children": [)";
    deep += "{}";
    for (int i = 0; i < 100'000; ++i) deep += "]}";
    std::ofstream(root / "pics/Deep.json") << deep;
    AssetDatabase local(root);

    struct Case {
        const char* name;
        // Returns whether the load succeeded and leaves the message in its argument.
        std::function<bool(std::string&)> load;
        std::string message;
    } cases[] = {
        {"a truncated SVG", [&](std::string& e) { return local.LoadSprite("pics/cut", &e) != nullptr; },
         "pics/cut.svg: truncated"},
        {"a .meta.json linked from outside",
         [&](std::string& e) { return local.LoadSprite("pics/linked", &e) != nullptr; },
         "pics/linked.meta.json: leads out of the assets folder"},
        {"a template nested 100,000 deep",
         [&](std::string& e) { return local.LoadTemplate("pics/Deep", &e) != nullptr; },
         "pics/Deep.json: nested deeper than"},
    };
    std::string error;
    EXPECT_TRUE(local.LoadSprite("pics/ok", &error)) << error;
    for (const auto& c : cases) {
        // Cleared so that the message of the case before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(c.load(error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(AssetsTest, BundlesFindAssetsByNameAndUnloadKeepsWhatWasHandedOut) {
    auto bundle = AssetBundle::LoadFromFile("widgets", db);
    ASSERT_TRUE(bundle->valid());
    auto button = bundle->LoadTemplate("Button");
    ASSERT_TRUE(button);
    // Equal pointers: a second load returns the cached object.
    EXPECT_EQ(bundle->LoadTemplate("Button"), button);
    EXPECT_FALSE(bundle->LoadTemplate("Nope"));
    EXPECT_TRUE(bundle->Contains("Bar", AssetDatabase::Kind::Template));
    // The names come without folder or extension, in alphabetical order.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Bar", "Button", "Sub"}));

    auto common = AssetBundle::LoadFromFile("common", db);
    EXPECT_EQ(common->LoadSpriteList("digits").size(), 3u);
    EXPECT_TRUE(common->LoadAudioClip("click"));
    EXPECT_TRUE(common->LoadTextAsset("notes"));

    // Unloading with true also drops the cached assets. The button stays usable because this test
    // still shares ownership of it, and a later load builds a new object. Since the old one is
    // still alive, its address cannot be reused, which makes the pointer comparison below sound.
    bundle->Unload(true);
    EXPECT_FALSE(bundle->valid());
    EXPECT_FALSE(bundle->LoadTemplate("Button"));
    EXPECT_TRUE(button->Instantiate());
    auto again = AssetBundle::LoadFromFile("widgets", db)->LoadTemplate("Button");
    EXPECT_NE(again, button);

    // Without its assets, a reloaded bundle gives the same objects as before.
    auto keep = AssetBundle::LoadFromFile("widgets", db);
    // False closes only this bundle and leaves the cache alone.
    keep->Unload(false);
    EXPECT_EQ(AssetBundle::LoadFromFile("widgets", db)->LoadTemplate("Button"), again);

    // A bundle that does not exist also comes back as an object, and loading from it gives null.
    auto missing = AssetBundle::LoadFromFile("no/such/bundle", db);
    EXPECT_FALSE(missing->valid());
    EXPECT_FALSE(missing->LoadTemplate("Button"));
}

TEST_F(AssetsTest, BackgroundBundleLoadReportsProgressThenTheBundle) {
    auto req = LoadAssetBundleAsync("common", db);
    std::vector<float> seen;
    // The worker runs in real time; frames of the harness take none.
    auto waitFor = [&](const std::shared_ptr<AssetBundleCreateRequest>& r) {
        return harness.StepUntil(
            [&] {
                seen.push_back(r->progress);
                // One millisecond per frame gives the worker about five seconds of real time
                // within the limit of 5000 frames; without the pause the frames could run out
                // first.
                if (!r->isDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return r->isDone;
            },
            5000);
    };
    ASSERT_TRUE(waitFor(req));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    // Progress up to 0.9 covers the loading; 1.0 is reached only with the finished bundle.
    EXPECT_LE(seen.front(), 0.9f);
    EXPECT_EQ(req->progress, 1.0f);
    ASSERT_TRUE(req->assetBundle);
    EXPECT_TRUE(req->assetBundle->valid());
    EXPECT_TRUE(req->assetBundle->LoadSprite("icon"));

    // A refused name still completes the request, so a caller waiting on isDone is not left
    // hanging. The result is an invalid bundle, not a null one.
    auto bad = LoadAssetBundleAsync("../common", db);
    ASSERT_TRUE(waitFor(bad));
    EXPECT_FALSE(bad->assetBundle->valid());
}

TEST_F(AssetsTest, BuiltInResourcesAndTheBundleList) {
    auto list = Resources::LoadTextAsset("AssetBundleConfig");
    ASSERT_TRUE(list);
    EXPECT_NE(list->text.find("common\n"), std::string::npos);
    auto click = Resources::LoadAudioClip("Audios/Effect/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    // Built-in resources refuse parent steps in a name too.
    EXPECT_FALSE(Resources::LoadAudioClip("Audios/Effect/../../settings"));
}

TEST_F(AssetsTest, ConfigAssetsShareWhatTheyReference) {
    std::string error;
    auto a = db.LoadConfig<FixtureMenu>("configs/food/MenuA", &error);
    auto b = db.LoadConfig<FixtureMenu>("configs/food/MenuB", &error);
    ASSERT_TRUE(a && b) << error;
    ASSERT_EQ(a->foods.size(), 2u);
    // Compares pointers, not contents: both menus hold the one object loaded from the Burger file,
    // and so does a direct load of it.
    EXPECT_EQ(a->foods[0], b->foods[0]);  // the same Burger
    EXPECT_EQ(a->foods[0], db.LoadConfig<FixtureFood>("configs/food/Burger"));
    EXPECT_EQ(a->foods[1]->price, 2);
    EXPECT_EQ(a->sauces[0], b->sauces[0]);  // interned by name within the folder
    EXPECT_NE(b->sauces[0], b->sauces[1]);
    EXPECT_EQ(db.LoadConfig<FixtureMenu>("configs/food/MenuA"), a);

    // The file is fine but holds another type than the one asked for. The message gives both
    // types.
    EXPECT_FALSE(db.LoadConfig<FixtureFood>("configs/food/MenuA", &error));
    EXPECT_NE(error.find("/type: is 'FixtureMenu', expected 'FixtureFood'"), std::string::npos) << error;
    EXPECT_FALSE(db.LoadConfig<FixtureMenu>("configs/food/BadMenu", &error));
    // The message names the file that holds the reference as well as the food it could not find.
    EXPECT_NE(error.find("configs/food/BadMenu.json: no FixtureFood 'configs/food/Pizza'"), std::string::npos)
        << error;
}

TEST_F(AssetsTest, SceneActivationIsHeldAtNinetyPercent) {
    // Needed before LoadSceneAsync, which gets its scenes from this database.
    db.InstallSceneLoader(harness.runtime());
    ASSERT_TRUE(db.BuildScene("", harness.scene()));  // the unnamed first scene
    ASSERT_TRUE(GameObject::FindInScenes("Canvas/Boot"));
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // The raw pointer would stay non-null after the object died, so the check at the end goes
    // through a Ref.
    Ref<GameObject> keeperRef = keeper;

    auto op = harness.runtime().LoadSceneAsync("Next");
    // Set before the first step, so the load has no frame in which it could activate.
    op->allowSceneActivation = false;
    // Ten frames are enough to load the scene; with activation held, progress rests at 0.9 and the
    // old scene stays in place.
    for (int i = 0; i < 10; ++i) {
        harness.Step();
        EXPECT_LE(op->progress, 0.9f);
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(GameObject::FindInScenes("Canvas/Boot"));

    op->allowSceneActivation = true;
    // One frame after the release swaps the scenes, finishes the operation and removes the old
    // objects, except the keeper.
    harness.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(harness.scene().name(), "Next");
    EXPECT_FALSE(GameObject::FindInScenes("Canvas/Boot"));
    GameObject* panel = GameObject::FindInScenes("Canvas/Panel");
    ASSERT_TRUE(panel);
    auto* probe = panel->GetComponent<fixtures::Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->target.Get(), panel);  // references point into the scene, across its roots too
    ASSERT_EQ(probe->items.size(), 1u);
    // The target is a separate root of the same scene, not a child of the panel.
    EXPECT_EQ(probe->items[0].Get(), harness.scene().FindRoot("Other"));
    EXPECT_TRUE(keeperRef);
}

}  // namespace
