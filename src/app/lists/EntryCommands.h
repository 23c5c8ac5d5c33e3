#pragma once

#include "app/lists/EntryQuestions.h"
#include "features/lists/EntryListOperations.h"
#include "features/naming/NameLimits.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace qb::views {
class COtherCategoryView;
}

namespace qb::app {

struct CommandContext;

// The commands of the "Other" view: they ask their questions, change the
// window's catalog through the entry-list operations (all in apply(), the
// one place that touches the catalog) and tell the view what changed. The
// window keeps them and hands them each "Other" view it makes.
class EntryCommands final : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxListNameLength = features::maxNameLength(features::NamedThing::EntryList);

    explicit EntryCommands(CommandContext& context);
    ~EntryCommands() override;

    // Takes the commands of view, whose genres are offered in language (1
    // English, 2 Russian, 3 German).
    void attach(views::COtherCategoryView& view, int language);

    // Scripted answers in tests; nullptr goes back to the dialogs.
    void setQuestions(EntryQuestions* questions);
    EntryQuestions& questions() const;

    // Whether a list was made (also used by "New category" of the menus).
    bool newList();
    void removeList(int list);
    void renameList(int list);
    void addEntry(int list);
    void modifyEntry(int list, int row);
    void deleteEntries(int list, const QList<int>& rows);
    void clearList(int list);
    void moveEntries(int list, const QList<int>& rows, int target);
    void copyEntries(int list, const QList<int>& rows, int target);
    void sort(int list, int column, bool ascending);
    void setColumnHidden(int list, int column, bool hidden);
    void showAllColumns(int list);
    void renameColumn(int list, int column);
    // Keeps a width the user gave a column (the page shows it already).
    void resizeColumn(int list, int column, int width);

private:
    features::EntryHeaders headers() const;
    // Runs one change of the catalog; false when the list or row had gone.
    bool apply(const std::function<void(model::Catalog&)>& change);
    std::optional<QString> askUniqueName();
    void copyOrMove(int list, const QList<int>& rows, int target, bool move);
    // Titles may have come, gone or changed: the lent marks follow them in
    // every list, and the pages repaint.
    void refreshLentMarks();

    CommandContext& m_context;
    QPointer<views::COtherCategoryView> m_view;
    std::unique_ptr<EntryQuestions> m_ownQuestions;
    EntryQuestions* m_questions = nullptr;
};

} // namespace qb::app
