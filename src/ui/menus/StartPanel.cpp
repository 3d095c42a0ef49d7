/*
 * Runs the start screen: it loads the asset bundles behind a progress bar, then reveals Play and,
 * for a player who is not logged in, Login. A player with keys gets the Main scene loaded in
 * advance and held in operation_ until Play lets it activate; without it, Play enters the game
 * through GameManager. mainRequested_ keeps a cloud read from starting that load twice. Callbacks
 * that may outlive the panel mostly hold a Ref and test it first.
 */
#include "ui/menus/StartPanel.h"

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/AudioMgr.h"
#include "MyFramework/SceneMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace tw = engine::tween;

namespace {

int KeyCount() {
    return GameManager::Instance().SaveManager().GameData.keyCount;
}

void PlaySound(const char* name) {
    AudioMgr::Instance().PlayEffect(name, false);
}

}  // namespace

void StartPanel::Start() {
    const engine::Vector2 canvas = engine::Runtime::Current().canvasSize();
    // 0.5625 is 720 / 1280. A 960 x 720 canvas has a ratio of 0.75, so the panel shrinks to 960 *
    // 720 / (720 * 1280) = 0.75; a canvas of 16:9 or wider keeps scale 1.
    scale = canvas.y / canvas.x > 0.5625f ? canvas.x * 720 / (canvas.y * 1280) : 1.0f;
    gameObject()->rectTransform()->localScale = {scale, scale, 1};

    if (loadingImg) loadingImg->SetActive(false);
    if (btn_Login) btn_Login->onClick.AddListener([this] { OnLoginClick(); });
    if (mask) {
        mask->color = {0, 0, 0, 0};
        mask->gameObject()->SetActive(false);
    }
    for (engine::Button* b : {btn_Start.Get(), btn_Login.Get()}) {
        if (!b) continue;
        b->gameObject()->SetActive(false);
        // Starts at zero size because PopIn animates the scale from whatever it finds.
        b->gameObject()->rectTransform()->localScale = {0, 0, 0};
    }
    if (s_Progress) s_Progress->SetActive(true);
    if (fill) fill->SetFillAmount(0);
    StartCoroutine(LoadBundles());

    if (engine::RectTransform* logo = logoTrans.Get()) {
        logo->localScale = {0, 0, 0};
        tw::Sequence()
            .AppendInterval(0.1f)
            .Append(tw::DOScale(logo, 1.2f, 0.3f))
            .Append(tw::DOScale(logo, 0.9f, 0.12f))
            .Append(tw::DOScale(logo, 1.0f, 0.08f))
            .SetTarget(logo);
    }
}

void StartPanel::OnDestroy() {
    auto& gm = GameManager::Instance();
    // The hook is optional, and the save manager may not exist when the panel goes away, so both
    // are checked before the diamonds are reported.
    if (gm.services().lastDiamond && gm.HasSaveManager())
        gm.services().lastDiamond(gm.SaveManager().AccountData.diamonds);
}

engine::Coroutine StartPanel::LoadBundles() {
    auto& bundles = AssetBundleMgr::Instance();
    const std::vector<std::string> names = bundles.GetAssetBundleList();
    // Every line, empty ones too, has its share of the first 0.8 of the bar.
    const float share = names.empty() ? 0.8f : (8.0f / static_cast<float>(names.size())) / 10.0f;
    // Sum of the shares finished so far. With 4 names a share is (8 / 4) / 10 = 0.2, so a second
    // bundle at half its load aims the bar at 0.2 + 0.2 * 0.5 = 0.3.
    float done = 0;
    for (const std::string& name : names) {
        // The lower-case key is used for the loaded check, for storing and for the fallback load,
        // while the request takes the name as listed.
        const std::string key = AssetBundleMgr::Lower(name);
        if (name.empty() || bundles.IsLoaded(key)) {
            done += share;
            continue;
        }
        auto request = bundles.LoadAssetbundleAsunc(name);
        while (request && !request->isDone) {
            if (fill) tw::DOFillAmount(fill.Get(), done + share * request->progress, 0.02f);
            co_await engine::WaitForFixedUpdate();
        }
        // A bundle that failed is kept empty; the game goes on without it.
        bundles.Add(key, request && request->assetBundle ? request->assetBundle
                                                         : engine::AssetBundle::LoadFromFile(key));
        done += share;
        co_await engine::WaitForFixedUpdate();
    }
    // Stops a fill tween still under way, which would otherwise overwrite the values set from here
    // on.
    if (fill) tw::Kill(fill.Get());
    if (names.empty() && fill) fill->SetFillAmount(0.8f);

    // Keys mean there is progress to show on the map, so Main loads during the last fifth of the
    // bar. With no keys the bar simply runs to full and the buttons appear.
    if (KeyCount() > 0) {
        co_await engine::WaitForFixedUpdate();
        LoadMainHeld(true, true);
    } else if (fill) {
        tw::DOFillAmount(fill.Get(), 1.0f, 0.3f).OnComplete([this] { Reveal(); });
    } else {
        Reveal();
    }
}

