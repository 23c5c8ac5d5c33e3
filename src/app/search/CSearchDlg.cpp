/*
 * Builds the search dialog from its key, category, option and pattern widgets, and turns their
 * state into a SearchRequest. Some widgets follow others: the all-categories box disables the
 * category list, and a non-plain pattern disables the in-text box. request() applies the same
 * rules again, so a stale check mark never reaches the search. Start accepts the dialog only when
 * the request's key is valid. Picking a category is also reported at once through categoryChosen.
 */
#include "app/search/CSearchDlg.h"

#include "app/search/PatternKinds.h"
#include "toolkit/Artwork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::app {

CSearchDlg::CSearchDlg(QWidget* parent, const QStringList& categories, int current)
    : QDialog(parent), m_key(new QLineEdit(this)), m_category(new QComboBox(this)),
      m_all(new QCheckBox(tr("Search in all categories"), this)),
      m_mp3(new QCheckBox(tr("Search in mp3-Tags"), this)),
      m_comments(new QCheckBox(tr("Search in comments"), this)),
      m_inText(new QCheckBox(tr("Search in archives and descriptions"), this)), m_pattern(new QComboBox(this)),
      m_start(new QPushButton(toolkit::ownIcon(QStringLiteral("ok")), tr("Start"), this))
{
    setWindowTitle(tr("Search ..."));
    setWindowIcon(toolkit::ownIcon(QStringLiteral("search")));

    m_category->addItems(categories);
    // An index out of range leaves the list on its first item.
    if (current >= 0 && current < categories.size())
        m_category->setCurrentIndex(current);
    connect(m_category, &QComboBox::currentIndexChanged, this, [this](int position) {
        // Clearing the list reports -1; that and any other negative position is not passed on.
        if (position >= 0)
            emit categoryChosen(position);
    });
    // When checked, every category is searched, so the single-category choice is greyed out.
    connect(m_all, &QCheckBox::toggled, m_category, &QWidget::setDisabled);

    addPatternKinds(*m_pattern);
    // The text index matches plain keys only.
    connect(m_pattern, &QComboBox::currentIndexChanged, this, [this] {
        // This runs only on changes, so at first the box keeps its enabled state, which fits
        // Plain, the first kind added.
        m_inText->setEnabled(patternKindAt(*m_pattern) == features::PatternKind::Plain);
    });
    auto* fields = new QFormLayout;
    fields->addRow(tr("Key :"), m_key);
    fields->addRow(tr("Match :"), m_pattern);
    fields->addRow(tr("Category :"), m_category);

    auto* options = new QGroupBox(tr("Additional options"), this);
    auto* optionRows = new QVBoxLayout(options);
    optionRows->addWidget(m_all);
    optionRows->addWidget(m_mp3);
    optionRows->addWidget(m_comments);
    optionRows->addWidget(m_inText);

    auto* note = new QGroupBox(tr("Note"), this);
    auto* noteRows = new QVBoxLayout(note);
    auto* noteText = new QLabel(tr("The key must be at least 3 characters long"), note);
    noteText->setWordWrap(true);
    noteRows->addWidget(noteText);

    auto* cancel = new QPushButton(toolkit::ownIcon(QStringLiteral("cancel")), tr("Cancel"), this);
    // Return in the key field triggers Start, which still checks the key.
    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &CSearchDlg::start);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(options);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // Focus goes to the key so typing can begin at once.
    m_key->setFocus();
}

features::SearchRequest CSearchDlg::request() const
{
    features::SearchRequest request;
    request.key = features::trimKey(m_key->text().toStdString());
    // Leaving the category unset in the request means all categories.
    if (!m_all->isChecked())
        request.category = m_category->currentIndex();
    request.mp3 = m_mp3->isChecked();
    request.comments = m_comments->isChecked();
    request.pattern = patternKindAt(*m_pattern);
    // A checked box is ignored for wildcard and regex patterns, because it can stay checked while
    // disabled.
    request.inText = m_inText->isChecked() && request.pattern == features::PatternKind::Plain;
    return request;
}

void CSearchDlg::setStartRequest(const features::SearchRequest& last)
{
    m_key->setText(QString::fromStdString(last.key));
    m_key->selectAll();
    // Only the all-categories box follows the old request; the category list and the in-text box
    // keep their current state.
    m_all->setChecked(!last.category.has_value());
    m_mp3->setChecked(last.mp3);
    m_comments->setChecked(last.comments);
    m_pattern->setCurrentIndex(m_pattern->findData(static_cast<int>(last.pattern)));
}

void CSearchDlg::start()
{
    // request() is built here again, so the check sees the trimmed key; a short key leaves the
    // dialog open.
    if (request().hasValidKey())
        accept();
}

} // namespace qb::app
