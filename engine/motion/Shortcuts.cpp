/*
 * Builds ready-made tweens for transforms, graphics, canvas groups, images, texts and scroll
 * rects. A DO function checks its target, wraps reading and writing one property in lambdas, and
 * hands them to MakeTween inside a plugin, along with the target object. Plain changes use
 * LerpPlugin, punches and shakes use WaypointPlugin, and jumps use JumpPlugin. The two plugins
 * defined here read the start value in Setup and write a value for each eased progress in Apply,
 * so Setup has to come first. A null target yields a warning and an empty handle.
 */
#include "engine/motion/Shortcuts.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::tween {
namespace {

using detail::LerpPlugin;
using detail::MakeTween;

constexpr float kPi = 3.14159265358979f;

// Callers spell out T, because it cannot be deduced from a lambda passed as std::function.
template <class T>
TweenHandle Lerp(Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return MakeTween(duration, std::make_unique<LerpPlugin<T>>(std::move(get), std::move(set), end), target);
}

// Plays offsets from the start value through a list of waypoints that ends at zero.
class WaypointPlugin final : public detail::Plugin {
public:
    using Maker = std::function<std::vector<Vector3>()>;
    WaypointPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Maker make)
        : get_(std::move(get)), set_(std::move(set)), make_(std::move(make)) {}
    // The relative flag is ignored since the points are offsets from the start anyway. The points
    // are made here rather than in the constructor, so a shake draws its random angles at setup.
    void Setup(bool) override {
        start_ = get_();
        points_ = make_();
    }
    void Apply(float e) override {
        const size_t n = points_.size();
        if (n == 0) return set_(start_);
        // With 4 points and e = 0.375, pos is 1.5: halfway between the first and the second point.
        // Clamping keeps an ease that leaves 0..1 from indexing outside the list.
        float pos = std::fmin(std::fmax(e, 0.0f), 1.0f) * static_cast<float>(n);
        size_t k = static_cast<size_t>(pos);
        // At e = 1 pos equals n and there is no next point, so the last one is used. As that one
        // is zero, the target lands on its start value.
        if (k >= n) return set_(start_ + points_[n - 1]);
        // The first stretch leaves from the start value itself, which is not in the list.
        Vector3 from = k == 0 ? Vector3{} : points_[k - 1];
        set_(start_ + Vector3::Lerp(from, points_[k], pos - static_cast<float>(k)));
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Maker make_;
    Vector3 start_;
    std::vector<Vector3> points_;
};

// vibrato counts swings per second, cut to a whole number: 10 over 0.5 s gives 5. The minimum of 2
// leaves at least one real offset before the closing zero.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Offsets alternate in direction and shrink evenly, with the backward ones scaled by elasticity. A
// punch of 1 with 5 swings and elasticity 0.5 gives 1, -0.4, 0.6, -0.2 and 0. With elasticity 0
// the target returns to its start between swings but does not pass it.
WaypointPlugin::Maker PunchPoints(Vector3 punch, float duration, int vibrato, float elasticity) {
    // Captures by copy, since the maker runs at setup, after this function has returned.
    return [=] {
        int n = Swings(vibrato, duration);
        float el = std::fmin(std::fmax(elasticity, 0.0f), 1.0f);
        std::vector<Vector3> pts;
        for (int i = 0; i < n - 1; ++i) {
            float decay = static_cast<float>(n - i) / static_cast<float>(n);
            pts.push_back(punch * (i % 2 == 0 ? decay : -decay * el));
        }
        // The closing zero brings the target back to where it began.
        pts.push_back({});
        return pts;
    };
}

// Each offset points along an angle in the plane, scaled by the strength of each axis. Unlike a
// punch, the directions are random, so two shakes with the same arguments differ.
WaypointPlugin::Maker ShakePoints(Vector3 strength, float duration, int vibrato, float randomness,
                                  bool fadeOut) {
    return [=] {
        Random& rnd = Runtime::Current().random();
        int n = Swings(vibrato, duration);
        float angle = rnd.Range(0.0f, 360.0f);
        std::vector<Vector3> pts;
        for (int i = 0; i < n - 1; ++i) {
            // Turns to the opposite side, give or take randomness: after 30 degrees comes -150
            // plus or minus that amount. With randomness 0 the shake stays on one line.
            if (i > 0) angle = angle - 180 + rnd.Range(-randomness, randomness);
            // With 5 swings the fading factors are 1, 0.8, 0.6 and 0.4. Without fadeOut the
            // strength stays full until the closing zero.
            float decay = fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
            float c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
            // z shares the cosine with x, so a strength set only on z, as DOShakeRotation does,
            // still swings both ways.
            pts.push_back({c * strength.x * decay, s * strength.y * decay, c * strength.z * decay});
        }
        pts.push_back({});
        return pts;
    };
}

TweenHandle Waypoints(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                      WaypointPlugin::Maker make, float duration) {
    return MakeTween(
        duration, std::make_unique<WaypointPlugin>(std::move(get), std::move(set), std::move(make)), target);
}

// Travels from start to end while adding equal parabolic hops on y.
class JumpPlugin final : public detail::Plugin {
public:
    // A jump count below 1 is raised to 1, so there is at least one hop.
    JumpPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float power,
               int jumps)
        : get_(std::move(get)), set_(std::move(set)), end_(end), power_(power), jumps_(std::max(1, jumps)) {}
    void Setup(bool relative) override {
        start_ = get_();
        // A relative end is an offset and can only become a position once the start is known.
        if (relative) end_ = start_ + end_;
    }
    void Apply(float e) override {
        Vector3 p = Vector3::Lerp(start_, end_, e);
        float u = std::fmin(std::fmax(e, 0.0f), 1.0f) * static_cast<float>(jumps_);
        // f runs from 0 to 1 within the current hop; at the end it is 0, so no height is left
        // over.
        float f = e >= 1 ? 0 : u - std::floor(u);
        // 4 * f * (1 - f) is 0 at both ends of a hop and 1 in its middle. With 2 jumps, e = 0.25
        // gives u = 0.5 and f = 0.5, the full power.
        p.y += power_ * 4 * f * (1 - f);
        set_(p);
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 start_, end_;
    float power_;
    int jumps_;
};

TweenHandle Jump(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                 float power, int jumps, float duration) {
    return MakeTween(duration,
                     std::make_unique<JumpPlugin>(std::move(get), std::move(set), end, power, jumps), target);
}

// Accessors of the RectTransform fields, as 3-vectors for the waypoint and jump plugins.
std::function<Vector3()> GetAnchor(RectTransform* rt) {
    return [rt] { return Vector3(rt->anchoredPosition); };
}
std::function<void(Vector3)> SetAnchor(RectTransform* rt) {
    // Drops z, which an anchored position does not have.
    return [rt](Vector3 v) { rt->anchoredPosition = {v.x, v.y}; };
}
std::function<Vector3()> GetLocal(RectTransform* rt) {
    return [rt] { return rt->localPosition(); };
}
std::function<void(Vector3)> SetLocal(RectTransform* rt) {
    return [rt](Vector3 v) { rt->SetLocalPosition(v); };
}
std::function<Vector3()> GetWorld(RectTransform* rt) {
    return [rt] { return rt->position(); };
}
std::function<void(Vector3)> SetWorld(RectTransform* rt) {
    return [rt](Vector3 v) { rt->SetPosition(v); };
}

// Takes a void pointer so that one check serves every target type. On true the caller returns an
// empty handle, before any lambda captures the pointer.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Warning(std::string("tween: ") + what + " without a target");
    return true;
}

}  // namespace

