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

namespace qb::app {
namespace {

// Field numbers of the options block.
enum Field
{
    ScanAllFolders = 0,
    ScanAllFiles = 1,
    FolderLevel = 2,
    FilesPerFolder = 3,
    UseLabelAsName = 4,
    EjectAfterScan = 5,
    OpenLastCatalog = 6,
    Cab = 7,
    Arj = 8,
    Diz = 9,
    Excl = 10,
    Me = 11,
    Nfo = 12,
    Rar = 13,
    Txt = 14,
    Zip = 15,
    Lha = 16,
    Lst = 17,
    Lzh = 18,
    Mp3 = 19,
    AllowAnySize = 20,
    MaxFileSize = 21,
};

constexpr int MaxDescriptionSize = 1000000;

} // namespace

COptionsSheet::COptionsSheet(const document::ScanOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options), m_pages(new QTabWidget)
{
    setWindowTitle(tr("Setup"));
    m_pages->addTab(makeGeneralPage(), toolkit::ownIcon(QStringLiteral("setup")), tr("General"));
    m_pages->addTab(makeFilesPage(), toolkit::ownIcon(QStringLiteral("file-types")), tr("File types"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

QCheckBox* COptionsSheet::addCheck(int field, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setChecked(m_options.field(static_cast<std::size_t>(field)) != 0);
    m_checks[field] = box;
    return box;
}

QSpinBox* COptionsSheet::addSpin(int field, int minimum, int maximum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setValue(m_options.field(static_cast<std::size_t>(field)));
    m_spins[field] = box;
    return box;
}

void COptionsSheet::disableWhileChecked(int checkField, int spinField)
{
    QCheckBox* check = m_checks.at(checkField);
    QSpinBox* spin = m_spins.at(spinField);
    spin->setEnabled(!check->isChecked());
    connect(check, &QCheckBox::toggled, spin, [spin](bool on) { spin->setEnabled(!on); });
}

QWidget* COptionsSheet::makeGeneralPage()
{
    auto* limits = new QGridLayout;
    limits->addWidget(addCheck(ScanAllFolders, tr("Scan all folders")), 0, 0);
    limits->addWidget(new QLabel(tr("Level folders")), 0, 1);
    limits->addWidget(addSpin(FolderLevel, 0, document::MaxFolderLevel), 0, 2);
    limits->addWidget(addCheck(ScanAllFiles, tr("Scan all files")), 1, 0);
    limits->addWidget(new QLabel(tr("Files in directory")), 1, 1);
    limits->addWidget(addSpin(FilesPerFolder, 0, document::MaxFilesPerFolder), 1, 2);
    limits->setColumnStretch(0, 1);
    disableWhileChecked(ScanAllFolders, FolderLevel);
    disableWhileChecked(ScanAllFiles, FilesPerFolder);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(limits);
    layout->addWidget(addCheck(UseLabelAsName, tr("Use CD label as name")));
    layout->addWidget(addCheck(EjectAfterScan, tr("Eject CD after each scan")));
    layout->addWidget(addCheck(OpenLastCatalog, tr("Open last saved catalog at next start")));
    layout->addStretch(1);
    return page;
}

QWidget* COptionsSheet::makeFilesPage()
{
    const auto group = [this](const QString& title,
                              std::initializer_list<std::pair<int, const char*>> boxes) {
        auto* box = new QGroupBox(title);
        auto* grid = new QGridLayout(box);
        int i = 0;
        for (const auto& [field, text] : boxes) {
            grid->addWidget(addCheck(field, QString::fromLatin1(text)), i / 3, i % 3);
            ++i;
        }
        return box;
    };
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Max. size of file")));
    sizeRow->addWidget(addSpin(MaxFileSize, 1, MaxDescriptionSize));
    sizeRow->addWidget(new QLabel(tr("Bytes")));
    sizeRow->addStretch(1);
    sizeRow->addWidget(addCheck(AllowAnySize, tr("Allow any size")));
    disableWhileChecked(AllowAnySize, MaxFileSize);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group(
        tr("Text files"),
        {{Txt, "*.txt"}, {Nfo, "*.nfo"}, {Diz, "*.diz"}, {Excl, "*.!!!"}, {Me, "*.me"}, {Lst, "*.lst"}}));
    layout->addWidget(group(
        tr("Archives"),
        {{Zip, "*.zip"}, {Rar, "*.rar"}, {Arj, "*.arj"}, {Cab, "*.cab"}, {Lha, "*.lha"}, {Lzh, "*.lzh"}}));
    layout->addWidget(group(tr("Audio"), {{Mp3, "*.mp3"}}));
    layout->addLayout(sizeRow);
    layout->addStretch(1);
    return page;
}

document::ScanOptions COptionsSheet::result() const
{
    document::ScanOptions options = m_options;
    for (const auto& [field, box] : m_checks)
        options.field(static_cast<std::size_t>(field)) = box->isChecked() ? 1 : 0;
    for (const auto& [field, box] : m_spins)
        options.field(static_cast<std::size_t>(field)) = box->value();
    if (options.bScanAllFiles != 0)
        options.nFilesPerFolder = document::MaxFilesPerFolder;
    if (options.bScanAllFolders != 0)
        options.nFolderLevel = document::MaxFolderLevel;
    return options;
}

QCheckBox* COptionsSheet::checkBox(int field) const
{
    const auto found = m_checks.find(field);
    return found == m_checks.end() ? nullptr : found->second;
}

QSpinBox* COptionsSheet::spinBox(int field) const
{
    const auto found = m_spins.find(field);
    return found == m_spins.end() ? nullptr : found->second;
}

} // namespace qb::app
