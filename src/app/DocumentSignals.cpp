/*
 * Turns the document's observer reports into Qt signals. The object registers with the document on
 * construction and unregisters on destruction, so it must not outlive the document. Each report
 * first emits one specific signal chosen by the change kind and then the general changed signal.
 */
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
    // Signals are emitted directly from here, so reports must arrive on this object's thread.
    Q_ASSERT(QThread::currentThread() == thread());
    emitFor(change);
    emit changed();
}

void DocumentSignals::emitFor(const document::Change& change)
{
    // Only the category signals use this position; the disc, entry-list and debtor signals pass
    // the whole Change.
    const int category = static_cast<int>(change.category);
    switch (change.kind) {
    case ChangeKind::CatalogReplaced:
        emit catalogReplaced();
        return;
    case ChangeKind::FileStateChanged:
        emit fileStateChanged();
        return;
    case ChangeKind::CategoryAdded:
        emit categoryAdded(category);
        return;
    case ChangeKind::CategoryRemoved:
        emit categoryRemoved(category);
        return;
    case ChangeKind::CategoryRenamed:
    // A rename and an icon change share one signal, which carries only the position.
    case ChangeKind::CategoryIconChanged:
        emit categoryChanged(category);
        return;
    case ChangeKind::DiscAdded:
    case ChangeKind::DiscRemoved:
    case ChangeKind::DiscRenamed:
    case ChangeKind::DiscMoved:
    case ChangeKind::DiscRescanned:
    case ChangeKind::DiscCommentChanged:
    case ChangeKind::FileCommentChanged:
    case ChangeKind::FileDetailsChanged:
        // All disc-level and file-level kinds go out as discsChanged with the full Change, so
        // receivers tell them apart by its kind.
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
