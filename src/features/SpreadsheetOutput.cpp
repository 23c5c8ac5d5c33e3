/*
 * Gives libraries a fresh temporary file beside the target and puts it in the target's place only
 * on commit.
 */
#include "features/SpreadsheetOutput.h"

#include "model/Error.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb::features {

namespace fs = std::filesystem;

SpreadsheetOutput::SpreadsheetOutput(fs::path target) : m_target(std::move(target))
{
    static std::atomic<unsigned> counter{0};
    // O_EXCL makes a name already in use fail with EEXIST, so up to 100 names are tried; pid and
    // counter keep processes and threads apart, e.g. report.xlsx.tmp412_0.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path temp = m_target;
        temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_temp = std::move(temp);
            return;
        }
        if (errno != EEXIST)
            throw Error(ErrorCode::CannotWrite, {m_target.string()}, std::strerror(errno));
    }
    throw Error(ErrorCode::CannotWrite, {m_target.string()}, "no temporary file name is free");
}

SpreadsheetOutput::~SpreadsheetOutput()
{
    if (!m_committed) {
        std::error_code ec;
        fs::remove(m_temp, ec);
    }
}

void SpreadsheetOutput::commit()
{
    const int fd = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
    // The data is synced before the rename, so the target is replaced only by contents already
    // flushed to disk.
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw Error(ErrorCode::CannotWrite, {m_target.string()}, std::strerror(error));
    }
    ::close(fd);
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        throw Error(ErrorCode::CannotWrite, {m_target.string()}, std::strerror(errno));
    // Only a successful rename marks it committed; after any throw the destructor removes the
    // temporary file.
    m_committed = true;
}

} // namespace qb::features
