#pragma once

#include <QString>
#include <functional>

namespace qb::app {

// The drive-state picture of the status bar.
enum class DrivePicture
{
    None,     // no drive chosen yet
    Ready,    // the chosen drive holds a readable disc
    NotReady, // it does not, or it was not ready
};

// The status bar as the commands use it.
class StatusLine
{
public:
    virtual ~StatusLine() = default;

    // The text while no message is shown (the drive chosen). It is made
    // again in the new language after a language switch.
    virtual void setRestingStatus(std::function<QString()> text) = 0;
    // A message of a command, until the resting text is put back.
    virtual void showStatusMessage(const QString& text) = 0;
    // Puts the resting text back now, or a moment from now.
    virtual void restoreStatus() = 0;
    virtual void restoreStatusLater() = 0;
    virtual void setDrivePicture(DrivePicture picture) = 0;
};

} // namespace qb::app
