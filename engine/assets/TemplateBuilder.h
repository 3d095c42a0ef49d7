#pragma once
// Builds a template file into a tree of objects (AssetDatabase's template loader).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class AssetDatabase;
class GameObject;

// Pass one makes the tree (nested templates are copied in, their own bindings done); pass two
// binds the fields in file order, so a field may name any object of the file, and the outer
// file's overrides land after the nested template's own values. Throws AssetError naming the
// file and the JSON path.
std::unique_ptr<GameObject> BuildTemplate(AssetDatabase& db, const std::string& assetPath,
                                          const nlohmann::ordered_json& doc);

}  // namespace engine
