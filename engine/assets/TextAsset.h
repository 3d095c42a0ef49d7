#pragma once
#include <string>

namespace engine {

// A text file found by name ("AssetBundleConfig"): .txt, .csv, .json or a file without extension.
class TextAsset {
public:
    std::string name;
    std::string assetPath;
    std::string text;
};

}  // namespace engine
