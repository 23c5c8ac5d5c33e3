#pragma once

#include "features/SearchHits.h"
#include "model/Progress.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace qb::app {

// Runs a search on a worker thread while the window-modal progress window
// ("Searching ...", Cancel) is shown over the main window; the event loop
// keeps running, so the window repaints and Cancel reacts. The work must
// read only data of its own (a copy of the catalog).
class SearchJob final
{
    Q_DECLARE_TR_FUNCTIONS(SearchJob)

public:
    using Work = std::function<features::SearchResult(model::Progress&)>;

    struct Outcome
    {
        features::SearchResult result;
        QString error; // why the search failed; empty when it did not
    };

    explicit SearchJob(QWidget* over) : m_over(over) {}

    // Returns when the work has ended.
    Outcome run(const Work& work);

private:
    QWidget* m_over;
};

} // namespace qb::app
