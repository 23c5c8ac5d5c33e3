#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qb::cli {

// Each command takes the words after its name and returns the exit code:
// 0 done, 1 wrong usage, 2 a file could not be read or written.
int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runDumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runBuildCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qb::cli
