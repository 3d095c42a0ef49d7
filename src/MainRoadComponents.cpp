/*
 * Registers the start-up components under the names that scenes and prefabs use, and starts the
 * game's first scene. StartMainRoad registers first, then installs the scene loader, then builds,
 * so the component names are known before the first scene asks for them.
 */
#include "MainRoadComponents.h"

#include "MyFramework/EventPermeate.h"
#include "MyFramework/FrameworkComponents.h"
#include "MyFramework/TransitionView.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/DropClickSetting.h"
#include "state/GameEntry.h"
#include "ui/menus/CloudMove.h"
#include "ui/menus/LoadingPanel.h"
#include "ui/menus/StartPanel.h"

void RegisterMainRoadComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call that comes back here while registering returns at once.
    done = true;
    RegisterFrameworkComponents();
    // The tutorial's pass-through layer throws food away after the player's number of taps.
    EventPermeate::SetPressCountSource(&DropClickSetting::Get);
    RegisterMainRoadComponents(engine::ComponentRegistry::Instance());
}

// Has no guard of its own and leaves out the framework's components. The strings are the names
// scenes and prefabs use, so they must stay the same when a C++ member is renamed.
void RegisterMainRoadComponents(engine::ComponentRegistry& r) {
    r.Register<GameEntry>("GameEntry");
    r.Register<TransitionView>("TransitionView")
        .Field("duration", &TransitionView::duration)
        .Field("cover", &TransitionView::cover);
    r.Register<StartPanel>("StartPanel")
        .Field("btn_Start", &StartPanel::btn_Start)
        .Field("btn_Login", &StartPanel::btn_Login)
        .Field("s_Progress", &StartPanel::s_Progress)
        .Field("fill", &StartPanel::fill)
        .Field("mask", &StartPanel::mask)
        .Field("loadingImg", &StartPanel::loadingImg)
        .Field("logoTrans", &StartPanel::logoTrans)
        .Method("OnPlayClick", &StartPanel::OnPlayClick)
        .Method("OnLoginClick", &StartPanel::OnLoginClick);
    r.Register<LoadingPanel>("LoadingPanel")
        .Field("anim", &LoadingPanel::anim)
        .Field("loadingTxt", &LoadingPanel::loadingTxt);
    r.Register<CloudMove>("CloudMove").Field("speed", &CloudMove::speed);
}

void StartMainRoad(engine::Runtime& runtime) {
    RegisterMainRoadComponents();
    auto& assets = engine::AssetDatabase::Default();
    assets.InstallSceneLoader(runtime);
    // The unnamed first scene is built into the scene the runtime starts with.
    std::string error;
    // A failure is only logged; the function still returns normally.
    if (!assets.BuildScene("", runtime.activeScene(), &error)) engine::Log::Error("first scene: " + error);
}
