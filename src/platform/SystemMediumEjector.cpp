/*
 * Unmounts media and opens the tray with system calls. When the process lacks permission to
 * unmount, it runs command-line tools as child processes instead. unmount() tries umount2, then
 * "umount", then "udisksctl"; openTray() sends CDROMEJECT to the device.
 */
#include "platform/MediumEjector.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <spawn.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qb::platform {

namespace {

// Runs a tool found on PATH with its output discarded; true when it exits 0.
bool runQuietly(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    // The argument list must end with a null pointer; the pointers point into args, which lives
    // until the child has been waited for.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH for argv[0]. All three standard streams of the child are
    // /dev/null, so a tool reads end of file and its messages are dropped.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;

    int status = 0;
    // Waits for the child and retries after a signal, so the child is always reaped before
    // returning.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool SystemMediumEjector::unmount(const std::filesystem::path& mountPoint,
                                  const std::filesystem::path& device)
{
    if (::umount2(mountPoint.c_str(), 0) == 0)
        return true;
    // Only a permission refusal is worth trying the tools for; for example, EBUSY for a mount
    // still in use fails at once.
    if (errno != EPERM && errno != EACCES)
        return false;
    // udisksctl is tried only when umount fails.
    return runQuietly({"umount", "--", mountPoint.string()}) ||
           runQuietly({"udisksctl", "unmount", "--no-user-interaction", "--block-device", device.string()});
}

bool SystemMediumEjector::openTray(const std::filesystem::path& device)
{
    // O_NONBLOCK opens the drive even when it holds no medium.
    const int fd = ::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ejected = ::ioctl(fd, CDROMEJECT, 0) == 0;
    ::close(fd);
    return ejected;
}

} // namespace qb::platform
