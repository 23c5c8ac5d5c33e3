#pragma once

#include "scan/ScanOptions.h"

#include <optional>

namespace qb::app {

// The main window's own dialogs: the setup sheet and About.
class WindowQuestions
{
public:
    virtual ~WindowQuestions() = default;

    // The setup sheet over the options; the changed options on OK.
    virtual std::optional<scan::ScanOptions> askSetup(const scan::ScanOptions& options) = 0;
    virtual void showAbout() = 0;
};

} // namespace qb::app
