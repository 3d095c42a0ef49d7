/*
 * Reads a figure's parts, skins and clips from JSON into one shared, read-only object. Parse
 * checks the structure strictly and throws at the first error with the JSON path of the offending
 * value; LoadFile turns that into a null result and a message. While walking the sections, Parse
 * gathers part paths and sprite names from wherever they appear, and loads the sprites at the end,
 * once all skins and clips are known. Skeleton relies on the checks made here, such as time order
 * and non-empty key lists. Afterwards ResolveSprite maps an attachment to a sprite name, and
 * FindSprite maps that name to the loaded sprite.
 */
#include "engine/motion/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// Throws, so callers need no return after it. Through LoadFile a message reads like "fig.json:
// /animations/walk/duration: negative".
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// Rejects misspelled keys, which would otherwise be silently ignored. It also ensures that j is an
// object, so callers can look up members right after it.
void OnlyKeys(const Json& j, const std::string& path, std::initializer_list<const char*> keys) {
    if (!j.is_object()) Fail(path, "expected an object");
    for (auto& [k, v] : j.items()) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) Fail(path + "/" + k, "unknown key");
    }
}

float Number(const Json& j, const std::string& path) {
    if (!j.is_number()) Fail(path, "expected a number");
    return j.get<float>();
}

template <class T>
T ReadValue(const Json& j, const std::string& path);

template <>
float ReadValue<float>(const Json& j, const std::string& path) {
    return Number(j, path);
}
template <>
Vector2 ReadValue<Vector2>(const Json& j, const std::string& path) {
    // One number fills both axes: 2 becomes {2, 2}. Position keys share this reader and so accept
    // the short form too.
    if (j.is_number()) return {j.get<float>(), j.get<float>()};  // uniform (scale)
    if (!j.is_array() || j.size() != 2) Fail(path, "expected [x, y]");
    return {Number(j[0], path + "/0"), Number(j[1], path + "/1")};
}
template <>
std::string ReadValue<std::string>(const Json& j, const std::string& path) {
    if (!j.is_string()) Fail(path, "expected a string");
    return j.get<std::string>();
}
template <>
bool ReadValue<bool>(const Json& j, const std::string& path) {
    if (!j.is_boolean()) Fail(path, "expected true or false");
    return j.get<bool>();
}

