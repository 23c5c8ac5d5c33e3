/*
 * Main catalog window: it builds the document and its change reports, then the commands around one
 * shared context, then the actions, menus, tool bars, category bar, stacked views and status bar,
 * and finally sets every text in the current language. After that, the window refreshes itself
 * only from the document's change reports: a replaced catalog rebuilds every view, while added,
 * removed or changed categories patch the bar and the list of disc views in place. The status line
 * has a resting text and short messages, and a timer brings back the resting text. A catalog
 * handed over from outside, and the start-up tips, wait until any popup or modal window has been
 * hidden. Closing asks the file commands first, then stores the geometry and the place shown.
 */
#include "app/CMainDlg.h"

#include "app/CommandGuard.h"
#include "app/DialogSizes.h"
#include "app/DocumentSignals.h"
#include "app/ErrorText.h"
#include "app/FileCommands.h"
#include "app/Messages.h"
#include "app/NotesReport.h"
#include "app/PlaceMemory.h"
#include "app/ProductTitle.h"
#include "app/accounts/PasswordCommands.h"
#include "app/categories/CategoryCommands.h"
#include "app/discs/DiscCommands.h"
#include "app/discs/DriveCommands.h"
#include "app/discs/ScanCommands.h"
#include "app/help/HelpCommands.h"
#include "app/lending/DebtorCommands.h"
#include "app/lists/EntryCommands.h"
#include "app/reports/ReportCommands.h"
#include "app/reports/WidgetReportQuestions.h"
#include "app/search/QuickSearch.h"
#include "app/search/SearchCommands.h"
#include "app/search/TextIndexKeeper.h"
#include "app/settings/Language.h"
#include "app/settings/SettingsFailureNotice.h"
#include "app/spreadsheets/SpreadsheetCommands.h"
#include "app/spreadsheets/WidgetSpreadsheetQuestions.h"
#include "document/CatalogDocument.h"
#include "document/ContainerPlacement.h"
#include "platform/DriveSelection.h"
#include "platform/LinuxDriveService.h"
#include "settings/SettingsStore.h"
#include "toolkit/Artwork.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/IconImage.h"
#include "toolkit/MenuText.h"
#include "toolkit/StoredText.h"
#include "views/CDiscTabView.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {
namespace {

// Settings section and key under which the window geometry is stored as bytes from saveGeometry().
constexpr std::string_view WindowSection = "Window";
constexpr std::string_view GeometryKey = "Geometry";
// A name of more than 23 characters is cut to 21 plus "...", so a 30-character name becomes 24
// characters and the title row keeps its width.
constexpr int TitleLineLimit = 23;
constexpr int TitleLineKept = 21;

// The rounded title face where it is installed; a missing face would let the
// font matcher pick any script face, so the plain sans face stands in.
QFont titleFont()
{
    // Starts from the system's general font so that only the family, size and weight below differ
    // from it.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QStringList wanted{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")};
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        // The first wanted family that is installed wins, matched without regard to case; if none
        // is installed, the family stays as the system gave it.
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            break;
        }
    }
    // The sans-serif hint guides the font matcher when the chosen family cannot supply a glyph or
    // was not set.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(26);
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

QString CMainDlg::productTitle()
{
    return app::productTitle();
}

// Names up to the limit are returned as they are; a longer name is cut, so the title never grows
// past 24 characters.
QString CMainDlg::titleLine(const QString& name)
{
    if (name.size() <= TitleLineLimit)
        return name;
    return name.left(TitleLineKept) + QStringLiteral("...");
}

// The order of the steps below matters: each one uses members made by the steps before it, and
// retranslateUi runs last because it needs every action, menu and label.
CMainDlg::CMainDlg(AppEnvironment environment, int language, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(environment)), m_language(language)
{
    // The artwork is loaded before the first ownIcon call, which comes on the next line.
    toolkit::ensureArtworkLoaded();
    setWindowIcon(toolkit::ownIcon(QStringLiteral("quillerbrooke")));
    std::error_code ignored;
    // A folder that cannot be made does not stop the window; the error code is dropped.
    std::filesystem::create_directories(m_env.folders.workingFolder(), ignored);
    // The options are read before the commands are made, because the scan and disc commands are
    // given m_scanOptions.
    m_scanOptions = document::loadScanOptions(m_env.settings());
    // The document comes first: DocumentSignals below watches it, and every command reaches it
    // through the context.
    m_document = std::make_unique<document::CatalogDocument>(m_env.folders, m_env.settingsPath);
    m_signals = new DocumentSignals(*m_document, this);
    // With no catalog path, the caption is the product title alone.
    setCaption({});

    // Without a drive service from the environment, the window makes and owns one. m_env.drives is
    // pointed at it before createCommands dereferences it.
    if (m_env.drives == nullptr) {
        m_ownDriveService = std::make_unique<platform::LinuxDriveService>();
        m_env.drives = m_ownDriveService.get();
    }
    // Commands come before the actions, whose handlers call them, and before the quick search,
    // which needs the context, the search commands and the signals.
    createCommands();
    createActions();
    createMenus();
    createToolBar();
    m_quickSearch = std::make_unique<QuickSearch>(*m_context, *m_search, *m_signals, *this);
    // A bar of its own beside the commands' bar, which keeps its order.
    QToolBar* searchBar = addToolBar(QString());
    searchBar->setObjectName(QStringLiteral("searchBar"));
    searchBar->setMovable(false);
    searchBar->setFloatable(false);
    searchBar->setContextMenuPolicy(Qt::PreventContextMenu);
    searchBar->addWidget(m_quickSearch->box());
    addDockWidget(Qt::BottomDockWidgetArea, m_quickSearch->dock());
    // The central area makes m_bar, which connectBar and the document's reports then use.
    createCentralArea();
    createStatusBar();
    connectBar();
    followDocument();
    // Every action, menu, label and the drive picture exist by now, so all texts can be set.
    retranslateUi();

    // Single shot: a reopen of the last catalog happens once, ReopenDelayMs after start() asks for
    // it.
    m_reopenTimer.setSingleShot(true);
    m_reopenTimer.setInterval(ReopenDelayMs);
    connect(&m_reopenTimer, &QTimer::timeout, this, &CMainDlg::reopenAtStart);
    // Brings back the resting status text StatusRestoreMs after restoreStatusLater().
    m_statusTimer.setSingleShot(true);
    m_statusTimer.setInterval(StatusRestoreMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &CMainDlg::restoreStatus);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through close(), and so through closeEvent and its question about unsaved
    // changes.
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The window starts on a new, empty catalog; start() may then open another.
    m_files->resetToNew();
    setRestingStatus([] { return tr("\t- CD Drive is not selected -"); });
    restoreWindowSize();
    // Both helpers are parented to the window, so Qt deletes them with it.
    new SettingsFailureNotice(questions(), m_env.settingsPath, this);
    new DialogSizes(m_env.settingsPath, this);
}

CMainDlg::~CMainDlg()
{
    // Hidden while the document lives: hiding makes the views ask their
    // models (for header sizes, say), which read the document.
    hide();
    // The signal adapter watches the document, which goes before the
    // window's children do: it leaves first.
    delete m_signals;
    // Cleared so that no later step of the teardown finds a pointer to the deleted adapter.
    m_signals = nullptr;
}

