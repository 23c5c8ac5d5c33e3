#include "app/DocumentSignals.h"

#include "document/CatalogDocument.h"

#include <QThread>

namespace qb::app {

using document::ChangeKind;

DocumentSignals::DocumentSignals(document::CatalogDocument& document, QObject* parent)
    : QObject(parent), m_document(document)
{
    m_document.addObserver(this);
}

DocumentSignals::~DocumentSignals()
{
    m_document.removeObserver(this);
}

void DocumentSignals::documentChanged(const document::Change& change)
{
    Q_ASSERT(QThread::currentThread() == thread());
    emitFor(change);
}

void DocumentSignals::emitFor(const document::Change& change)
{
    emit changed(change);
    switch (change.kind) {
    case ChangeKind::CatalogReplaced:
        emit catalogReplaced();
        return;
    case ChangeKind::FileStateChanged:
        emit fileStateChanged();
        return;
    case ChangeKind::CategoryAdded:
    case ChangeKind::CategoryRemoved:
    case ChangeKind::CategoryRenamed:
    case ChangeKind::CategoryIconChanged:
        emit categoriesChanged(change);
        return;
    case ChangeKind::DiscAdded:
    case ChangeKind::DiscRemoved:
    case ChangeKind::DiscRenamed:
    case ChangeKind::DiscMoved:
    case ChangeKind::DiscRescanned:
    case ChangeKind::DiscCommentChanged:
    case ChangeKind::FileCommentChanged:
    case ChangeKind::FileDetailsChanged:
        emit discsChanged(change);
        return;
    case ChangeKind::EntryListsChanged:
        emit entryListsChanged(change);
        return;
    case ChangeKind::DebtorsChanged:
        emit debtorsChanged(change);
        return;
    }
}

} // namespace qb::app
