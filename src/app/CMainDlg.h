#pragma once

#include "app/AppEnvironment.h"
#include "app/CommandContext.h"
#include "app/Commands.h"
#include "app/Navigator.h"
#include "app/StatusLine.h"
#include "document/DocumentObserver.h"
#include "document/ScanSettings.h"
#include "model/Catalog.h"
#include "model/ItemKey.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;

namespace qb::document {
class CatalogDocument;
struct OperationNotes;
} // namespace qb::document
namespace qb::toolkit {
class COutlookBar;
}
namespace qb::views {
class CDiscTabView;
class COtherCategoryView;
} // namespace qb::views

namespace qb::app {

class CategoryCommands;
class DebtorCommands;
class DiscCommands;
class DocumentSignals;
class DriveCommands;
class EntryCommands;
class FileCommands;
class HelpCommands;
class PasswordCommands;
class ReportCommands;
class ScanCommands;
class SearchCommands;
class TextIndexKeeper;
class QuickSearch;
class SpreadsheetCommands;
class WidgetReportQuestions;
class WidgetSpreadsheetQuestions;

// The one main window: menus, tool bar, category bar, the view of the
// category shown, status bar. It owns the catalog document, the views,
// which follow the document's change reports, and the commands, each made
// with the command context; the commands change the catalog through the
// document only.
class CMainDlg final : public QMainWindow, public StatusLine, public Navigator
{
    Q_OBJECT

public:
    static constexpr int ReopenDelayMs = 600;
    static constexpr int StatusRestoreMs = 1300;

    // The product name and version, the window's title for a new catalog.
    static QString productTitle();
    // A category name as the title line shows it: beyond 23 characters the
    // first 21 followed by "...".
    static QString titleLine(const QString& name);

    CMainDlg(AppEnvironment environment, int language, QWidget* parent = nullptr);
    ~CMainDlg() override;

    // Whether start-up ends with the tip of the day (when the user wants it).
    enum class StartUpTips
    {
        Skipped,
        WhenWanted,
    };
    // Opens the catalog given to the program, or else starts the reopening
    // of the last catalog when the option asks for it. The tip of the day
    // follows the loaded catalog and any question or reminder its loading
    // raised, never standing over them.
    void start(const QString& catalogArgument = {}, StartUpTips tips = StartUpTips::Skipped);
    // True from start() until the start-up tip was offered.
    bool startUpTipsPending() const { return m_tipsAtStart; }

    const model::Catalog& catalog() const;
    document::CatalogDocument& document() const { return *m_document; }
    DocumentSignals& documentSignals() const { return *m_signals; }
    // What the commands are made with.
    CommandContext& commandContext() const { return *m_context; }
    UserQuestions& questions() const { return *m_env.questions; }
    int language() const { return m_language; }
    const document::ScanOptions& scanOptions() const { return m_scanOptions; }
    // The options the next scans take (the setup sheet stores them too).
    void setScanOptions(const document::ScanOptions& options) { m_scanOptions = options; }
    int selectedCategory() const override { return m_selectedCategory; }
    // The selected-drive value of the drive chosen in "Select CDRom".
    int selectedDrive() const;
    bool gradientBar() const { return m_gradient; }
    bool reopenPending() const { return m_reopenTimer.isActive(); }

    FileCommands& files() const { return *m_files; }
    HelpCommands& help() const { return *m_help; }
    CategoryCommands& categories() const { return *m_categories; }
    DriveCommands& drives() const { return *m_drives; }
    ScanCommands& scans() const { return *m_scans; }
    DiscCommands& discCommands() const { return *m_discCommands; }
    DebtorCommands& debtorCommands() const { return *m_debtorCommands; }
    SearchCommands& searches() const { return *m_search; }
    TextIndexKeeper& textIndex() const { return *m_textIndex; }
    QuickSearch& quickSearch() const { return *m_quickSearch; }
    PasswordCommands& passwords() const { return *m_passwords; }
    EntryCommands& entries() const { return *m_entries; }
    ReportCommands& reports() const { return *m_reports; }
    SpreadsheetCommands& spreadsheets() const { return *m_spreadsheets; }
    QAction* action(Command command) const;
    QMenu* recentMenu() const { return m_recentMenu; }
    toolkit::COutlookBar* categoryBar() const { return m_bar; }
    QString categoryTitle() const;
    bool entryCountShown() const;
    QString statusText() const;

    // The navigator of the commands.
    views::CDiscTabView* discView(int position) const override;
    views::COtherCategoryView* otherView() const override { return m_otherView; }
    QWidget* currentView() const override;
    void showCategory(int position) override;
    void showLastTabs() override;
    QIcon categoryIcon(int position) const override;

    // The status line of the commands.
    void setRestingStatus(std::function<QString()> text) override;
    void showStatusMessage(const QString& text) override;
    void restoreStatus() override;
    void restoreStatusLater() override;
    void setDrivePicture(DrivePicture picture) override;
    DrivePicture drivePicture() const { return m_drivePictureState; }

