#pragma once
#include <filesystem>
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
// moved aside (kept for recovery) so that the default written in its place never destroys it.
class RecordFileStore {
public:
    template <engine::serialization::NrbfClass T>
    static std::optional<T> LoadInfo(const std::string& name) {
        std::filesystem::path path = GamePath::RecordPath(name);
        std::string error;
        std::vector<uint8_t> bytes;
        switch (ReadFile(path, bytes, error)) {
            case ReadStatus::Missing:
                DebugMgr::Log("can not find " + path.string());
                return std::nullopt;
            case ReadStatus::Failed:
                DebugMgr::Log(error);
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
            MoveAside(path);
        }
        return record;
    }

    // True when the file now holds exactly `data`.
    template <engine::serialization::NrbfClass T>
    static bool SaveData(const std::string& name, const T& data) {
        auto encoded = engine::serialization::Encode(data.ToNrbf(library()));
        std::string error = encoded.error;
        if (encoded && WriteFileAtomically(GamePath::RecordPath(name), *encoded.bytes, error)) {
            engine::Log::Info("存储成功！data:" + T::NrbfType(library()).className);
            return true;
        }
        DebugMgr::LogWarning("存储失败 error:" + error);
        return false;
    }

    // The library name written for the record classes (a setting; the reader ignores it).
    static const std::string& library();
    static void SetLibrary(std::string name);

    enum class ReadStatus { Ok, Missing, Failed };
    static ReadStatus ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out,
                               std::string& error);
    static bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                    std::string& error);
    // Renames a damaged file to "<file>.broken-<n>"; returns the new path (empty if it failed).
    static std::filesystem::path MoveAside(const std::filesystem::path& path);
};
