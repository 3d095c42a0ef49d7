/*
 * Builds a private configuration tree for a test: the fixture configs are copied under a randomly
 * numbered temporary folder, then each override writes or removes one JSON file there. Tests point
 * their loader at root(), and the tree lasts as long as the object does.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

// A copy of the fixture configuration with some assets replaced or removed (an empty text
// removes one). A replacement without a "type" gets the one its name implies.
class FixtureCopy {
public:
    static std::filesystem::path Fixtures() {
        return std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures";
    }

    using Overrides = std::map<std::string, std::string>;
    explicit FixtureCopy(const Overrides& overrides = {}) {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("hotplate-configs-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        fs::copy(Fixtures() / "configs", root_ / "configs", fs::copy_options::recursive);
        for (const auto& [name, text] : overrides) {
            fs::path file = root_ / (name + ".json");
            if (text.empty()) {
                fs::remove(file);
                continue;
            }
            fs::create_directories(file.parent_path());
            std::ofstream(file) << Typed(name, text);
        }
    }
    ~FixtureCopy() {
        // The error_code overload reports a failed removal instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FixtureCopy(const FixtureCopy&) = delete;
    FixtureCopy& operator=(const FixtureCopy&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    static std::string Typed(const std::string& name, const std::string& text) {
        // With exceptions off, unparsable text gives a discarded value that is no object, so it is
        // written out unchanged and a test can supply broken JSON.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object() || j.contains("type")) return text;
        const std::string file = name.substr(name.rfind('/') + 1);
        // MapItem has to be tested before its own prefix Map: MapItem1 becomes a MapListConfig,
        // and in the other order it would become a MapConfig.
        if (file.rfind("MapItem", 0) == 0)
            j["type"] = "MapListConfig";
        else if (file.rfind("Map", 0) == 0)
            j["type"] = "MapConfig";
        else if (file.rfind("Reward", 0) == 0)
            j["type"] = "LevelBoxRewardConfig";
        else
            j["type"] = file;  // FoodConfig, MechineConfig, TaskConfig, KeyPackConfig
        return j.dump();
    }
    std::filesystem::path root_;
};