template <class T>
std::vector<SkeletonClip::Key<T>> ReadKeys(const Json& j, const std::string& path, float duration) {
    // An empty list is an error because Skeleton::Apply takes an empty track to mean "not keyed",
    // and Sample reads the first key without checking.
    if (!j.is_array() || j.empty()) Fail(path, "expected an array of keys");
    std::vector<SkeletonClip::Key<T>> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string p = path + "/" + std::to_string(i);
        OnlyKeys(j[i], p, {"time", "value", "ease"});
        SkeletonClip::Key<T> k;
        // A key without a time sits at 0, so leaving it out is only accepted while no later key
        // precedes it.
        k.time = j[i].contains("time") ? Number(j[i]["time"], p + "/time") : 0.0f;
        if (!j[i].contains("value")) Fail(p, "a key needs a value");
        k.value = ReadValue<T>(j[i]["value"], p + "/value");
        if (j[i].contains("ease")) {
            auto e = tween::ParseEase(ReadValue<std::string>(j[i]["ease"], p + "/ease"));
            if (!e) Fail(p + "/ease", "unknown ease");
            k.ease = *e;
        }
        if (k.time < 0 || k.time > duration) Fail(p + "/time", "outside the clip's duration");
        // Sample and Step walk the keys forward and stop at the first later one, so order matters.
        // Equal times are allowed: 0, 0.5, 0.5, 1 passes in a clip of 1 second, while 0.5, 0.2
        // fails.
        if (!keys.empty() && k.time < keys.back().time) Fail(p + "/time", "keys must be in time order");
        keys.push_back(std::move(k));
    }
    return keys;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const Json& j, const SpriteLoader& loadSprite,
                                                        std::string name) {
    // The empty path stands for the document root, so an unknown key there is reported as "/key".
    // "type" is accepted but not read.
    OnlyKeys(j, "", {"type", "name", "parts", "skins", "animations"});
    auto d = std::make_shared<SkeletonData>();
    // A name inside the JSON wins over the one passed in, which LoadFile takes from the file name.
    d->name_ = j.contains("name") ? ReadValue<std::string>(j["name"], "/name") : std::move(name);
    std::set<std::string> known;
    // Adds a part on its first mention and ignores repeats, so parts_ keeps the order of
    // discovery. Parts named only in a skin or a clip are bound as well; the "parts" list may be
    // left out. "body/arm" passes, "/body" and "body/" do not.
    auto addPart = [&](const std::string& p, const std::string& path) {
        if (p.empty() || p.front() == '/' || p.back() == '/') Fail(path, "a part is a path below the object");
        if (known.insert(p).second) d->parts_.push_back(p);
    };
    // A set, so a sprite used by several skins or clips is loaded once.
    std::set<std::string> spriteNames;

    if (j.contains("parts")) {
        const Json& parts = j["parts"];
        if (!parts.is_array()) Fail("/parts", "expected an array of part paths");
        for (size_t i = 0; i < parts.size(); ++i)
            addPart(ReadValue<std::string>(parts[i], "/parts/" + std::to_string(i)),
                    "/parts/" + std::to_string(i));
    }
    if (j.contains("skins")) {
        if (!j["skins"].is_object()) Fail("/skins", "expected an object of skins");
        for (auto& [skin, parts] : j["skins"].items()) {
            std::string sp = "/skins/" + skin;
            if (!parts.is_object()) Fail(sp, "expected an object of parts");
            SkinMap& map = d->skins_[skin];
            for (auto& [part, v] : parts.items()) {
                std::string pp = sp + "/" + part;
                addPart(part, pp);
                if (v.is_string()) {
                    // A plain string is short for the empty attachment, the one Skeleton asks for
                    // in the setup pose. "head": "head_a" equals "head": {"": "head_a"}.
                    map[part][""] = v.get<std::string>();
                } else if (v.is_object()) {
                    for (auto& [att, sprite] : v.items())
                        map[part][att] = ReadValue<std::string>(sprite, pp + "/" + att);
                } else {
                    Fail(pp, "expected a sprite name or an object of attachments");
                }
                for (auto& [att, sprite] : map[part]) spriteNames.insert(sprite);
            }
        }
    }
    if (j.contains("animations")) {
        if (!j["animations"].is_object()) Fail("/animations", "expected an object of clips");
        for (auto& [clipName, c] : j["animations"].items()) {
            std::string cp = "/animations/" + clipName;
            OnlyKeys(c, cp, {"duration", "parts", "events"});
            SkeletonClip clip;
            clip.name = clipName;
            if (!c.contains("duration")) Fail(cp, "a clip needs a duration");
            clip.duration = Number(c["duration"], cp + "/duration");
            // Zero is allowed and makes a single-pose clip, whose keys and events must then all be
            // at time 0.
            if (clip.duration < 0) Fail(cp + "/duration", "negative");
            if (c.contains("parts")) {
                if (!c["parts"].is_object()) Fail(cp + "/parts", "expected an object of parts");
                for (auto& [part, tracks] : c["parts"].items()) {
                    std::string pp = cp + "/parts/" + part;
                    addPart(part, pp);
                    OnlyKeys(tracks, pp, {"position", "rotation", "scale", "alpha", "sprite", "visible"});
                    // Tracks the JSON leaves out stay empty, and Apply does not write those
                    // properties.
                    SkeletonClip::PartTrack t;
                    t.part = part;
                    float dur = clip.duration;
                    if (tracks.contains("position"))
                        t.position = ReadKeys<Vector2>(tracks["position"], pp + "/position", dur);
                    if (tracks.contains("rotation"))
                        t.rotation = ReadKeys<float>(tracks["rotation"], pp + "/rotation", dur);
                    if (tracks.contains("scale"))
                        t.scale = ReadKeys<Vector2>(tracks["scale"], pp + "/scale", dur);
                    if (tracks.contains("alpha"))
                        t.alpha = ReadKeys<float>(tracks["alpha"], pp + "/alpha", dur);
                    if (tracks.contains("sprite"))
                        t.sprite = ReadKeys<std::string>(tracks["sprite"], pp + "/sprite", dur);
                    if (tracks.contains("visible"))
                        t.visible = ReadKeys<bool>(tracks["visible"], pp + "/visible", dur);
                    clip.parts.push_back(std::move(t));
                }
            }
            if (c.contains("events")) {
                const Json& ev = c["events"];
                if (!ev.is_array()) Fail(cp + "/events", "expected an array of events");
                for (size_t i = 0; i < ev.size(); ++i) {
                    std::string ep = cp + "/events/" + std::to_string(i);
                    OnlyKeys(ev[i], ep, {"time", "name", "int", "float", "string"});
                    SkeletonEvent e;
                    if (!ev[i].contains("name")) Fail(ep, "an event needs a name");
                    e.name = ReadValue<std::string>(ev[i]["name"], ep + "/name");
                    e.time = ev[i].contains("time") ? Number(ev[i]["time"], ep + "/time") : 0.0f;
                    if (e.time < 0 || e.time > clip.duration)
                        Fail(ep + "/time", "outside the clip's duration");
                    // The number is read as a float and cut toward zero: 3.7 gives 3.
                    if (ev[i].contains("int"))
                        e.intValue = static_cast<int>(Number(ev[i]["int"], ep + "/int"));
                    if (ev[i].contains("float")) e.floatValue = Number(ev[i]["float"], ep + "/float");
                    if (ev[i].contains("string"))
                        e.stringValue = ReadValue<std::string>(ev[i]["string"], ep + "/string");
                    clip.events.push_back(std::move(e));
                }
                // Unlike keys, events may be written in any order. The stable sort keeps events of
                // equal time in file order: a at 0.5, b at 0.2, c at 0.5 become b, a, c.
                std::stable_sort(
                    clip.events.begin(), clip.events.end(),
                    [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
            }
            // The clip is moved away here, so nothing may use it after this line.
            d->clips_[clipName] = std::move(clip);
        }
    }
    // Attachments no skin maps are sprite names themselves.
    for (auto& [n, clip] : d->clips_)
        for (auto& t : clip.parts)
            for (auto& k : t.sprite) {
                // An empty value selects the setup sprite and names nothing to load.
                if (k.value.empty()) continue;
                bool mapped = false;
                for (auto& [skin, map] : d->skins_) {
                    auto p = map.find(t.part);
                    // Looks for the attachment under this same part in all skins; a mapping for
                    // another part does not count.
                    mapped = mapped || (p != map.end() && p->second.count(k.value));
                }
                // ResolveSprite returns an unmapped attachment unchanged, so a sprite of that very
                // name has to be available to FindSprite.
                if (!mapped) spriteNames.insert(k.value);
            }
    // Without a loader the data still works for poses and names, and FindSprite returns null.
    // Sprites the loader cannot supply are left out of the map, with the same result, and do not
    // make parsing fail.
    if (loadSprite)
        for (const std::string& s : spriteNames)
            if (auto sprite = loadSprite(s)) d->sprites_[s] = std::move(sprite);
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::filesystem::path& file,
                                                           std::string* error,
                                                           const SpriteLoader& loadSprite) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = file.string() + ": cannot open";
        return nullptr;
    }
    // Covers both malformed JSON and the errors thrown by Fail. error may be null when the caller
    // needs only the null result.
    try {
        Json j = Json::parse(in);
        return Parse(j, loadSprite, file.stem().string());
    } catch (const std::exception& e) {
        if (error) *error = file.string() + ": " + e.what();
        return nullptr;
    }
}

