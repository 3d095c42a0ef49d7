/*
 * Shows the start screen in three languages within one process and compares the play, login and
 * tagline texts with the expected ones. Choose sets the language option and initialises
 * LocalizationMgr again; the Start scene is then loaded afresh if it is already up, and Shown
 * reads the labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MyFramework/AssetLocalizationSource.h"
#include "MyFramework/LocalizationMgr.h"
#include "e2e/E2eRig.h"
#include "engine/ui/Text.h"

namespace {

// The start screen in each language the game ships, as a player started with --lang sees it.
class Languages : public ::testing::Test, protected E2eRig {
protected:
    void Choose(const std::string& language) {
        LocalizationMgr::commandLineLanguage = language;
        LocalizationMgr::Instance().Initialize(std::make_shared<AssetLocalizationSource>());
    }
    void TearDown() override {
        // English is chosen before the option is cleared, since Choose sets the option itself;
        // both would outlive this test.
        Choose("English");
        LocalizationMgr::commandLineLanguage.clear();
    }
    // A missing object or label gives a text with its path, so a failed comparison names what was
    // absent.
    static std::string Shown(const std::string& path) {
        auto* go = engine::GameObject::FindInScenes(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(no text at " + path + ")";
    }
};

TEST_F(Languages, StartScreenShowsTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* shot;
        const char* play;
        const char* login;
        const char* tagline;
    } cases[] = {
        {"Japanese", "start-ja", "プレイ", "ログイン", "手早く作って、笑顔でお出ししよう"},
        {"Korean", "start-ko", "플레이", "로그인", "빠르게 요리하고, 미소로 대접하세요"},
        {"ChineseTraditional", "start-zh", "開始", "登入", "快快下廚，笑著上菜"},
    };
    const std::string label = std::string(kPlay) + "/label";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Choose(c.language);
        if (Scene() == "Start") harness.runtime().LoadScene("Start");
        // The scene name alone could already match the old Start screen, so the wait is also for
        // the new label, such as 플레이 after プレイ.
        ASSERT_TRUE(StepUntil([&] { return Scene() == "Start" && Shown(label) == c.play; }));
        ASSERT_TRUE(StepUntilPlaySettles());
        harness.StepSeconds(1.0);
        EXPECT_EQ(Shown("Canvas/StartPanel/buttons/btn_Login/label"), c.login);
        EXPECT_EQ(Shown("Canvas/StartPanel/logo/ribbon/tagline"), c.tagline);
        Shot(c.shot);
    }
}

}  // namespace