void StartPanel::LoadMainHeld(bool reportProgress, bool thenReveal) {
    // Set before the load begins, so a cloud read that ends in the meantime does not request the
    // scene again.
    mainRequested_ = true;
    engine::Ref<StartPanel> self = this;
    std::function<void(float)> progress;
    if (reportProgress)
        progress = [self](float p) {
            // Maps the scene's progress to the rest of the bar: p = 0.5 gives 0.8 + 0.1 = 0.9.
            if (self && self->fill) self->fill->SetFillAmount(0.8f + 0.2f * p);
        };
    SceneMgr::Instance().LoadSceneAsync("Main", progress,
                                        [self, thenReveal](std::shared_ptr<engine::AsyncOperation> op) {
                                            if (!self) return;
                                            self->operation_ = std::move(op);
                                            // The first load ends by showing the buttons; one
                                            // started after a cloud read finds them already there
                                            // and just clears the waiting cover.
                                            if (thenReveal)
                                                self->Reveal();
                                            else
                                                self->EndLoginWait();
                                        });
}

// Overshoots to 1.1, dips to 0.9 and settles at 1.0 in 0.53 seconds. The sound is a step of the
// sequence, so it waits for the delay too.
void StartPanel::PopIn(engine::RectTransform* button, float delay, std::function<void()> done) {
    auto seq = tw::Sequence();
    if (delay > 0) seq.AppendInterval(delay);
    seq.AppendCallback([] { PlaySound("popup"); })
        .Append(tw::DOScale(button, 1.1f, 0.3f).SetEase(engine::tween::Ease::OutSine))
        .Append(tw::DOScale(button, 0.9f, 0.15f).SetEase(engine::tween::Ease::OutSine))
        .Append(tw::DOScale(button, 1.0f, 0.08f).SetEase(engine::tween::Ease::InSine))
        .SetTarget(button);
    if (done) seq.OnComplete(std::move(done));
}

void StartPanel::Reveal() {
    engine::Ref<StartPanel> self = this;
    auto afterBar = [self] {
        if (!self) return;
        if (self->s_Progress) self->s_Progress->SetActive(false);
        PlaySound("show");
        auto& gm = GameManager::Instance();
        // Services are optional hooks, so each is tested before it is called; with no isLoggedIn
        // the player counts as logged out.
        const bool loggedIn = gm.services().isLoggedIn && gm.services().isLoggedIn();
        engine::Button* play = self->btn_Start.Get();
        engine::Button* login = self->btn_Login.Get();
        if (loggedIn) {
            // The cloud copy may be newer than this device's: read and merge it first, and the
            // read uploads the local copy when that one wins.
            const std::string user = gm.services().userId ? gm.services().userId() : std::string();
            if (gm.services().readCloud && !user.empty())
                gm.services().readCloud(user, [self] {
                    if (self) self->AfterCloudRead();
                });
            else if (gm.services().uploadSave)
                gm.services().uploadSave();
            if (play) play->gameObject()->rectTransform()->anchoredPosition = {158.5f, 456};
        } else {
            // Play sits higher here to leave room for Login below it; OnLoginClick later moves it
            // down to the logged-in height of 456.
            if (play) play->gameObject()->rectTransform()->anchoredPosition = {158.5f, 511};
            if (login) {
                login->gameObject()->rectTransform()->anchoredPosition = {158.5f, 383};
                login->gameObject()->SetActive(true);
                // The 0.2 second delay makes Login appear just after Play.
                self->PopIn(login->gameObject()->rectTransform(), 0.2f, nullptr);
            }
        }
        if (play) {
            play->gameObject()->SetActive(true);
            self->PopIn(play->gameObject()->rectTransform(), 0, [self] {
                // Play answers only once it has popped in.
                if (!self || !self->btn_Start) return;
                self->playReady_ = true;
                self->btn_Start->onClick.AddListener([self] {
                    if (self) self->OnPlayClick();
                });
            });
        }
    };
    engine::GameObject* bar = s_Progress.Get();
    if (!bar) {
        // Without a bar there is nothing to shrink, so a short delay stands in for that animation.
        tw::DelayedCall(this, 0.3f, afterBar);
        return;
    }
    tw::Sequence()
        .AppendInterval(0.4f)
        .Append(tw::DOScale(bar->rectTransform(), 0.0f, 0.3f))
        .AppendCallback(afterBar)
        .SetTarget(bar->rectTransform());
}

