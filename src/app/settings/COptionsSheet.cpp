/*
 * Builds the "Setup" dialog from a copy of the scan options. Each check box and spin box is bound
 * to one field of ScanOptions through a pointer to member and recorded in m_checks or m_spins as
 * it is created. result() copies the starting block and writes back only the recorded fields, so
 * options without a control keep their values. checkBox() and spinBox() find a control by the same
 * member pointer, which is how disableWhileChecked() links a box to the number it governs.
 */
#include "app/settings/COptionsSheet.h"

#include "toolkit/Artwork.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace qb::app {
namespace {

using document::ScanOptions;

// Upper bound of the "Max. size of file" spin box, in bytes; its lower bound is 1.
constexpr int MaxDescriptionSize = 1000000;

} // namespace

COptionsSheet::COptionsSheet(const document::ScanOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options), m_pages(new QTabWidget)
{
    setWindowTitle(tr("Setup"));
    // The pages are built before the buttons and layout, and each page registers its controls in
    // m_checks and m_spins as a side effect.
    m_pages->addTab(makeGeneralPage(), toolkit::ownIcon(QStringLiteral("setup")), tr("General"));
    m_pages->addTab(makeFilesPage(), toolkit::ownIcon(QStringLiteral("file-types")), tr("File types"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QCheckBox* COptionsSheet::addCheck(Flag flag, const QString& text)
{
    auto* box = new QCheckBox(text);
    // The box starts from the field the pointer to member selects in the copied options.
    box->setChecked(m_options.*flag);
    // Registration order is creation order; lookups take the first pair whose member pointer
    // matches.
    m_checks.emplace_back(flag, box);
    return box;
}

QSpinBox* COptionsSheet::addSpin(Number number, int minimum, int maximum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    // A stored value outside [minimum, maximum] is clamped by QSpinBox, so result() can return a
    // changed number even when the user touched nothing.
    box->setValue(m_options.*number);
    m_spins.emplace_back(number, box);
    return box;
}

void COptionsSheet::disableWhileChecked(Flag checkFlag, Number spinNumber)
{
    // Both controls must already be registered; a lookup that finds nothing returns null, which is
    // dereferenced below.
    QCheckBox* check = checkBox(checkFlag);
    QSpinBox* spin = spinBox(spinNumber);
    // The enabled state is set once for the starting value, then kept in step by the toggled
    // signal.
    spin->setEnabled(!check->isChecked());
    connect(check, &QCheckBox::toggled, spin, [spin](bool on) { spin->setEnabled(!on); });
}

QWidget* COptionsSheet::makeGeneralPage()
{
    auto* limits = new QGridLayout;
    limits->addWidget(addCheck(&ScanOptions::scanAllFolders, tr("Scan all folders")), 0, 0);
    limits->addWidget(new QLabel(tr("Level folders")), 0, 1);
    // Level 0 is within range here; "Scan all folders" makes the number irrelevant by disabling
    // it.
    limits->addWidget(addSpin(&ScanOptions::folderLevel, 0, document::MaxFolderLevel), 0, 2);
    limits->addWidget(addCheck(&ScanOptions::scanAllFiles, tr("Scan all files")), 1, 0);
    limits->addWidget(new QLabel(tr("Files in directory")), 1, 1);
    limits->addWidget(addSpin(&ScanOptions::filesPerFolder, 0, document::MaxFilesPerFolder), 1, 2);
    // Column 0 takes the spare width, so labels and spin boxes stay packed to the right.
    limits->setColumnStretch(0, 1);
    // Called after both rows exist, because each call looks up controls created just above.
    disableWhileChecked(&ScanOptions::scanAllFolders, &ScanOptions::folderLevel);
    disableWhileChecked(&ScanOptions::scanAllFiles, &ScanOptions::filesPerFolder);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(limits);
    layout->addWidget(addCheck(&ScanOptions::useLabelAsName, tr("Use CD label as name")));
    layout->addWidget(addCheck(&ScanOptions::ejectAfterScan, tr("Eject CD after each scan")));
    layout->addWidget(addCheck(&ScanOptions::openLastCatalog, tr("Open last saved catalog at next start")));
    layout->addWidget(addCheck(&ScanOptions::askOnExit, tr("Ask before quitting with unsaved changes")));
    layout->addWidget(addCheck(&ScanOptions::keepCatalogOnLanguageSwitch,
                               tr("Keep the catalog open when the language changes")));
    layout->addStretch(1);
    return page;
}

QWidget* COptionsSheet::makeFilesPage()
{
    // Lays out one group box of file-type check boxes, three per row in the given order.
    const auto group = [this](const QString& title,
                              std::initializer_list<std::pair<Flag, const char*>> boxes) {
        auto* box = new QGroupBox(title);
        auto* grid = new QGridLayout(box);
        int i = 0;
        for (const auto& [field, text] : boxes) {
            // Row is i / 3 and column i % 3: with the 13 archive kinds, "*.lha" (i = 4) goes to
            // row 1, column 1, and "*.iso" (i = 12) alone in row 4, column 0.
            grid->addWidget(addCheck(field, QString::fromLatin1(text)), i / 3, i % 3);
            ++i;
        }
        return box;
    };
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Max. size of file")));
    // The limit spin is registered before "Allow any size", since disableWhileChecked below needs
    // both.
    sizeRow->addWidget(addSpin(&ScanOptions::maxFileSize, 1, MaxDescriptionSize));
    sizeRow->addWidget(new QLabel(tr("Bytes")));
    sizeRow->addStretch(1);
    sizeRow->addWidget(addCheck(&ScanOptions::allowAnySize, tr("Allow any size")));
    // While "Allow any size" is checked the typed limit is left as it was, not replaced.
    disableWhileChecked(&ScanOptions::allowAnySize, &ScanOptions::maxFileSize);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The patterns are shown through fromLatin1, not tr(), so they stay the same in every
    // language.
    layout->addWidget(group(tr("Text files"), {{&ScanOptions::txt, "*.txt"},
                                               {&ScanOptions::nfo, "*.nfo"},
                                               {&ScanOptions::diz, "*.diz"},
                                               {&ScanOptions::excl, "*.!!!"},
                                               {&ScanOptions::me, "*.me"},
                                               {&ScanOptions::lst, "*.lst"}}));
    // The kinds read through the system's libraries come after the first six.
    layout->addWidget(group(tr("Archives"), {{&ScanOptions::zip, "*.zip"},
                                             {&ScanOptions::rar, "*.rar"},
                                             {&ScanOptions::arj, "*.arj"},
                                             {&ScanOptions::cab, "*.cab"},
                                             {&ScanOptions::lha, "*.lha"},
                                             {&ScanOptions::lzh, "*.lzh"},
                                             {&ScanOptions::tar, "*.tar"},
                                             {&ScanOptions::tarGz, "*.tar.gz"},
                                             {&ScanOptions::tarBz2, "*.tar.bz2"},
                                             {&ScanOptions::tarXz, "*.tar.xz"},
                                             {&ScanOptions::tarZst, "*.tar.zst"},
                                             {&ScanOptions::sevenZip, "*.7z"},
                                             {&ScanOptions::iso, "*.iso"}}));
    // Audio kinds fill two rows: three in the first and two in the second.
    layout->addWidget(group(tr("Audio"), {{&ScanOptions::mp3, "*.mp3"},
                                          {&ScanOptions::flac, "*.flac"},
                                          {&ScanOptions::oggVorbis, "*.ogg"},
                                          {&ScanOptions::opus, "*.opus"},
                                          {&ScanOptions::m4a, "*.m4a"}}));
    layout->addLayout(sizeRow);
    layout->addStretch(1);
    return page;
}

document::ScanOptions COptionsSheet::result() const
{
    // Starting from the copy keeps every field that has no control on the pages.
    ScanOptions options = m_options;
    for (const auto& [flag, box] : m_checks)
        options.*flag = box->isChecked();
    // Check boxes are written before spin boxes; no field is bound to both, so the order changes
    // nothing.
    for (const auto& [number, box] : m_spins)
        options.*number = box->value();
    // A checked "all" box overrides the spin value with the maximum, whatever number the disabled
    // spin still shows.
    if (options.scanAllFiles)
        options.filesPerFolder = document::MaxFilesPerFolder;
    if (options.scanAllFolders)
        options.folderLevel = document::MaxFolderLevel;
    return options;
}

QCheckBox* COptionsSheet::checkBox(Flag flag) const
{
    // Linear search by member pointer; the lists hold a few dozen entries at most.
    const auto found = std::ranges::find(m_checks, flag, &std::pair<Flag, QCheckBox*>::first);
    return found == m_checks.end() ? nullptr : found->second;
}

QSpinBox* COptionsSheet::spinBox(Number number) const
{
    const auto found = std::ranges::find(m_spins, number, &std::pair<Number, QSpinBox*>::first);
    // Null when the number has no spin box on any page.
    return found == m_spins.end() ? nullptr : found->second;
}

} // namespace qb::app
