/*
 * Collects the gaps in an element's pictures into one message; a failed check adds its phrase and
 * the chain goes on, so later gaps are reported too.
 */
#include "level/foods/TemplateNeeds.h"

TemplateNeeds& TemplateNeeds::Sprite(const char* field, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!sprite) Add("'" + std::string(field) + "' is not set");
    return *this;
}

TemplateNeeds& TemplateNeeds::Levels(const char* field, const Sprites& sprites) {
    if (sprites.size() < 3) {
        Add("'" + std::string(field) + "' has " + std::to_string(sprites.size()) +
            " sprites, needs one per level (3)");
        return *this;
    }
    // Checked to the end of the list, so an empty fourth entry is reported as well.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!sprites[i]) Add("'" + std::string(field) + "' entry " + std::to_string(i) + " is empty");
    return *this;
}
