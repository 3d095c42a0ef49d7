#pragma once
// Checks of the game's content that loading alone does not catch: names written in configuration
// records, clip names the code plays, sound names in the sources, and the text tables. Each
// returns one line per fault, empty when the content is sound.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}
class ConfigLoader;

namespace content {

// Every sprite a food, machine or restaurant configuration names (icons, backgrounds), for the
// restaurants a player can enter (the same for the checks below that go by restaurant).
std::vector<std::string> ConfigSpriteProblems(engine::AssetDatabase& db, ConfigLoader& loader);

// The clip names of an animation document: "animations" of an engine clip file, "clips" of the
// art pipeline's parts-and-clips file. Empty when the file is missing or not a clip document.
std::set<std::string> ClipNamesOf(const std::filesystem::path& file);

// Clip files whose names are fixed by the code that plays them: every customer look, and the clip
// data that the templates bind where the code plays fixed names (a coffee machine's drink, a
// customer's coins and combo badge).
std::vector<std::string> ClipProblems(engine::AssetDatabase& db);

// Sound names played with a literal in the sources under srcRoot, plus names the code builds.
std::set<std::string> PlayedEffects(const std::filesystem::path& srcRoot);
std::set<std::string> PlayedMusic(const std::filesystem::path& srcRoot);
std::vector<std::string> SoundProblems(engine::AssetDatabase& db, const std::filesystem::path& srcRoot);

// The four text tables: same keys, no empty text, and every key that the templates (LocalText)
// and the configurations (foods, dishes, machines, restaurants) ask for.
std::vector<std::string> TextTableProblems(engine::AssetDatabase& db, ConfigLoader& loader);

// Every template under assets/ (prefabs and scenes), as asset paths.
std::vector<std::string> AllTemplatePaths(const std::filesystem::path& assetsRoot);

}  // namespace content
