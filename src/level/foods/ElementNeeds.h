#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/Sprite.h"

// Gathers what a template left out of an element, for the registry's load-time check: an empty
// result means the element has everything it draws with.
class ElementNeeds {
public:
    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    template <class T>
    ElementNeeds& Ref(const char* field, const engine::Ref<T>& ref) {
        if (!ref) Missing(field);
        return *this;
    }
    ElementNeeds& Sprite(const char* field, const std::shared_ptr<const engine::Sprite>& sprite) {
        if (!sprite) Missing(field);
        return *this;
    }
    // One sprite per level: at least three, none of them empty.
    ElementNeeds& Levels(const char* field, const Sprites& sprites);
    // Exactly n references, all set.
    template <class T>
    ElementNeeds& RefArray(const char* field, const std::vector<engine::Ref<T>>& refs, size_t n) {
        if (refs.size() != n) {
            Add("'" + std::string(field) + "' has " + std::to_string(refs.size()) + " entries, needs " +
                std::to_string(n));
            return *this;
        }
        for (size_t i = 0; i < refs.size(); ++i)
            if (!refs[i]) Add("'" + std::string(field) + "' entry " + std::to_string(i) + " is not set");
        return *this;
    }
    // A component of type C, named typeName, on the element's own object.
    template <class C>
    ElementNeeds& Own(const engine::Component& element, const char* typeName) {
        if (!element.gameObject() || !element.gameObject()->GetComponent<C>())
            Add("its object has no '" + std::string(typeName) + "'");
        return *this;
    }
    // A child of a referenced object, by path.
    ElementNeeds& Child(const char* field, const engine::Ref<engine::GameObject>& parent, const char* path);
    // A need of its own kind, said in words.
    ElementNeeds& Add(const std::string& s) {
        why_ += (why_.empty() ? "" : "; ") + s;
        return *this;
    }
    std::string Result() const { return why_; }

private:
    void Missing(const char* field) { Add("'" + std::string(field) + "' is not set"); }
    std::string why_;
};
