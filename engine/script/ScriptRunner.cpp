/*
 * Turns script text into commands and plays them against the running game from a callback in the
 * input phase. ParseLine checks each line, whether it comes from ParseAll or from the stream in
 * ReadInput, so Run converts arguments without reporting bad ones again. Tick takes one command at
 * a time into current_ and calls Run on it, frame after frame, until it reports Done or Fail. What
 * a command must remember between those calls lives in members that Tick sets when it takes the
 * command up, so Run has to cope with being entered many times for the same one.
 */
#include "engine/script/ScriptRunner.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/assets/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

constexpr double kDefaultTimeout = 30;  // game seconds

// Argument counts leave out the command word itself; a maxArgs of -1 means no upper limit. The
// usage text becomes the error message when the count is wrong.
struct CommandForm {
    const char* name;
    int minArgs;
    int maxArgs;
    const char* usage;
};
// ParseLine accepts these names and no others. A new command needs a row here and a branch in Run,
// or it parses and then fails when its turn comes.
constexpr CommandForm kCommands[] = {
    {"wait", 1, 1, "wait SECONDS"},
    {"wait-scene", 1, 2, "wait-scene NAME [TIMEOUT]"},
    {"wait-object", 1, 2, "wait-object PATH [TIMEOUT]"},
    {"tap", 1, 2, "tap PATH | tap X Y"},
    {"press", 1, 1, "press PATH"},
    {"release", 1, 1, "release PATH"},
    {"drag", 3, 3, "drag PATH X Y"},
    {"key", 1, 1, "key back|escape|pause|resume"},
    {"screenshot", 1, 1, "screenshot FILE.png"},
    {"dump", 1, 1, "dump FILE.json"},
    {"expect-text", 2, -1, "expect-text PATH TEXT"},
    {"expect-object", 1, 1, "expect-object PATH"},
    {"expect-no-object", 1, 1, "expect-no-object PATH"},
    {"clock", 1, 2, "clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS"},
    {"quit", 0, 0, "quit"},
};

// from_chars takes no leading plus, so one is skipped here and "+90" reads as 90. The whole word
// must be used up, which refuses "5s", and isfinite refuses "inf" and "nan", which from_chars
// would take. After a false return out may still have been changed.
bool ParseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

bool ParseDateTime(const std::string& s, DateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char tail = 0;
    // The extra %c catches trailing text: a clean date fills six fields, while one more character
    // after the seconds makes it seven and the line is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6)
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return false;
    out = DateTime::FromCivil(y, mo, d, h, mi, se);
    // The range check lets day 31 through in any month, so the date is converted back and compared
    // to catch days the month does not have.
    int y2, mo2, d2, h2, mi2, se2;
    out.ToCivil(y2, mo2, d2, h2, mi2, se2);
    return y2 == y && mo2 == mo && d2 == d;  // no 31st of February
}

// Words split on blanks; "double quotes" keep spaces inside one word.
bool Split(std::string_view text, std::vector<std::string>& words, std::vector<size_t>& ends) {
    // ends runs parallel to words and holds the offset just past each word, closing quote
    // included. For tap "a b" 5 the words are tap, a b and 5, and the ends are 3, 9 and 11.
    size_t i = 0;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) return true;
        std::string w;
        // A quote opens a quoted word only at the word's start; inside a bare word it is an
        // ordinary character. Two quotes in a row give an empty word, which still counts as an
        // argument.
        if (text[i] == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            w = std::string(text.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t j = i;
            while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
            w = std::string(text.substr(i, j - i));
            i = j;
        }
        words.push_back(std::move(w));
        ends.push_back(i);
    }
}

// The carriage return is stripped too, because lines are cut at the newline alone and files with
// Windows line ends would otherwise leave it on the last argument.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Visible: active in the hierarchy, not faded out by its canvas groups, not scaled to nothing.
bool Visible(const GameObject& go) {
    if (!go.activeInHierarchy() || UiTree::GroupAlpha(&go) <= 0.001f) return false;
    const Rect r = UiTree::WorldBounds(*go.rectTransform());
    return r.width > 0.5f && r.height > 0.5f;
}