const SkeletonClip* SkeletonData::FindClip(std::string_view clip) const {
    auto it = clips_.find(clip);
    // The pointer leads into this object, so it is valid only while the data is kept alive.
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SkeletonData::ClipNames() const {
    std::vector<std::string> out;
    for (auto& [n, c] : clips_) out.push_back(n);
    return out;
}

// Tries the given skin, then "default", and finally takes the attachment itself as the sprite
// name. Say "default" maps head to {"": "head_a", "smile": "head_b"} and "red" maps head to
// "head_r". With skin "red", "" gives head_r, "smile" falls through to head_b, and "wave" stays
// "wave". For a part that no skin maps, "" stays empty, which Skeleton takes as the image's own
// sprite.
std::string SkeletonData::ResolveSprite(std::string_view skin, std::string_view part,
                                        std::string_view attachment) const {
    for (std::string_view s : {skin, std::string_view("default")}) {
        auto sk = skins_.find(s);
        // A missing skin, part or attachment leads on to the next skin in the list, so a skin need
        // only hold what differs from "default".
        if (sk == skins_.end()) continue;
        auto p = sk->second.find(part);
        if (p == sk->second.end()) continue;
        auto a = p->second.find(std::string(attachment));
        if (a != p->second.end()) return a->second;
    }
    return std::string(attachment);
}

std::shared_ptr<const Sprite> SkeletonData::FindSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    // Null covers both a name never collected in Parse and one the loader had no sprite for.
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
