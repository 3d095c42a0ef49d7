/*
 * Holds the two longer checks: each adds its findings to the shared text and returns the same
 * object, so calls chain.
 */
#include "level/foods/ElementNeeds.h"

ElementNeeds& ElementNeeds::Levels(const char* field, const Sprites& sprites) {
    if (sprites.size() < 3) {
        // Stops here, so two sprites give one message about the count and none about empty
        // entries.
        Add("'" + std::string(field) + "' has " + std::to_string(sprites.size()) +
            " sprites, needs one per level (3)");
        return *this;
    }
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!sprites[i]) Add("'" + std::string(field) + "' entry " + std::to_string(i) + " is empty");
    return *this;
}

ElementNeeds& ElementNeeds::Child(const char* field, const engine::Ref<engine::GameObject>& parent,
                                  const char* path) {
    // An unset parent adds nothing here; Ref is the check that reports it.
    if (auto* p = parent.Get(); p && !p->Find(path))
        Add("'" + std::string(field) + "' has no child '" + path + "'");
    return *this;
}
