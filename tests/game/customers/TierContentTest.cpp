/*
 * Writes a copy of the map fixture with only the first tier's dishes replaced, loads it, and looks
 * for the validator's message about a tier with nothing to order.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/state/ConfigTestSupport.h"
#include "state/config/ConfigLoader.h"
#include "state/config/ConfigValidator.h"

// A tier whose dishes give customers nothing to order is content the game refuses up front.
TEST(CustomerTierContent, ATierWithoutAnOrderableDishIsRefused) {
    struct Case {
        const char* name;
        nlohmann::json dishes;
        bool refused;
    };
    const Case cases[] = {
        {"one dish ordered", nlohmann::json::parse(R"([{"foodIndex": 0, "count": 2}])"), false},
        {"every dish ordered zero times", nlohmann::json::parse(R"([{"foodIndex": 0, "count": 0}])"), true},
        {"only dishes the restaurant lacks", nlohmann::json::parse(R"([{"foodIndex": 40, "count": 2}])"),
         true},
    };
    std::ifstream in(FixtureCopy::Fixtures() / "configs/map/Map0.json");
    const nlohmann::json map = nlohmann::json::parse(in);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a new copy, so dishes set by one case do not carry over to the next.
        nlohmann::json changed = map;
        changed["configs"][0]["levelParts"][0]["dishes"] = c.dishes;
        FixtureCopy copy({{"configs/map/Map0", changed.dump()}});
        ConfigLoader loader(copy.root());
        bool refused = false;
        // Only this message counts, so other problems reported for the fixture do not matter.
        // Rewording the message breaks the two refused cases.
        for (const auto& p : ValidateConfigContent(loader))
            refused = refused || p.find("has no dish a customer can order") != std::string::npos;
        EXPECT_EQ(refused, c.refused);
    }
}
