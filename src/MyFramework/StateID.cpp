/*
 * Turns a StateID into its enumerator's name for strings and streams.
 */
#include "MyFramework/StateID.h"

#include <ostream>

std::string StateIDName(StateID id) {
    // Indexed by the enum's value, so the order must follow StateID; a new state needs its name at
    // the same position.
    static constexpr const char* kNames[] = {"Lock_Mechine",    "Idle_State",       "Cook_State",
                                             "Comlpete_State",  "Overcook_State",   "WalkIn_State",
                                             "WalkOut_State",   "WaitHappy_State",  "WaitNormal_State",
                                             "WaitAngry_State", "AllComplete_State"};
    int v = static_cast<int>(id);
    // A value outside the table, such as 11, comes out as "11".
    if (v >= 0 && v < static_cast<int>(std::size(kNames))) return kNames[v];
    return std::to_string(v);
}

std::ostream& operator<<(std::ostream& os, StateID id) {
    return os << StateIDName(id);
}
