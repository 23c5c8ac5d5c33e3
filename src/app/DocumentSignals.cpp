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
    if (QThread::currentThread() != thread()) {
        const std::lock_guard lock(m_mutex);
        m_pending.push_back(change);
        return;
    }
    deliverPending();
    emitFor(change);
}

void DocumentSignals::deliverPending()
{
    std::vector<document::Change> pending;
    {
        const std::lock_guard lock(m_mutex);
        pending.swap(m_pending);
    }
    for (const document::Change& change : pending)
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
