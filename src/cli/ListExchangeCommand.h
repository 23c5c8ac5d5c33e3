#pragma once

#include "cli/CliCommand.h"

namespace qb::cli {

// export-list FILE.sav LIST OUT.{xlsx,ods,csv}: an entry list of the "Other"
// collection as the table "data_table".
void addExportListCommand(CLI::App& app, int& exitCode);

// import-list FILE.sav LIST IN.{xlsx,ods,xls,csv}: the table's rows appended
// to the list (created when missing), sorted by title among themselves; the
// catalog is saved atomically. Rows read before a damaged part of the file
// are still appended, and the command then exits with 2.
void addImportListCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
