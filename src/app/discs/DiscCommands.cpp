/*
 * Tab-menu and page commands for the discs of one collection view. run sends each TabCommand kind
 * to its handler once the tab has a page. Each handler asks through the context's questions, then
 * changes the document inside attempt, which shows a wait cursor and reports any std::exception
 * under the command's title. update goes furthest: it confirms, picks a drive or folder, works out
 * the root and label, may ask for a name, prepares a scan spec, runs a ScanJob, hands the scanned
 * disc to the document, then shows counts and notes. The file-detail and MP3 commands read stored
 * descriptions and choose a viewer for them.
 */
#include "app/discs/DiscCommands.h"

#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/Navigator.h"
#include "app/NotesReport.h"
#include "app/ProductTitle.h"
#include "app/StatusLine.h"
#include "app/UserQuestions.h"
#include "app/discs/DriveCommands.h"
#include "app/discs/ScanCommands.h"
#include "app/discs/ScanJob.h"
#include "app/lending/DebtorCommands.h"
#include "document/CatalogDocument.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace qb::app {
namespace {

namespace fs = std::filesystem;
using Tab = views::CDiscTabView;

// Where a disc is scanned again, and the label it offers as its name.
struct RescanRoot
{
    // The path the new scan reads from: either the chosen folder or the drive's root.
    fs::path root;
    // Either the folder's last path component or the drive's volume label, converted from its
    // stored form.
    QString label;
};

} // namespace

// The single place where a view's collection becomes the index the document expects.
std::size_t DiscCommands::collectionOf(const views::CDiscTabView& view)
{
    return view.collection();
}

// Runs a document operation; a failure is shown under the title and gives false.
template <typename Operation> bool DiscCommands::attempt(const QString& title, Operation operation)
{
    try {
        // The cursor ends when the operation returns or throws, before any failure dialog opens.
        toolkit::WaitCursor wait;
        operation();
        return true;
    } catch (const std::exception& error) {
        m_context.questions.fail(title, errorText(error));
        return false;
    }
}

void DiscCommands::run(views::CDiscTabView& view, int tab, views::TabCommand command)
{
    // A tab without a page ends every command here, QuickJump included.
    if (view.page(tab) == nullptr)
        return;
    switch (command.kind) {
    case views::TabCommand::Comments:
        editDiscComment(view, tab);
        return;
    case views::TabCommand::Delete:
        remove(view, tab);
        return;
    case views::TabCommand::Rename:
        rename(view, tab);
        return;
    case views::TabCommand::Update:
        update(view, tab);
        return;
    case views::TabCommand::QuickJump:
        view.openQuickJump();
        return;
    case views::TabCommand::MoveTo:
        moveTo(view, tab, command.target);
        return;
    case views::TabCommand::NewDebtor:
        // The NewDebtor sentinel stands in for a debtor index, while LendToDebtor passes
        // command.target as that index.
        m_debtors.lendDisc(static_cast<int>(view.collection()), tab, DebtorCommands::NewDebtor);
        return;
    case views::TabCommand::LendToDebtor:
        m_debtors.lendDisc(static_cast<int>(view.collection()), tab, command.target);
        return;
    }
}

void DiscCommands::editDiscComment(views::CDiscTabView& view, int tab)
{
    views::CDiscTreePage* page = view.page(tab);
    // The stored comment lines are shown as one text and converted back to stored lines before
    // saving.
    const auto text = m_context.questions.askComment(toolkit::fromStoredLines(page->disc().comment));
    if (!text)
        return;
    attempt(tr("Comments"), [&] {
        m_context.document.setDiscComment(collectionOf(view), static_cast<std::size_t>(tab),
                                          toolkit::toStoredLines(*text));
    });
}

void DiscCommands::remove(views::CDiscTabView& view, int tab)
{
    const QString question = tr("Delete '%1' ?").arg(view.tabCaption(tab));
    if (!m_context.questions.confirm(question))
        return;
    attempt(tr("Delete"),
            [&] { m_context.document.deleteDisc(collectionOf(view), static_cast<std::size_t>(tab)); });
}

void DiscCommands::rename(views::CDiscTabView& view, int tab)
{
    // A caption of 40 characters offers only its first 29 as the starting name.
    const QString preset = view.tabCaption(tab).left(RenamePresetLength);
    const auto name =
        m_context.questions.askName({tr("Rename"), tr("Enter a new name"), preset, MaxNameLength});
    if (name) {
        attempt(tr("Rename"), [&] {
            m_context.document.renameDisc(collectionOf(view), static_cast<std::size_t>(tab),
                                          toolkit::toStored(*name));
        });
    }
}