// Every command gets what it needs when it is made: the context, and the
// other commands it hands work to.
void CMainDlg::createCommands()
{
    // One context serves every command; the window fills three of its roles itself.
    m_context = std::make_unique<CommandContext>(
        CommandContext{*m_document, *m_env.questions, *this, *this, *this, m_env});
    CommandContext& context = *m_context;
    // The password and debtor commands are made before the file commands, which are given both.
    m_passwords = std::make_unique<PasswordCommands>(context);
    m_debtorCommands = std::make_unique<DebtorCommands>(context);
    m_files = std::make_unique<FileCommands>(context, *m_passwords, *m_debtorCommands,
                                             [this] { rebuildRecentMenu(); });
    m_categories = std::make_unique<CategoryCommands>(context);
    // When the drive selection changes, the command states are updated, because scanning depends
    // on the selected drive.
    m_drives = std::make_unique<DriveCommands>(context, *m_env.drives, [this] { updateCommandStates(); });
    // The scan commands ask the window where the series dialog should appear: under the Scan
    // button.
    m_scans = std::make_unique<ScanCommands>(context, *m_drives, m_scanOptions,
                                             [this] { return seriesDialogCorner(); });
    m_discCommands = std::make_unique<DiscCommands>(context, *m_drives, *m_debtorCommands, m_scanOptions);
    m_search = std::make_unique<SearchCommands>(context);
    // The text index follows the document through the signals; the search commands only hold a
    // pointer to it, which the window keeps alive.
    m_textIndex = std::make_unique<TextIndexKeeper>(*m_document, *m_signals, m_env.cacheFolder);
    m_search->setTextIndex(m_textIndex.get());
    m_entries = std::make_unique<EntryCommands>(context);
    m_help = std::make_unique<HelpCommands>(context);
    m_reportQuestions = std::make_unique<WidgetReportQuestions>(this);
    m_reports = std::make_unique<ReportCommands>(this, *m_reportQuestions, m_env.settingsPath,
                                                 m_env.folders.programFolder());
    m_spreadsheetQuestions = std::make_unique<WidgetSpreadsheetQuestions>(this);
    // The window's lists change through the document, so the views follow.
    const auto changeList = [this](std::size_t index, const std::function<void(model::EntryList&)>& change) {
        m_document->changeEntryLists([&](model::OtherCollection& other) { change(other.lists.at(index)); },
                                     index);
    };
    m_spreadsheets = std::make_unique<SpreadsheetCommands>(catalog(), *m_spreadsheetQuestions, changeList);
    m_spreadsheets->setStatusMessage([this](const QString& text) { showStatusMessage(text); });
}

// Looks on every tool bar for the Scan button and returns its bottom-left corner in screen
// coordinates. Without a button, it returns the window's top-left corner.
QPoint CMainDlg::seriesDialogCorner() const
{
    for (QToolBar* bar : findChildren<QToolBar*>()) {
        if (QWidget* button = bar->widgetForAction(action(Command::ScanDisc)))
            return button->mapToGlobal(button->rect().bottomLeft());
    }
    return mapToGlobal(QPoint(0, 0));
}

int CMainDlg::selectedDrive() const
{
    return m_drives->selectedDriveValue();
}

// Each path is deferred to the event loop, so that loading starts after the window is shown and
// running. With a catalog argument, that catalog is opened and the last place in it restored.
// Otherwise the last catalog is reopened after ReopenDelayMs, if the options ask for that.
void CMainDlg::start(const QString& catalogArgument, StartUpTips tips)
{
    // Remembered for startUpLoaded, which runs once the catalog for the start is settled.
    m_tipsAtStart = tips == StartUpTips::WhenWanted;
    if (!catalogArgument.isEmpty()) {
        QTimer::singleShot(0, this, [this, catalogArgument] {
            m_files->open(catalogArgument);
            returnToPlace(*this, *m_document, m_env.settings());
            startUpLoaded();
        });
        return;
    }
    if (m_scanOptions.openLastCatalog)
        m_reopenTimer.start(); // reopenAtStart() goes on from there
    else
        QTimer::singleShot(0, this, &CMainDlg::startUpLoaded);
}

void CMainDlg::startUpLoaded()
{
    if (m_tipsAtStart)
        showStartUpTips();
}

// Shows the tips at most once: the flag is cleared only when they are really shown. A popup or
// modal window postpones them until eventFilter sees it hidden.
void CMainDlg::showStartUpTips()
{
    // Never while the window is closing, since the tips would come up over a window that is going
    // away.
    if (!m_tipsAtStart || m_closing)
        return;
    if (QWidget* blocking = blockingWindow()) {
        waitForBlockingWindow(blocking);
        return;
    }
    m_tipsAtStart = false;
    m_help->showTipsAtStartUp();
}

// The action starts without text; retranslateUi gives it one. The window owns it as its parent.
QAction* CMainDlg::addCommand(Command command, const QIcon& icon)
{
    auto* action = new QAction(icon, QString(), this);
    m_actions[command] = action;
    return action;
}

// runCommand runs the handler and is given a reporter that shows a failure message under the
// product title.
void CMainDlg::onCommand(Command command, std::function<void()> run)
{
    connect(action(command), &QAction::triggered, this, [this, run = std::move(run)] {
        runCommand(run, [this](const QString& text) { questions().fail(productTitle(), text); });
    });
}

