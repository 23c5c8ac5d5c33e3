#pragma once

#include "document/DocumentObserver.h"

#include <QObject>

namespace qb::document {
class CatalogDocument;
}

namespace qb::app {

// Turns the document's change reports into signals for the windows. The
// document changes only on the user-interface thread (long work runs on
// data of its own and is applied there), so each report is signalled at
// once.
class DocumentSignals final : public QObject, public document::DocumentObserver
{
    Q_OBJECT

public:
    explicit DocumentSignals(document::CatalogDocument& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

    void documentChanged(const document::Change& change) override;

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
};

} // namespace qb::app

Q_DECLARE_METATYPE(qb::document::Change)