// The text, sprite and interactable keys appear only when an enabled component of that kind is
// present. An image without a sprite writes null, which keeps it apart from an object that has no
// image.
nlohmann::json Describe(const GameObject& go, const std::string& scene) {
    nlohmann::json o;
    o["path"] = go.GetPath();
    o["name"] = go.name();
    o["scene"] = scene;
    const Rect r = UiTree::WorldBounds(*go.rectTransform());
    // Rounds to the nearest hundredth: 12.3456 is scaled to 1234.56, rounded to 1235 and divided
    // back to 12.35.
    auto round = [](float v) { return std::round(v * 100) / 100; };
    o["rect"] = {round(r.x), round(r.y), round(r.width), round(r.height)};
    o["alpha"] = round(UiTree::GroupAlpha(&go));
    nlohmann::json kinds = nlohmann::json::array();
    for (const auto& c : go.components())
        if (c.get() != go.rectTransform() && !c->IsDestroyed() && c->enabled())
            kinds.push_back(c->TypeName());
    o["components"] = std::move(kinds);
    if (const Text* t = go.GetComponent<Text>(); t && t->enabled()) o["text"] = t->text;
    if (const Image* i = go.GetComponent<Image>(); i && i->enabled())
        o["sprite"] = i->sprite ? nlohmann::json(i->sprite->name) : nlohmann::json(nullptr);
    if (const Selectable* s = go.GetComponent<Selectable>(); s && s->enabled())
        o["interactable"] = s->IsInteractable();
    return o;
}

// Parents are written before their children. Returning early on an inactive object leaves out its
// whole subtree, while faded-out objects are still written, with their alpha.
void DumpTree(const GameObject& go, const std::string& scene, nlohmann::json& out) {
    if (!go.activeInHierarchy() || go.IsDestroyed()) return;
    out.push_back(Describe(go, scene));
    for (size_t i = 0; i < go.childCount(); ++i) DumpTree(*go.GetChild(i), scene, out);
}

}  // namespace

// Checks all that can be checked without the game running, so a mistake shows up at parsing and
// not minutes into a run. A caller that passes a null error cannot tell a blank line from a bad
// one.
std::optional<ScriptCommand> ScriptRunner::ParseLine(std::string_view text, int line, std::string* error) {
    if (error) error->clear();
    std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
    auto fail = [&](std::string why) -> std::optional<ScriptCommand> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::vector<std::string> words;
    std::vector<size_t> ends;
    if (!Split(trimmed, words, ends)) return fail("unclosed quote");
    ScriptCommand c;
    c.line = line;
    // The trimmed line is not empty, so a successful Split has found at least one word.
    c.name = words[0];
    c.args.assign(words.begin() + 1, words.end());
    if (words.size() > 2) {
        // Word 1 is the first argument, so the raw text after it starts at ends[1]. Taking it from
        // the line and not from words keeps runs of spaces as they were typed.
        std::string rest = Trim(std::string_view(trimmed).substr(ends[1]));
        // The outer quotes go only when one quoted word makes up the whole rest, so expect-text P
        // "" checks for an empty text. With "a" "b" there are four words and the quotes stay.
        if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' && words.size() == 3)
            rest = rest.substr(1, rest.size() - 2);
        c.rest = rest;
    }
    const CommandForm* form = nullptr;
    for (const CommandForm& s : kCommands)
        if (c.name == s.name) form = &s;
    if (!form) return fail("unknown command: " + c.name);
    const int n = static_cast<int>(c.args.size());
    // Past this check the arguments a command requires exist, which lets the checks below index
    // them freely.
    if (n < form->minArgs || (form->maxArgs >= 0 && n > form->maxArgs))
        return fail(std::string("usage: ") + form->usage);
    double v = 0;
    DateTime t;
    // Both branches yield a temporary string, whose life the reference extends. A command without
    // arguments gets an empty one.
    const std::string& a0 = c.args.empty() ? std::string() : c.args[0];
    if (c.name == "wait" && (!ParseDouble(a0, v) || v < 0)) return fail("wait needs seconds");
    // A timeout of 0 is allowed and means the condition must already hold at the first try.
    if ((c.name == "wait-scene" || c.name == "wait-object") && n == 2 &&
        (!ParseDouble(c.args[1], v) || v < 0))
        return fail(c.name + ": the timeout is in seconds");
    if (c.name == "tap" && n == 2) {
        double y = 0;
        if (!ParseDouble(c.args[0], v) || !ParseDouble(c.args[1], y))
            return fail("tap X Y needs two numbers");
    }
    if (c.name == "drag") {
        double y = 0;
        if (!ParseDouble(c.args[1], v) || !ParseDouble(c.args[2], y))
            return fail("drag PATH X Y needs numbers");
    }
    if (c.name == "key" && a0 != "back" && a0 != "escape" && a0 != "pause" && a0 != "resume")
        return fail("unknown key: " + a0 + " (back, escape, pause or resume)");
    if (c.name == "clock") {
        // The plus is required, so clock 90 is refused. The sign test still matters after it:
        // "+-5" passes the first character check and reads as -5. Testing for empty first keeps
        // a0[0] valid when the argument is "".
        if (n == 1 && (a0.empty() || a0[0] != '+' || !ParseDouble(a0, v) || v < 0))
            return fail("clock +SECONDS moves the clock forward");
        if (n == 2 && (a0 != "set" || !ParseDateTime(c.args[1], t)))
            return fail("clock set needs YYYY-MM-DDTHH:MM:SS");
    }
    return c;
}

