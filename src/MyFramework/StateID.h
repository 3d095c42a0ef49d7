#pragma once
#include <iosfwd>
#include <string>

// The states of every machine, plate, maker, selection and customer; values are fixed.
enum class StateID : int {
    Lock_Mechine = 0,
    Idle_State = 1,
    Cook_State = 2,
    Comlpete_State = 3,
    Overcook_State = 4,
    WalkIn_State = 5,
    WalkOut_State = 6,
    WaitHappy_State = 7,
    WaitNormal_State = 8,
    WaitAngry_State = 9,
    AllComplete_State = 10,
};

std::string StateIDName(StateID id);
// By name, so logs and failed test expectations read "Cook_State" rather than 2.
std::ostream& operator<<(std::ostream& os, StateID id);
