/*
 * Loads a customer's look from JSON and builds its figure. Bind finds the text asset by name and
 * passes it to Parse, which accepts either a SkeletonData document or the parts-and-clips format;
 * the latter is first rewritten by ToSkeletonJson so that one engine parser serves both.
 * BuildParts later creates or refreshes the image objects under a figure from the stored parts.
 * Parents have to be listed before their children, as both the conversion and the building rely on
 * it.
 */
#include "level/customers/CustomerSkin.h"

#include <map>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"

using Json = nlohmann::json;

namespace {

constexpr const char* kPartsFormat = "hotplate-parts-clips/1";

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// A single number sets both axes, so 0.5 gives (0.5, 0.5). A missing value keeps the fallback, and
// anything else but a pair of numbers fails with its path.
engine::Vector2 ReadVec(const Json& j, const std::string& path, engine::Vector2 fallback) {
    if (j.is_null()) return fallback;
    if (j.is_number()) return {j.get<float>(), j.get<float>()};
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        Fail(path, "expected [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

// Gives a shared null for a missing key, since operator[] on a const Json must not be used with a
// key that is absent. The result is a reference into j, so j has to outlive it.
const Json& At(const Json& j, const char* key) {
    static const Json none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

}  // namespace

// Rewrites part names as full paths: with "body" listed first, "head" with parent "body" becomes
// "body/head". Output parts keep the input order and count, which Parse uses to match them by
// index.
Json CustomerSkin::ToSkeletonJson(const Json& doc) {
    if (!doc.is_object()) Fail("/", "expected an object");
    if (At(doc, "format") != kPartsFormat) Fail("/format", std::string("expected \"") + kPartsFormat + "\"");
    const Json& parts = At(doc, "parts");
    if (!parts.is_array()) Fail("/parts", "expected an array");
    std::map<std::string, std::string> paths;
    Json out = {{"type", "SkeletonData"}, {"parts", Json::array()}, {"skins", {{"default", Json::object()}}}};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string p = "/parts/" + std::to_string(i);
        const Json& part = parts[i];
        if (!part.is_object() || !At(part, "name").is_string()) Fail(p + "/name", "a part has a name");
        const std::string name = part["name"].get<std::string>();
        // A parent that is not a string counts as none, and the part then sits directly under the
        // figure.
        const std::string parent = At(part, "parent").is_string() ? part["parent"].get<std::string>() : "";
        std::string path = name;
        if (!parent.empty()) {
            auto it = paths.find(parent);
            // Parents come first, so a path can be built in one pass.
            if (it == paths.end()) Fail(p + "/parent", "unknown or later part '" + parent + "'");
            path = it->second + "/" + name;
        }
        // Names have to be unique in the whole figure, even under different parents, because
        // parents and tracks refer to a part by name alone.
        if (!paths.emplace(name, path).second) Fail(p + "/name", "a second part '" + name + "'");
        out["parts"].push_back(path);
        if (At(part, "sprite").is_string()) out["skins"]["default"][path] = part["sprite"];
    }
    Json animations = Json::object();
    const Json& clips = At(doc, "clips");
    if (!clips.is_null() && !clips.is_object()) Fail("/clips", "expected an object");
    if (clips.is_object()) {
        for (auto& [clipName, clip] : clips.items()) {
            const std::string cp = "/clips/" + clipName;
            // Missing values are passed on as null here, for the duration as for key times and
            // values below, so judging them is left to the engine parser.
            Json a = {
                {"duration", At(clip, "duration")}, {"parts", Json::object()}, {"events", Json::array()}};
            const Json& tracks = At(clip, "tracks");
            if (tracks.is_object()) {
                for (auto& [partName, t] : tracks.items()) {
                    auto it = paths.find(partName);
                    if (it == paths.end()) Fail(cp + "/tracks/" + partName, "no such part");
                    Json converted = Json::object();
                    for (auto& [channel, keys] : t.items()) {
                        if (!keys.is_array())
                            Fail(cp + "/tracks/" + partName + "/" + channel, "expected keys");
                        Json list = Json::array();
                        for (const Json& k : keys) {
                            Json key = {{"time", At(k, "t")}, {"value", At(k, "value")}};
                            // Copied only when present, so that a key without an ease does not
                            // carry a null one.
                            if (k.contains("ease")) key["ease"] = k["ease"];
                            list.push_back(std::move(key));
                        }
                        converted[channel] = std::move(list);
                    }
                    a["parts"][it->second] = std::move(converted);
                }
            }
            const Json& events = At(clip, "events");
            if (events.is_array())
                for (const Json& e : events)
                    a["events"].push_back({{"time", At(e, "t")}, {"name", At(e, "name")}});
            animations[clipName] = std::move(a);
        }
    }
    out["animations"] = std::move(animations);
    return out;
}

// For a SkeletonData document the parts list stays empty, so BuildParts has nothing to create for
// such a skin.
std::shared_ptr<const CustomerSkin> CustomerSkin::Parse(const Json& doc, const std::string& name,
                                                        const SpriteLoader& loadSprite) {
    auto skin = std::make_shared<CustomerSkin>();
    skin->name = name;
    if (doc.is_object() && At(doc, "type") == "SkeletonData") {
        skin->data = engine::SkeletonData::Parse(doc, loadSprite, name);
        return skin;
    }
    Json converted = ToSkeletonJson(doc);
    // Plain indexing is possible because ToSkeletonJson has already thrown if "parts" is missing
    // or an entry has no name.
    const Json& parts = doc["parts"];
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string p = "/parts/" + std::to_string(i);
        const Json& j = parts[i];
        Part part;
        part.name = j["name"].get<std::string>();
        part.path = converted["parts"][i].get<std::string>();
        if (At(j, "sprite").is_string()) part.sprite = j["sprite"].get<std::string>();
        part.size = ReadVec(At(j, "size"), p + "/size", part.size);
        part.pivot = ReadVec(At(j, "pivot"), p + "/pivot", part.pivot);
        part.position = ReadVec(At(j, "position"), p + "/position", part.position);
        part.scale = ReadVec(At(j, "scale"), p + "/scale", part.scale);
        skin->parts.push_back(std::move(part));
    }
    try {
        skin->data = engine::SkeletonData::Parse(converted, loadSprite, name);
    } catch (const std::runtime_error& e) {
        // The engine names the path in the converted document; its clip and part names are ours.
        throw std::runtime_error(std::string("clips: ") + e.what());
    }
    return skin;
}

// Can be run again on the same figure: parts found by path are reused and get their layout and
// sprite set anew.
void CustomerSkin::BuildParts(engine::GameObject* figure) const {
    if (!figure) return;
    for (const Part& part : parts) {
        engine::GameObject* obj = figure->Find(part.path);
        if (!obj) {
            // Splits "body/head" into the parent path "body"; a path without a slash hangs
            // directly under the figure. The parent was handled earlier in this loop because it
            // comes first in the list.
            const auto slash = part.path.rfind('/');
            engine::GameObject* parent =
                slash == std::string::npos ? figure : figure->Find(part.path.substr(0, slash));
            if (!parent) continue;
            obj = engine::GameObject::Create(part.name, parent);
            obj->AddComponent<engine::Image>()->raycastTarget = false;
        }
        engine::RectTransform* rt = obj->rectTransform();
        const engine::RectTransform* prt = rt->parent();
        // Both anchors sit on the parent's pivot, so a part's position is measured from there:
        // with a parent pivot of (0.5, 0), position (0, 0) puts the part's own pivot at the middle
        // of the parent's lower edge.
        const engine::Vector2 at = prt ? prt->pivot : engine::Vector2{0.5f, 0.5f};
        rt->anchorMin = rt->anchorMax = at;
        rt->pivot = part.pivot;
        rt->sizeDelta = part.size;
        rt->anchoredPosition = part.position;
        rt->localScale = {part.scale.x, part.scale.y, 1};
        rt->localRotation = 0;
        // A sprite that is not found leaves the image as it was.
        if (auto* img = obj->GetComponent<engine::Image>(); img && data)
            if (auto sprite = data->FindSprite(part.sprite)) img->SetSprite(sprite);
    }
}

void engine::FieldCodec<std::shared_ptr<const CustomerSkin>>::Bind(std::shared_ptr<const CustomerSkin>& out,
                                                                   const Json& j, BindContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Fail("expected the name of a customer look");
    auto text = ctx.LoadTextAsset(j.get<std::string>());
    if (!text) ctx.Fail("no customer look '" + j.get<std::string>() + "'");
    const std::string& path = text->assetPath;
    // For "looks/girl.parts.json" the folder is "looks/" and the name is "girl", cut at the first
    // dot.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string skinName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (auto dot = skinName.find('.'); dot != std::string::npos) skinName.resize(dot);
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // reports together with the asset path.
    Json doc = Json::parse(text->text, nullptr, false);
    if (doc.is_discarded()) ctx.Fail("'" + path + "' is not valid JSON");
    try {
        // A bare sprite name is looked up beside the look's own file, so "head" becomes
        // "looks/head"; a name with a slash is used as given.
        out = CustomerSkin::Parse(doc, skinName, [&](const std::string& sprite) {
            return ctx.LoadSprite(sprite.find('/') == std::string::npos ? folder + sprite : sprite);
        });
    } catch (const AssetError&) {
        // Passed on unchanged and caught first, so the handler below does not wrap it in a second
        // message.
        throw;
    } catch (const std::runtime_error& e) {
        ctx.Fail("'" + path + "': " + e.what());
    }
}
