/*
 * Carries out the commands on one disc tab of a collection view: the disc comment, delete, rename,
 * move, update by rescanning, and the per-file comment, details and MP3 actions. Each command
 * works on the tab's page and marks the catalog changed with setChanged. Container work either
 * goes through ContainerOps, whose note is shown by reportNote, or through a
 * storage::CompanionContainer built from the catalog's containerPath and the working folder.
 * Failures are shown through m_window.questions().
 */
#include "app/DiscCommands.h"

#include "app/BackgroundJob.h"
#include "app/CMainDlg.h"
#include "app/ContainerPlacement.h"
#include "app/DebtorCommands.h"
#include "app/DriveCommands.h"
#include "app/ErrorText.h"
#include "app/ScanJob.h"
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
    // The folder or drive root that is scanned again.
    fs::path root;
    // Offered as the disc's name: a chosen folder's last path component, or the drive's volume
    // label.
    QString label;
};

} // namespace

storage::CompanionContainer DiscCommands::container() const
{
    // Built anew on each call, so it always uses the container path the catalog holds at that
    // moment.
    return storage::CompanionContainer(m_window.catalog().containerPath,
                                       m_window.environment().folders.workingFolder());
}

void DiscCommands::reportNote(const std::string& note) const
{
    // An empty note from ContainerOps means success, so no warning is shown.
    if (!note.empty())
        m_window.questions().warn(CMainDlg::productTitle(), QString::fromStdString(note));
}

void DiscCommands::run(views::CDiscTabView& view, int tab, views::TabCommand command)
{
    // A tab without a page ignores every command.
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
        // NewDebtor is passed where LendToDebtor passes command.target.
        m_window.debtorCommands().lendDisc(static_cast<int>(view.collection()), tab, DebtorCommands::NewDebtor);
        return;
    case views::TabCommand::LendToDebtor:
        m_window.debtorCommands().lendDisc(static_cast<int>(view.collection()), tab, command.target);
        return;
    }
}

void DiscCommands::editDiscComment(views::CDiscTabView& view, int tab)
{
    views::CDiscTreePage* page = view.page(tab);
    // The stored comment is turned into dialog text, and the edited text is turned back into
    // stored lines; cancelling changes nothing.
    const auto text = m_window.questions().askComment(toolkit::fromStoredLines(page->disc().comment));
    if (!text)
        return;
    page->disc().comment = toolkit::toStoredLines(*text);
    m_window.setChanged();
    page->refreshDiscText();
    // Posting the selected (or first) item again lets the shown details follow the new comment; an
    // empty tree posts nothing.
    const auto node = page->selectedOrFirstNode();
    if (node != model::DiscTree::None)
        view.postItemSelected(tab, page->disc().tree.keyOf(node));
}

void DiscCommands::remove(views::CDiscTabView& view, int tab)
{
    const QString question = tr("Delete '%1' ?").arg(view.tabCaption(tab));
    if (!m_window.questions().confirm(question))
        return;
    // The container drops disc tab of the same collection after the view has taken it out, so
    // later discs shift down in both places.
    const auto collection = static_cast<int>(view.collection());
    view.takeDisc(tab);
    m_window.setChanged();
    reportNote(m_window.containerOps().deleteDisc(m_window.catalog(), collection, tab));
}

void DiscCommands::rename(views::CDiscTabView& view, int tab)
{
    // The preset is the caption cut to RenamePresetLength characters; cancelling keeps the old
    // name.
    const QString preset = view.tabCaption(tab).left(RenamePresetLength);
    const auto name =
        m_window.questions().askName({tr("Rename"), tr("Enter a new name"), preset, MaxNameLength});
    if (name) {
        view.renameDisc(tab, *name);
        m_window.setChanged();
    }
}

void DiscCommands::moveTo(views::CDiscTabView& view, int tab, int targetCollection)
{
    const auto collection = static_cast<int>(view.collection());
    views::CDiscTabView* target = m_window.discView(targetCollection);
    // A missing target view, or the view itself, ends the move without a change.
    if (target == nullptr || target == &view)
        return;
    model::Disc disc = view.takeDisc(tab);
    // appendDisc gives the disc's new position at the end of the target, which becomes e in
    // moveDisc.
    const int position = target->appendDisc(std::move(disc));
    m_window.setChanged();
    reportNote(
        m_window.containerOps().moveDisc(m_window.catalog(), collection, tab, targetCollection, position));
}