void StartPanel::OnPlayClick() {
    // PopIn's completion sets the flag, and it stays false after a press unless the game refuses
    // entry.
    if (!playReady_) return;
    playReady_ = false;  // one press
    engine::Image* cover = mask.Get();
    if (cover) {
        // The cover takes the taps from now on, so nothing beneath it reacts during the fade.
        cover->raycastTarget = true;
        cover->gameObject()->SetActive(true);
    }
    if (operation_) {
        // Copied so that the fade's callback owns the operation and does not need the panel.
        auto op = operation_;
        if (cover) {
            cover->color = {0, 0, 0, 0};
            tw::DOFade(cover, 1.0f, 0.4f).SetEase(engine::tween::Ease::Linear).OnComplete([op] {
                op->allowSceneActivation = true;
            });
        } else {
            op->allowSceneActivation = true;
        }
        return;
    }
    auto& gm = GameManager::Instance();
    const auto entry = gm.EnterGame(0, 0, 0, std::nullopt, -1);
    if (entry) return;
    // Refused: give the screen back; only a lack of energy is answered with the energy offer.
    if (cover) cover->gameObject()->SetActive(false);
    playReady_ = true;
    if (entry.noEnergy() && gm.services().openEnergyPopup) gm.services().openEnergyPopup();
}

void StartPanel::OnLoginClick() {
    auto& gm = GameManager::Instance();
    if (!gm.services().login) return;
    engine::Ref<StartPanel> self = this;
    gm.services().login([self](const std::string& userId) {
        if (!self) return;
        if (engine::Button* login = self->btn_Login.Get()) {
            engine::Ref<engine::GameObject> go = login->gameObject();
            tw::DOScale(login->gameObject()->rectTransform(), 0.0f, 0.3f).OnComplete([go] {
                if (go) go->SetActive(false);
            });
        }
        if (engine::Button* play = self->btn_Start.Get())
            tw::DOAnchorPosY(play->gameObject()->rectTransform(), 456, 0.3f);
        if (engine::Image* cover = self->mask.Get()) {
            // An alpha of 80 / 255, about 0.31, dims the screen while the cloud copy is read;
            // EndLoginWait clears it.
            cover->color = {0, 0, 0, 80.0f / 255.0f};
            cover->gameObject()->SetActive(true);
        }
        if (self->loadingImg) self->loadingImg->SetActive(true);
        auto done = [self] {
            if (self) self->AfterCloudRead();
        };
        auto& services = GameManager::Instance().services();
        // With no cloud hook the same completion runs at once, so the cover is still removed.
        if (services.readCloud)
            services.readCloud(userId, done);
        else
            done();
    });
}

// Reached from both Reveal and the login callback. If Main was already requested, or there are
// still no keys, the wait simply ends.
void StartPanel::AfterCloudRead() {
    // The cloud copy may just have brought the first keys: the map scene is next.
    if (KeyCount() > 0 && !mainRequested_)
        LoadMainHeld(false, false);
    else
        EndLoginWait();
}

// Makes the cover transparent as well as inactive, so that OnPlayClick's later fade does not start
// from the dimmed colour.
void StartPanel::EndLoginWait() {
    if (engine::Image* cover = mask.Get()) {
        cover->color = {0, 0, 0, 0};
        cover->gameObject()->SetActive(false);
    }
    if (loadingImg) loadingImg->SetActive(false);
}