// Null for a command that was never added with addCommand.
QAction* CMainDlg::action(Command command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainDlg::createActions()
{
    using toolkit::ownIcon;
    using toolkit::themedIcon;
    const auto own = [](const char* name) { return QString::fromLatin1(name); };

    // themedIcon is given a name from the icon theme and a name of the program's own icon.
    addCommand(Command::NewCatalog, themedIcon(own("document-new"), own("new")));
    addCommand(Command::OpenCatalog, themedIcon(own("document-open"), own("open")));
    addCommand(Command::Save, themedIcon(own("document-save"), own("save")));
    addCommand(Command::SaveAs, themedIcon(own("document-save-as"), own("save")));
    addCommand(Command::ExportHtml, ownIcon(own("export")));
    addCommand(Command::Exit, themedIcon(own("application-exit"), own("exit")));
    addCommand(Command::Setup, ownIcon(own("setup")));
    addCommand(Command::Compare, ownIcon(own("compare")));
    // Checkable; updateCommandStates sets its check mark from m_gradient.
    addCommand(Command::GradientMenu)->setCheckable(true);
    addCommand(Command::LanguageEnglish);
    addCommand(Command::LanguageRussian);
    addCommand(Command::LanguageGerman);
    addCommand(Command::HelpTopics, themedIcon(own("help-contents"), own("help")));
    addCommand(Command::TipOfTheDay, ownIcon(own("tip-bulb")));
    addCommand(Command::About, ownIcon(own("quillerbrooke")));
    addCommand(Command::ScanDisc, ownIcon(own("scan")));
    // Checkable; updateCommandStates sets its check mark from the series state of the scan
    // commands.
    addCommand(Command::SeriesNaming, ownIcon(own("series")))->setCheckable(true);
    addCommand(Command::SelectDrive, ownIcon(own("drive")));
    addCommand(Command::FolderAsDisc, ownIcon(own("folder-disc")));
    addCommand(Command::ImageAsDisc, themedIcon(QStringLiteral("media-optical"), own("tree-disc")));
    addCommand(Command::Debtors, ownIcon(own("debtors")));
    addCommand(Command::Search, ownIcon(own("search")));
    addCommand(Command::AddCategory, ownIcon(own("add-category")));
    addCommand(Command::PasswordManager)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addCommand(Command::Undo, QIcon::fromTheme(own("edit-undo")))->setShortcut(QKeySequence::Undo);
    addCommand(Command::DeleteSelection, QIcon::fromTheme(own("edit-delete")))
        ->setShortcut(QKeySequence(Qt::Key_Delete));
    addCommand(Command::Rename)->setShortcut(QKeySequence(Qt::Key_F2));
    addCommand(Command::UpdateDisc, QIcon::fromTheme(own("view-refresh")))
        ->setShortcut(QKeySequence(Qt::Key_F5));
    addCommand(Command::PreviousDisc)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    addCommand(Command::NextDisc)->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));

    // Standard key sequences follow the platform's usual keys.
    action(Command::NewCatalog)->setShortcut(QKeySequence::New);
    action(Command::OpenCatalog)->setShortcut(QKeySequence::Open);
    action(Command::Save)->setShortcut(QKeySequence::Save);
    action(Command::SaveAs)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    action(Command::Exit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    action(Command::HelpTopics)->setShortcut(QKeySequence::HelpContents);

    // Commands whose windows are not part of the program yet.

    onCommand(Command::NewCatalog, [this] { m_files->newCatalog(); });
    onCommand(Command::OpenCatalog, [this] { m_files->open(); });
    onCommand(Command::Save, [this] { m_files->save(); });
    onCommand(Command::SaveAs, [this] { m_files->saveAs(); });
    onCommand(Command::Exit, [this] { close(); });
    onCommand(Command::Setup, [this] { runSetup(); });
    onCommand(Command::ExportHtml, [this] { m_reports->exportHtml(catalog()); });
    onCommand(Command::Compare, [this] { m_reports->compare(); });
    onCommand(Command::About, [this] { showAbout(); });
    onCommand(Command::HelpTopics, [this] { m_help->showHelpTopics(m_language); });
    onCommand(Command::TipOfTheDay, [this] { m_help->showTipOfTheDay(); });
    onCommand(Command::AddCategory, [this] { m_categories->insert(); });
    onCommand(Command::PasswordManager, [this] { m_passwords->openManager(); });
    // The flag is flipped and handed to the bar, then the check mark is set again from it.
    onCommand(Command::GradientMenu, [this] {
        m_gradient = !m_gradient;
        m_bar->setGradient(m_gradient);
        updateCommandStates();
    });
    onCommand(Command::SeriesNaming, [this] {
        // Qt toggles a checkable action before it emits triggered, so isChecked() already gives
        // the new state.
        m_scans->seriesToggled(action(Command::SeriesNaming)->isChecked());
        updateCommandStates();
    });
    onCommand(Command::ScanDisc, [this] { m_scans->scanDisc(); });
    onCommand(Command::FolderAsDisc, [this] { m_scans->folderAsDisc(); });
    onCommand(Command::ImageAsDisc, [this] { m_scans->imageAsDisc(); });
    onCommand(Command::SelectDrive, [this] { m_drives->selectDrive(); });
    onCommand(Command::LanguageEnglish, [this] { switchLanguage(English); });
    onCommand(Command::LanguageRussian, [this] { switchLanguage(Russian); });
    onCommand(Command::LanguageGerman, [this] { switchLanguage(German); });
    onCommand(Command::Search, [this] { m_search->search(); });
    onCommand(Command::Debtors, [this] { m_debtorCommands->openDebtorList(); });
    onCommand(Command::Undo, [this] { undoLast(); });
    onCommand(Command::DeleteSelection, [this] { deleteSelection(); });
    onCommand(Command::Rename, [this] { renameSelection(); });
    onCommand(Command::UpdateDisc, [this] { runOnCurrentDisc(views::TabCommand::Update); });
    onCommand(Command::PreviousDisc, [this] { stepDisc(-1); });
    onCommand(Command::NextDisc, [this] { stepDisc(1); });
}

namespace {

// Gives the translated name of an undo kind for the Undo item and the status line; a kind not
// listed gives an empty string.
QString undoName(document::UndoKind kind)
{
    using K = document::UndoKind;
    switch (kind) {
    case K::DeleteDisc:
        return CMainDlg::tr("Delete disc");
    case K::MoveDisc:
        return CMainDlg::tr("Move disc");
    case K::UpdateDisc:
        return CMainDlg::tr("Update disc");
    case K::DeleteCategory:
        return CMainDlg::tr("Delete category");
    case K::DeleteEntries:
        return CMainDlg::tr("Delete entries");
    case K::DeleteList:
        return CMainDlg::tr("Delete list");
    case K::MoveEntries:
        return CMainDlg::tr("Move entries");
    case K::Import:
        return CMainDlg::tr("Import");
    }
    return {};
}

} // namespace

// Returns a disc view only when it is shown, has at least one tab and has a current tab; the disc
// commands depend on that.
views::CDiscTabView* CMainDlg::shownDiscView() const
{
    auto* view = qobject_cast<views::CDiscTabView*>(currentView());
    return view != nullptr && view->tabCount() > 0 && view->currentTab() >= 0 ? view : nullptr;
}

// The category and disc shown stay shown: the views are built again from
// the catalog as it was.
void CMainDlg::undoLast()
{
    if (!m_document->canUndo())
        return;
    const QString what = undoName(*m_document->nextUndo());
    const int category = m_selectedCategory;
    views::CDiscTabView* view = shownDiscView();
    const int tab = view != nullptr ? view->currentTab() : -1;
    m_document->undo();
    // Clamped, since the undo can remove categories. With an empty bar, the position becomes -1
    // and showCategory ignores it.
    showCategory(std::min(category, m_bar->count() - 1));
    // The tab is clamped too: the old tab 4 of a view that now has 3 tabs becomes tab 2.
    if (views::CDiscTabView* shown = discView(m_selectedCategory); shown != nullptr && tab >= 0)
        shown->selectDiscTab(std::min(tab, shown->tabCount() - 1));
    showStatusMessage(tr("Undone: %1").arg(what));
    // The message stays for StatusRestoreMs; then the resting text returns.
    restoreStatusLater();
}

void CMainDlg::deleteSelection()
{
    // On the entry lists, the rows selected on the current list are deleted; with no selection,
    // nothing happens and the disc command is not tried.
    if (currentView() == m_otherView && m_otherView != nullptr) {
        const int list = m_otherView->currentTab();
        if (views::COtherListPage* page = m_otherView->page(list);
            page != nullptr && !page->selectedRows().isEmpty())
            m_entries->deleteEntries(list, page->selectedRows());
        return;
    }
    runOnCurrentDisc(views::TabCommand::Delete);
}

