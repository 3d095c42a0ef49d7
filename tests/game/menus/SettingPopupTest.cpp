/*
 * Checks the settings popup against the places that hold the same switches: its toggles, the audio
 * manager, and the records in memory and on disk. A test prepares the records, opens the popup on
 * a bare canvas, lets its opening animation end, then works a control and compares. Popup
 * templates come from the asset database set in Util, which two of the tests exchange after the
 * settings popup has been created.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuRig.h"
#include "ui/menus/SettingPopup.h"

namespace {

class Settings : public ::testing::Test, protected MenuRig {
protected:
    Settings() { canvas = engine::GameObject::Create("Canvas"); }
    // Runs before the members are destroyed, so Util no longer points at fixtures when that
    // database goes.
    ~Settings() override { Util::SetAssets(nullptr); }

    SettingPopup* OpenPopup() {
        engine::GameObject* go = Util::CreatePopup("SettingPopup", canvas);
        popup = go ? go->GetComponent<SettingPopup>() : nullptr;
        harness.StepSeconds(1);
        return popup;
    }
    engine::Image* Icon() const {
        return popup->btn_DiscardMode->gameObject()->Find("Icon")->GetComponent<engine::Image>();
    }
    // The discard-mode popup as it stands in tests/fixtures/menus: a plain popup.
    void UseFixturePopups() { Util::SetAssets(&fixtures); }

    engine::GameObject* canvas = nullptr;
    SettingPopup* popup = nullptr;
    engine::AssetDatabase fixtures{std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/menus"};
};

TEST_F(Settings, OpeningShowsTheRecordWithoutTouchingTheAudio) {
    save().SettingData.isMusicOn = false;
    save().SettingData.isEffectOn = false;
    save().SettingData.isVibrateOn = true;
    save().SettingData.dropClickCount = 3;
    // Both are on here but off in the record, so a popup that passed its toggles on to the audio
    // while opening would turn them off.
    AudioMgr::Instance().SetupAudio(true, true);  // what the manager holds differs from the record
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(AudioMgr::Instance().IsMusicOn);
    EXPECT_TRUE(AudioMgr::Instance().IsEffectOn);
    EXPECT_FALSE(popup->tog_Music->isOn());
    EXPECT_FALSE(popup->tog_Effect->isOn());
    EXPECT_TRUE(popup->tog_Vibrate->isOn());
    // A dropClickCount of 3 picks picture 1; new records show picture 0, as the round trip below
    // starts with.
    EXPECT_EQ(Icon()->sprite, popup->discardImg[1]);
    EXPECT_FLOAT_EQ(popup->btn_DiscardMode->rectTransform()->localScale.x, 1);
}

TEST_F(Settings, EachSwitchReachesTheAudioAndTheRecord) {
    struct Row {
        const char* name;
        // Pointers to members let one loop work each toggle together with the record field it must
        // change.
        engine::Ref<engine::Toggle> SettingPopup::*toggle;
        bool SettingData::*field;
        std::function<bool()> audio;  // null: nothing to hear
    };
    auto& audio = AudioMgr::Instance();
    const Row rows[] = {
        {"music", &SettingPopup::tog_Music, &SettingData::isMusicOn, [&] { return audio.IsMusicOn; }},
        {"effects", &SettingPopup::tog_Effect, &SettingData::isEffectOn, [&] { return audio.IsEffectOn; }},
        {"vibration", &SettingPopup::tog_Vibrate, &SettingData::isVibrateOn, nullptr},
    };
    ASSERT_NE(OpenPopup(), nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Toggle* t = (popup->*r.toggle).Get();
        ASSERT_NE(t, nullptr);
        // Setting both values guarantees at least one real change, whatever the toggle showed at
        // first. Ending with on also leaves the shared audio manager on for later tests.
        for (bool on : {false, true}) {
            t->SetIsOn(on);
            EXPECT_EQ(save().SettingData.*r.field, on);
            if (r.audio) {
                EXPECT_EQ(r.audio(), on);
            }
        }
    }
}

TEST_F(Settings, TheRecordIsOnDiskOnceClosed) {
    ASSERT_NE(OpenPopup(), nullptr);
    ASSERT_TRUE(events.Tap(popup->tog_Vibrate->gameObject()));
    harness.Step();
    EXPECT_FALSE(save().SettingData.isVibrateOn);
    // The toggle changes the record in memory only; the file keeps the old value until the popup
    // is closed.
    EXPECT_TRUE(Reread().SettingData.isVibrateOn);
    popup->OnCloseClick();
    EXPECT_EQ(defaults, 1);
    // Read before the closing animation has played, so the save belongs to the click and not to
    // the popup's end.
    EXPECT_FALSE(Reread().SettingData.isVibrateOn);
    harness.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/SettingPopup(Clone)"), nullptr);
}

TEST_F(Settings, TheDiscardModeRoundTripShowsTheNewPicture) {
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(Icon()->sprite, popup->discardImg[0]);
    UseFixturePopups();
    popup->OnDiscardClick();
    engine::GameObject* drop = engine::GameObject::FindInScenes("Canvas/DropModePopup(Clone)");
    ASSERT_NE(drop, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    harness.StepSeconds(1);
    // The plain popup makes no choice of its own, so the test writes the record and then calls
    // onComplete by hand. The order matters: the picture is picked from the record when the
    // settings come back.
    save().SettingData.dropClickCount = 3;  // the choice the discard-mode popup saves
    auto* base = drop->GetComponent<PopupBase>();
    ASSERT_TRUE(base->onComplete);
    base->onComplete();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Icon()->sprite, popup->discardImg[1]);
    // The display runs again: the button pops in once more.
    EXPECT_FLOAT_EQ(popup->btn_DiscardMode->rectTransform()->localScale.x, 0);
    harness.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(popup->btn_DiscardMode->rectTransform()->localScale.x, 1);
}

TEST_F(Settings, AMissingDiscardModePopupIsLoggedAndTheSettingsStay) {
    ASSERT_NE(OpenPopup(), nullptr);
    // A database over an empty folder has no template to offer, so creating the popup must fail.
    const std::filesystem::path empty = harness.dataDir() / "no-popups";
    std::filesystem::create_directories(empty);
    engine::AssetDatabase none(empty);
    Util::SetAssets(&none);
    popup->OnDiscardClick();
    // Put back right after the click, because none is a local that ends with this test.
    Util::SetAssets(nullptr);
    EXPECT_TRUE(Logged("\"DropModePopup\""));
    // Settings that hid themselves before the failure would stay hidden, as no second popup is
    // there to call them back.
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popup->IsHidden());
}

}  // namespace
