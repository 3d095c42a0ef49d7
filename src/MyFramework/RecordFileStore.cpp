/*
 * Reads, replaces and recovers record files so that a record's name leads to either its old bytes
 * or its new ones. A single save writes a ".tmp" neighbour, flushes it and renames it. A group
 * save prepares all its temporary files, lists them in a journal and then renames them, so that
 * RecoverJournal can finish the job after a kill. Recovery has to come before any new save,
 * because it deletes leftover temporary files. The library name, the write call and the failure
 * count are shared by the whole process.
 */
#include "MyFramework/RecordFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "MyFramework/SaveNotice.h"

namespace fs = std::filesystem;

namespace {
// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::string& Library() {
    static std::string lib(engine::serialization::kDefaultLibrary);
    return lib;
}
// Save files are a few KB; anything this large is not ours.
constexpr uintmax_t kMaxRecordFileBytes = 16u << 20;
constexpr const char* kTmpSuffix = ".tmp";
constexpr const char* kJournalName = "save.journal";
// RecoverJournal compares this as a whole line, so after a change here it refuses journals written
// before.
constexpr const char* kJournalHead = "hotplate-save 1";
constexpr const char* kJournalEnd = "end";

int g_failedSaves = 0;
RecordFileStore::WriteFn& Writer() {
    static RecordFileStore::WriteFn fn;
    return fn;
}

// Appends to the full file name: "a.save" becomes "a.save.tmp" in the same directory, and rename
// needs both names on one file system.
fs::path TmpOf(const fs::path& path) {
    fs::path tmp = path;
    tmp += kTmpSuffix;
    return tmp;
}

fs::path JournalPath() {
    return GamePath::gameDataPath() / kJournalName;
}

// A file's own fsync does not cover its directory entry, so new names are flushed here. This is
// best effort: a directory that cannot be opened is skipped and the caller is not told.
void SyncDir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Reads errno as it stands now, so callers build their message before close or remove can
// overwrite it.
std::string Errno() {
    return std::strerror(errno);
}
}  // namespace

const std::string& RecordFileStore::library() {
    return Library();
}
void RecordFileStore::SetLibrary(std::string name) {
    Library() = std::move(name);
}

void RecordFileStore::SetWriter(WriteFn fn) {
    Writer() = std::move(fn);
}

void RecordFileStore::ReportFailure(const std::string& message) {
    ++g_failedSaves;
    engine::Log::Error("存储失败 error:" + message);
    SaveNotice::Show();
}

int RecordFileStore::FailedSaves() {
    return g_failedSaves;
}

void RecordFileStore::ResetFailedSaves() {
    g_failedSaves = 0;
}

// Missing leaves `error` untouched, which RecoverJournal relies on to stay quiet when there is no
// journal; Failed fills it. After Failed, `out` may hold a partly filled buffer.
RecordFileStore::ReadStatus RecordFileStore::ReadFile(const fs::path& path, std::vector<uint8_t>& out,
                                                      std::string& error) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // An absent file may set ec as well, so this test has to come before the one on ec.
    if (st.type() == fs::file_type::not_found) {
        // A dangling link is no record either; a save replaces the link, never its target.
        return ReadStatus::Missing;
    }
    if (ec) {
        error = "cannot read " + path.string() + ": " + ec.message();
        return ReadStatus::Failed;
    }
    if (st.type() != fs::file_type::regular) {
        error = "cannot read " + path.string() + ": not a regular file";
        return ReadStatus::Failed;
    }
    // Non-blocking, so a FIFO swapped in after the check cannot stall the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path.string() + ": " + Errno();
        return ReadStatus::Failed;
    }
    struct stat info {};
    // Asks the open descriptor, because the path may name a different file by now.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "cannot read " + path.string() + ": not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    // Tested before the buffer is sized, so a huge file costs no memory. The limit is 16,777,216
    // bytes, and a file of exactly that size passes.
    if (static_cast<uintmax_t>(info.st_size) > kMaxRecordFileBytes) {
        error = path.string() + " is too large to be a record";
        ::close(fd);
        return ReadStatus::Failed;
    }
    out.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    // read may deliver less than asked: with 5000 bytes wanted and 4096 delivered, the next pass
    // asks for the remaining 904. A result of 0 means the file ended before the size fstat gave.
    while (done < out.size()) {
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot read " + path.string() + ": " + (n < 0 ? Errno() : std::string("file shrank"));
            ::close(fd);
            return ReadStatus::Failed;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// Uses the size limit of ReadFile and the decoder of LoadInfo. It stops at decoding: neither
// FromNrbf nor a loader's `check` runs here.
bool RecordFileStore::ReadsBack(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() > kMaxRecordFileBytes) {
        error = "the record takes " + std::to_string(bytes.size()) + " bytes, more than a record file may";
        return false;
    }
    engine::serialization::DecodeResult back = engine::serialization::Decode(bytes);
    if (!back) error = "the record would not read back: " + back.error;
    return static_cast<bool>(back);
}

