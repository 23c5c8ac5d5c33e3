#pragma once

#include "document/DocumentObserver.h"

#include <QObject>
#include <mutex>
#include <vector>

namespace qb::document {
class CatalogDocument;
}

namespace qb::app {

// Turns the document's change reports into signals for the windows. Reports
// made on the user-interface thread are signalled at once; reports made by
// work on another thread (a load or save on the background runner) wait
// until deliverPending() is called on the user-interface thread after the
// work, so that no window reads the catalog while it is being replaced.
class DocumentSignals final : public QObject, public document::DocumentObserver
{
    Q_OBJECT

public:
    explicit DocumentSignals(document::CatalogDocument& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

    void documentChanged(const document::Change& change) override;
    void deliverPending();

signals:
    // Every report, for receivers that sort them out themselves.
    void changed(const qb::document::Change& change);
    void catalogReplaced();
    void fileStateChanged();
    void categoriesChanged(const qb::document::Change& change);
    void discsChanged(const qb::document::Change& change);
    void entryListsChanged(const qb::document::Change& change);
    void debtorsChanged(const qb::document::Change& change);

private:
    void emitFor(const document::Change& change);

    document::CatalogDocument& m_document;
    std::mutex m_mutex;
    std::vector<document::Change> m_pending;
};

} // namespace qb::app

Q_DECLARE_METATYPE(qb::document::Change)
