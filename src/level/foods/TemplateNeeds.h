#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"

// Gathers what a template left out of a drink or plate-maker element, for the registry's
// load-time check: an empty result means the element has everything it draws with.
class TemplateNeeds {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    template <class T>
    TemplateNeeds& Ref(const char* field, const engine::Ref<T>& ref) {
        if (!ref) Add("'" + std::string(field) + "' is not set");
        return *this;
    }
    TemplateNeeds& Sprite(const char* field, const std::shared_ptr<const engine::Sprite>& sprite);
    // One sprite per level: at least three, none of them empty.
    TemplateNeeds& Levels(const char* field, const Sprites& sprites);
    // Exactly n references, all set.
    template <class T>
    TemplateNeeds& RefArray(const char* field, const std::vector<engine::Ref<T>>& refs, size_t n) {
        if (refs.size() != n) {
            Add("'" + std::string(field) + "' has " + std::to_string(refs.size()) + " entries, needs " +
                std::to_string(n));
            return *this;
        }
        for (size_t i = 0; i < refs.size(); ++i)
            if (!refs[i]) Add("'" + std::string(field) + "' entry " + std::to_string(i) + " is not set");
        return *this;
    }
    // A component of type C on the element's own object.
    template <class C>
    TemplateNeeds& Own(const engine::Component& element, const char* what) {
        if (!element.gameObject() || !element.gameObject()->GetComponent<C>())
            Add("its object has no " + std::string(what));
        return *this;
    }
    // A need of its own kind, said in words.
    TemplateNeeds& Add(const std::string& s) {
        why_ += (why_.empty() ? "" : "; ") + s;
        return *this;
    }
    std::string Result() const { return why_; }

private:
    std::string why_;
};
