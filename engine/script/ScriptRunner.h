#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class EventSystem;
class UiRenderer;
class DrivenClock;

// One line of a script: the command word and its arguments (quoted words keep their spaces).
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string rest;  // what follows the first argument, as written (expect-text's TEXT)
};

// Drives the running game from a script, one command a line, between frames: waits, pointer
// input through the event system, keys, expectations, dumps of what is on screen, pictures and
// the device clock. Commands come from a file read up front or from a stream (standard input)
// read as lines arrive; every finished command answers "ok LINE" on standard output. A failure
// ends the script with "script:LINE: message" and quits the game the normal way.
class ScriptRunner {
public:
    // Parses one line: nullopt with empty *error for a blank or comment line, nullopt with the
    // message for a bad one.
    static std::optional<ScriptCommand> ParseLine(std::string_view text, int line, std::string* error);
    // Every line of a script file; false with "script:LINE: message" in *error on the first bad one.
    static bool ParseAll(std::string_view text, std::vector<ScriptCommand>& out, std::string* error);

    struct Options {
        bool headless = true;
        int inputFd = -1;  // >= 0: read commands from this descriptor as they arrive
    };
    // Runs from the next frame on, in the input phase after the pointers were handled.
    ScriptRunner(Runtime& runtime, EventSystem& events, UiRenderer& ui, DrivenClock& clock,
                 std::vector<ScriptCommand> commands, Options options);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    bool failed() const { return failed_; }
    bool finished() const { return finished_; }

    // Writes every active object of the loaded scenes to a JSON file (the `dump` command).
    static bool Dump(const std::string& path, std::string* error);

private:
    enum class Outcome { Done, Wait, Fail };
    void Tick();
    Outcome Run(const ScriptCommand& c, std::string& error);
    std::optional<ScriptCommand> Next();
    void ReadInput();
    void Answer(const std::string& line);
    void Finish();

    Runtime& runtime_;
    EventSystem& events_;
    UiRenderer& ui_;
    DrivenClock& clock_;
    Options options_;
    int systemId_ = 0;

    std::deque<ScriptCommand> queue_;
    std::string partial_;  // a line read only in part
    int lineNumber_ = 0;
    bool inputEnded_ = false;

    std::optional<ScriptCommand> current_;
    int64_t startUs_ = 0;       // unscaled time the current command began
    int64_t startFrame_ = 0;    // frame it began
    int64_t matchedFrame_ = 0;  // frame a wait-scene first saw its scene
    bool issued_ = false;       // the command's input went out; waiting for the frames to take it
    bool failed_ = false;
    bool finished_ = false;
};

}  // namespace engine
