#pragma once

#include "features/reports/CompareReport.h"

#include <QString>
#include <string>
#include <vector>

namespace qb::app {

// What the comparison wizard's pages hand on to each other.
struct CompareState
{
    QString firstPath;
    QString secondPath;
    std::vector<std::string> firstTitles;
    std::vector<std::string> secondTitles;
    features::TitleComparison comparison;
};

} // namespace qb::app
