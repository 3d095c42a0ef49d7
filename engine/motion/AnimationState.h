#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/motion/SkeletonData.h"

namespace engine {

class Skeleton;

// One clip playing (or queued) on a track. Kept by shared pointer, so holding one after it ended
// is safe; it then just stops changing.
class TrackEntry {
public:
    int TrackIndex() const { return track_; }
    const std::string& Name() const { return clip_->name; }
    bool Loop() const { return loop_; }
    float Duration() const { return clip_->duration; }
    // Seconds since it started (keeps growing after a once-only clip ended).
    float TrackTime() const { return static_cast<float>(static_cast<double>(trackTimeUs_) / 1e6); }
    // Where in the clip it is: wraps for loops, stops at the end otherwise.
    float AnimationTime() const;
    // Played to its end at least once (for a loop: its first loop is done).
    bool IsComplete() const { return trackTimeUs_ >= DurationUs(); }
    // Replaced, cleared or followed by the next queued entry.
    bool HasEnded() const { return ended_; }

    float timeScale = 1;
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

private:
    friend class AnimationState;
    int track_ = 0;
    bool loop_ = false;
    int64_t DurationUs() const;
    // Kept in microseconds so fixed frames add up exactly.
    int64_t delayUs_ =
        0;  // first on an empty track: wait before starting; queued: start time within the previous entry
    int64_t trackTimeUs_ = 0;
    const SkeletonClip* clip_ = nullptr;
    std::shared_ptr<const SkeletonData> data_;  // keeps clip_ alive
    bool started_ = false;
    bool fresh_ = true;  // not advanced yet: events at time 0 are still due
    bool completeFired_ = false;
    bool ended_ = false;
};

// Plays clips on numbered tracks; higher tracks are applied over lower ones. Listeners here hear
// every entry; an entry's own listeners hear only it. Listeners may start other clips.
class AnimationState {
public:
    void SetData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Replaces what the track plays (and its queue). A name the data lacks logs a warning and
    // changes nothing: the figure keeps its pose. Returns null then.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track: delay <= 0 starts it when that entry's duration
    // has passed (plus delay), delay > 0 that many seconds after that entry started.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Stops the tracks; the figure holds its pose.
    void ClearTracks();
    void ClearTrack(int track);
    bool HasTracks() const;

    void Update(float deltaSeconds);
    // Poses the figure: setup pose, then every track's clip at its time.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    // For messages: who owns this state.
    std::string label;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop, const char* what);
    void Start(TrackEntry& e);
    void End(TrackEntry& e);
    void Complete(TrackEntry& e);
    void Event(TrackEntry& e, const SkeletonEvent& ev);
    // Moves the entry from p0 to p1, reporting events and completions; false once it was replaced.
    bool Advance(TrackEntry& e, int64_t p0, int64_t p1);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
};

}  // namespace engine
