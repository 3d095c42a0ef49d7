#pragma once
// Small file and name helpers shared by the asset loaders (engine/assets only).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine::assetfiles {

// The whole file, or nothing when it cannot be opened.
std::optional<std::string> ReadText(const std::filesystem::path& p);
// "a/b/c" -> "c" and "a/b".
std::string LastPart(const std::string& path);
std::string Folder(const std::string& path);
// Natural order: "coin_2" before "coin_10".
bool NaturalLess(const std::string& a, const std::string& b);

// The image's own size: PNG from its header, SVG from width/height or the viewBox; (0, 0) when
// neither tells.
Vector2 ImageSize(const std::filesystem::path& file, bool svg);
// Whether an SVG file ends with its closing tag (a cut-off copy does not).
bool EndsSvg(const std::filesystem::path& file);

}  // namespace engine::assetfiles
