#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

class Sprite;

// A named moment of a clip, reported to event listeners when playback passes it.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One named animation: keyed tracks per part (a child object, by path below the animated object).
// A key's ease shapes the way to the next key. Sprite and visibility keys hold until the next key.
struct SkeletonClip {
    template <class T>
    struct Key {
        float time = 0;
        T value{};
        tween::Ease ease = tween::Ease::Linear;
    };
    struct PartTrack {
        std::string part;
        std::vector<Key<Vector2>> position;  // anchoredPosition
        std::vector<Key<float>> rotation;    // degrees, local z
        std::vector<Key<Vector2>> scale;
        std::vector<Key<float>> alpha;         // the part's graphic
        std::vector<Key<std::string>> sprite;  // an attachment name, looked up in the skin
        std::vector<Key<bool>> visible;
    };
    std::string name;
    float duration = 0;
    std::vector<PartTrack> parts;
    std::vector<SkeletonEvent> events;  // by time
};

// The clips, parts and skins of one animated figure, read from JSON beside its sprites:
//
//   {"type": "SkeletonData",
//    "parts": ["Body", "Body/Head"],                        // optional; parts named below are added
//    "skins": {"default": {"Body/Head": "head_a"},          // a part's own sprite in that skin
//              "blue": {"Body/Head": {"": "head_b", "blink": "head_b_blink"}}},  // or per attachment
//    "animations": {"idle": {"duration": 1,
//        "parts": {"Body/Head": {"rotation": [{"time": 0, "value": 0, "ease": "InOutSine"},
//                                             {"time": 0.5, "value": 10}, {"time": 1, "value": 0}],
//                                "position": [{"time": 0, "value": [0, 0]}], "scale": [...],
//                                "alpha": [...], "sprite": [{"time": 0.2, "value": "blink"}],
//                                "visible": [{"time": 0, "value": true}]}},
//        "events": [{"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "left"}]}}}
//
// A sprite key names an attachment: the skin (then the default skin) maps it to a sprite, and a
// name no skin maps is the sprite's own name; "" is the part's own sprite of the skin.
class SkeletonData {
public:
    using SpriteLoader = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

    // Throws std::runtime_error naming the JSON path of what is wrong. loadSprite (may be empty:
    // sprites are then kept by name only) is asked once for every sprite the data names.
    static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& j,
                                                     const SpriteLoader& loadSprite = {},
                                                     std::string name = "");
    // Null (with the reason in error) when the file is missing or malformed.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::filesystem::path& file,
                                                        std::string* error = nullptr,
                                                        const SpriteLoader& loadSprite = {});

    const std::string& name() const { return name_; }
    const SkeletonClip* FindClip(std::string_view clip) const;
    std::vector<std::string> ClipNames() const;
    const std::vector<std::string>& parts() const { return parts_; }
    bool HasSkin(std::string_view skin) const { return skins_.find(std::string(skin)) != skins_.end(); }

    // The sprite name a part shows for an attachment under a skin; "" when nothing maps it (for
    // the attachment "": the part keeps the sprite it was made with).
    std::string ResolveSprite(std::string_view skin, std::string_view part,
                              std::string_view attachment) const;
    // A sprite loaded while parsing; null when there was no loader or it found nothing.
    std::shared_ptr<const Sprite> FindSprite(const std::string& spriteName) const;

private:
    using SkinMap = std::map<std::string, std::map<std::string, std::string>,
                             std::less<>>;  // part -> attachment -> sprite
    std::string name_;
    std::vector<std::string> parts_;
    std::map<std::string, SkinMap, std::less<>> skins_;
    std::map<std::string, SkeletonClip, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace engine
