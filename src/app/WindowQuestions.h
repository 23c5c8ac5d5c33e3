#pragma once

#include "document/ScanSettings.h"

#include <optional>

namespace qb::app {

// The main window's own dialogs: the setup sheet and About.
class WindowQuestions
{
public:
    virtual ~WindowQuestions() = default;

    // The setup sheet over the options; the changed options on OK.
    virtual std::optional<document::ScanOptions> askSetup(const document::ScanOptions& options) = 0;
    virtual void showAbout() = 0;
};

} // namespace qb::app
