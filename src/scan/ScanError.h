#pragma once

#include <stdexcept>

namespace qb::scan {

// A scan could not be carried out: the folder cannot be read or the records
// file cannot be written. Nothing of the scan is left behind.
class ScanError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace qb::scan