void DiscCommands::update(views::CDiscTabView& view, int tab)
{
    if (!m_window.questions().confirm(tr("Please insert CD and klick OK when ready.")))
        return;
    DriveCommands& drives = m_window.drives();
    const auto choice = m_window.questions().chooseDrive(drives.drives(), DrivePick::RootPicking);
    if (!choice)
        return;
    RescanRoot where;
    // A chosen folder takes the place of a drive row: it must exist and be readable, and
    // "/media/backup" offers the name "backup".
    if (!choice->folder.isEmpty()) {
        const QDir folder(choice->folder);
        if (!folder.exists() || !folder.isReadable())
            return;
        where = {fs::path(choice->folder.toStdString()), QFileInfo(choice->folder).fileName()};
    } else {
        // An out-of-range row ends the update without a message.
        if (choice->row < 0 || static_cast<std::size_t>(choice->row) >= drives.drives().size())
            return;
        const platform::DriveInfo& drive = drives.drives()[static_cast<std::size_t>(choice->row)];
        const auto root = drives.service().root(drive);
        // An unreadable disc, or a drive without a root path, also ends it silently.
        if (!drives.service().isDiscReadable(drive) || !root)
            return;
        where = {*root, toolkit::fromStored(drives.service().volumeLabel(drive))};
    }

    const scan::ScanOptions options = m_window.scanOptions();
    std::optional<QString> name = where.label;
    // When the label is not used as the name, the user is asked; cancelling leaves name empty, so
    // the disc keeps its caption while the scan still runs.
    if (options.bUseLabelAsName == 0)
        name = m_window.questions().askName({tr("Update"), tr("Set new CD Name"),
                                             view.tabCaption(tab).left(RenamePresetLength), MaxNameLength});

    const auto collection = static_cast<int>(view.collection());
    std::unique_ptr<storage::RescanSession> session;
    // The session is opened and prepared before scanning, so a container that cannot be opened
    // stops the update before any disc is read.
    try {
        session = std::make_unique<storage::RescanSession>(container(), collection, tab);
        session->prepare();
    } catch (const std::exception& error) {
        m_window.questions().fail(
            tr("Update"), tr("The file of descriptions could not be opened:\n%1").arg(errorText(error)));
        return;
    }
    const fs::path working = m_window.environment().folders.workingFolder();
    ScanOutcome outcome =
        ScanJob(&m_window).run(ScanJob::discScan(options, where.root, collection, tab, working));
    if (outcome.status != ScanOutcome::Status::Done) {
        if (outcome.status == ScanOutcome::Status::Failed)
            m_window.questions().fail(tr("Update"),
                                      tr("The disc could not be scanned:\n%1").arg(outcome.error));
        return; // the disc and its descriptions stay as they were
    }
    // finish runs only after a completed scan; if it throws, the view is left untouched, as the
    // message says.
    try {
        toolkit::WaitCursor wait;
        session->finish();
    } catch (const std::exception& error) {
        m_window.questions().fail(tr("Update"), tr("The descriptions could not be stored:\n%1\n\n"
                                                   "The disc has not been changed.")
                                                    .arg(errorText(error)));
        return;
    }
    // A damaged container set aside by finish is reported as a warning, and the update still goes
    // on.
    if (!session->result().setAside.empty())
        m_window.questions().warn(
            CMainDlg::productTitle(),
            errorText(Error(ErrorCode::ContainerSetAside,
                            {m_window.catalog().containerPath, session->result().setAside.string()})));
    // The session is released once its result has been read, before the view changes.
    session.reset();

    if (name)
        view.renameDisc(tab, *name);
    // The rescanned disc loses its old comment and gets the tree from the scan.
    view.page(tab)->disc().comment.clear();
    view.setDiscTree(tab, std::move(outcome.result.tree));
    m_window.setChanged();
    const model::Catalog& catalog = m_window.catalog();
    // After an update whose container exists and is not the program folder's dummy container, the
    // dummy is removed.
    if (catalog.containerExists &&
        fs::path(catalog.containerPath) != m_window.environment().folders.dummyContainer())
        ContainerPlacement(m_window.environment().folders).removeDummy();
    // The eject uses the scanned root, so a folder scan also asks to eject the medium holding that
    // folder.
    if (options.bEjectAfterScan != 0)
        drives.service().ejectMediumHolding(where.root);
}

void DiscCommands::editFileComment(views::CDiscTabView& view, int disc, model::ItemKey key)
{
    views::CDiscTreePage* page = view.page(disc);
    if (page == nullptr)
        return;
    // A key that is no longer in the tree ends the command without a message.
    const auto node = page->disc().tree.find(key);
    if (node == model::DiscTree::None)
        return;
    // A file without a comment opens the dialog empty.
    const auto text = m_window.questions().askComment(page->fileComment(key).value_or(QString()));
    if (!text)
        return;
    page->setFileComment(key, *text);
    m_window.setChanged();
    // The details and the posted selection both show the new comment.
    page->showItemDetails(node);
    view.postItemSelected(disc, key);
}

