/*
 * Turns the sampled values of a clip into a pose on child objects. Bind resolves the part paths of
 * the data to objects and records how they look at that moment. SetToSetupPose writes that record
 * back, and Apply then overwrites just the properties that a clip has keys for. Position,
 * rotation, scale and alpha are blended between keys, while sprite and visibility switch in steps.
 * Sprite changes go through ShowSprite, which resolves names with the current skin, so skin, data
 * and pose have to be in place in that order.
 */
#include "engine/motion/Skeleton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Plain number blending, also for rotation: from 350 to 10 degrees, t 0.5 gives 180, not the short
// way through 0. t is not clamped here.
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

// Continuous keys: held before the first and after the last; eased in between.
template <class T>
T Sample(const std::vector<SkeletonClip::Key<T>>& keys, float t) {
    // keys must not be empty, since front() is read at once; Apply checks this before each call.
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        // The first key later than t ends the segment. With keys at 0, 1, 1 and 2, t = 1 lands on
        // the second key at 1, so two keys at one time make a jump.
        if (t < b.time) {
            float span = b.time - a.time;
            float f = span > 0 ? (t - a.time) / span : 1.0f;
            // The ease of the earlier key shapes the way to the next one. Keys 10 at 0 s and 30 at
            // 2 s, read at 0.5 s with a linear ease, give f = 0.25 and the value 15.
            return Mix(a.value, b.value, tween::Evaluate(a.ease, f));
        }
    }
    return keys.back().value;
}

// Stepped keys: the last key at or before t; none before the first key.
template <class T>
const T* Step(const std::vector<SkeletonClip::Key<T>>& keys, float t) {
    // The result points into keys. Null tells Apply to leave the property as it is.
    const T* v = nullptr;
    for (const auto& k : keys) {
        if (k.time > t) break;
        v = &k.value;
    }
    return v;
}

}  // namespace

void Skeleton::Bind(GameObject* root, std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    if (!root || !data_) return;
    for (const std::string& path : data_->parts()) {
        GameObject* obj = root->Find(path);
        if (!obj) {
            Log::Warning(label + ": no part '" + path + "' for the animation data '" + data_->name() + "'");
            continue;
        }
        Part* p = Find(path);
        // The same object under the same path is skipped, so its recorded values survive. A
        // different object at that path is recorded afresh.
        if (p && p->obj.Get() == obj) continue;
        if (!p) {
            // The index is stored rather than a pointer, because parts_ may move its elements when
            // it grows.
            index_[path] = parts_.size();
            parts_.push_back({});
            p = &parts_.back();
            p->path = path;
        }
        p->obj = obj;
        RectTransform* rt = obj->rectTransform();
        p->position = rt->anchoredPosition;
        p->rotation = rt->localRotation;
        p->scale = {rt->localScale.x, rt->localScale.y};
        auto* g = obj->GetComponent<Graphic>();
        p->alpha = g ? g->color.a : 1.0f;
        p->visible = obj->activeSelf();
        auto* img = obj->GetComponent<Image>();
        p->initialSprite = img ? img->sprite : nullptr;
    }
    // Must come before the pose reset, which resolves sprites through skin_.
    if (!skin_.empty() && !data_->HasSkin(skin_)) skin_.clear();
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view skin) {
    // Both spellings of the default skin are stored as an empty string, which also passes without
    // any data. On failure the current skin stays.
    std::string s(skin == "default" ? std::string_view() : skin);
    if (!s.empty() && (!data_ || !data_->HasSkin(s))) {
        Log::Warning(label + ": no skin '" + s + "'" +
                     (data_ ? " in '" + data_->name() + "'" : std::string()));
        return false;
    }
    skin_ = std::move(s);
    // An empty attachment asks for the setup sprite; a keyed attachment returns with the next
    // Apply.
    for (Part& p : parts_) ShowSprite(p, "");
    return true;
}

Skeleton::Part* Skeleton::Find(std::string_view path) {
    auto it = index_.find(std::string(path));
    return it == index_.end() ? nullptr : &parts_[it->second];
}

GameObject* Skeleton::FindPart(std::string_view path) const {
    auto it = index_.find(std::string(path));
    return it == index_.end() ? nullptr : parts_[it->second].obj.Get();
}

std::string Skeleton::PartSprite(std::string_view path) const {
    auto it = index_.find(std::string(path));
    return it == index_.end() ? std::string() : parts_[it->second].sprite;
}

void Skeleton::ShowSprite(Part& p, const std::string& attachment) {
    std::string name = data_ ? data_->ResolveSprite(skin_, p.path, attachment) : attachment;
    // Compares resolved names, so a skin change that maps to the same sprite does not touch the
    // image.
    if (name == p.sprite) return;
    p.sprite = name;
    GameObject* obj = p.obj.Get();
    auto* img = obj ? obj->GetComponent<Image>() : nullptr;
    if (!img) return;
    // An empty name means neither the skins nor the clip chose a sprite, so the image gets back
    // the one recorded in Bind.
    if (name.empty()) {
        img->SetSprite(p.initialSprite);
    } else if (auto sprite = data_ ? data_->FindSprite(name) : nullptr) {
        img->SetSprite(std::move(sprite));
    }
}

void Skeleton::SetToSetupPose() {
    for (Part& p : parts_) {
        GameObject* obj = p.obj.Get();
        if (!obj) continue;
        RectTransform* rt = obj->rectTransform();
        rt->anchoredPosition = p.position;
        rt->localRotation = p.rotation;
        // Only x and y are recorded and restored; the z scale keeps its value.
        rt->localScale.x = p.scale.x;
        rt->localScale.y = p.scale.y;
        if (auto* g = obj->GetComponent<Graphic>()) g->color.a = p.alpha;
        if (obj->activeSelf() != p.visible) obj->SetActive(p.visible);
        ShowSprite(p, "");
    }
}

void Skeleton::Apply(const SkeletonClip& clip, float time) {
    for (const auto& track : clip.parts) {
        Part* p = Find(track.part);
        GameObject* obj = p ? p->obj.Get() : nullptr;
        // Tracks whose part was not bound or whose object is gone are skipped; the rest of the
        // clip still plays.
        if (!obj) continue;
        RectTransform* rt = obj->rectTransform();
        if (!track.position.empty()) rt->anchoredPosition = Sample(track.position, time);
        if (!track.rotation.empty()) rt->localRotation = Sample(track.rotation, time);
        if (!track.scale.empty()) {
            Vector2 s = Sample(track.scale, time);
            rt->localScale.x = s.x;
            rt->localScale.y = s.y;
        }
        if (!track.alpha.empty())
            if (auto* g = obj->GetComponent<Graphic>()) g->color.a = Sample(track.alpha, time);
        // A keyed empty string is still a key: it switches the part back to its setup sprite,
        // whereas null changes nothing.
        if (const std::string* s = Step(track.sprite, time)) ShowSprite(*p, *s);
        if (const bool* v = Step(track.visible, time); v && obj->activeSelf() != *v) obj->SetActive(*v);
    }
}

}  // namespace engine
