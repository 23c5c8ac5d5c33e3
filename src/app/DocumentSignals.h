#pragma once

#include "document/DocumentObserver.h"

#include <QObject>

namespace qb::document {
class CatalogDocument;
}

namespace qb::app {

// Turns the document's change reports into typed signals; each window
// connects to those it shows. The document changes only on the
// user-interface thread (long work runs on data of its own and is applied
// there), so each report is signalled at once.
class DocumentSignals final : public QObject, public document::DocumentObserver
{
    Q_OBJECT

public:
    explicit DocumentSignals(document::CatalogDocument& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

    void documentChanged(const document::Change& change) override;

signals:
    void catalogReplaced();
    void fileStateChanged();
    // A category came or went at position; the later ones moved along.
    void categoryAdded(int position);
    void categoryRemoved(int position);
    // The category at position was renamed or has a new icon.
    void categoryChanged(int position);
    void discsChanged(const qb::document::Change& change);
    void entryListsChanged(const qb::document::Change& change);
    void debtorsChanged(const qb::document::Change& change);
    // After each report above: something changed (the undo item follows).
    void changed();

private:
    void emitFor(const document::Change& change);

    document::CatalogDocument& m_document;
};

} // namespace qb::app

Q_DECLARE_METATYPE(qb::document::Change)
