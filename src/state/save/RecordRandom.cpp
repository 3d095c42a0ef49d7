/*
 * Forwards to the game context's random source, so record rules share its sequence.
 */
#include "state/save/RecordRandom.h"

#include "state/GameContext.h"

engine::Random& RecordRandom::Source() {
    return GameContext::CurrentRandom();
}