bool RecordFileStore::WriteTemporary(const fs::path& tmp, std::span<const uint8_t> bytes,
                                     std::string& error) {
    std::error_code ec;
    fs::create_directories(tmp.parent_path(), ec);
    if (ec) {
        error = "cannot create " + tmp.parent_path().string() + ": " + ec.message();
        return false;
    }
    // O_TRUNC empties a leftover temporary file for reuse; O_NOFOLLOW makes the open fail on a
    // symbolic link, so the bytes never land in a link's target.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot write " + tmp.string() + ": " + Errno();
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const void* at = bytes.data() + done;
        const size_t left = bytes.size() - done;
        // A replacement writer has to set errno when it returns a negative number, since the retry
        // and the message below read it. Short writes are fine; the loop continues from `done`.
        long n = Writer() ? Writer()(fd, at, left) : static_cast<long>(::write(fd, at, left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error =
                "cannot write " + tmp.string() + ": " + (n < 0 ? Errno() : std::string("nothing written"));
            ::close(fd);
            fs::remove(tmp, ec);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on the disk before a rename makes it the record.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = "cannot flush " + tmp.string() + ": " + Errno();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool RecordFileStore::WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes,
                                          std::string& error) {
    const fs::path tmp = TmpOf(path);
    if (!WriteTemporary(tmp, bytes, error)) return false;
    // rename swaps the name in one step, so the old record stays whole until this call succeeds.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + Errno();
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    SyncDir(path.parent_path());  // makes the rename itself durable
    return true;
}

bool RecordFileStore::SaveGroup(const std::vector<Pending>& records) {
    std::error_code ec;
    std::vector<fs::path> written;
    // Serves failures up to the journal: if the third record cannot be written, the first two
    // temporary files go, and WriteTemporary has dealt with its own. Later failures keep the
    // files, because recovery works from them.
    auto dropWritten = [&] {
        for (const fs::path& p : written) fs::remove(p, ec);
    };
    // For records a and b of 120 and 80 bytes the lines are the head, "a 120", "b 80" and the end
    // mark. Recovery checks each temporary file against its size.
    std::ostringstream journal;
    journal << kJournalHead << '\n';
    for (const Pending& r : records) {
        const fs::path tmp = TmpOf(GamePath::RecordPath(r.name));
        std::string error;
        if (!WriteTemporary(tmp, r.bytes, error)) {
            dropWritten();
            ReportFailure(r.name + ": " + error + "; no record was replaced");
            return false;
        }
        written.push_back(tmp);
        journal << r.name << ' ' << r.bytes.size() << '\n';
    }
    journal << kJournalEnd << '\n';
    const std::string text = journal.str();
    std::string error;
    const fs::path jpath = JournalPath();
    // This is the commit point: once the journal has its final name, a kill during the renames can
    // be rolled forward; before that, recovery discards the temporary files and the old records
    // stay.
    if (!WriteFileAtomically(jpath, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                             error)) {
        dropWritten();
        ReportFailure("the save journal: " + error + "; no record was replaced");
        return false;
    }
    bool ok = true;
    for (const Pending& r : records) {
        const fs::path path = GamePath::RecordPath(r.name);
        if (::rename(TmpOf(path).c_str(), path.c_str()) != 0) {
            ReportFailure("cannot replace " + path.string() + ": " + Errno());
            ok = false;
            // The other records are still replaced. The journal then stays on disk, so that
            // recovery can try the failed rename again.
            continue;
        }
        engine::Log::Info("存储成功！data:" + r.className);
    }
    // The renames are flushed before the journal is removed; in the other order a power loss could
    // keep the removal and lose a rename.
    SyncDir(GamePath::gameDataPath());
    if (ok) {
        fs::remove(jpath, ec);
        SyncDir(GamePath::gameDataPath());
    }
    return ok;
}

bool RecordFileStore::KeepCopy(const std::string& name, const std::string& suffix) {
    const fs::path path = GamePath::RecordPath(name);
    std::vector<uint8_t> bytes;
    std::string error;
    // Copies raw bytes without decoding them, so a damaged record can be kept too.
    switch (ReadFile(path, bytes, error)) {
        case ReadStatus::Missing:
            return true;
        case ReadStatus::Failed:
            engine::Log::Error("cannot keep a copy of " + path.string() + ": " + error);
            return false;
        case ReadStatus::Ok:
            break;
    }
    fs::path copy = path;
    copy += suffix;
    if (!WriteFileAtomically(copy, bytes, error)) {
        engine::Log::Error("cannot keep a copy of " + path.string() + ": " + error);
        return false;
    }
    engine::Log::Info("kept " + path.string() + " as " + copy.string());
    return true;
}

void RecordFileStore::RecoverJournal() {
    const fs::path dir = GamePath::gameDataPath();
    const fs::path jpath = JournalPath();
    std::error_code ec;
    std::vector<uint8_t> bytes;
    std::string error;
    if (ReadFile(jpath, bytes, error) == ReadStatus::Ok) {
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string line;
        std::vector<std::pair<std::string, uintmax_t>> entries;
        // Becomes true only at the end mark. A wrong head, a malformed entry or a list cut short
        // leaves it false, so nothing is renamed and the sweep below deletes the temporary files.
        bool complete = false;
        bool head = std::getline(in, line) && line == kJournalHead;
        while (head && std::getline(in, line)) {
            if (line == kJournalEnd) {
                complete = true;
                break;
            }
            std::istringstream fields(line);
            std::string name;
            uintmax_t size = 0;
            // Names are ours; anything else means the journal is not.
            if (!(fields >> name >> size) || name.find_first_of("/\\.") != std::string::npos) break;
            entries.emplace_back(name, size);
        }
        for (const auto& [name, size] : entries) {
            const fs::path path = GamePath::RecordPath(name);
            const fs::path tmp = TmpOf(path);
            if (!fs::exists(tmp, ec)) continue;  // renamed before the kill
            // An entry of 120 bytes whose temporary file holds 100 is not renamed; the sweep
            // removes that file and the old record remains.
            if (complete && fs::file_size(tmp, ec) == size && !ec) {
                if (::rename(tmp.c_str(), path.c_str()) == 0) {
                    engine::Log::Warning("finished an interrupted save of " + path.string());
                    continue;
                }
                engine::Log::Error("cannot finish the interrupted save of " + path.string() + ": " + Errno());
            }
        }
        // As in SaveGroup, the renames reach the disk before the journal goes.
        SyncDir(dir);
        fs::remove(jpath, ec);
    } else if (!error.empty()) {
        engine::Log::Error(error);
    }
    // Whatever temporary files are left belong to no finished save.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        // ".save.tmp" has 9 characters, so the length test asks for a name before it: "a.save.tmp"
        // matches, a bare ".save.tmp" does not.
        if ((file.size() > 9 && file.ends_with(".save.tmp")) ||
            file == std::string(kJournalName) + kTmpSuffix) {
            std::error_code rm;
            fs::remove(entry.path(), rm);
            engine::Log::Warning("removed the unfinished " + entry.path().string());
        }
    }
    SyncDir(dir);
}

RecordFileStore::LoadOutcome RecordFileStore::SetAsideOrLeave(const fs::path& path) {
    if (!MoveAside(path).empty()) return LoadOutcome::SetAside;
    engine::Log::Error("the record " + path.string() +
                       " could not be read nor moved aside; it is left alone and not written this run");
    return LoadOutcome::LeftInPlace;
}

// Takes the lowest free number: with copies 1 and 3 present, the next is 2. Numbers therefore say
// nothing about age, which is why the choice of the oldest goes by modification time.
fs::path RecordFileStore::MoveAside(const fs::path& path) {
    std::error_code ec;
    auto copy = [&](int n) {
        fs::path target = path;
        target += ".broken-" + std::to_string(n);
        return target;
    };
    fs::path target;
    for (int n = 1; n <= kMaxBrokenCopies && target.empty(); ++n) {
        fs::path candidate = copy(n);
        // symlink_status looks at the name itself, so a dangling link counts as taken.
        if (!fs::exists(fs::symlink_status(candidate, ec))) target = candidate;
    }
    if (target.empty()) {
        // Every number taken: the oldest copy makes room, so the newest ones stay.
        fs::file_time_type oldest = fs::file_time_type::max();
        for (int n = 1; n <= kMaxBrokenCopies; ++n) {
            fs::path candidate = copy(n);
            std::error_code tec;
            fs::file_time_type t = fs::last_write_time(candidate, tec);
            // A copy whose time cannot be read is passed over, and of equal times the lowest
            // number is chosen.
            if (!tec && t < oldest) {
                oldest = t;
                target = candidate;
            }
        }
        // No copy gave a usable time, so number 1 makes room.
        if (target.empty()) target = copy(1);
        fs::remove(target, ec);
        // Removing a file that is already gone is not an error, so this stops only on a real
        // failure, with the record still in place.
        if (ec) {
            engine::Log::Error("could not make room for " + path.string() + ": " + ec.message());
            return {};
        }
        engine::Log::Warning("dropped the oldest unreadable copy " + target.string());
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        engine::Log::Error("could not move the unreadable record " + path.string() + " aside: " + Errno());
        return {};
    }
    engine::Log::Warning("kept the unreadable record " + path.string() + " as " + target.string());
    return target;
}
