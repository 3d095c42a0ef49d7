/*
 * Moves clips along numbered tracks in whole microseconds and reports starts, events, completions
 * and ends to listeners. Update advances the current entry of each track and hands over to queued
 * entries when they are due; Apply then poses a skeleton from the entries that have started.
 * Listeners run in the middle of this work and may change the tracks, so state is taken out of the
 * map before they are called and the current entry is checked again afterwards. An entry marked
 * ended_ has been replaced or cleared and gets no further reports.
 */
#include "engine/motion/AnimationState.h"

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/motion/Skeleton.h"

namespace engine {

namespace {
// Rounds to the nearest microsecond: 0.7f is stored slightly below 0.7, and cutting off the
// fraction would give 699999 instead of 700000.
int64_t Us(float seconds) {
    return std::llround(static_cast<double>(seconds) * 1e6);
}
float Seconds(int64_t us) {
    return static_cast<float>(static_cast<double>(us) / 1e6);
}
}  // namespace

int64_t TrackEntry::DurationUs() const {
    return Us(clip_->duration);
}

// With a 2 s clip and 5 s of track time, a loop is at 1 s and a once-only clip rests at 2 s. A
// clip without length stays at 0, which also keeps the modulo away from zero.
float TrackEntry::AnimationTime() const {
    int64_t d = DurationUs();
    if (d <= 0) return 0;
    if (!loop_) return Seconds(trackTimeUs_ < d ? trackTimeUs_ : d);
    return Seconds(trackTimeUs_ % d);
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop,
                                                 const char* what) {
    const SkeletonClip* clip = data_ ? data_->FindClip(name) : nullptr;
    if (!clip) {
        Log::Warning(label + ": " + what + " found no animation '" + name + "'" +
                     (data_ ? " in '" + data_->name() + "'" : std::string(" (no animation data)")));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->loop_ = loop;
    e->clip_ = clip;
    e->data_ = data_;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = Make(track, name, loop, "SetAnimation");
    if (!e) return nullptr;
    // Take the old entries out first: their end listeners may look at the track.
    auto old = tracks_[track];
    // The new entry is in place before End calls listeners, so a listener that sets another clip
    // on this track replaces this one instead of being overwritten. The returned entry may then
    // already have ended.
    tracks_[track].current = e;
    tracks_[track].queue.clear();
    // Queued entries never started, so they are marked as ended without an onEnd call.
    for (auto& q : old.queue) q->ended_ = true;
    if (old.current) End(*old.current);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto e = Make(track, name, loop, "AddAnimation");
    if (!e) return nullptr;
    Track& t = tracks_[track];
    TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    // With nothing to follow, the entry becomes current at once and a delay of zero or less means
    // no wait.
    if (!last) {
        e->delayUs_ = delay > 0 ? Us(delay) : 0;
        t.current = e;
        return e;
    }
    // After a 2 s entry, a delay of -0.5 makes this one due at 1.5 s of that entry's track time,
    // while a delay of 0.5 makes it due at 0.5 s.
    e->delayUs_ = delay <= 0 ? last->DurationUs() + Us(delay) : Us(delay);
    if (e->delayUs_ < 0) e->delayUs_ = 0;
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

void AnimationState::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    // Moved out and erased before End runs, so a clip that an end listener starts on this track
    // goes into a new Track and survives.
    Track old = std::move(it->second);
    tracks_.erase(it);
    for (auto& q : old.queue) q->ended_ = true;
    if (old.current) End(*old.current);
}

void AnimationState::ClearTracks() {
    // The numbers are copied first because ClearTrack erases from the map and its listeners may
    // add to it.
    std::vector<int> ids;
    for (auto& [i, t] : tracks_) ids.push_back(i);
    for (int i : ids) ClearTrack(i);
}

// An entry still waiting out its delay does not count, so Apply leaves the pose alone until
// something has started.
bool AnimationState::HasTracks() const {
    for (auto& [i, t] : tracks_)
        if (t.current && t.current->started_) return true;
    return false;
}

void AnimationState::Start(TrackEntry& e) {
    e.started_ = true;
    if (e.onStart) e.onStart(e);
    if (onStart) onStart(e);
}

void AnimationState::End(TrackEntry& e) {
    if (e.ended_) return;
    // Set before the listeners run, so a listener that clears the track again cannot cause a
    // second end report.
    e.ended_ = true;
    if (e.onEnd) e.onEnd(e);
    if (onEnd) onEnd(e);
}

void AnimationState::Complete(TrackEntry& e) {
    if (e.onComplete) e.onComplete(e);
    // The entry's own listener may have replaced the entry; the state-wide one then no longer
    // hears of it. Event follows the same rule.
    if (!e.ended_ && onComplete) onComplete(e);
}

void AnimationState::Event(TrackEntry& e, const SkeletonEvent& ev) {
    if (e.onEvent) e.onEvent(e, ev);
    if (!e.ended_ && onEvent) onEvent(e, ev);
}

bool AnimationState::Advance(TrackEntry& e, int64_t p0, int64_t p1) {
    // Events and ends in (p0, p1]; on the first advance an event at 0 counts too.
    const int64_t lo = e.fresh_ ? -1 : p0;
    e.fresh_ = false;
    const int64_t d = e.DurationUs();
    const auto& events = e.clip_->events;
    // A loop without length is handled like a once-only clip, as the loop arithmetic below divides
    // by d.
    if (d <= 0 || !e.loop_) {
        if (lo < d)
            for (const SkeletonEvent& ev : events) {
                int64_t t = Us(ev.time);
                if (t > lo && t <= p1) Event(e, ev);
                if (e.ended_) return false;
            }
        // Track time keeps growing past the end, so the flag limits this to one completion.
        if (!e.completeFired_ && p1 >= d) {
            e.completeFired_ = true;
            Complete(e);
        }
        return !e.ended_;
    }
    const int64_t l0 = p0 / d;
    const int64_t l1 = p1 / d;
    // Each pass covers one loop. With a 1 s clip moving from 0.8 s to 2.3 s, loops 0, 1 and 2 are
    // scanned and completion is reported after 0 and 1. The cap bounds the callbacks of one very
    // large step.
    for (int64_t l = l0; l <= l1 && l < l0 + 64; ++l) {
        for (const SkeletonEvent& ev : events) {
            int64_t t = l * d + Us(ev.time);
            if (t > lo && t <= p1) Event(e, ev);
            if (e.ended_) return false;
        }
        if (l < l1) {
            Complete(e);
            if (e.ended_) return false;
        }
    }
    return true;
}

void AnimationState::Update(float dt) {
    double scaled = static_cast<double>(dt) * timeScale;
    // Written as a negated test so that NaN becomes zero too, not just negative values.
    if (!(scaled > 0)) scaled = 0;  // a paused figure still shows the clips just set
    // Iterates over copied numbers, since listeners may add or erase tracks during the loop.
    std::vector<int> ids;
    for (auto& [i, t] : tracks_) ids.push_back(i);
    for (int id : ids) {
        auto current = [&]() -> std::shared_ptr<TrackEntry> { return GetCurrent(id); };
        std::shared_ptr<TrackEntry> e = current();
        if (!e) continue;
        int64_t step = std::llround(scaled * e->timeScale * 1e6);
        if (!e->started_) {
            if (e->delayUs_ > 0) {
                e->delayUs_ -= step;
                if (e->delayUs_ > 0) continue;
                // The time beyond the delay is played: with 0.3 s left and a step of 0.5 s, the
                // entry starts and advances by 0.2 s.
                step = -e->delayUs_;
                e->delayUs_ = 0;
            }
            Start(*e);
            if (current() != e) continue;
        }
        int64_t p0 = e->trackTimeUs_;
        e->trackTimeUs_ += step;
        if (!Advance(*e, p0, e->trackTimeUs_)) continue;
        // Hand over to queued entries whose start time has come, carrying the time left over.
        for (int guard = 0; guard < 64; ++guard) {
            auto it = tracks_.find(id);
            if (it == tracks_.end() || it->second.current != e || it->second.queue.empty()) break;
            std::shared_ptr<TrackEntry> next = it->second.queue.front();
            if (e->trackTimeUs_ < next->delayUs_) break;
            // If the old entry stands at 2.1 s and the next was due at 2.0 s, the next one begins
            // 0.1 s in.
            int64_t carry = e->trackTimeUs_ - next->delayUs_;
            it->second.queue.pop_front();
            it->second.current = next;
            next->delayUs_ = 0;
            End(*e);
            if (current() != next) break;
            Start(*next);
            if (current() != next) break;
            // Set after Start, so start listeners see a track time of 0.
            next->trackTimeUs_ = carry;
            e = next;
            if (!Advance(*e, 0, e->trackTimeUs_)) break;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (!HasTracks()) return;  // nothing plays: hold the pose
    // Starting from the setup pose keeps values of earlier frames from lingering. The map then
    // yields tracks in ascending order, which puts higher ones on top.
    skeleton.SetToSetupPose();
    for (auto& [i, t] : tracks_)
        if (t.current && t.current->started_) skeleton.Apply(*t.current->clip_, t.current->AnimationTime());
}

}  // namespace engine
