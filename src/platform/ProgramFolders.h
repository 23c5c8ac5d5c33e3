#pragma once

#include <filesystem>

namespace qb::platform {

// The writable per-user folders of the program. The "program folder" holds
// the working folder "Catalogs" and the container "dummy.zip" of an unsaved
// catalog; the runtime folder holds the single-instance lock and socket.
class ProgramFolders final
{
public:
    // A runtime folder that must be private is made 0700 and refused when
    // it exists but is not ours or open to others.
    ProgramFolders(std::filesystem::path programFolder, std::filesystem::path runtimeFolder,
                   bool privateRuntimeFolder = false);

    // $XDG_DATA_HOME/quillerbrooke (~/.local/share when unset or relative) and
    // $XDG_RUNTIME_DIR (a private folder "quillerbrooke-<uid>" under the
    // temporary folder when unset).
    static ProgramFolders fromEnvironment();

    const std::filesystem::path& programFolder() const { return m_programFolder; }
    const std::filesystem::path& runtimeFolder() const { return m_runtimeFolder; }
    std::filesystem::path workingFolder() const { return m_programFolder / "Catalogs"; }
    std::filesystem::path dummyContainer() const { return m_programFolder / "dummy.zip"; }
    std::filesystem::path instanceLockFile() const { return m_runtimeFolder / "quillerbrooke.lock"; }
    std::filesystem::path instanceSocket() const { return m_runtimeFolder / "quillerbrooke.socket"; }

    // Creates the program, working and runtime folders; existing ones are no
    // error. Throws std::filesystem::filesystem_error, or qb::Error
    // LockFolderUnsafe for a private runtime folder that someone else could use.
    void create() const;

    // Makes folder with mode 0700, or checks that an existing one is a real
    // folder (no link) owned by this user and closed to others. Throws
    // qb::Error LockFolderUnsafe or CannotWrite.
    static void ensurePrivateFolder(const std::filesystem::path& folder);

private:
    std::filesystem::path m_programFolder;
    std::filesystem::path m_runtimeFolder;
    bool m_privateRuntimeFolder = false;
};

} // namespace qb::platform