TweenHandle DOAnchorPos(RectTransform* rt, Vector2 to, float d) {
    if (Missing(rt, "DOAnchorPos")) return {};
    return Lerp<Vector2>(
        rt, [rt] { return rt->anchoredPosition; }, [rt](Vector2 v) { rt->anchoredPosition = v; }, to, d);
}
// Writes x alone, so a DOAnchorPosY tween can run on the same rect without either undoing the
// other.
TweenHandle DOAnchorPosX(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOAnchorPosX")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->anchoredPosition.x; }, [rt](float v) { rt->anchoredPosition.x = v; }, to, d);
}
TweenHandle DOAnchorPosY(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOAnchorPosY")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->anchoredPosition.y; }, [rt](float v) { rt->anchoredPosition.y = v; }, to, d);
}

TweenHandle DOMove(RectTransform* rt, Vector3 to, float d) {
    if (Missing(rt, "DOMove")) return {};
    return Lerp<Vector3>(rt, GetWorld(rt), SetWorld(rt), to, d);
}
TweenHandle DOMoveX(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOMoveX")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->position().x; },
        [rt](float v) {
            // The position is set as a whole, so the current one is read again at each step.
            // Movement on the other axes during the tween is thereby kept.
            Vector3 p = rt->position();
            p.x = v;
            rt->SetPosition(p);
        },
        to, d);
}
TweenHandle DOMoveY(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOMoveY")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->position().y; },
        [rt](float v) {
            Vector3 p = rt->position();
            p.y = v;
            rt->SetPosition(p);
        },
        to, d);
}
TweenHandle DOLocalMove(RectTransform* rt, Vector3 to, float d) {
    if (Missing(rt, "DOLocalMove")) return {};
    return Lerp<Vector3>(rt, GetLocal(rt), SetLocal(rt), to, d);
}
TweenHandle DOLocalMoveX(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOLocalMoveX")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->localPosition().x; },
        [rt](float v) {
            // Reads, changes and writes back as DOMoveX does, but on the local position.
            Vector3 p = rt->localPosition();
            p.x = v;
            rt->SetLocalPosition(p);
        },
        to, d);
}
TweenHandle DOLocalMoveY(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOLocalMoveY")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->localPosition().y; },
        [rt](float v) {
            Vector3 p = rt->localPosition();
            p.y = v;
            rt->SetLocalPosition(p);
        },
        to, d);
}

