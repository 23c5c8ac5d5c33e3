#pragma once

#include <string>

namespace qb::features {

// The tool-bar toggle that names scanned discs in a series: a prefix and a
// number that counts up with each disc. The start of the series is asked
// once, before the first scan after the toggle was pressed; releasing the
// toggle forgets the series.
class SeriesNaming final
{
public:
    static constexpr const char* DefaultPrefix = "CD";

    bool enabled() const { return m_enabled; }
    // Whether the next name waits for the user to set the series' start.
    bool needsStart() const { return m_enabled && m_askForStart; }
    const std::string& prefix() const { return m_prefix; }
    int number() const { return m_number; }

    // The toggle was pressed or released.
    void setEnabled(bool pressed);
    // The user set where the series starts.
    void start(std::string prefix, int number);
    // The name of the next disc of the series, and the number counts on.
    std::string takeName();

private:
    bool m_enabled = false; // the toggle starts released
    std::string m_prefix = DefaultPrefix;
    int m_number = 0;
    bool m_askForStart = true;
};

} // namespace qb::features
