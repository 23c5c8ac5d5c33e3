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
// holds when the object goes. While it lives, a lock on its file ".owner"
// says so; folders of killed commands hold no lock, and the next command
// removes them.
class PrivateFolder final
{
public:
    static constexpr std::string_view kPrefix = "quillerbrooke-cli-";
    static constexpr const char* kOwnerFile = ".owner";

    PrivateFolder()
    {
        const auto temp = std::filesystem::temp_directory_path();
        removeLeftovers(temp);
        std::string pattern = (temp / (std::string(kPrefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw storage::WriteError("cannot create a temporary folder");
        m_path = pattern;
        // Locked before it gets its name, so that no one sees it unlocked.
        const auto unnamed = m_path / ".owner-new";
        m_owner = ::open(unnamed.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_owner >= 0 && ::flock(m_owner, LOCK_EX) == 0)
            ::rename(unnamed.c_str(), (m_path / kOwnerFile).c_str());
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

    // Removes the folders of commands that were killed: ours, and their
    // owner file no longer locked.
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
            struct stat info
            {
            };
            if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
                continue;
            const int owner = ::open((folder / kOwnerFile).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (owner < 0)
                continue;
            if (::flock(owner, LOCK_EX | LOCK_NB) == 0) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
            ::close(owner);
        }
        ::closedir(dir);
    }

private:
    std::filesystem::path m_path;
    int m_owner = -1;
};

} // namespace qb::cli
