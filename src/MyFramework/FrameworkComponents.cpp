/*
 * Tells the component registry which framework components exist and which of their fields and
 * methods a template can name. The overload without arguments guards against repeats and registers
 * the engine's components before these; the other one fills the registry it is given. The strings
 * are the names templates use, so renaming a C++ member is harmless to templates as long as its
 * string stays the same.
 */
#include "MyFramework/FrameworkComponents.h"

#include "MyFramework/ActiveEvent.h"
#include "MyFramework/AlphaWave.h"
#include "MyFramework/AutoDestroy.h"
#include "MyFramework/ButtonAnim.h"
#include "MyFramework/ClickAudio.h"
#include "MyFramework/DropDown.h"
#include "MyFramework/ElementAdapt.h"
#include "MyFramework/EventPermeate.h"
#include "MyFramework/FingerMask.h"
#include "MyFramework/ImgAlpha.h"
#include "MyFramework/LocalImage.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/MaterialLoader.h"
#include "MyFramework/MyClickEvent.h"
#include "MyFramework/MySlider.h"
#include "MyFramework/PointerClickEvent.h"
#include "MyFramework/ScrollEventHandler.h"
#include "MyFramework/SelfRotata.h"
#include "MyFramework/WaveButton.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"

namespace {
// A LocalText argument key: optional, so it has no field codec of its own.
template <std::optional<std::string> LocalText::*Slot>
void BindArgKey(LocalText& t, const engine::Json& j, engine::BindContext& ctx) {
    // Slot is fixed at compile time, so this one function serves args0, args1 and args2, each as
    // its own instantiation.
    if (!j.is_string()) ctx.Fail("expected an argument key (a string)");
    t.*Slot = j.get<std::string>();
}
}  // namespace

void RegisterFrameworkComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call returns at once.
    done = true;
    engine::RegisterEngineComponents();
    RegisterFrameworkComponents(engine::ComponentRegistry::Instance());
}

// Has no guard of its own and leaves out the engine's components; a caller with its own registry
// has to see to both.
void RegisterFrameworkComponents(engine::ComponentRegistry& r) {
    r.RegisterEnum<MaterialLoader::LoadType>({"Skeleton", "Image"});

    // Comes before PointerClickEvent and WaveButton, which name it as their base and do not list
    // onClick themselves.
    r.Register<MyClickEvent>("MyClickEvent").Field("onClick", &MyClickEvent::onClick);
    r.Register<PointerClickEvent>("PointerClickEvent").Base<MyClickEvent>();
    r.Register<WaveButton>("WaveButton")
        .Base<MyClickEvent>()
        .Field("waveScale", &WaveButton::waveScale)
        .Field("duration", &WaveButton::duration);
    // Only target and Reset are exposed; the std::function callbacks have to be set from code.
    r.Register<EventPermeate>("EventPermeate")
        .Field("target", &EventPermeate::target)
        .Method("Reset", &EventPermeate::Reset);
    r.Register<FingerMask>("FingerMask").Field("finger", &FingerMask::finger);
    r.Register<ScrollEventHandler>("ScrollEventHandler")
        .Field("onScrollEnd", &ScrollEventHandler::onScrollEnd);
    r.Register<DropDown>("DropDown").Field("content", &DropDown::content);
    r.Register<MySlider>("MySlider")
        .Field("_FillImage", &MySlider::_FillImage)
        .Field("_direction", &MySlider::_direction)
        .Field("handle", &MySlider::handle)
        .Method("SetValue", &MySlider::SetValue);

    r.Register<ElementAdapt>("ElementAdapt");
    r.Register<ActiveEvent>("ActiveEvent").Field("target", &ActiveEvent::target);
    // Has no field because its threshold is a constant set in Start.
    r.Register<ImgAlpha>("ImgAlpha");
    r.Register<AlphaWave>("AlphaWave").Field("img", &AlphaWave::img);
    r.Register<ButtonAnim>("ButtonAnim")
        .Field("waveScale", &ButtonAnim::waveScale)
        .Field("duration", &ButtonAnim::duration)
        .Field("originScale", &ButtonAnim::originScale);
    r.Register<SelfRotata>("SelfRotata").Field("rotateSpeed", &SelfRotata::rotateSpeed);
    r.Register<MaterialLoader>("MaterialLoader")
        .Field("loadType", &MaterialLoader::loadType)
        .Field("imgName", &MaterialLoader::imgName);
    r.Register<AutoDestroy>("AutoDestroy").Field("time", &AutoDestroy::time);

    // The argument slots go through Custom because they are optionals. LocalText::Apply stops at
    // the first empty slot, so a template giving args0 and args2 but not args1 shows only args0.
    r.Register<LocalText>("LocalText")
        .Field("key", &LocalText::key)
        .Custom("args0", &BindArgKey<&LocalText::args0>)
        .Custom("args1", &BindArgKey<&LocalText::args1>)
        .Custom("args2", &BindArgKey<&LocalText::args2>);
    r.Register<LocalImage>("LocalImage").Field("key", &LocalImage::key);
    r.Register<ClickAudio>("ClickAudio").Field("clickName", &ClickAudio::clickName);
}
