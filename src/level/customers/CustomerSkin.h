#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonData.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

// One customer look: the clips the figure plays and, for figures drawn from parts, the rig that
// builds those parts. The art pipeline writes figures as "hotplate-parts-clips/1" documents (a
// rig of parts with parents, sizes and pivots, and clips keyed per part); they are converted here
// into the engine's clip data. A plain "SkeletonData" document works too: its parts must then
// exist in the customer template.
class CustomerSkin {
public:
    struct Part {
        std::string name;
        std::string path;  // below the figure: "body/head/face"
        std::string sprite;
        engine::Vector2 size{0, 0};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector2 position{0, 0};  // from the parent's pivot (the figure's for roots)
        engine::Vector2 scale{1, 1};
    };
    using SpriteLoader = std::function<std::shared_ptr<const engine::Sprite>(const std::string& name)>;

    std::string name;
    std::vector<Part> parts;
    std::shared_ptr<const engine::SkeletonData> data;

    // Throws std::runtime_error naming the JSON path of what is wrong.
    static std::shared_ptr<const CustomerSkin> Parse(const nlohmann::json& doc, const std::string& name,
                                                     const SpriteLoader& loadSprite);
    // The engine's clip document for a parts-and-clips document.
    static nlohmann::json ToSkeletonJson(const nlohmann::json& doc);

    // Makes the rig's parts under the figure where they are missing and puts every one at its rest
    // pose with its sprite; a figure from a plain clip document is left as it is.
    void BuildParts(engine::GameObject* figure) const;
};

// Template fields holding a look name the document beside the figure's sprites:
// "prefabs/rusterant/customers/customer0.anim" (the file customer0.anim.json).
template <>
struct engine::FieldCodec<std::shared_ptr<const CustomerSkin>> {
    static void Bind(std::shared_ptr<const CustomerSkin>& out, const Json& j, BindContext& ctx);
};
