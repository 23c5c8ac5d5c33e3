#pragma once

#include <cstdint>
#include <string_view>

namespace qb::model {

// Long work reports here: a step count out of a total, a text, and whether
// the user asked to stop. The default does nothing and never cancels.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void setRange(std::int64_t /*total*/) {}
    virtual void setStep(std::int64_t /*step*/) {}
    virtual void setText(std::string_view /*text*/) {}
    virtual bool cancelRequested() const { return false; }
};

} // namespace qb::model
