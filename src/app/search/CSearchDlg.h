#pragma once

#include "features/search/SearchRequest.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qb::app {

// "Search ...": the key, the category or all of them, and whether MP3
// fields and comments are searched too. Start accepts only a key of at
// least three characters once blanks are trimmed; a shorter one leaves the
// dialog open without a word.
class CSearchDlg final : public QDialog
{
    Q_OBJECT

public:
    CSearchDlg(QWidget* parent, const QStringList& categories, int current);

    features::SearchRequest request() const;
    // Starts on a request made before: its key, options and pattern kind
    // (the category stays the one shown).
    void setStartRequest(const features::SearchRequest& last);

    QLineEdit* keyEdit() const { return m_key; }
    QComboBox* categoryList() const { return m_category; }
    QCheckBox* allCategoriesBox() const { return m_all; }
    QCheckBox* mp3Box() const { return m_mp3; }
    QCheckBox* commentsBox() const { return m_comments; }
    QCheckBox* inTextBox() const { return m_inText; }
    QComboBox* patternList() const { return m_pattern; }
    QPushButton* startButton() const { return m_start; }

signals:
    // The user picked a category in the list; the main window shows it.
    void categoryChosen(int position);

private:
    void start();

    QLineEdit* m_key;
    QComboBox* m_category;
    QCheckBox* m_all;
    QCheckBox* m_mp3;
    QCheckBox* m_comments;
    QCheckBox* m_inText;
    QComboBox* m_pattern;
    QPushButton* m_start;
};

} // namespace qb::app
