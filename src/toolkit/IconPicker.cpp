/*
 * Shows the pictures of one source as a single-choice icon list and hands back the chosen picture.
 * readPictures loads a file's pictures. showImages keeps them in m_images and lists a 32-pixel
 * preview of each, so a list row equals a vector index, which selectedImage relies on.
 * showOwnIconSet and loadFile switch the source, and browse asks for a file and passes it to
 * loadFile. Double-clicking a picture emits iconActivated.
 */
#include "toolkit/IconPicker.h"

#include "toolkit/Artwork.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::toolkit {
namespace {

constexpr int LargeIcon = 32;
constexpr int MaxPictureSide = 256;

QImage limited(QImage image)
{
    if (image.width() > MaxPictureSide || image.height() > MaxPictureSide)
        return image.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

std::vector<QImage> readPictures(const QString& path, int maxCount)
{
    std::vector<QImage> pictures;
    // An SVG file gives one picture, rendered at the list's icon size rather than read by
    // QImageReader.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QImage image = renderPicture(path, LargeIcon);
        if (!image.isNull())
            pictures.push_back(image);
        return pictures;
    }
    QImageReader reader(path);
    // Pictures are taken as stored, without any orientation the file may ask for.
    reader.setAutoTransform(false);
    // A damaged file stops the loop at its first unreadable image.
    while (static_cast<int>(pictures.size()) < maxCount) {
        const QSize size = reader.size();
        // A picture with a side above 1024 is requested from the reader already scaled into 256
        // square, e.g. 4000x3000 as 256x192.
        if (size.isValid() && (size.width() > 4 * MaxPictureSide || size.height() > 4 * MaxPictureSide))
            reader.setScaledSize(size.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio));
        QImage image = reader.read();
        if (image.isNull())
            break;
        // limited() catches the remaining large pictures, e.g. 800x600 becomes 256x192; smaller
        // ones stay as they are.
        pictures.push_back(limited(std::move(image)));
        if (!reader.jumpToNextImage())
            break;
    }
    return pictures;
}

IconPicker::IconPicker(QWidget* parent)
    : QWidget(parent), m_sourceLine(new QLineEdit), m_list(new QListWidget)
{
    m_sourceLine->setReadOnly(true);
    auto* browseButton = new QPushButton(QStringLiteral("..."));
    browseButton->setToolTip(tr("Take the icons from a file"));
    connect(browseButton, &QPushButton::clicked, this, &IconPicker::browse);

    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(LargeIcon, LargeIcon));
    // Each cell is wider and taller than the 32-pixel icon, leaving room around it for the
    // selection border.
    m_list->setGridSize(QSize(LargeIcon + 6 + 8, LargeIcon + 12));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The chosen picture stands out even while the list has no focus.
    m_list->setStyleSheet(QStringLiteral("QListWidget::item:selected { border: 2px solid palette(highlight);"
                                         " background: palette(highlight); }"));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &IconPicker::iconActivated);

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Icons from:")));
    sourceRow->addWidget(m_sourceLine, 1);
    sourceRow->addWidget(browseButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(sourceRow);
    layout->addWidget(m_list, 1);
    // Fills the list last, once it is set up, with nothing selected.
    showOwnIconSet();
}

void IconPicker::showOwnIconSet()
{
    std::vector<QImage> images;
    for (const QString& path : ownIconSet())
        images.push_back(renderPicture(path, LargeIcon));
    // An empty source() marks the program's own icon set.
    m_source.clear();
    m_sourceLine->setText(ownIconSetName());
    showImages(std::move(images));
    setSelectedIndex(-1);
}

bool IconPicker::loadFile(const QString& path)
{
    m_source = path;
    m_sourceLine->setText(QDir::toNativeSeparators(path));
    // The old pictures are dropped first, so a failed load leaves an empty list under the new
    // path.
    showImages({});
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(this, tr(" "), tr("The file \"%1\" does not exist.").arg(path));
        return false;
    }
    std::vector<QImage> images = readPictures(path);
    if (images.empty()) {
        QMessageBox::warning(this, tr(" "), tr("There are no icons available for the file specified."));
        return false;
    }
    showImages(std::move(images));
    setSelectedIndex(0);
    return true;
}

void IconPicker::showImages(std::vector<QImage> images)
{
    m_list->clear();
    m_images = std::move(images);
    for (const QImage& image : m_images) {
        QImage shown = image.scaled(LargeIcon, LargeIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_list->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(shown)), QString()));
    }
}

int IconPicker::selectedIndex() const
{
    const QModelIndex current = m_list->currentIndex();
    // A current row that is not selected, e.g. after clearSelection, counts as no choice.
    return (current.isValid() && m_list->selectionModel()->isSelected(current)) ? current.row() : -1;
}

void IconPicker::setSelectedIndex(int index)
{
    if (index < 0 || index >= count()) {
        m_list->clearSelection();
        // Clearing the current row as well keeps selectedIndex() at -1.
        m_list->setCurrentRow(-1);
        return;
    }
    m_list->setCurrentRow(index);
}

std::optional<QImage> IconPicker::selectedImage() const
{
    const int index = selectedIndex();
    if (index < 0)
        return std::nullopt;
    // Returns the kept picture, up to 256 pixels square, not the 32-pixel preview.
    return m_images[static_cast<std::size_t>(index)];
}

void IconPicker::browse()
{
    const QString filter = tr("Icon files (*.ico *.png *.svg *.xpm);;Icons (*.ico);;All files (*)");
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), QFileInfo(m_source).path(), filter);
    // An empty path means the file dialog was cancelled, and the shown pictures stay.
    if (!path.isEmpty())
        loadFile(path);
}

} // namespace qb::toolkit
