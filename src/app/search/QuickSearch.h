#pragma once

#include "app/search/QuickSearchModel.h"
#include "features/search/SearchRequest.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDockWidget;
class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class QWidget;

namespace qb::app {

struct CommandContext;
class DocumentSignals;
class SearchCommands;

// The search box of the main window and its docked result view. From the
// third character typed, every change of the key starts a search of the
// names, file and disc comments and "Other" entries (of every category, or
// the one the drop-down names) on a pool thread; its hits stream into the
// view and a new key cancels the search still running. Ctrl+F puts the
// cursor in the box, Escape empties it, F3 and Shift+F3 show the next and
// the previous hit in the main window as a double click on it does. The
// box offers the keys of the last searches the user confirmed (Enter, or a
// hit shown). The owner keeps it; its widgets belong to the window.
class QuickSearch final : public QObject
{
    Q_OBJECT

public:
    QuickSearch(CommandContext& context, SearchCommands& commands, DocumentSignals& documentSignals,
                QWidget& window);
    ~QuickSearch() override;

    QWidget* box() const { return m_box; }
    QDockWidget* dock() const { return m_dock; }
    QComboBox* keyBox() const { return m_key; }
    QComboBox* categoryList() const { return m_category; }
    QComboBox* patternList() const { return m_pattern; }
    QTableView* resultView() const { return m_view; }
    QuickSearchModel* resultModel() const { return m_model; }
    QLabel* countLabel() const { return m_count; }
    QAction* findAction() const { return m_find; }
    QAction* nextAction() const { return m_next; }
    QAction* previousAction() const { return m_previous; }
    // Whether a search is still running.
    bool running() const { return m_running.isRunning(); }

    // For options that later searches gain (such as a check box for texts
    // inside archives): the widget joins the box's row, and adjust changes
    // each request before it runs; call search() again when the option
    // changes.
    void addOption(QWidget* option, std::function<void(features::SearchRequest&)> adjust);

    // Searches for the key in the box now (typing waits a moment first).
    void search();
    void retranslate();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    features::SearchRequest request() const;
    void keyEdited();
    void stop();
    void clearHits(const QString& countText = {});
    void received(int generation, std::vector<QuickHit> hits);
    void finished(int generation, QString failure);
    void showCount(bool done);
    void activate(int viewRow);
    void step(int direction);
    void rememberKey();
    void refreshRecentKeys();
    void refreshCategories();

    CommandContext& m_context;
    SearchCommands& m_commands;
    QWidget* m_box;
    QComboBox* m_key;
    QComboBox* m_category;
    QComboBox* m_pattern;
    QHBoxLayout* m_options;
    QDockWidget* m_dock;
    QLabel* m_count;
    QTableView* m_view;
    QuickSearchModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QAction* m_find;
    QAction* m_next;
    QAction* m_previous;
    QTimer m_typing;
    std::vector<std::function<void(features::SearchRequest&)>> m_adjust;

    int m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QFuture<void> m_running;
    QElapsedTimer m_clock;
    double m_seconds = 0;
};

} // namespace qb::app