void CMainDlg::renameSelection()
{
    // On the entry lists, Rename renames the current list, if there is one.
    if (currentView() == m_otherView && m_otherView != nullptr) {
        if (m_otherView->currentTab() >= 0)
            m_entries->renameList(m_otherView->currentTab());
        return;
    }
    runOnCurrentDisc(views::TabCommand::Rename);
}

// Runs a tab command on the shown disc; nothing happens when no disc tab is shown.
void CMainDlg::runOnCurrentDisc(int kind)
{
    if (views::CDiscTabView* view = shownDiscView())
        m_discCommands->run(*view, view->currentTab(), {static_cast<views::TabCommand::Kind>(kind), -1});
}

void CMainDlg::stepDisc(int step)
{
    views::CDiscTabView* view = shownDiscView();
    if (view == nullptr)
        return;
    // No wrap-around: from tab 0 a step of -1 gives -1, and nothing changes.
    const int next = view->currentTab() + step;
    if (next >= 0 && next < view->tabCount())
        view->selectDiscTab(next);
}

void CMainDlg::updateEditCommands()
{
    QAction* undo = action(Command::Undo);
    // The Undo item is enabled and named after the next step, for example "Undo Delete disc".
    const auto next = m_document->nextUndo();
    undo->setEnabled(next.has_value());
    undo->setText(next ? tr("&Undo %1").arg(undoName(*next)) : tr("&Undo"));
    const bool onOther = currentView() != nullptr && currentView() == m_otherView;
    const bool onDisc = shownDiscView() != nullptr;
    action(Command::DeleteSelection)->setEnabled(onDisc || onOther);
    // On the entry lists, Rename needs at least one list, while Delete is enabled there in any
    // case.
    action(Command::Rename)->setEnabled(onDisc || (onOther && m_otherView->tabCount() > 0));
    action(Command::UpdateDisc)->setEnabled(onDisc);
    action(Command::PreviousDisc)->setEnabled(onDisc);
    action(Command::NextDisc)->setEnabled(onDisc);
}

// Every text of the window's own, set again when the language changes.
void CMainDlg::retranslateUi()
{
    if (m_quickSearch)
        m_quickSearch->retranslate();
    // The tooltip defaults to the shown text. A command marked unavailable gets "(not yet
    // available)" added in the current language.
    const auto text = [this](Command command, const QString& shown, const QString& tip = {}) {
        QAction* item = action(command);
        item->setText(shown);
        const QString tipText = tip.isEmpty() ? shown : tip;
        item->setToolTip(available(command) ? tipText : tr("%1 (not yet available)").arg(tipText));
    };
    text(Command::NewCatalog, tr("New Catalog"), tr("Create new catalog"));
    text(Command::OpenCatalog, tr("Open Catalog"), tr("Open catalog"));
    text(Command::Save, tr("Save"), tr("Save current catalog"));
    text(Command::SaveAs, tr("Save As..."));
    text(Command::ExportHtml, tr(" HTML"));
    text(Command::Exit, tr("Exit"));
    text(Command::Setup, tr(" Setup"), tr("Options"));
    text(Command::Compare, tr(" Compare ..."));
    text(Command::GradientMenu, tr("Gradient menu"));
    text(Command::LanguageEnglish, tr("English"));
    text(Command::LanguageRussian, tr("Russian"));
    text(Command::LanguageGerman, tr("German"));
    text(Command::HelpTopics, tr("Help Topics"));
    text(Command::TipOfTheDay, tr("Tip of the Day"));
    text(Command::About, tr(" Info ..."));
    text(Command::ScanDisc, tr("Scan CD"));
    text(Command::SeriesNaming, tr("Series naming"), tr("Name scanned discs in a series"));
    text(Command::SelectDrive, tr("Select CDRom"));
    text(Command::FolderAsDisc, tr("Folder select"));
    text(Command::ImageAsDisc, tr("Scan image..."), tr("Scan a disc image file as a new disc"));
    text(Command::Debtors, tr("Debtors"));
    text(Command::Search, tr("Search"));
    text(Command::AddCategory, tr("Add category"));
    text(Command::PasswordManager, tr("Password Manager..."));
    text(Command::DeleteSelection, tr("&Delete..."), tr("Delete the disc shown or the selected entries"));
    text(Command::Rename, tr("&Rename..."), tr("Rename the disc or list shown"));
    text(Command::UpdateDisc, tr("Up&date disc..."), tr("Scan the disc shown again"));
    text(Command::PreviousDisc, tr("&Previous disc"));
    text(Command::NextDisc, tr("&Next disc"));

    m_fileMenu->setTitle(tr("&File"));
    m_editMenu->setTitle(tr("&Edit"));
    m_exportMenu->setTitle(tr("Export ..."));
    m_optionsMenu->setTitle(tr("&Options"));
    m_toolsMenu->setTitle(tr("&Tools"));
    m_languageMenu->setTitle(tr("&Language"));
    m_helpMenu->setTitle(tr("&?"));
    // The recent menu exists only while there are recent files.
    if (m_recentMenu != nullptr)
        m_recentMenu->setTitle(tr("Recent files"));
    m_toolBar->setWindowTitle(tr("Tool bar"));
    m_entriesLabel->setText(tr("Entries in category :"));
    // The caption is set again, so the product title changes language with the rest.
    setCaption(m_document->hasFile() ? QString::fromStdString(m_document->filePath().string()) : QString());
    // The drive picture is set again for its tooltip in the new language.
    setDrivePicture(m_drivePictureState);
    updateEditCommands();
    // A message of the old language goes; the resting text comes in the new.
    if (m_restingStatus)
        restoreStatus();
}

// The switch ends the catalog shown as New does: it is saved, or the user
// answers for it first, and a cancelled question changes nothing. With
// "Keep the catalog open when the language changes" the catalog stays: the
// window's texts change in place and the views are built again in the new
// language, at the category shown.
void CMainDlg::switchLanguage(int language)
{
    const bool keep = m_scanOptions.keepCatalogOnLanguageSwitch;
    // Choosing the current language does nothing. Without keeping the catalog, the user must first
    // settle the catalog shown, and a cancel leaves the language as it was.
    if (language == m_language || (!keep && !m_files->settleBeforeNew()))
        return;
    m_language = language;
    settings::SettingsStore settings = m_env.settings();
    // The settings keep the language one lower than the window's own numbering.
    settings.setLanguage(language - 1);
    installTranslation(language);
    // Stored texts that are not UTF-8 are decoded with the language's code
    // page; the views of the new catalog are built with it.
    applyLegacyCodePage(settings, language);
    // A kept catalog gets new views in the new language; otherwise the window starts on a new
    // catalog.
    if (keep)
        rebuildViews();
    else
        m_files->resetToNew();
    // Updated so that the item of the language now in use is disabled.
    updateCommandStates();
}

void CMainDlg::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when its translators change, so the texts follow the installed
    // translation.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// Disables each command and records it. retranslateUi marks their tooltips, and
// updateCommandStates checks the record for the scan, folder and image commands.
void CMainDlg::markUnavailable(std::initializer_list<Command> commands)
{
    for (Command command : commands) {
        m_unavailable.push_back(command);
        action(command)->setEnabled(false);
    }
}