// Uses the same factor on all three axes and leaves the null check to the vector overload.
TweenHandle DOScale(RectTransform* rt, float to, float d) {
    return DOScale(rt, Vector3(to, to, to), d);
}
TweenHandle DOScale(RectTransform* rt, Vector3 to, float d) {
    if (Missing(rt, "DOScale")) return {};
    return Lerp<Vector3>(
        rt, [rt] { return rt->localScale; }, [rt](Vector3 v) { rt->localScale = v; }, to, d);
}
TweenHandle DOScaleX(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOScaleX")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->localScale.x; }, [rt](float v) { rt->localScale.x = v; }, to, d);
}
TweenHandle DOScaleY(RectTransform* rt, float to, float d) {
    if (Missing(rt, "DOScaleY")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->localScale.y; }, [rt](float v) { rt->localScale.y = v; }, to, d);
}

TweenHandle DORotate(RectTransform* rt, float z, float d) {
    if (Missing(rt, "DORotate")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->worldRotation(); },
        [rt](float v) {
            RectTransform* p = rt->parent();
            // Converts the world angle to a local one: under a parent at 30 degrees, a world angle
            // of 90 is stored as 60. The parent is asked at each step, so its own turning during
            // the tween is made up for.
            rt->localRotation = v - (p ? p->worldRotation() : 0.0f);
        },
        z, d);
}
TweenHandle DOLocalRotate(RectTransform* rt, float z, float d) {
    if (Missing(rt, "DOLocalRotate")) return {};
    return Lerp<float>(
        rt, [rt] { return rt->localRotation; }, [rt](float v) { rt->localRotation = v; }, z, d);
}

TweenHandle DOSizeDelta(RectTransform* rt, Vector2 to, float d) {
    if (Missing(rt, "DOSizeDelta")) return {};
    return Lerp<Vector2>(
        rt, [rt] { return rt->sizeDelta; }, [rt](Vector2 v) { rt->sizeDelta = v; }, to, d);
}

TweenHandle DOFade(Graphic* g, float alpha, float d) {
    if (Missing(g, "DOFade")) return {};
    return Lerp<float>(
        g, [g] { return g->color.a; }, [g](float v) { g->color.a = v; }, alpha, d);
}
// Writes the whole color including alpha, so it competes with a DOFade running on the same
// graphic.
TweenHandle DOColor(Graphic* g, Color to, float d) {
    if (Missing(g, "DOColor")) return {};
    return Lerp<Color>(
        g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, d);
}
TweenHandle DOFade(CanvasGroup* group, float alpha, float d) {
    if (Missing(group, "DOFade")) return {};
    return Lerp<float>(
        group, [group] { return group->alpha; }, [group](float v) { group->alpha = v; }, alpha, d);
}
// Reads the field directly but writes through SetFillAmount.
TweenHandle DOFillAmount(Image* image, float to, float d) {
    if (Missing(image, "DOFillAmount")) return {};
    return Lerp<float>(
        image, [image] { return image->fillAmount; }, [image](float v) { image->SetFillAmount(v); }, to, d);
}
// The getter returns from, whatever the text shows at the time. Values are rounded to the nearest
// whole number, so 6.4 shows as 6 and 6.5 as 7.
TweenHandle DOCounter(Text* text, int from, int to, float d) {
    if (Missing(text, "DOCounter")) return {};
    return Lerp<float>(
        text, [from] { return static_cast<float>(from); },
        [text](float v) { text->text = std::to_string(std::lround(v)); }, static_cast<float>(to), d);
}

TweenHandle DONormalizedPos(ScrollRect* s, Vector2 to, float d) {
    if (Missing(s, "DONormalizedPos")) return {};
    return Lerp<Vector2>(
        s, [s] { return s->normalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); }, to, d);
}
TweenHandle DOHorizontalNormalizedPos(ScrollRect* s, float to, float d) {
    if (Missing(s, "DOHorizontalNormalizedPos")) return {};
    return Lerp<float>(
        s, [s] { return s->horizontalNormalizedPosition(); },
        [s](float v) { s->SetHorizontalNormalizedPosition(v); }, to, d);
}
TweenHandle DOVerticalNormalizedPos(ScrollRect* s, float to, float d) {
    if (Missing(s, "DOVerticalNormalizedPos")) return {};
    return Lerp<float>(
        s, [s] { return s->verticalNormalizedPosition(); },
        [s](float v) { s->SetVerticalNormalizedPosition(v); }, to, d);
}