void DiscCommands::moveTo(views::CDiscTabView& view, int tab, int targetCollection)
{
    views::CDiscTabView* target = m_context.navigator.discView(targetCollection);
    // An unknown target or the view's own collection makes the move do nothing.
    if (target == nullptr || target == &view)
        return;
    attempt(tr("Move to "), [&] {
        m_context.document.moveDisc(collectionOf(view), static_cast<std::size_t>(tab),
                                    static_cast<std::size_t>(targetCollection));
    });
}

void DiscCommands::update(views::CDiscTabView& view, int tab)
{
    if (!m_context.questions.confirm(tr("Please insert CD and click OK when ready.")))
        return;
    DriveCommands& drives = m_drives;
    const auto choice = m_context.questions.chooseDrive(drives.drives(), DrivePick::RootPicking);
    if (!choice)
        return;
    RescanRoot where;
    // A non-empty folder takes precedence over the drive row.
    if (!choice->folder.isEmpty()) {
        const QDir folder(choice->folder);
        // A missing or unreadable folder ends the update without a message.
        if (!folder.exists() || !folder.isReadable())
            return;
        where = {fs::path(choice->folder.toStdString()), QFileInfo(choice->folder).fileName()};
    } else {
        // The row is checked against the current drive list before it is used as an index.
        if (choice->row < 0 || static_cast<std::size_t>(choice->row) >= drives.drives().size())
            return;
        const platform::DriveInfo& drive = drives.drives()[static_cast<std::size_t>(choice->row)];
        const auto root = drives.service().root(drive);
        // The disc must be readable and the drive must have a root; otherwise the update ends
        // without a message.
        if (!drives.service().isDiscReadable(drive) || !root)
            return;
        where = {*root, toolkit::fromStored(drives.service().volumeLabel(drive))};
    }

    // The options are copied once, so every later step of this update reads the same values.
    const document::ScanOptions options = m_scanOptions;
    std::optional<QString> name = where.label;
    // Cancelling the name dialog does not stop the update; it only leaves name empty, so newName
    // is passed on empty.
    if (!options.useLabelAsName)
        name = m_context.questions.askName({tr("Update"), tr("Set new CD Name"),
                                            view.tabCaption(tab).left(RenamePresetLength), MaxNameLength});

    document::ScanJobSpec spec;
    // This step only builds the scan spec, so a failure here stops before anything is read from
    // the disc.
    if (!attempt(tr("Update"), [&] {
            spec = m_context.document.rescanScan(collectionOf(view), static_cast<std::size_t>(tab),
                                                 where.root, options);
        }))
        return;
    JobOutcome<document::ScannedDisc> outcome = ScanJob(&m_context.window).run(spec);
    // An outcome that is neither done nor failed ends with no message.
    if (!outcome.done()) {
        if (outcome.failed())
            m_context.questions.fail(tr("Update"),
                                     tr("The disc could not be scanned:\n%1").arg(errorText(outcome.error)));
        return; // the disc and its descriptions stay as they were
    }
    std::optional<std::string> newName;
    if (name)
        newName = toolkit::toStored(*name);
    document::OperationNotes notes;
    // The counts are copied here because the scanned disc is moved into the document below.
    const scan::ScanCounts counts = outcome.value->counts;
    if (!attempt(tr("Update"), [&] {
            notes = m_context.document.rescanDisc(collectionOf(view), static_cast<std::size_t>(tab),
                                                  std::move(*outcome.value), newName);
        }))
        return;
    // The caption is read after rescanDisc, so the status line uses the tab's name as it is after
    // the update.
    m_context.status.showStatusMessage(ScanCommands::countsText(view.tabCaption(tab), counts));
    NotesReport::show(m_context, notes);
    // The medium is ejected only after the scanned disc has been stored.
    if (options.ejectAfterScan)
        drives.service().ejectMediumHolding(where.root);
}

void DiscCommands::editFileComment(views::CDiscTabView& view, int disc, model::ItemKey key)
{
    views::CDiscTreePage* page = view.page(disc);
    if (page == nullptr)
        return;
    const auto node = page->disc().tree.find(key);
    // A key that is no longer in the tree ends the command without a dialog.
    if (node == model::DiscTree::None)
        return;
    // A file without a comment opens the dialog with empty text.
    const auto text = m_context.questions.askComment(page->fileComment(key).value_or(QString()));
    if (!text)
        return;
    attempt(tr("Comment"), [&] {
        m_context.document.setFileComment(collectionOf(view), static_cast<std::size_t>(disc), key,
                                          toolkit::toStoredLines(*text));
    });
}

