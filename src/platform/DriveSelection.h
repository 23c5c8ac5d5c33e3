#pragma once

#include <climits>
#include <cstddef>
#include <optional>

namespace qb::platform {

// The main window keeps the chosen drive as one number: the drive list's
// index plus 100 when the drive held a readable medium at the moment it was
// chosen, else -1. Stored values and the tool-button rule depend on it.
inline constexpr int kNoDriveSelected = -1;
inline constexpr int kSelectedDriveBase = 100;

constexpr int selectedDriveValue(std::size_t index, bool readable)
{
    if (!readable || index > static_cast<std::size_t>(INT_MAX - kSelectedDriveBase))
        return kNoDriveSelected;
    return kSelectedDriveBase + static_cast<int>(index);
}

// "Scan CD" is enabled only by a value of 100 or more.
constexpr bool selectedDriveAllowsScan(int value)
{
    return value >= kSelectedDriveBase;
}

// The list index a value stands for; none for -1 and for values that do not
// fit the list (the list is built once, but a stale value must not index it).
constexpr std::optional<std::size_t> selectedDriveIndex(int value, std::size_t driveCount)
{
    if (value < kSelectedDriveBase)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(value - kSelectedDriveBase);
    if (index >= driveCount)
        return std::nullopt;
    return index;
}

} // namespace qb::platform