// The punch is added to the current scale: 0.2 on a scale of 1 peaks at 1.2 and then settles back
// at 1.
TweenHandle DOPunchScale(RectTransform* rt, Vector3 punch, float d, int vibrato, float elasticity) {
    if (Missing(rt, "DOPunchScale")) return {};
    return Waypoints(
        rt, [rt] { return rt->localScale; }, [rt](Vector3 v) { rt->localScale = v; },
        PunchPoints(punch, d, vibrato, elasticity), d);
}
TweenHandle DOPunchPosition(RectTransform* rt, Vector3 punch, float d, int vibrato, float elasticity) {
    if (Missing(rt, "DOPunchPosition")) return {};
    return Waypoints(rt, GetLocal(rt), SetLocal(rt), PunchPoints(punch, d, vibrato, elasticity), d);
}
TweenHandle DOPunchAnchorPos(RectTransform* rt, Vector2 punch, float d, int vibrato, float elasticity) {
    if (Missing(rt, "DOPunchAnchorPos")) return {};
    return Waypoints(rt, GetAnchor(rt), SetAnchor(rt), PunchPoints(punch, d, vibrato, elasticity), d);
}
// The angle travels in z of a vector, so the same waypoint plugin serves rotation; x and y stay
// zero.
TweenHandle DOPunchRotation(RectTransform* rt, float degrees, float d, int vibrato, float elasticity) {
    if (Missing(rt, "DOPunchRotation")) return {};
    return Waypoints(
        rt, [rt] { return Vector3(0, 0, rt->localRotation); }, [rt](Vector3 v) { rt->localRotation = v.z; },
        PunchPoints({0, 0, degrees}, d, vibrato, elasticity), d);
}

// Takes the duration before the strength, the reverse of the punch functions.
TweenHandle DOShakePosition(RectTransform* rt, float d, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (Missing(rt, "DOShakePosition")) return {};
    return Waypoints(rt, GetLocal(rt), SetLocal(rt), ShakePoints(strength, d, vibrato, randomness, fadeOut),
                     d);
}
TweenHandle DOShakeAnchorPos(RectTransform* rt, float d, Vector2 strength, int vibrato, float randomness,
                             bool fadeOut) {
    if (Missing(rt, "DOShakeAnchorPos")) return {};
    return Waypoints(rt, GetAnchor(rt), SetAnchor(rt), ShakePoints(strength, d, vibrato, randomness, fadeOut),
                     d);
}
// Only z carries strength, so each swing is the cosine of the random angle times it: 10 degrees of
// strength at an angle of 60 gives 5 before fading.
TweenHandle DOShakeRotation(RectTransform* rt, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (Missing(rt, "DOShakeRotation")) return {};
    return Waypoints(
        rt, [rt] { return Vector3(0, 0, rt->localRotation); }, [rt](Vector3 v) { rt->localRotation = v.z; },
        ShakePoints({0, 0, strength}, d, vibrato, randomness, fadeOut), d);
}
// Equal strengths do not keep the proportions: x and z follow the cosine of the angle and y the
// sine.
TweenHandle DOShakeScale(RectTransform* rt, float d, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    if (Missing(rt, "DOShakeScale")) return {};
    return Waypoints(
        rt, [rt] { return rt->localScale; }, [rt](Vector3 v) { rt->localScale = v; },
        ShakePoints(strength, d, vibrato, randomness, fadeOut), d);
}

// The hops rise along world y, whereas DOLocalJump applies them to the local position.
TweenHandle DOJump(RectTransform* rt, Vector3 end, float power, int jumps, float d) {
    if (Missing(rt, "DOJump")) return {};
    return Jump(rt, GetWorld(rt), SetWorld(rt), end, power, jumps, d);
}
TweenHandle DOLocalJump(RectTransform* rt, Vector3 end, float power, int jumps, float d) {
    if (Missing(rt, "DOLocalJump")) return {};
    return Jump(rt, GetLocal(rt), SetLocal(rt), end, power, jumps, d);
}
// The end is widened to three components for the plugin, and SetAnchor drops the third again.
TweenHandle DOJumpAnchorPos(RectTransform* rt, Vector2 end, float power, int jumps, float d) {
    if (Missing(rt, "DOJumpAnchorPos")) return {};
    return Jump(rt, GetAnchor(rt), SetAnchor(rt), end, power, jumps, d);
}

}  // namespace engine::tween