// A linear search; a command listed twice is still just unavailable.
bool CMainDlg::available(Command command) const
{
    return std::find(m_unavailable.begin(), m_unavailable.end(), command) == m_unavailable.end();
}

void CMainDlg::createMenus()
{
    // Menus start without titles; retranslateUi gives them their texts.
    m_fileMenu = menuBar()->addMenu(QString());
    m_fileMenu->addAction(action(Command::NewCatalog));
    m_fileMenu->addAction(action(Command::OpenCatalog));
    m_fileMenu->addAction(action(Command::Save));
    m_fileMenu->addAction(action(Command::SaveAs));
    m_fileMenu->addSeparator();
    // No tool bar button of its own: the bar keeps its documented order.
    m_fileMenu->addAction(action(Command::ImageAsDisc));
    m_fileMenu->addSeparator();
    // Export is a submenu of File, so the loop at the end does not reach it.
    m_exportMenu = m_fileMenu->addMenu(QString());
    m_exportMenu->addAction(action(Command::ExportHtml));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(Command::Exit));

    createEditMenu();
    m_optionsMenu = menuBar()->addMenu(QString());
    m_optionsMenu->addAction(action(Command::Setup));
    m_toolsMenu = menuBar()->addMenu(QString());
    m_toolsMenu->addAction(action(Command::Compare));
    m_toolsMenu->addAction(action(Command::GradientMenu));
    m_toolsMenu->addAction(action(Command::PasswordManager));
    m_languageMenu = menuBar()->addMenu(QString());
    m_languageMenu->addAction(action(Command::LanguageEnglish));
    m_languageMenu->addAction(action(Command::LanguageRussian));
    m_languageMenu->addAction(action(Command::LanguageGerman));
    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->addAction(action(Command::HelpTopics));
    m_helpMenu->addAction(action(Command::TipOfTheDay));
    m_helpMenu->addAction(action(Command::About));

    // Items are brought up to date each time their menu opens.
    for (QAction* menuAction : menuBar()->actions())
        connect(menuAction->menu(), &QMenu::aboutToShow, this, &CMainDlg::updateCommandStates);
}

void CMainDlg::createEditMenu()
{
    m_editMenu = menuBar()->addMenu(QString());
    m_editMenu->addAction(action(Command::Undo));
    m_editMenu->addSeparator();
    m_editMenu->addAction(action(Command::Rename));
    m_editMenu->addAction(action(Command::DeleteSelection));
    m_editMenu->addAction(action(Command::UpdateDisc));
    m_editMenu->addSeparator();
    m_editMenu->addAction(action(Command::PreviousDisc));
    m_editMenu->addAction(action(Command::NextDisc));
}

void CMainDlg::createToolBar()
{
    QToolBar* bar = addToolBar(QString());
    m_toolBar = bar;
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Command{0} marks a separator in this order, not a command.
    const Command order[] = {Command::NewCatalog, Command::OpenCatalog, Command::Save,
                             Command{0},          Command::ScanDisc,    Command::SeriesNaming,
                             Command{0},          Command::SelectDrive, Command::FolderAsDisc,
                             Command{0},          Command::Debtors,     Command{0},
                             Command::Search,     Command{0},           Command::Setup,
                             Command{0},          Command::AddCategory};
    for (Command command : order) {
        if (command == Command{0})
            bar->addSeparator();
        else
            bar->addAction(action(command));
    }
}

void CMainDlg::createCentralArea()
{
    // The category bar sits in a scroll area that scrolls only up and down, so a long list of
    // categories scrolls instead of widening the window.
    m_bar = new toolkit::COutlookBar;
    m_bar->setObjectName(QStringLiteral("categoryBar"));
    m_pager = new QScrollArea;
    m_pager->setWidget(m_bar);
    m_pager->setWidgetResizable(true);
    m_pager->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pager->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pager->setLineWidth(1);
    // A black WindowText colour draws the box frame in black.
    QPalette black = m_pager->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_pager->setPalette(black);
    // The width is the bar's hint plus 2 for the 1-pixel frame on each side; refreshBar sets it
    // again from the frame width.
    m_pager->setFixedWidth(m_bar->sizeHint().width() + 2);

    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("categoryTitle"));
    m_title->setFont(titleFont());
    // Plain text, so a category name is never read as markup.
    m_title->setTextFormat(Qt::PlainText);
    m_entriesLabel = new QLabel;
    m_entriesCount = new QLabel;
    m_viewArea = new QStackedWidget;

    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_entriesLabel);
    titleRow->addWidget(m_entriesCount);
    auto* right = new QVBoxLayout;
    right->addLayout(titleRow);
    // The views get all spare height, the title row only what it needs.
    right->addWidget(m_viewArea, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pager);
    row->addLayout(right, 1);

    auto* separator = new QFrame;
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    // No margins, so the separator line spans the whole window width under the tool bars.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(separator);
    auto* body = new QWidget;
    body->setLayout(row);
    column->addWidget(body, 1);
    setCentralWidget(central);
}

void CMainDlg::createStatusBar()
{
    m_statusText = new QLabel;
    m_statusText->setObjectName(QStringLiteral("statusText"));
    // Plain text, so a status message is never read as markup.
    m_statusText->setTextFormat(Qt::PlainText);
    m_drivePicture = new QLabel;
    m_drivePicture->setObjectName(QStringLiteral("driveState"));
    setDrivePicture(DrivePicture::None);
    statusBar()->addWidget(m_statusText, 1);
    // Permanent, so the drive picture stays at the right while messages change.
    statusBar()->addPermanentWidget(m_drivePicture);
}

void CMainDlg::connectBar()
{
    // Direct, so the category is switched while the bar is still handling the click.
    connect(m_bar, &toolkit::COutlookBar::outbarSelect, this, &CMainDlg::onOutbarSelect,
            Qt::DirectConnection);
    connect(m_bar, &toolkit::COutlookBar::insertRequested, this, [this] { m_categories->insert(); });
    connect(m_bar, &toolkit::COutlookBar::renameRequested, this, [this](int i) { m_categories->rename(i); });
    connect(m_bar, &toolkit::COutlookBar::deleteRequested, this, [this](int i) { m_categories->remove(i); });
    connect(m_bar, &toolkit::COutlookBar::changeIconRequested, this,
            [this](int i) { m_categories->changeIcon(i); });
}

QString CMainDlg::categoryTitle() const
{
    return m_title->text();
}

bool CMainDlg::entryCountShown() const
{
    return !m_entriesLabel->isHidden();
}

QString CMainDlg::statusText() const
{
    const QString text = m_statusText->text();
    // Gives back the leading tab that setStatusText removed: "\tReady" is shown centred as "Ready"
    // and read back as "\tReady".
    return m_statusText->alignment().testFlag(Qt::AlignHCenter) ? QLatin1Char('\t') + text : text;
}

void CMainDlg::setStatusText(const QString& text)
{
    // A leading tab centres the text, as status bars have always done.
    const bool centred = text.startsWith(QLatin1Char('\t'));
    // Example: "\tHello" is shown centred as "Hello"; "Hello" is shown left-aligned as it is.
    m_statusText->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_statusText->setText(centred ? text.mid(1) : text);
}

