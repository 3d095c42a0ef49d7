#pragma once
#include <filesystem>
#include <string>

namespace engine {

// A sound found by name ("Audios/Effect/click" among the built-in resources, or in a bundle).
// The audio layer decodes `path`; the asset layer only finds it. Shared like sprites.
class AudioClip {
public:
    std::string name;            // last part of the asset name, e.g. "click"
    std::string assetPath;       // path under assets/ without extension
    std::filesystem::path path;  // .wav, .ogg or .mp3
};

}  // namespace engine
