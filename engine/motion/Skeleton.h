#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/motion/SkeletonData.h"

namespace engine {

class GameObject;
class Sprite;

// The posed figure: the parts (child objects) a SkeletonData names, their setup pose (as the
// objects were when first bound, with the skin's sprites) and the current skin.
class Skeleton {
public:
    // Binds the parts below root. Parts seen in an earlier binding keep their setup pose, so a
    // figure that changes its data does not take an animated pose for its rest pose.
    void Bind(GameObject* root, std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // "" or "default" is the default skin. False (with a warning) for a skin the data lacks.
    bool SetSkin(std::string_view skin);
    const std::string& skinName() const { return skin_; }

    void SetToSetupPose();
    // Writes what the clip keys at time (seconds into the clip) over the current pose.
    void Apply(const SkeletonClip& clip, float time);

    GameObject* FindPart(std::string_view path) const;
    // The sprite name the part shows now ("" when it shows the sprite it was made with).
    std::string PartSprite(std::string_view path) const;

    // For messages: who owns this figure.
    std::string label;

private:
    struct Part {
        std::string path;
        Ref<GameObject> obj;
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
        float alpha = 1;
        bool visible = true;
        std::shared_ptr<const Sprite> initialSprite;
        std::string sprite;  // current sprite name
    };
    Part* Find(std::string_view path);
    void ShowSprite(Part& p, const std::string& attachment);

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    std::vector<Part> parts_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
