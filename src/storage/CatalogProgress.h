#pragma once

#include "model/Progress.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qb::storage {

// One step of reading or writing a catalog file.
struct CatalogStep
{
    enum class Kind
    {
        Disc,        // collection: the disc collection's name, name: the disc's
        List,        // name: the entry list's
        DiscComments // the comments of all discs
    };
    Kind kind = Kind::Disc;
    std::string_view collection;
    std::string_view name;
};

// The text shown for a step; the window passes translated ones.
using CatalogStepText = std::function<std::string(const CatalogStep&)>;

// Reports the steps of a catalog load or save (once per disc, per list and
// for the comments, never per file) and stops the work with qb::Error
// Cancelled when the user asked to. Without a text function the steps only
// move the bar.
class CatalogProgress final
{
public:
    CatalogProgress() = default;
    // progress may be null: nothing is reported and nothing cancels.
    explicit CatalogProgress(model::Progress* progress, CatalogStepText text = {})
        : m_progress(progress), m_text(std::move(text))
    {
    }

    // The end of the bar's range.
    void start(std::int64_t total) const;
    // Shows the step, moves the bar to done, then checks for Cancel.
    void step(const CatalogStep& step, std::int64_t done) const;
    // Throws qb::Error Cancelled when the user asked to stop.
    void checkCancel() const;

private:
    model::Progress* m_progress = nullptr;
    CatalogStepText m_text;
};

} // namespace qb::storage