void CMainDlg::setDrivePicture(DrivePicture picture)
{
    // The state is kept so that retranslateUi can set the tooltip again in a new language.
    m_drivePictureState = picture;
    switch (picture) {
    case DrivePicture::None:
        m_drivePicture->setPixmap(toolkit::ownIcon(QStringLiteral("drive-none")).pixmap(16, 16));
        m_drivePicture->setToolTip(tr("No drive selected"));
        break;
    case DrivePicture::Ready:
        m_drivePicture->setPixmap(toolkit::ownIcon(QStringLiteral("drive")).pixmap(16, 16));
        m_drivePicture->setToolTip(tr("The disc in the drive can be read"));
        break;
    case DrivePicture::NotReady:
        m_drivePicture->setPixmap(toolkit::ownIcon(QStringLiteral("drive-not-ready")).pixmap(16, 16));
        m_drivePicture->setToolTip(tr("Drive is not ready"));
        break;
    }
    // repaint() draws at once, so the new state shows even while the user-interface thread stays
    // busy.
    m_drivePicture->repaint();
}

// The resting text is a function, called each time it is shown, so it comes out in the language in
// use. It is shown at once only while no message is up.
void CMainDlg::setRestingStatus(std::function<QString()> text)
{
    m_restingStatus = std::move(text);
    if (m_statusResting)
        restoreStatus();
}

// Shows a message until the next message, restoreStatus, or the timer started by
// restoreStatusLater.
void CMainDlg::showStatusMessage(const QString& text)
{
    // A newer message outlives the pending restore of an older one.
    m_statusTimer.stop();
    m_statusResting = false;
    setStatusText(text);
}

void CMainDlg::restoreStatus()
{
    m_statusTimer.stop();
    m_statusResting = true;
    setStatusText(m_restingStatus ? m_restingStatus() : QString());
}

void CMainDlg::restoreStatusLater()
{
    m_statusTimer.start();
}

void CMainDlg::setCaption(const QString& catalogPath)
{
    // Example: with a catalog path, the caption reads "title [path]"; without one, just the title.
    setWindowTitle(catalogPath.isEmpty() ? productTitle()
                                         : QStringLiteral("%1 [%2]").arg(productTitle(), catalogPath));
}

// Null for any position outside the disc views, including that of the Other category.
views::CDiscTabView* CMainDlg::discView(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_discViews.size()))
        return nullptr;
    return m_discViews[static_cast<std::size_t>(position)];
}

QWidget* CMainDlg::currentView() const
{
    return m_viewArea->currentWidget();
}

// False for any position outside the catalog's categories.
bool CMainDlg::isOtherCategory(int position) const
{
    const auto& categories = catalog().categories();
    return position >= 0 && position < static_cast<int>(categories.size()) &&
           categories[static_cast<std::size_t>(position)].type == model::CategoryType::Other;
}

// A disc category's position is also its index in m_discViews; removeCategoryView depends on the
// Other category coming after all of them. Positions outside the bar are ignored.
void CMainDlg::showCategory(int position)
{
    if (position < 0 || position >= m_bar->count())
        return;
    m_title->setText(titleLine(m_bar->item(position).name));
    m_bar->setCurrentIndex(position);
    // The entry lists get the focus as they are shown; a disc view is only brought to the front.
    if (isOtherCategory(position) && m_otherView != nullptr) {
        m_viewArea->setCurrentWidget(m_otherView);
        m_otherView->setFocus();
    } else if (views::CDiscTabView* view = discView(position)) {
        m_viewArea->setCurrentWidget(view);
    }
    m_selectedCategory = position;
    updateEntryCount();
    updateCommandStates();
}

void CMainDlg::updateEntryCount()
{
    const bool onOther = isOtherCategory(m_selectedCategory) && m_otherView != nullptr;
    // The count shows only on the Other category, and only when its view reports one; otherwise
    // the label and number are hidden.
    const auto count = onOther ? m_otherView->entryCount() : std::nullopt;
    m_entriesLabel->setVisible(count.has_value());
    m_entriesCount->setVisible(count.has_value());
    if (count)
        m_entriesCount->setText(QString::number(*count));
}

void CMainDlg::updateCommandStates()
{
    const bool onDiscs = !isOtherCategory(m_selectedCategory);
    // Scanning needs an available command, a disc category and a selected drive that allows a
    // scan.
    action(Command::ScanDisc)
        ->setEnabled(available(Command::ScanDisc) && onDiscs &&
                     platform::selectedDriveAllowsScan(selectedDrive()));
    action(Command::FolderAsDisc)->setEnabled(available(Command::FolderAsDisc) && onDiscs);
    action(Command::ImageAsDisc)->setEnabled(available(Command::ImageAsDisc) && onDiscs);
    // The item of the language in use is disabled; the other two stay enabled.
    action(Command::LanguageEnglish)->setEnabled(m_language != English);
    action(Command::LanguageRussian)->setEnabled(m_language != Russian);
    action(Command::LanguageGerman)->setEnabled(m_language != German);
    action(Command::GradientMenu)->setChecked(m_gradient);
    action(Command::SeriesNaming)->setChecked(m_scans->series().enabled());
    updateDebtorsButton();
    updateEditCommands();
}

void CMainDlg::showLastTabs()
{
    // Each disc view is turned to its last tab.
    for (views::CDiscTabView* view : m_discViews)
        view->selectDiscTab(view->tabCount() - 1);
}

void CMainDlg::updateDebtorsButton()
{
    // The Debtors button shows the "lent" picture while any debtor is recorded.
    const bool lent = !catalog().debtors.empty();
    action(Command::Debtors)
        ->setIcon(toolkit::ownIcon(lent ? QStringLiteral("debtors-lent") : QStringLiteral("debtors")));
}

void CMainDlg::rebuildRecentMenu()
{
    // The old menu and separator are taken off the File menu first; a menu is built again only
    // when there are recent files.
    if (m_recentMenu != nullptr) {
        m_fileMenu->removeAction(m_recentMenu->menuAction());
        m_fileMenu->removeAction(m_recentSeparator);
        // The menu is only scheduled for deletion, so a rebuild reached while one of its items is
        // being triggered leaves it alive until control returns to the event loop.
        m_recentMenu->deleteLater();
        delete m_recentSeparator;
        m_recentMenu = nullptr;
        m_recentSeparator = nullptr;
    }
    const std::vector<std::string> paths = m_document->recentFiles();
    if (paths.empty())
        return;
    m_recentMenu = new QMenu(tr("Recent files"), m_fileMenu);
    // The settings keep the oldest first; the menu shows the newest first.
    for (std::size_t i = paths.size(); i-- > 0;) {
        QAction* item = m_recentMenu->addAction(toolkit::menuText(QString::fromStdString(paths[i])));
        connect(item, &QAction::triggered, this, [this, i] { m_files->openRecent(i); });
    }
    QAction* exit = action(Command::Exit);
    // The recent menu and a separator go just above Exit.
    m_fileMenu->insertMenu(exit, m_recentMenu);
    m_recentSeparator = m_fileMenu->insertSeparator(exit);
}

const model::Catalog& CMainDlg::catalog() const
{
    return m_document->catalog();
}