    void updateCommandStates();
    // Whether the catalog was changed since it was new, loaded or saved.
    bool changed() const;
    void rebuildRecentMenu();

public slots:
    // The bar's selection, sent: acts only on an item index from the bar.
    void onOutbarSelect(int index, int controlId);
    // Category, disc tab and tree item of a search hit.
    void showDiscItem(int category, int disc, qb::model::ItemKey key) override;
    // List tab and row of the "Other" view of a search hit.
    void showOtherEntry(int list, int row) override;
    // A later start of the program asked us to come forward (and open a file).
    void activateFromOutside(const QString& catalogPath);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setCaption(const QString& catalogPath);
    void setStatusText(const QString& text);
    void followDocument();
    void categoryAdded(int position);
    void categoryRemoved(int position);
    void categoryChanged(int position);
    void rebuildViews();
    void removeViews();
    // Bar items from the catalog's categories.
    void refreshBar();
    // Keeps the views in step after the category at position came or went.
    void insertCategoryView(int position);
    void removeCategoryView(int position);
    void updateDebtorsButton();
    void createActions();
    void createMenus();
    void createToolBar();
    void createCentralArea();
    void createStatusBar();
    void connectBar();
    void connectDiscView(views::CDiscTabView* view);
    void connectOtherView();
    QAction* addCommand(Command command, const QIcon& icon = {});
    void retranslateUi();
    void createEditMenu();
    // The Edit menu's commands on the disc or list shown.
    void undoLast();
    void deleteSelection();
    void renameSelection();
    void runOnCurrentDisc(int kind);
    void stepDisc(int step);
    views::CDiscTabView* shownDiscView() const;
    void updateEditCommands();
    void switchLanguage(int language);
    void markUnavailable(std::initializer_list<Command> commands);
    bool available(Command command) const;
    bool isOtherCategory(int position) const;
    void connectOtherLending();
    void exchangeSpreadsheet(int list, bool import);
    void updateEntryCount();
    void runSetup();
    // Connects a command's action; a failure of the command is shown, not
    // let into the event loop.
    void onCommand(Command command, std::function<void()> run);
    void showAbout();
    void createCommands();
    // Where the series dialog opens: below the tool button of "Scan CD".
    QPoint seriesDialogCorner() const;
    void reopenAtStart();
    // The catalog to begin with is loaded (or there is none).
    void startUpLoaded();
    // A question, menu or progress window that is open now; the window
    // waits for it before it replaces the catalog or shows the tip.
    QWidget* blockingWindow() const;
    void waitForBlockingWindow(QWidget* blocking);
    // Opens the catalog handed over from outside once no question, menu or
    // progress window is open any more.
    void openHandedOver();
    // The start-up tip, once nothing else stands over the window.
    void showStartUpTips();
    void restoreWindowSize();
    void storeWindowSize();

    AppEnvironment m_env;
    int m_language;
    std::unique_ptr<document::CatalogDocument> m_document;
    DocumentSignals* m_signals = nullptr;
    document::ScanOptions m_scanOptions;
    int m_selectedCategory = 0;
    bool m_gradient = true;
    bool m_closing = false;
    bool m_tipsAtStart = false;
    QString m_handedOver; // a catalog to open when the window is free

    std::map<Command, QAction*> m_actions;
    std::vector<Command> m_unavailable;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_exportMenu = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_recentSeparator = nullptr;

    toolkit::COutlookBar* m_bar = nullptr;
    QScrollArea* m_pager = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_entriesLabel = nullptr;
    QLabel* m_entriesCount = nullptr;
    QStackedWidget* m_viewArea = nullptr;
    std::vector<views::CDiscTabView*> m_discViews;
    views::COtherCategoryView* m_otherView = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_drivePicture = nullptr;
    DrivePicture m_drivePictureState = DrivePicture::None;

    QTimer m_reopenTimer;
    QTimer m_statusTimer;
    std::function<QString()> m_restingStatus;
    bool m_statusResting = true;

    std::unique_ptr<platform::DriveService> m_ownDriveService; // when the environment gives none
    // The commands: made with the context once, kept as long as the window.
    std::unique_ptr<CommandContext> m_context;
    std::unique_ptr<PasswordCommands> m_passwords;
    std::unique_ptr<DebtorCommands> m_debtorCommands;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<CategoryCommands> m_categories;
    std::unique_ptr<DriveCommands> m_drives;
    std::unique_ptr<ScanCommands> m_scans;
    std::unique_ptr<DiscCommands> m_discCommands;
    std::unique_ptr<SearchCommands> m_search;
    std::unique_ptr<TextIndexKeeper> m_textIndex;
    std::unique_ptr<EntryCommands> m_entries;
    std::unique_ptr<HelpCommands> m_help;
    std::unique_ptr<WidgetReportQuestions> m_reportQuestions;
    std::unique_ptr<ReportCommands> m_reports;
    std::unique_ptr<WidgetSpreadsheetQuestions> m_spreadsheetQuestions;
    std::unique_ptr<SpreadsheetCommands> m_spreadsheets;
    // Goes first: its search may still run on a snapshot.
    std::unique_ptr<QuickSearch> m_quickSearch;
};

} // namespace qb::app
