#include "ui/level/LevelGuide.h"

#include "engine/Log.h"

LevelGuide::ShowFn& LevelGuide::Show() {
    static ShowFn fn;
    return fn;
}

std::function<bool()>& LevelGuide::IsShowing() {
    static std::function<bool()> fn;
    return fn;
}

void LevelGuide::Run(engine::GameObject* parent, const LevelGuideStep& step,
                     std::function<void()> onComplete) {
    if (Show() && Show()(parent, step, onComplete)) return;
    engine::Log::Error("no tutorial overlay for \"" + step.textKey + "\"");
    if (onComplete) onComplete();
}

bool LevelGuide::Showing() {
    return IsShowing() && IsShowing()();
}