// Stops at the first bad line, with the commands before it already in out. Blank and comment lines
// are counted too, so the number in a message matches the file.
bool ScriptRunner::ParseAll(std::string_view text, std::vector<ScriptCommand>& out, std::string* error) {
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view l =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        ++line;
        std::string why;
        // No command and no message means a blank or comment line, which is skipped.
        if (auto c = ParseLine(l, line, &why))
            out.push_back(std::move(*c));
        else if (!why.empty()) {
            if (error) *error = "script:" + std::to_string(line) + ": " + why;
            return false;
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return true;
}

ScriptRunner::ScriptRunner(Runtime& runtime, EventSystem& events, UiRenderer& ui, DrivenClock& clock,
                           std::vector<ScriptCommand> commands, Options options)
    : runtime_(runtime),
      events_(events),
      ui_(ui),
      clock_(clock),
      options_(options),
      queue_(commands.begin(), commands.end()) {
    // Without a stream the input counts as ended from the start, so the run finishes once the
    // given commands are used up.
    inputEnded_ = options_.inputFd < 0;
    systemId_ = runtime_.AddSystem(FramePhase::Input, [this] { Tick(); });
}

// The registered callback captures this, so it has to be removed before the object goes away.
ScriptRunner::~ScriptRunner() {
    runtime_.RemoveSystem(systemId_);
}

// Standard output is block-buffered when piped. Without the flush, a program that waits for the
// answer before it sends its next command would wait forever.
void ScriptRunner::Answer(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void ScriptRunner::ReadInput() {
    if (inputEnded_) return;
    // While the script has nothing to do, wait up to a frame for the next line: the game goes on
    // at about real time instead of racing through hours between two commands.
    const int waitMs = queue_.empty() && !current_ && options_.headless ? 16 : 0;
    // A timeout and a poll error both return here and are tried again at the next call. One call
    // reads one chunk at most, so a busy stream cannot hold up the frame.
    pollfd p{options_.inputFd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return;
    char buf[4096];
    ssize_t n = ::read(options_.inputFd, buf, sizeof buf);
    // Zero is the end of the stream, and a read error is treated the same way. A last line without
    // a newline is given one so that the loop below still takes it.
    if (n <= 0) {
        inputEnded_ = true;
        if (!partial_.empty()) partial_ += '\n';
    } else {
        // A line may arrive in pieces: "ta" stays in partial_ until a later read brings "p A" and
        // the newline.
        partial_.append(buf, static_cast<size_t>(n));
    }
    size_t nl;
    while ((nl = partial_.find('\n')) != std::string::npos) {
        std::string l = partial_.substr(0, nl);
        partial_.erase(0, nl + 1);
        ++lineNumber_;
        std::string why;
        if (auto c = ParseLine(l, lineNumber_, &why)) {
            queue_.push_back(std::move(*c));
        } else if (!why.empty()) {
            // Refused as it arrives; what came before it still runs first.
            ScriptCommand bad;
            bad.line = lineNumber_;
            // No parsed command can have this name, as it is not in kCommands. Tick recognises it
            // and fails with the message kept in rest.
            bad.name = "#bad";
            bad.rest = why;
            queue_.push_back(std::move(bad));
            inputEnded_ = true;
            break;
        }
    }
}

// New lines go to the back of the queue, so commands given to the constructor run before those
// from the stream. An empty result means nothing to do right now; whether more can come is for
// inputEnded_ to say.
std::optional<ScriptCommand> ScriptRunner::Next() {
    ReadInput();
    if (queue_.empty()) return std::nullopt;
    ScriptCommand c = std::move(queue_.front());
    queue_.pop_front();
    return c;
}

// Tick calls this from inside the callback being removed and returns straight after. The object
// stays usable, so failed() can still be asked once the game has ended. The id is cleared so the
// destructor does not pass the old one again.
void ScriptRunner::Finish() {
    finished_ = true;
    runtime_.RemoveSystem(systemId_);
    systemId_ = 0;
    // Headless there is nobody to close the game; in a window the player goes on from here.
    if (options_.headless || failed_) runtime_.Quit();
}

void ScriptRunner::Tick() {
    if (finished_) return;
    // Several instant commands may run in one frame; a wait or input gives the frame back.
    for (int guard = 0; guard < 10000; ++guard) {
        // The loop's limit gives the frame back even when thousands of instant commands follow
        // each other; the rest go on in the next frame.
        if (!current_) {
            current_ = Next();
            if (!current_) {
                if (inputEnded_) Finish();
                return;
            }
            // Times are taken when the command is picked up, so each wait counts from its own
            // start and not from the start of the script.
            startUs_ = runtime_.time().unscaledTimeUs;
            startFrame_ = runtime_.time().frameCount;
            issued_ = false;
        }
        std::string error;
        const Outcome o =
            current_->name == "#bad" ? (error = current_->rest, Outcome::Fail) : Run(*current_, error);
        // current_ stays set, so the next frame enters Run again with the same command.
        if (o == Outcome::Wait) return;
        if (o == Outcome::Fail) {
            // Built before current_ is reset, since the line number comes from it. With a stream
            // attached the message goes to standard output as well, so the sender gets an answer
            // to a failed command too.
            const std::string msg = "script:" + std::to_string(current_->line) + ": " + error;
            std::fprintf(stderr, "%s\n", msg.c_str());
            if (options_.inputFd >= 0) Answer(msg);
            failed_ = true;
            current_.reset();
            Finish();
            return;
        }
        Answer("ok " + std::to_string(current_->line));
        const bool quit = current_->name == "quit";
        current_.reset();
        if (quit) {
            Finish();
            return;
        }
    }
}

// Fills error when it returns Fail. Steps that must happen once per command are guarded by
// issued_, because a waiting command comes through here every frame.
ScriptRunner::Outcome ScriptRunner::Run(const ScriptCommand& c, std::string& error) {
    const double elapsed = static_cast<double>(runtime_.time().unscaledTimeUs - startUs_) / 1e6;
    const int64_t frames = runtime_.time().frameCount - startFrame_;
    auto timeout = [&](size_t i) {
        double t = kDefaultTimeout;
        if (c.args.size() > i) ParseDouble(c.args[i], t);
        return t;
    };
    auto number = [](const std::string& s) {
        double v = 0;
        ParseDouble(s, v);
        return static_cast<float>(v);
    };
    // Pointer input goes out now and is handled in the next frame's input phase; the command
    // ends once that frame has also run its updates.
    auto input = [&](auto&& send) {
        // Input sent in frame 10 is handled in frame 11, whose updates run after this callback. In
        // frame 12 the difference is 2 and the effects can be checked.
        if (issued_) return frames >= 2 ? Outcome::Done : Outcome::Wait;
        if (!send()) return Outcome::Fail;
        issued_ = true;
        return Outcome::Wait;
    };

    if (c.name == "wait") return elapsed >= number(c.args[0]) ? Outcome::Done : Outcome::Wait;
    if (c.name == "wait-scene") {
        if (runtime_.activeScene().name() == c.args[0]) {
            // Done once the new scene's objects have started and run a frame: before that they
            // still show their templates' state.
            if (!issued_) {
                // Here issued_ marks that matchedFrame_ has been set. A scene first seen in frame
                // 50 is reported in frame 51, and the timeout no longer counts once the name
                // matches.
                issued_ = true;
                matchedFrame_ = runtime_.time().frameCount;
            }
            if (runtime_.time().frameCount > matchedFrame_) return Outcome::Done;
            return Outcome::Wait;
        }
        if (elapsed < timeout(1)) return Outcome::Wait;
        error = "scene " + c.args[0] + " not loaded after " + std::to_string(std::lround(timeout(1))) +
                " s (the scene is \"" + runtime_.activeScene().name() + "\")";
        return Outcome::Fail;
    }
    if (c.name == "wait-object") {
        // A path may match several objects, and one visible match is enough.
        for (GameObject* g : ObjectPath::FindAll(c.args[0]))
            if (Visible(*g)) return Outcome::Done;
        if (elapsed < timeout(1)) return Outcome::Wait;
        error =
            "no visible object at " + c.args[0] + " after " + std::to_string(std::lround(timeout(1))) + " s";
        return Outcome::Fail;
    }
    if (c.name == "tap" && c.args.size() == 2) {
        return input([&] {
            const Vector2 at{number(c.args[0]), number(c.args[1])};
            // Checked first so that a tap on an empty spot fails the script instead of passing
            // without effect.
            if (events_.RaycastAll(at).empty()) {
                error = "nothing to tap at " + c.args[0] + " " + c.args[1];
                return false;
            }
            events_.PointerDown(at);
            events_.PointerUp(at);
            return true;
        });
    }
    if (c.name == "tap") return input([&] { return events_.Tap(c.args[0], &error); });
    // Press and release are separate commands, so others, such as a wait, can run between them.
    if (c.name == "press") return input([&] { return events_.Press(c.args[0], &error); });
    if (c.name == "release") return input([&] { return events_.Release(c.args[0], &error); });
    if (c.name == "drag")
        return input([&] {
            return events_.DragTo(c.args[0], {number(c.args[1]), number(c.args[2])}, &error);
        });
    if (c.name == "key") {
        return input([&] {
            const std::string& k = c.args[0];
            // Pause and resume change the application state and send no key; back and escape both
            // send Escape.
            if (k == "pause" || k == "resume")
                runtime_.SetApplicationPaused(k == "pause");
            else
                events_.KeyDown("Escape");
            return true;
        });
    }
    if (c.name == "screenshot") {
        if (!issued_) {
            ui_.RequestScreenshot(c.args[0]);
            issued_ = true;
            return Outcome::Wait;
        }
        // The request is made once and then polled; its result is read only when nothing is
        // pending any more.
        if (ui_.screenshotPending()) return Outcome::Wait;
        if (ui_.lastScreenshotOk()) return Outcome::Done;
        error = "could not write " + c.args[0];
        return Outcome::Fail;
    }
    if (c.name == "dump") return Dump(c.args[0], &error) ? Outcome::Done : Outcome::Fail;
    if (c.name == "expect-object" || c.name == "expect-no-object") {
        const bool want = c.name == "expect-object";
        GameObject* g = ObjectPath::Find(c.args[0]);
        if ((g != nullptr) == want) return Outcome::Done;
        error = want ? "no active object at " + c.args[0] : c.args[0] + " is there: " + g->GetPath();
        return Outcome::Fail;
    }
    if (c.name == "expect-text") {
        GameObject* g = nullptr;
        // The first match that carries a Text is compared, and later matches are ignored even if
        // theirs differs.
        for (GameObject* m : ObjectPath::FindAll(c.args[0]))
            if (m->GetComponent<Text>()) {
                g = m;
                break;
            }
        if (!g) {
            error = "no active text at " + c.args[0];
            return Outcome::Fail;
        }
        const std::string& have = g->GetComponent<Text>()->text;
        // Compared exactly, and with rest instead of the split arguments, so a text of several
        // words needs no quotes and its inner spacing counts.
        if (have == c.rest) return Outcome::Done;
        error = g->GetPath() + " shows \"" + have + "\", not \"" + c.rest + "\"";
        return Outcome::Fail;
    }
    if (c.name == "clock") {
        DateTime t;
        if (c.args.size() == 2 && ParseDateTime(c.args[1], t))
            clock_.Set(t);
        else
            clock_.AdvanceSeconds(number(c.args[0]));
        return Outcome::Done;
    }
    if (c.name == "quit") {
        // Finish quits by itself only when headless or after a failure, so in a window this call
        // is what closes the game.
        runtime_.Quit();
        return Outcome::Done;
    }
    // A command from ParseLine gets here only if its name is in kCommands but has no branch above.
    error = "unknown command: " + c.name;
    return Outcome::Fail;
}

bool ScriptRunner::Dump(const std::string& path, std::string* error) {
    Runtime& rt = Runtime::Current();
    nlohmann::json objects = nlohmann::json::array();
    // Objects of the persistent scene follow those of the active one in the same list; the scene
    // field of each tells them apart.
    for (Scene* s : {&rt.activeScene(), &rt.persistentScene()})
        for (auto& r : s->roots()) DumpTree(*r, s->name(), objects);
    nlohmann::json doc;
    doc["scene"] = rt.activeScene().name();
    doc["frame"] = rt.time().frameCount;
    doc["canvas"] = {rt.canvasSize().x, rt.canvasSize().y};
    doc["objects"] = std::move(objects);
    // The text goes to a side file and is renamed at the end, so a program watching path does not
    // see it grow.
    const std::string tmp = path + ".tmp";
    {
        // The block ends the stream's life, which closes the file before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << doc.dump(1) << '\n';
        if (!out.good()) {
            if (error) *error = "could not write " + path;
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "could not write " + path;
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