bool CMainDlg::changed() const
{
    return m_document->changed();
}

// The window and its views follow the document's change reports; no command
// refreshes them. Each view connects to the reports of what it shows when
// it is made.
void CMainDlg::followDocument()
{
    // A replaced catalog gets all its views again, and the Debtors picture is set from its
    // debtors.
    connect(m_signals, &DocumentSignals::catalogReplaced, this, [this] {
        rebuildViews();
        updateDebtorsButton();
    });
    connect(m_signals, &DocumentSignals::fileStateChanged, this, [this] {
        setCaption(m_document->hasFile() ? QString::fromStdString(m_document->filePath().string())
                                         : QString());
    });
    connect(m_signals, &DocumentSignals::categoryAdded, this, &CMainDlg::categoryAdded);
    connect(m_signals, &DocumentSignals::categoryRemoved, this, &CMainDlg::categoryRemoved);
    connect(m_signals, &DocumentSignals::categoryChanged, this, &CMainDlg::categoryChanged);
    connect(m_signals, &DocumentSignals::debtorsChanged, this, &CMainDlg::updateDebtorsButton);
    // Every change updates the Undo item and the edit commands.
    connect(m_signals, &DocumentSignals::changed, this, &CMainDlg::updateEditCommands);
}

void CMainDlg::categoryAdded(int position)
{
    // The view is inserted first, then the bar is refreshed, so that showCategory below finds
    // both.
    insertCategoryView(position);
    refreshBar();
    // The category shown keeps being shown where it went.
    if (position <= m_selectedCategory)
        ++m_selectedCategory;
    showCategory(std::min(m_selectedCategory, m_bar->count() - 1));
}

void CMainDlg::categoryRemoved(int position)
{
    removeCategoryView(position);
    refreshBar();
    // Example: the shown category is 3, and category 1 goes; it is now at 2. When the shown one
    // itself goes, the first category is shown.
    if (position < m_selectedCategory)
        --m_selectedCategory;
    else if (position == m_selectedCategory)
        m_selectedCategory = 0;
    showCategory(std::min(m_selectedCategory, m_bar->count() - 1));
}

void CMainDlg::categoryChanged(int position)
{
    refreshBar();
    // The title changes only when the changed category is the one shown; the bar changes in either
    // case.
    if (position == m_selectedCategory)
        m_title->setText(titleLine(m_bar->item(m_selectedCategory).name));
}

void CMainDlg::removeViews()
{
    // Search results are closed before the views they came from are deleted.
    m_search->closeResults();
    for (auto* view : m_discViews)
        delete view;
    m_discViews.clear();
    delete m_otherView;
    m_otherView = nullptr;
    // The bar is emptied, so it never lists categories without views.
    m_bar->setItems({});
    m_title->clear();
}

void CMainDlg::rebuildViews()
{
    // Every view is made anew from the catalog; the category shown is kept, clamped to the new
    // count.
    removeViews();
    for (std::size_t i = 0; i < catalog().categories().size(); ++i)
        insertCategoryView(static_cast<int>(i));
    refreshBar();
    if (m_bar->count() > 0)
        showCategory(std::min(m_selectedCategory, m_bar->count() - 1));
}

QIcon CMainDlg::categoryIcon(int position) const
{
    // A position outside the bar gives an empty icon.
    if (position < 0 || position >= m_bar->count())
        return {};
    return QIcon(m_bar->item(position).icon);
}

// A category whose stored icon is fully transparent (catalogs made by the
// command line, or by writers without artwork) is shown with our picture
// for its kind; the stored icon stays as it is.
static QPixmap barPicture(const model::Category& category)
{
    // all_of is true for an empty mask too, so a category icon without a mask counts as blank and
    // gets the program's own picture.
    const bool blank = std::all_of(category.icon.transparent.begin(), category.icon.transparent.end(),
                                   [](bool masked) { return masked; });
    if (!blank)
        return QPixmap::fromImage(toolkit::toImage(category.icon));
    const bool other = category.type == model::CategoryType::Other;
    return QPixmap::fromImage(
        toolkit::toImage(toolkit::ownCategoryIcon(QString::fromLatin1(other ? "films-books" : "software"))));
}

void CMainDlg::refreshBar()
{
    std::vector<toolkit::COutlookBar::Item> items;
    for (const model::Category& category : catalog().categories()) {
        items.push_back({barPicture(category), toolkit::fromStored(category.name),
                         category.type == model::CategoryType::Other});
    }
    m_bar->setItems(std::move(items));
    // The entry lists' tab icons are refreshed together with the bar.
    if (m_otherView != nullptr)
        m_otherView->refreshTabIcons();
    // The pager keeps the bar's new width plus its frame on both sides.
    m_pager->setFixedWidth(m_bar->sizeHint().width() + 2 * m_pager->frameWidth());
}

void CMainDlg::insertCategoryView(int position)
{
    // The Other category has a single view, with its commands and lending connected when it is
    // made.
    if (isOtherCategory(position)) {
        m_otherView = new views::COtherCategoryView(catalog());
        m_entries->attach(*m_otherView, m_language);
        connectOtherView();
        connectOtherLending();
        m_viewArea->addWidget(m_otherView);
        return;
    }
    // Clamped to the number of disc views. Each later view is renumbered: inserting at 1 among
    // three views moves the old 1 and 2 to 2 and 3.
    const auto at = std::min(static_cast<std::size_t>(position), m_discViews.size());
    auto* view = new views::CDiscTabView(catalog(), at);
    connectDiscView(view);
    m_discViews.insert(m_discViews.begin() + static_cast<std::ptrdiff_t>(at), view);
    for (std::size_t i = at + 1; i < m_discViews.size(); ++i)
        m_discViews[i]->setCollection(i);
    // Views join the stack at its end; they are picked by pointer, so their order in the stack
    // does not matter.
    m_viewArea->addWidget(view);
}

void CMainDlg::connectOtherView()
{
    using V = views::COtherCategoryView;
    auto* view = m_otherView;
    connect(view, &V::entryCountChanged, this, &CMainDlg::updateEntryCount);
    // A change of no list in particular (a column width) needs no refresh.
    connect(m_signals, &DocumentSignals::entryListsChanged, view, [view](const document::Change& change) {
        if (change.list != document::Change::npos)
            view->refreshList(static_cast<int>(change.list));
    });
}

void CMainDlg::connectOtherLending()
{
    using V = views::COtherCategoryView;
    auto* view = m_otherView;
    // The items to lend are read from the view when the request comes.
    connect(view, &V::lendToNewDebtorRequested, m_debtorCommands.get(), [this, view] {
        m_debtorCommands->lendItems(view->pendingLentItems(), DebtorCommands::NewDebtor);
    });
    connect(view, &V::lendToDebtorRequested, m_debtorCommands.get(),
            [this, view](int debtor) { m_debtorCommands->lendItems(view->pendingLentItems(), debtor); });
    // Lending and the spreadsheet items become available only after their handlers are connected.
    view->setLendingEnabled(true);
    connect(view, &V::exportExcelRequested, this, [this](int list) { exchangeSpreadsheet(list, false); });
    connect(view, &V::importExcelRequested, this, [this](int list) { exchangeSpreadsheet(list, true); });
    view->setExcelEnabled(true);
}

