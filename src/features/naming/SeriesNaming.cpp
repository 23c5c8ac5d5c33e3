/*
 * Releasing the toggle resets every field to its default, so the next press asks for the start
 * again.
 */
#include "features/naming/SeriesNaming.h"

#include <utility>

namespace qb::features {

void SeriesNaming::setEnabled(bool pressed)
{
    if (pressed) {
        m_enabled = true;
        return;
    }
    *this = SeriesNaming{};
}

void SeriesNaming::start(std::string prefix, int number)
{
    m_prefix = std::move(prefix);
    m_number = number;
    m_askForStart = false;
}

std::string SeriesNaming::takeName()
{
    m_askForStart = false;
    // Prefix CD with number 5 gives CD5, and the number becomes 6.
    return m_prefix + std::to_string(m_number++);
}

} // namespace qb::features
