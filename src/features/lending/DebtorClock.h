#pragma once

#include <chrono>

namespace qb::features {

// Where today's date comes from: the system's local calendar, or a fixed day
// in tests.
class DebtorClock
{
public:
    virtual ~DebtorClock() = default;
    // Today in local time.
    virtual std::chrono::year_month_day today() const = 0;

    // The system's clock, shared by everyone who has no other.
    static const DebtorClock& system();
};

class FixedDebtorClock final : public DebtorClock
{
public:
    explicit FixedDebtorClock(std::chrono::year_month_day day) : m_day(day) {}
    std::chrono::year_month_day today() const override { return m_day; }
    void set(std::chrono::year_month_day day) { m_day = day; }

private:
    std::chrono::year_month_day m_day;
};

} // namespace qb::features