void DiscCommands::showFileDetails(views::CDiscTabView& view, int disc, model::ItemKey key)
{
    views::CDiscTreePage* page = view.page(disc);
    if (page == nullptr || page->disc().tree.find(key) == model::DiscTree::None)
        return;
    document::StoredDetails details;
    // Read errors get their own message with their own wording, not attempt's.
    try {
        toolkit::WaitCursor wait;
        details = m_context.document.storedDetails(collectionOf(view), static_cast<std::size_t>(disc), key);
    } catch (const std::exception& error) {
        m_context.questions.fail(tr("Show detail"),
                                 tr("The file of descriptions could not be read:\n%1").arg(errorText(error)));
        return;
    }
    // Two of the three outcomes only inform the user and stop.
    switch (details.outcome) {
    case document::DetailsOutcome::EntryNotExists:
        m_context.questions.inform(productTitle(), tr("Entry not exists !"));
        return;
    case document::DetailsOutcome::NoDescription:
        m_context.questions.inform(productTitle(), tr("No description for selected file available !"));
        return;
    case document::DetailsOutcome::Found:
        break;
    }
    const QString title = toolkit::fromStored(details.record.fileName);
    const auto& lines = details.record.lines;
    switch (details.viewer) {
    case document::DetailsViewer::Mp3: {
        // The MP3 viewer uses only the first stored line; with no lines it starts from empty
        // fields.
        const document::Mp3Fields fields =
            lines.empty() ? document::Mp3Fields{} : document::splitMp3Line(lines[0]);
        // The correction is stored only when the window hands back fields.
        if (const auto corrected = m_context.questions.askMp3Correction(title, fields))
            correctMp3(view, disc, key, *corrected);
        return;
    }
    case document::DetailsViewer::ArchiveListing:
        m_context.questions.showArchiveListing(title, lines);
        return;
    case document::DetailsViewer::Text:
        m_context.questions.showTextRecord(title, lines);
        return;
    }
}

void DiscCommands::correctMp3(views::CDiscTabView& view, int disc, model::ItemKey key,
                              const document::Mp3Fields& fields)
{
    // Like attempt, but the failure text adds its own sentence before the error.
    try {
        toolkit::WaitCursor wait;
        m_context.document.correctMp3(collectionOf(view), static_cast<std::size_t>(disc), key, fields);
    } catch (const std::exception& error) {
        m_context.questions.fail(tr("MP3 Info"), tr("The MP3 data could not be stored.") +
                                                     QStringLiteral("\n") + errorText(error));
    }
}

void DiscCommands::showMp3Data(views::CDiscTabView& view, int disc, model::ItemKey key)
{
    views::CDiscTreePage* page = view.page(disc);
    if (page == nullptr)
        return;
    const auto node = page->disc().tree.find(key);
    // A message about an item that is no longer the one shown is stale.
    if (node == model::DiscTree::None || page->selectedOrFirstNode() != node)
        return;
    const std::string_view caption = page->disc().tree.name(node);
    // Only captions whose viewer is the MP3 viewer go further.
    if (document::viewerFor(caption) != document::DetailsViewer::Mp3)
        return;
    std::optional<document::Mp3Fields> fields;
    try {
        toolkit::WaitCursor wait;
        fields = m_context.document.storedMp3Fields(view.collection(), static_cast<std::size_t>(disc),
                                                    caption, key);
    } catch (const std::exception&) {
        return; // the info box stays as the page set it
    }
    if (!fields)
        return;
    // Each label is paired with the field at the same index when the text is built below.
    const QString labels[] = {tr("Filename :"), tr("Bitrate :"), tr("Freq :"),  tr("Mode :"),
                              tr("Title :"),    tr("Artist :"),  tr("Album :"), tr("Year :"),
                              tr("Comment :"),  tr("Genre :")};
    // The leading newline sets the appended block apart from what the info box already holds.
    QString text = QStringLiteral("\n");
    for (std::size_t i = 0; i < document::kMp3FieldCount; ++i)
        text += labels[i] + toolkit::fromStored((*fields)[i]) + QLatin1Char('\n');
    page->appendInfo(text);
}

} // namespace qb::app
