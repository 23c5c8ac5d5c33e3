#pragma once

namespace qb::platform {

// Tells when media may have arrived in or left a drive, so that the window
// can ask the drive state again.
class MediaChangeWatcher
{
public:
    virtual ~MediaChangeWatcher() = default;

    // True when something changed since the previous call (or since the
    // watcher was made). Never blocks.
    virtual bool changed() = 0;

    // A descriptor that signals POLLPRI on a change, for a socket notifier
    // of the exception kind (POLLIN and the read kind where
    // notifiesReadable()); -1 when there is none and the caller polls
    // changed() on a timer instead.
    virtual int notifyDescriptor() const = 0;
    virtual bool notifiesReadable() const { return false; }
};

} // namespace qb::platform
