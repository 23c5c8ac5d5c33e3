/*
 * Supplies the system's DebtorClock, which reads the current time and turns it into a calendar
 * date in the local time zone; system hands out one function-local static instance.
 */
#include "features/lending/DebtorClock.h"

#include <ctime>

namespace qb::features {
namespace {

class SystemDebtorClock final : public DebtorClock
{
public:
    std::chrono::year_month_day today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0, which the conversion below undoes.
        localtime_r(&now, &local);
        return std::chrono::year{local.tm_year + 1900} /
               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
               std::chrono::day{static_cast<unsigned>(local.tm_mday)};
    }
};

} // namespace

const DebtorClock& DebtorClock::system()
{
    static const SystemDebtorClock clock;
    return clock;
}

} // namespace qb::features
