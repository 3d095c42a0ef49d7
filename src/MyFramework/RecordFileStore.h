#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "MyFramework/DebugMgr.h"
#include "MyFramework/GamePath.h"
#include "engine/Log.h"
#include "engine/serialization/NrbfFields.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

// Loads and saves one record file ("Save/<name>.save", one MS-NRBF object graph).
//
// A save never leaves a half-written record behind: it writes a temporary file, flushes it to the
// disk and renames it over the old one. A file that exists but cannot be read as the record is
// moved aside (kept for recovery) so that the default written in its place never destroys it;
// one that cannot even be moved aside is left alone and reported, and the caller must not write
// that record. A failed save is an error whether or not debug mode is on.
class RecordFileStore {
public:
    enum class LoadOutcome {
        Loaded,
        Missing,
        SetAside,     // unreadable, now "<file>.broken-<n>"
        LeftInPlace,  // unreadable and could not be moved: do not write this record
    };

    template <engine::serialization::NrbfClass T>
    static std::optional<T> LoadInfo(const std::string& name) {
        return LoadInfo<T>(name, [](const T&) { return std::optional<std::string>(); });
    }

    // As above; a record that decodes but fails `check` (absurd values) is set aside like a damaged
    // file, so the next start does not trip over it again.
    template <engine::serialization::NrbfClass T, class Check>
    static std::optional<T> LoadInfo(const std::string& name, Check check, LoadOutcome* outcome = nullptr) {
        LoadOutcome ignored;
        LoadOutcome& result = outcome ? *outcome : ignored;
        std::filesystem::path path = GamePath::RecordPath(name);
        std::string error;
        std::vector<uint8_t> bytes;
        switch (ReadFile(path, bytes, error)) {
            case ReadStatus::Missing:
                DebugMgr::Log("can not find " + path.string());
                result = LoadOutcome::Missing;
                return std::nullopt;
            case ReadStatus::Failed:
                engine::Log::Error(error);
                result = SetAsideOrLeave(path);
                return std::nullopt;
            case ReadStatus::Ok:
                break;
        }
        engine::serialization::DecodeResult decoded = engine::serialization::Decode(bytes);
        std::optional<T> record;
        if (decoded) record = T::FromNrbf(*decoded.root, &error);
        if (!record) {
            if (!decoded) error = decoded.error;
            DebugMgr::Log(name + ": " + error);
        } else if (std::optional<std::string> problem = check(*record)) {
            engine::Log::Error(name + ": " + *problem);
            record.reset();
        }
        result = record ? LoadOutcome::Loaded : SetAsideOrLeave(path);
        return record;
    }

    // The bytes of a record as they would be saved, or nothing (and why) when the next start could
    // not read them back.
    template <engine::serialization::NrbfClass T>
    static std::optional<std::vector<uint8_t>> Encoded(const T& data, std::string& error) {
        auto encoded = engine::serialization::Encode(data.ToNrbf(library()));
        error = encoded.error;
        if (!encoded || !ReadsBack(*encoded.bytes, error)) return std::nullopt;
        return std::move(encoded.bytes);
    }

    // True when the file now holds exactly `data`.
    template <engine::serialization::NrbfClass T>
    static bool SaveData(const std::string& name, const T& data) {
        std::string error;
        auto bytes = Encoded(data, error);
        if (bytes && WriteFileAtomically(GamePath::RecordPath(name), *bytes, error)) {
            engine::Log::Info("存储成功！data:" + T::NrbfType(library()).className);
            return true;
        }
        ReportFailure(name + ": " + error);
        return false;
    }

    // Several records replaced as one step for a reader: every temporary file is written and
    // flushed, then a journal naming them, then the renames, then the journal goes. A journal
    // left by a kill is finished by RecoverJournal. Nothing is renamed unless every file was
    // written.
    struct Pending {
        std::string name;       // the file's
        std::string className;  // the record's, for the log
        std::vector<uint8_t> bytes;
    };
    static bool SaveGroup(const std::vector<Pending>& records);
    // At start-up, before any record is read: rolls a complete journal forward, drops the
    // temporary files of an incomplete one, and removes stale temporary files.
    static void RecoverJournal();

    // Copies the record's file to "<file><suffix>" (replacing an older copy), for undoing by hand
    // what is about to replace it. True when there was nothing to copy.
    static bool KeepCopy(const std::string& name, const std::string& suffix);

    // Logs a failed save as an error and tells the player; counted for the exit code.
    static void ReportFailure(const std::string& message);
    static int FailedSaves();
    static void ResetFailedSaves();

    // The library name written for the record classes (a setting; the reader ignores it).
    static const std::string& library();
    static void SetLibrary(std::string name);

    // A file the next start would refuse must not replace one it can read.
    static bool ReadsBack(std::span<const uint8_t> bytes, std::string& error);

    enum class ReadStatus { Ok, Missing, Failed };
    static ReadStatus ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                               std::string& error);
    static bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                    std::string& error);
    // Renames a damaged file to "<file>.broken-<n>"; when all numbers are taken, the oldest copy
    // makes room. Returns the new path (empty if it failed).
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    // The call that writes bytes to an open descriptor (write(2) unless replaced, e.g. by a
    // simulated full disk). Returns what write(2) does; an empty function restores write(2).
    using WriteFn = std::function<long(int fd, const void* data, size_t size)>;
    static void SetWriter(WriteFn fn);

    static constexpr int kMaxBrokenCopies = 999;

private:
    static LoadOutcome SetAsideOrLeave(const std::filesystem::path& path);
    static bool WriteTemporary(const std::filesystem::path& tmp, std::span<const uint8_t> bytes,
                               std::string& error);
};
