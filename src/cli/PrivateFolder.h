#pragma once

#include "storage/StorageError.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qb::cli {

// A working folder of our own, so that a command never meets the working
// files of a desktop program running at the same time. Removed with all it
// holds when the object goes.
class PrivateFolder final
{
public:
    PrivateFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillerbrooke-cli-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw storage::WriteError("cannot create a temporary folder");
        m_path = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace qb::cli
