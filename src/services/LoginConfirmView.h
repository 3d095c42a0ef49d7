#pragma once
#include <functional>

#include "engine/Component.h"

// The desktop login's one question, asked in the game: make a local profile for the cloud copy?
// The game stands still while it is up. Closing it any other way counts as "no".
class LoginConfirmView final : public engine::Component {
public:
    std::function<void(bool)> reply;

    const char* TypeName() const override { return "LoginConfirmView"; }
    static LoginConfirmView* Ask(std::function<void(bool accepted)> reply);
    void Answer(bool accepted);

protected:
    void OnDestroy() override;
};
