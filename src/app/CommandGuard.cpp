/*
 * Any exception from the command is caught and its text passed to show, so the result says only
 * whether it finished.
 */
#include "app/CommandGuard.h"

#include "app/ErrorText.h"

namespace qb::app {

bool runCommand(const std::function<void()>& command, const std::function<void(const QString&)>& show)
{
    try {
        command();
        return true;
    } catch (...) {
        show(errorText(std::current_exception()));
        return false;
    }
}

} // namespace qb::app
