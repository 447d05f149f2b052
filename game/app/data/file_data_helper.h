#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/app/data/save_stream.h"

// Reads, writes and deletes save files "<fileName>.gd" in the data folder. Stateless.
class FileDataHelper {
public:
    using ErrorCallback = std::function<void(const std::exception&)>;

    // The record in the file, or none: a missing file logs a warning; an unreadable one is
    // logged and moved aside to "<file>.damaged-<n>" so a new record cannot overwrite it. A
    // record that loads only by defaulting members is returned, its members are logged and a
    // copy of the file is kept as "<file>.damaged-<n>" before the next save replaces it.
    template <SaveRoot T>
    static std::optional<T> Load(const std::string& fileName, SaveLoadNotes* notes = nullptr);

    // Replaces the file atomically, so an interrupted save leaves the previous one loadable.
    // A record larger than Load takes (engine::kMaxSaveFileBytes) is not written. A failure
    // is logged and passed to `error` when given.
    template <SaveRoot T>
    static void Save(const std::string& fileName, const T& data, const ErrorCallback& error = {});

    static void Delete(const std::string& fileName);

    static std::filesystem::path PathOf(const std::string& fileName);
};
