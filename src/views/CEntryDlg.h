#pragma once

#include "features/lists/DuplicateFinder.h"
#include "features/lists/EntryGenres.h"
#include "features/lists/EntryListOperations.h"
#include "model/Catalog.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qb::views {

class DuplicatesModel;

// The editor of one entry of an "Other" list. While the title is typed it
// lists the titles of every list that contain it as possible duplicates.
// It changes no list: the caller reads texts() after it was accepted.
class CEntryDlg final : public QDialog
{
    Q_OBJECT

public:
    CEntryDlg(const model::Catalog& catalog, features::EntryGenres genres, QWidget* parent = nullptr);

    // The texts to change. Each comes back byte for byte unless the user
    // changed it; a double quote becomes a single one only in a title the
    // user changed.
    void setTexts(const features::EntryTexts& texts);
    features::EntryTexts texts() const;
    // The entry being changed, which is no duplicate of itself.
    void setOwnEntry(features::DuplicateHit own) { m_own = own; }
    void setModifyMode(bool modify);
    bool modifyMode() const { return m_modify; }
    bool expanded() const;

    QLineEdit* titleEdit() const { return m_title; }
    QComboBox* languageBox() const { return m_language; }
    QComboBox* genreBox() const { return m_genre; }
    QLineEdit* commentsEdit() const { return m_comments; }
    QCheckBox* checkBox() const { return m_check; }
    QLabel* resultLabel() const { return m_result; }
    QTableView* duplicatesView() const { return m_duplicatesView; }
    DuplicatesModel* duplicates() const { return m_duplicates; }
    QPushButton* confirmButton() const { return m_confirm; }

public slots:
    // "&Add" or "&Modify": remembers the genre, then closes unless the
    // title is empty.
    void confirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeFields();
    QWidget* makeDuplicatesPanel();
    // The user typed in the title, or took a duplicate's title.
    void onTitleEdited();
    void takeDuplicateTitle(const QString& title);
    void checkTitle();
    void toggleCheck();
    void setResult(const QString& text, const QColor& colour);
    void setExpanded(bool expanded);

    features::EntryGenres m_genres;
    features::DuplicateFinder m_finder;
    bool m_modify = false;
    features::EntryTexts m_original;
    std::optional<features::DuplicateHit> m_own;
    QCheckBox* m_check = nullptr;
    QLabel* m_result = nullptr;
    QLineEdit* m_title = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_genre = nullptr;
    QLineEdit* m_comments = nullptr;
    QPushButton* m_confirm = nullptr;
    QWidget* m_panel = nullptr;
    QTableView* m_duplicatesView = nullptr;
    DuplicatesModel* m_duplicates = nullptr;
};

} // namespace qb::views
