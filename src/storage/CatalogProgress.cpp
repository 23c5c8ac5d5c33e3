/*
 * Forwards a catalog load or save to an optional model::Progress: start sets the range, step shows
 * text and position and then checks for cancel, which throws Cancelled on request.
 */
#include "storage/CatalogProgress.h"

#include "model/Error.h"

namespace qb::storage {

void CatalogProgress::start(std::int64_t total) const
{
    if (m_progress)
        m_progress->setRange(total);
}

void CatalogProgress::step(const CatalogStep& step, std::int64_t done) const
{
    if (!m_progress)
        return;
    if (m_text)
        m_progress->setText(m_text(step));
    m_progress->setStep(done);
    checkCancel();
}

void CatalogProgress::checkCancel() const
{
    if (m_progress && m_progress->cancelRequested())
        throw Error(ErrorCode::Cancelled);
}

} // namespace qb::storage
