/*
 * A dialog for editing one entry's title, language, genre and comments, with a side panel that
 * lists possible duplicates. The constructor builds the fields column and the duplicates panel,
 * hides the panel and puts the focus in the title. Each title change runs checkTitle, which asks
 * the DuplicateFinder about the title's stored form, drops the entry's own hit, fills the
 * DuplicatesModel and shows the panel with a coloured verdict or hides it. texts() compares each
 * field with what setTexts gave, so unchanged fields come back byte for byte. confirm remembers a
 * new genre and accepts only a non-empty title.
 */
#include "views/CEntryDlg.h"

#include "toolkit/StoredText.h"
#include "views/DuplicatesModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qb::views {

// The duplicates model is parented to the dialog. It must exist before makeDuplicatesPanel hands
// it to the table view.
CEntryDlg::CEntryDlg(const model::Catalog& catalog, features::EntryGenres genres, QWidget* parent)
    : QDialog(parent), m_genres(std::move(genres)), m_finder(catalog),
      m_duplicates(new DuplicatesModel(catalog, this))
{
    setWindowTitle(tr("Entry"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(makeFields());
    m_panel = makeDuplicatesPanel();
    layout->addWidget(m_panel, 1);
    // With a fixed-size constraint, the dialog follows its contents. Showing or hiding the
    // duplicates panel widens or shrinks the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The panel starts hidden; checkTitle shows it only once hits exist.
    setExpanded(false);
    m_title->setFocus();
}

QWidget* CEntryDlg::makeFields()
{
    m_check = new QCheckBox(tr("Check for possible duplicates"));
    m_check->setChecked(true);
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("verifyResult"));
    m_title = new QLineEdit;
    m_language = new QComboBox;
    m_language->setEditable(true);
    for (const std::string& code : features::EntryGenres::languageCodes())
        m_language->addItem(QString::fromStdString(code));
    // An index of -1 leaves the box blank, so no language is chosen until setTexts or the user
    // sets one.
    m_language->setCurrentIndex(-1);
    m_genre = new QComboBox;
    m_genre->setEditable(true);
    for (const std::string& genre : m_genres.offered())
        m_genre->addItem(toolkit::fromStored(genre));
    m_genre->setCurrentIndex(-1);
    m_comments = new QLineEdit;
    // With NoInsert, typed text never joins the drop-down lists. This lets findText in confirm
    // still tell an offered genre from a new one.
    for (QComboBox* box : {m_language, m_genre})
        box->setInsertPolicy(QComboBox::NoInsert);

    auto* verify = new QHBoxLayout;
    verify->addWidget(new QLabel(tr("Verify :")));
    verify->addWidget(m_result, 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Title :"), m_title);
    form->addRow(tr("Language :"), m_language);
    form->addRow(tr("Genre :"), m_genre);
    form->addRow(tr("Comments :"), m_comments);
    m_confirm = new QPushButton(tr("&Add"));
    auto* cancel = new QPushButton(tr("Cancel"));
    // Neither button is a default button. Together with keyPressEvent, this means Enter never
    // closes the dialog.
    for (QPushButton* b : {m_confirm, cancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_confirm);
    buttons->addWidget(cancel);

    auto* fields = new QWidget;
    fields->setMinimumWidth(360);
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_check);
    column->addLayout(verify);
    column->addLayout(form);
    column->addStretch(1);
    column->addLayout(buttons);

    // textEdited fires only on user typing, while textChanged also fires on setText. So setTexts
    // and a taken duplicate title rerun the check, but quote replacement runs only on typing and
    // in takeDuplicateTitle.
    connect(m_title, &QLineEdit::textEdited, this, &CEntryDlg::onTitleEdited);
    connect(m_title, &QLineEdit::textChanged, this, &CEntryDlg::checkTitle);
    connect(m_check, &QCheckBox::clicked, this, &CEntryDlg::toggleCheck);
    connect(m_confirm, &QPushButton::clicked, this, &CEntryDlg::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return fields;
}

QWidget* CEntryDlg::makeDuplicatesPanel()
{
    m_duplicatesView = new QTableView;
    m_duplicatesView->setObjectName(QStringLiteral("duplicates"));
    m_duplicatesView->setModel(m_duplicates);
    m_duplicatesView->setShowGrid(true);
    m_duplicatesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_duplicatesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_duplicatesView->verticalHeader()->hide();
    m_duplicatesView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_duplicatesView->verticalHeader()->setDefaultSectionSize(m_duplicatesView->fontMetrics().height() + 6);
    m_duplicatesView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_duplicatesView->setMinimumWidth(300);
    // Clicking any cell of a row copies that row's title into the title field. The textChanged
    // connection then runs the check again.
    connect(m_duplicatesView, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { takeDuplicateTitle(m_duplicates->title(index.row())); });

    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto* panel = new QWidget;
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(separator);
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(tr("Possible duplicates :")));
    column->addWidget(m_duplicatesView, 1);
    row->addLayout(column, 1);
    return panel;
}

namespace {

QString withoutDoubleQuotes(QString text)
{
    // Each double quote becomes a single quote; for example, He said "hi" becomes He said 'hi'.
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// The stored bytes while the field still shows them, else the field's text.
std::string keptOrTyped(const std::string& stored, const QString& shown)
{
    // The comparison is on shown text. A stored value that still displays the same is returned as
    // its original bytes, not reconverted.
    return shown == toolkit::fromStored(stored) ? stored : toolkit::toStored(shown);
}

} // namespace

void CEntryDlg::setTexts(const features::EntryTexts& texts)
{
    // m_original lets texts() hand back untouched fields unchanged. Setting the title fires
    // textChanged, so the duplicate check runs at once.
    m_original = texts;
    m_title->setText(toolkit::fromStored(texts.title));
    m_language->setCurrentText(toolkit::fromStored(texts.language));
    m_genre->setCurrentText(toolkit::fromStored(texts.genre));
    m_comments->setText(toolkit::fromStored(texts.comments));
}

features::EntryTexts CEntryDlg::texts() const
{
    const QString title = m_title->text();
    // An unchanged title keeps its stored bytes, double quotes included. A changed one has them
    // turned into single quotes before conversion.
    const bool titleKept = title == toolkit::fromStored(m_original.title);
    return {titleKept ? m_original.title : toolkit::toStored(withoutDoubleQuotes(title)),
            keptOrTyped(m_original.language, m_language->currentText()),
            keptOrTyped(m_original.genre, m_genre->currentText()),
            keptOrTyped(m_original.comments, m_comments->text())};
}

void CEntryDlg::setModifyMode(bool modify)
{
    m_modify = modify;
    m_confirm->setText(modify ? tr("&Modify") : tr("&Add"));
}

bool CEntryDlg::expanded() const
{
    // isHidden reflects only the panel's own state, so the answer holds even while the dialog
    // itself is not shown.
    return !m_panel->isHidden();
}

void CEntryDlg::onTitleEdited()
{
    const QString text = m_title->text();
    // Without a quote nothing is rewritten, so ordinary typing keeps the cursor where it is.
    if (!text.contains(QLatin1Char('"')))
        return;
    m_title->setText(withoutDoubleQuotes(text)); // checks the title again
    // Each quote is replaced one for one, so the old length equals the new one. Typing a" gives a'
    // with the cursor at 2.
    m_title->setCursorPosition(static_cast<int>(text.size()));
}

void CEntryDlg::takeDuplicateTitle(const QString& title)
{
    m_title->setText(title);
    // setText does not emit textEdited, so a taken title goes through the quote replacement here
    // explicitly.
    onTitleEdited();
}

void CEntryDlg::checkTitle()
{
    // With checking off, the panel is hidden and the verdict cleared, whatever hits the model
    // still holds.
    if (!m_check->isChecked()) {
        setExpanded(false);
        setResult({}, palette().color(QPalette::Window));
        return;
    }
    const std::string typed = toolkit::toStored(m_title->text());
    std::vector<features::DuplicateHit> hits = m_finder.find(typed);
    // When modifying, the entry would always match itself; std::erase removes every hit equal to
    // it.
    if (m_own)
        std::erase(hits, *m_own);
    // The model is filled even for an unsearchable title; only the panel and verdict depend on the
    // outcome below.
    m_duplicates->setHits(std::move(hits));
    // Three outcomes: an unsearchable title shows no verdict, any hit shows a red warning with the
    // panel, and no hit shows "OK".
    if (!features::DuplicateFinder::searchable(typed)) {
        setResult({}, palette().color(QPalette::WindowText));
        setExpanded(false);
    } else if (m_duplicates->rowCount() > 0) {
        setResult(tr("Possible duplicates found"), QColor(255, 0, 0));
        setExpanded(true);
    } else {
        setResult(tr("OK"), palette().color(QPalette::WindowText));
        setExpanded(false);
    }
}

void CEntryDlg::toggleCheck()
{
    // clicked is emitted after the box toggles, so isChecked is the new state. Turning checking on
    // with hits already listed reopens the panel before the recheck.
    if (m_check->isChecked() && m_duplicates->rowCount() > 0 && !expanded())
        setExpanded(true);
    checkTitle();
}

void CEntryDlg::setResult(const QString& text, const QColor& colour)
{
    // The colour goes through the label's own palette, so only this label changes.
    QPalette palette = m_result->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_result->setPalette(palette);
    m_result->setText(text);
}

void CEntryDlg::setExpanded(bool expanded)
{
    m_panel->setVisible(expanded);
}

void CEntryDlg::confirm()
{
    const QString genre = m_genre->currentText();
    // MatchFixedString compares without case, so "jazz" counts as the offered "Jazz". The genre is
    // remembered even when an empty title keeps the dialog open.
    if (m_genre->findText(genre, Qt::MatchFixedString) < 0)
        m_genres.remember(toolkit::toStored(genre));
    if (m_title->text().isEmpty())
        return;
    accept();
}

void CEntryDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter never closes the editor; Escape still cancels.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event stops QDialog from seeing Return or Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qb::views