// "Export data to Excel" and "Import data from Excel" of an entry list.
void CMainDlg::exchangeSpreadsheet(int list, bool import)
{
    // A negative list, meaning no list chosen, does nothing.
    if (list < 0)
        return;
    // The catalog's path is set before each exchange; it is empty while the catalog has no file.
    m_spreadsheets->setCatalogFile(m_document->hasFile() ? m_document->filePath() : std::filesystem::path());
    if (import) {
        // The step object spans the import, so its changes are recorded under the Import kind.
        const document::CatalogDocument::UndoStep step(*m_document, document::UndoKind::Import);
        m_spreadsheets->importList(static_cast<std::size_t>(list));
    } else
        m_spreadsheets->exportList(static_cast<std::size_t>(list));
}

void CMainDlg::connectDiscView(views::CDiscTabView* view)
{
    using views::CDiscTabView;
    // The view is told of disc changes and of lending, which changes its marks.
    connect(m_signals, &DocumentSignals::discsChanged, view, &CDiscTabView::discChanged);
    connect(m_signals, &DocumentSignals::debtorsChanged, view, &CDiscTabView::refreshLentMarks);
    // Commands from a tab run through the disc commands, with this view and tab as their subject.
    connect(view, &CDiscTabView::tabCommand, this,
            [this, view](int tab, views::TabCommand command) { m_discCommands->run(*view, tab, command); });
    connect(view, &CDiscTabView::fileDetailsRequested, this, [this, view](int disc, model::ItemKey key) {
        m_discCommands->showFileDetails(*view, disc, key);
    });
    connect(view, &CDiscTabView::itemSelected, this,
            [this, view](int disc, model::ItemKey key) { m_discCommands->showMp3Data(*view, disc, key); });
    connect(view, &CDiscTabView::fileCommentRequested, this, [this, view](int disc, model::ItemKey key) {
        m_discCommands->editFileComment(*view, disc, key);
    });
}

void CMainDlg::removeCategoryView(int position)
{
    // Called after the category left the catalog, so its type is judged by
    // the views: positions past the disc views belonged to "Other".
    if (position >= static_cast<int>(m_discViews.size())) {
        delete m_otherView;
        m_otherView = nullptr;
        return;
    }
    const auto at = static_cast<std::size_t>(position);
    // The view is deleted and erased, and later views renumbered: removing 1 among three views
    // makes the old 2 become 1.
    delete m_discViews[at];
    m_discViews.erase(m_discViews.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < m_discViews.size(); ++i)
        m_discViews[i]->setCollection(i);
}

void CMainDlg::onOutbarSelect(int index, int controlId)
{
    // Only real selections on the bar's own control are followed; -1 or another control id is
    // ignored.
    if (index == -1 || controlId != toolkit::COutlookBar::ControlId)
        return;
    showCategory(index);
}

void CMainDlg::showDiscItem(int category, int disc, model::ItemKey key)
{
    // Only disc categories with a view; the category is shown first so that the item appears in
    // view.
    if (isOtherCategory(category) || discView(category) == nullptr)
        return;
    showCategory(category);
    discView(category)->showDiscItem(disc, key);
}

void CMainDlg::showOtherEntry(int list, int row)
{
    // Without an entry-list view, nothing is shown.
    if (m_otherView != nullptr)
        m_otherView->showEntry(list, row);
}

void CMainDlg::activateFromOutside(const QString& catalogPath)
{
    // Minimised is cleared and active is added, so the window comes back over the others.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (catalogPath.isEmpty())
        return;
    // Kept until it can be opened: a later hand-over that arrives while an earlier one waits
    // replaces it.
    m_handedOver = catalogPath;
    openHandedOver();
}

// A question, menu or progress window belongs to a command that is still
// running: replacing the catalog under it would take its subject away. The
// catalog is opened when that window is hidden.
void CMainDlg::openHandedOver()
{
    if (m_handedOver.isEmpty())
        return;
    if (QWidget* blocking = blockingWindow()) {
        waitForBlockingWindow(blocking);
        return;
    }
    // Cleared before open, so a call made while it opens finds nothing left to open.
    m_files->open(std::exchange(m_handedOver, QString()));
}

QWidget* CMainDlg::blockingWindow() const
{
    // A popup such as an open menu comes first; otherwise it is any modal window.
    QWidget* blocking = QApplication::activePopupWidget();
    if (blocking == nullptr)
        blocking = QApplication::activeModalWidget();
    return blocking;
}

void CMainDlg::waitForBlockingWindow(QWidget* blocking)
{
    blocking->removeEventFilter(this); // one wake-up per window, whoever waits
    blocking->installEventFilter(this);
}

// When a watched window hides, the filter comes off and both waiting actions go through post; each
// returns at once when it has nothing to do, and waits again if another blocking window is up.
bool CMainDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        post(this, [this] {
            openHandedOver();
            showStartUpTips();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainDlg::reopenAtStart()
{
    // Runs from the reopen timer: the last catalog is reopened, then its place is restored and the
    // tips follow.
    m_files->reopenAtStart();
    returnToPlace(*this, *m_document, m_env.settings());
    startUpLoaded();
}

void CMainDlg::runSetup()
{
    settings::SettingsStore store = m_env.settings();
    // The dialog starts from the options as stored, not from those in memory; a cancel changes
    // nothing.
    const auto chosen = questions().askSetup(document::loadScanOptions(store));
    if (!chosen)
        return;
    // The new options are in use for this session even if storing them fails below.
    m_scanOptions = *chosen;
    if (!document::storeScanOptions(store, m_scanOptions))
        questions().fail(
            tr("Setup"),
            tr("The options could not be stored:\n%1").arg(QString::fromStdString(store.lastError())));
}

void CMainDlg::showAbout()
{
    questions().showAbout();
}

void CMainDlg::restoreWindowSize()
{
    // The default size comes first; stored geometry replaces it when there is any.
    resize(880, 580);
    const std::vector<std::uint8_t> stored = m_env.settings().getBinary(WindowSection, GeometryKey);
    if (!stored.empty())
        restoreGeometry(
            QByteArray(reinterpret_cast<const char*>(stored.data()), static_cast<qsizetype>(stored.size())));
}

void CMainDlg::storeWindowSize()
{
    const QByteArray geometry = saveGeometry();
    m_env.settings().writeBinary(WindowSection, GeometryKey,
                                 std::span(reinterpret_cast<const std::uint8_t*>(geometry.constData()),
                                           static_cast<std::size_t>(geometry.size())));
}

void CMainDlg::closeEvent(QCloseEvent* event)
{
    // The question comes once: with m_closing set, a later close goes straight through. A No or
    // Cancel keeps the window open.
    if (!m_closing && !m_files->confirmExit()) {
        event->ignore();
        return;
    }
    m_closing = true;
    // Stopped so that a pending reopen does not load a catalog while the window closes.
    m_reopenTimer.stop();
    storeWindowSize();
    // The size and the place shown are stored only when the close is accepted.
    rememberPlace(*this, *m_document, m_env.settings());
    event->accept();
}

} // namespace qb::app
