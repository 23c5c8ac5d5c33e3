#pragma once

#include "storage/StorageError.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::cli {

// A working folder of our own, so that a command never meets the working
// files of a desktop program running at the same time. Removed with all it
// holds when the object goes. While it lives, its owner holds a lock on the
// folder itself; folders of killed commands hold no lock, and the next
// command removes them.
class PrivateFolder final
{
public:
    static constexpr std::string_view kPrefix = "quillerbrooke-cli-";

    PrivateFolder()
    {
        const auto temp = std::filesystem::temp_directory_path();
        removeLeftovers(temp);
        // A remover may take a folder between its making and its locking;
        // the lock then comes after the removal, and a new folder is made.
        for (int attempt = 0; attempt < 16 && m_owner < 0; ++attempt)
            makeLocked(temp);
        if (m_owner < 0)
            throw storage::WriteError("cannot create a temporary folder");
    }
    ~PrivateFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        if (m_owner >= 0)
            ::close(m_owner);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Removes the folders of commands that were killed: ours, and not
    // locked. The lock is held while removing, so a command that made the
    // folder a moment ago and waits for its lock sees it gone.
    static void removeLeftovers(const std::filesystem::path& temp)
    {
        DIR* dir = ::opendir(temp.c_str());
        if (dir == nullptr)
            return;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name.substr(0, kPrefix.size()) != kPrefix)
                continue;
            const auto folder = temp / entry->d_name;
            const int owner = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (owner < 0)
                continue;
            struct stat info
            {
            };
            if (::fstat(owner, &info) == 0 && info.st_uid == ::geteuid() &&
                ::flock(owner, LOCK_EX | LOCK_NB) == 0) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
            ::close(owner);
        }
        ::closedir(dir);
    }

private:
    void makeLocked(const std::filesystem::path& temp)
    {
        std::string pattern = (temp / (std::string(kPrefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw storage::WriteError("cannot create a temporary folder");
        const int owner = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info
        {
        };
        if (owner >= 0 && ::flock(owner, LOCK_EX) == 0 && ::fstat(owner, &info) == 0 && info.st_nlink > 0) {
            m_path = pattern;
            m_owner = owner;
        } else if (owner >= 0) {
            ::close(owner);
        }
    }

    std::filesystem::path m_path;
    int m_owner = -1;
};

} // namespace qb::cli
