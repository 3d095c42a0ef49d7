#pragma once
#include <string>
#include <vector>

class ConfigLoader;

// Checks the configuration content against what the game relies on: at least one map with a
// restaurant, every restaurant's map, food and machine assets present and well formed, three
// tiers per level, configured level numbers that follow one another from 0 over all restaurants,
// cumulative key targets, three upgrade entries per food and machine, machines named as their
// assets, at most one goal and one limit, exactly one of a countdown or a customer count per tier, orders
// that name configured dishes whose ingredients are on the food list and unlocked by that level
// (and at least one such dish a customer can be given),
// the box rewards, and the daily tasks that must always be drawable.
// Returns one line per problem, empty when the content is sound.
std::vector<std::string> ValidateConfigContent(ConfigLoader& loader);
