#pragma once
#include <functional>

// The taps-to-throw-away setting (2 or 3 presses, each within 0.5 s of the previous): the saved
// settings record's, 2 before the records are loaded. Tests may install their own provider.
class DropClickSetting {
public:
    static constexpr int kDefault = 2;
    static int Get();
    // Null goes back to the saved settings.
    static void SetProvider(std::function<int()> provider);

private:
    static std::function<int()>& Provider();
};
