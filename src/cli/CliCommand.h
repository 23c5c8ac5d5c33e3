#pragma once

#include <CLI/CLI.hpp>

namespace qb::cli {

// Exit statuses shared by every command: 0 done, 1 has a meaning of each
// command's own (nothing found, something absent), 2 a usage error or a
// file that could not be read or written.
inline constexpr int ExitDone = 0;
inline constexpr int ExitNegative = 1;
inline constexpr int ExitFailure = 2;
// The catalog file was cut short or damaged: what could be read was used,
// and standard error says what was not found.
inline constexpr int ExitIncomplete = 4;

// A command's own status after reading a catalog that may have been cut
// short: a failure stays a failure, anything else becomes ExitIncomplete,
// since what was done or not found may be due to the missing part.
inline int withReadStatus(int status, int readStatus)
{
    return status != ExitFailure && readStatus == ExitIncomplete ? ExitIncomplete : status;
}

// Each command file offers one function that adds its subcommand to the
// program; the subcommand's callback runs the command and stores its exit
// status. Errors of the core (qb::Error and others) may propagate: the
// program prints them and exits with 2.
using AddCommand = void (*)(CLI::App& app, int& exitCode);

} // namespace qb::cli
