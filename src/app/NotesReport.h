#pragma once

#include <QCoreApplication>
#include <QString>

namespace qb::document {
struct OperationNotes;
}

namespace qb::app {

struct CommandContext;

// Tells the user what an operation of the document did besides its change:
// a container set aside or saved with another state of the catalog, a
// catalog read incomplete, comments dropped, folders a scan could not read.
class NotesReport final
{
    Q_DECLARE_TR_FUNCTIONS(NotesReport)

public:
    static void show(const CommandContext& context, const document::OperationNotes& notes);
    static QString unreadableFoldersText(const document::OperationNotes& notes);
};

} // namespace qb::app
