#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Objects by path from a scene root, the way tests and scripts name them: names separated by "/",
// "*" for any one name, "**" for any number of levels (none included). Only objects active in the
// hierarchy match. Scenes are searched active first, then the persistent one, each in hierarchy
// order (depth first, children in sibling order).
namespace ObjectPath {

// Every active match, in hierarchy order.
std::vector<GameObject*> FindAll(std::string_view pattern);
// The first active match, or nullptr.
GameObject* Find(std::string_view pattern);

}  // namespace ObjectPath
}  // namespace engine
