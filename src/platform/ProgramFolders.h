#pragma once

#include <filesystem>

namespace qb::platform {

// The writable per-user folders of the program. The "program folder" holds
// the working folder "Catalogs" and the container "dummy.zip" of an unsaved
// catalog; the runtime folder holds the single-instance lock and socket.
class ProgramFolders final
{
public:
    ProgramFolders(std::filesystem::path programFolder, std::filesystem::path runtimeFolder);

    // $XDG_DATA_HOME/quillerbrooke (~/.local/share when unset or relative) and
    // $XDG_RUNTIME_DIR (a private folder under the temporary folder when unset).
    static ProgramFolders fromEnvironment();

    const std::filesystem::path& programFolder() const { return m_programFolder; }
    const std::filesystem::path& runtimeFolder() const { return m_runtimeFolder; }
    std::filesystem::path workingFolder() const { return m_programFolder / "Catalogs"; }
    std::filesystem::path dummyContainer() const { return m_programFolder / "dummy.zip"; }
    std::filesystem::path instanceLockFile() const { return m_runtimeFolder / "quillerbrooke.lock"; }
    std::filesystem::path instanceSocket() const { return m_runtimeFolder / "quillerbrooke.socket"; }

    // Creates the program, working and runtime folders; existing ones are no
    // error. Throws std::filesystem::filesystem_error.
    void create() const;

private:
    std::filesystem::path m_programFolder;
    std::filesystem::path m_runtimeFolder;
};

} // namespace qb::platform
