#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The per-user folder for saves and preferences, first found of: the override (command-line
// flag), $MOTOCIRCUIT_DATA_DIR, $XDG_DATA_HOME/motocircuit, $HOME/.local/share/motocircuit.
// Created on first use; when that fails, the failure is logged and the path still returned.
std::filesystem::path DataFolder();
std::string PersistentDataPath();

// An empty path clears the override. Takes effect at the next DataFolder() call.
void SetDataFolderOverride(const std::filesystem::path& path);

// The folder the precedence rule picks, without creating it; nullopt when nothing is set.
std::optional<std::filesystem::path> ResolveDataFolder();
// The folder DataFolder() uses, without creating it: the rule's, else "motocircuit-data".
std::filesystem::path DataFolderPath();

}  // namespace engine
