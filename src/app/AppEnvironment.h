#pragma once

#include "app/UserQuestions.h"
#include "platform/DriveService.h"
#include "platform/ProgramFolders.h"
#include "settings/SettingsStore.h"

#include <filesystem>

namespace qb::app {

// What the main window needs from outside: its folders, where the settings
// live, whom to ask and which drives to offer. Tests pass temporary folders and scripted answers.
struct AppEnvironment
{
    platform::ProgramFolders folders;
    std::filesystem::path settingsPath;
    UserQuestions* questions = nullptr; // not owned
    // The optical drives; not owned. None: the window asks the system.
    platform::DriveService* drives = nullptr;
    // Where the index of the stored texts is kept; empty: in memory.
    std::filesystem::path cacheFolder{};

    // A store for the span of a few reads and writes; it keeps no copy.
    settings::SettingsStore settings() const { return settings::SettingsStore(settingsPath); }
};

} // namespace qb::app