void DiscCommands::showFileDetails(views::CDiscTabView& view, int disc, model::ItemKey key)
{
    views::CDiscTreePage* page = view.page(disc);
    if (page == nullptr || page->disc().tree.find(key) == model::DiscTree::None)
        return;
    storage::StoredDetails details;
    try {
        toolkit::WaitCursor wait;
        // A read failure is reported, and the outcome switch is skipped.
        details = storage::findStoredDetails(container(), static_cast<int>(view.collection()), disc, key);
    } catch (const std::exception& error) {
        m_window.questions().fail(
            tr("Show detail"), tr("The file of descriptions could not be read:\n%1").arg(errorText(error)));
        return;
    }
    // A missing entry and a missing description each get their own notice; only Found goes on to a
    // viewer.
    switch (details.outcome) {
    case storage::DetailsOutcome::EntryNotExists:
        m_window.questions().inform(CMainDlg::productTitle(), tr("Entry not exists !"));
        return;
    case storage::DetailsOutcome::NoDescription:
        m_window.questions().inform(CMainDlg::productTitle(),
                                    tr("No description for selected file available !"));
        return;
    case storage::DetailsOutcome::Found:
        break;
    }
    const QString title = toolkit::fromStored(details.record.fileName);
    const auto& lines = details.record.lines;
    switch (details.viewer) {
    case storage::DetailsViewer::Mp3: {
        const storage::Mp3Fields fields =
            lines.empty() ? storage::Mp3Fields{} : storage::splitMp3Line(lines[0]);
        if (const auto corrected = m_window.questions().askMp3Correction(title, fields))
            correctMp3(view, disc, key, *corrected);
        return;
    }
    case storage::DetailsViewer::ArchiveListing:
        m_window.questions().showArchiveListing(title, lines);
        return;
    case storage::DetailsViewer::Text:
        m_window.questions().showTextRecord(title, lines);
        return;
    }
}

void DiscCommands::correctMp3(views::CDiscTabView& view, int disc, model::ItemKey key,
                              const storage::Mp3Fields& fields)
{
    storage::CompanionContainer stored = container();
    const int collection = static_cast<int>(view.collection());
    BackgroundJob job(&m_window, tr("Update info ..."));
    job.setCancellable(false);
    // The job cannot be cancelled; done carries either the outcome or the exception it threw.
    const auto done = job.run<storage::DetailsOutcome>(
        [&](model::Progress&) { return storage::updateMp3Record(stored, collection, disc, key, fields); });
    const QString failure = errorText(done.error);
    // A missing value counts as EntryNotExists, so any error or any outcome other than Found gives
    // one message, with the error text added when there is one.
    const auto outcome = done.value.value_or(storage::DetailsOutcome::EntryNotExists);
    if (!failure.isEmpty() || outcome != storage::DetailsOutcome::Found) {
        m_window.questions().fail(tr("MP3 Info"),
                                  tr("The MP3 data could not be stored.") +
                                      (failure.isEmpty() ? QString() : QStringLiteral("\n") + failure));
        return;
    }
    // The info box shows the corrected data when the file is still selected.
    views::CDiscTreePage* page = view.page(disc);
    // The page and node are looked up again after the job, and the view refreshes only when the
    // same file is still selected.
    const auto node = page != nullptr ? page->disc().tree.find(key) : model::DiscTree::None;
    if (node != model::DiscTree::None && page->selectedNode() == node) {
        page->showItemDetails(node);
        view.postItemSelected(disc, key);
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
    // Only a caption whose viewer is Mp3 gets the extra lines.
    if (storage::viewerFor(caption) != storage::DetailsViewer::Mp3)
        return;
    std::optional<storage::Mp3Fields> fields;
    try {
        toolkit::WaitCursor wait;
        fields =
            storage::selectedMp3Fields(container(), static_cast<int>(view.collection()), disc, caption, key);
    } catch (const std::exception&) {
        return; // the info box stays as the page set it
    }
    if (!fields)
        return;
    // The labels are matched by index with the fields; the text starts with a newline so that it
    // follows what the info box already shows.
    const QString labels[] = {tr("Filename :"), tr("Bitrate :"), tr("Freq :"),  tr("Mode :"),
                              tr("Title :"),    tr("Artist :"),  tr("Album :"), tr("Year :"),
                              tr("Comment :"),  tr("Genre :")};
    QString text = QStringLiteral("\n");
    for (std::size_t i = 0; i < storage::kMp3FieldCount; ++i)
        text += labels[i] + toolkit::fromStored((*fields)[i]) + QLatin1Char('\n');
    page->appendInfo(text);
}

} // namespace qb::app
