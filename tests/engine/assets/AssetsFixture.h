/*
 * Gives asset tests a fresh runtime and database each, with the engine's and the fixtures' types
 * registered once per suite before either is built.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/testing/Harness.h"
#include "fixtures/templates/FixtureComponents.h"

// A test runtime and a database over tests/fixtures/templates.
class AssetsFixture : public ::testing::Test {
protected:
    static std::filesystem::path FixtureRoot() {
        return std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/templates";
    }
    static void SetUpTestSuite() {
        engine::RegisterEngineComponents();
        fixtures::RegisterFixtureComponents();
        fixtures::RegisterFixtureConfigTypes();
    }

    // Declared before db, so it is built first and destroyed last.
    engine::testing::Harness harness;
    engine::AssetDatabase db{FixtureRoot()};
};
