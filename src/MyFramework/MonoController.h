#pragma once
#include <vector>

#include "MyFramework/CallBack.h"
#include "engine/Component.h"

// The persistent per-frame host on the object "MonoController": runs the frame listeners of plain
// objects and carries the application's start, pause and quit handling.
class MonoController final : public engine::Component {
public:
    std::vector<CallBack<>> onUpdateHandle;
    std::vector<CallBack<>> onFixedupdateHandle;
    std::vector<CallBack<>> onLateupdateHandle;

    const char* TypeName() const override { return "MonoController"; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static void RunChain(const std::vector<CallBack<>>& chain);
};
