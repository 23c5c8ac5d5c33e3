/*
 * Shows the optical drives as a list picked by double click and, in root-picking mode, also lets
 * the user choose a folder instead. The caller reads chosenRow or chosenFolder after the dialog is
 * accepted; only one of them is set.
 */
#include "views/CSelectDriveDlg.h"

#include "toolkit/Artwork.h"
#include "toolkit/StoredText.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::views {

QString CSelectDriveDlg::rowText(const platform::DriveInfo& drive)
{
    // A device "D:" named "Data" gives " (D:)\tData".
    return QStringLiteral(" (%1)\t%2")
        .arg(QString::fromStdString(drive.device), toolkit::fromStored(drive.name));
}

CSelectDriveDlg::CSelectDriveDlg(const std::vector<platform::DriveInfo>& drives, Mode mode, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle(tr("Select CD-Rom"));
    setWindowIcon(toolkit::ownIcon(QStringLiteral("drive")));
    const QIcon driveIcon = toolkit::ownIcon(QStringLiteral("drive"));
    for (const platform::DriveInfo& drive : drives)
        m_list->addItem(new QListWidgetItem(driveIcon, rowText(drive)));
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row is stored before accept, so the caller finds it once exec returns.
        m_row = m_list->row(item);
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    if (mode == Mode::RootPicking) {
        auto* folder = new QPushButton(tr("Other folder ..."));
        // Without this, Enter in the list would press the folder button instead of doing nothing.
        folder->setAutoDefault(false);
        connect(folder, &QPushButton::clicked, this, &CSelectDriveDlg::pickFolder);
        layout->addWidget(folder, 0, Qt::AlignRight);
    }
    resize(fontMetrics().averageCharWidth() * 56, fontMetrics().height() * 12);
}

void CSelectDriveDlg::pickFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select destination folder"));
    // A cancelled folder dialog returns an empty string, and the drive dialog then stays open.
    if (folder.isEmpty())
        return;
    m_folder = folder;
    accept();
}

} // namespace qb::views
