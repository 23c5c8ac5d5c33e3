#pragma once

#include <filesystem>

namespace qb::platform {

// One running program per user: an exclusive lock on a file in the runtime
// folder, held for the life of this object. The kernel drops the lock when
// the process ends, so a crashed instance never blocks the next start.
class SingleInstance final
{
public:
    // Tries to take the lock at once; never waits.
    explicit SingleInstance(const std::filesystem::path& lockFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True only when another process holds the lock. A lock file that cannot
    // be made (read-only runtime folder) does not keep the program from
    // starting: it then runs without the guard.
    bool anotherRuns() const { return m_anotherRuns; }

private:
    int m_fd = -1;
    bool m_anotherRuns = false;
};

} // namespace qb::platform
