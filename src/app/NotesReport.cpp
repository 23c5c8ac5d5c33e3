#include "app/NotesReport.h"

#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/ProductTitle.h"
#include "app/UserQuestions.h"
#include "document/CatalogDocument.h"
#include "document/ContainerPlacement.h"
#include "toolkit/StoredText.h"

#include <algorithm>
#include <climits>

namespace qb::app {

// Turns the notes of a document operation into messages, one warning or report for each kind of
// note present, in a fixed order: container set aside, container mismatch, incomplete catalog,
// dropped comments, unreadable folders. Core errors are built as Error values so errorText words
// them; the mismatch and folder texts are translated here.
void NotesReport::show(const CommandContext& context, const document::OperationNotes& notes)
{
    UserQuestions& questions = context.questions;
    const document::CatalogDocument& document = context.document;
    // An empty set-aside path means no container was moved.
    if (!notes.containerSetAside.empty())
        questions.warn(productTitle(),
                       errorText(Error(ErrorCode::ContainerSetAside, {document.containerPath().string(),
                                                                      notes.containerSetAside.string()})));
    if (notes.containerMismatch) {
        // The name shown is the container beside the catalog file.
        const auto container = document::ContainerPlacement::besideCatalog(document.filePath());
        questions.warn(
            productTitle(),
            tr("The file of descriptions %1 was saved with another state of the catalog. Each disc "
               "shows the descriptions stored for its own tree; discs without descriptions there: "
               "%2. Saving the catalog puts the file right.")
                .arg(toolkit::fromStored(container.string()))
                .arg(notes.discsWithoutDescriptions));
    }
    if (notes.incomplete) {
        std::string missing;
        // The missing parts are joined with ", ", for example "a, b, c".
        for (const std::string& part : notes.missing)
            missing += (missing.empty() ? "" : ", ") + part;
        questions.warn(productTitle(), errorText(Error(ErrorCode::CatalogIncomplete,
                                                       {document.filePath().string(), missing})));
    }
    if (!notes.droppedComments.empty())
        questions.reportDroppedComments(notes.droppedComments);
    if (notes.unreadableFolders > 0)
        questions.warn(productTitle(), unreadableFoldersText(notes));
}

// Folders a scan could not read are in the tree without their contents.
QString NotesReport::unreadableFoldersText(const document::OperationNotes& notes)
{
    // The count drives the plural form and is clamped to INT_MAX for tr.
    QString text = tr("%n folder(s) could not be read and are listed without their contents:", nullptr,
                      static_cast<int>(std::min<std::int64_t>(notes.unreadableFolders, INT_MAX)));
    for (const std::string& folder : notes.unreadableFolderNames)
        text += QLatin1Char('\n') + toolkit::fromStored(folder);
    // When more folders failed than names were kept, "..." marks the rest.
    if (static_cast<std::size_t>(notes.unreadableFolders) > notes.unreadableFolderNames.size())
        text += QStringLiteral("\n...");
    return text;
}

} // namespace qb::app
