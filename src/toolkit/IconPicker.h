#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QLineEdit;
class QListWidget;

namespace qb::toolkit {

// Every picture a file offers as an icon: all images of an .ico file, the
// one picture of a .png, .svg or .xpm file (at most maxCount, each at most
// 256 pixels square). Empty when the file holds none or cannot be read.
std::vector<QImage> readPictures(const QString& path, int maxCount = 256);

// The icon list of the new-category wizard and of "Change icon": the
// pictures of one source, by default the program's own icon set, and "..."
// to take them from a file instead.
class IconPicker final : public QWidget
{
    Q_OBJECT

public:
    explicit IconPicker(QWidget* parent = nullptr);

    void showOwnIconSet();
    // Shows the pictures of the file and selects the first; warns when the
    // file is missing or holds no pictures. False in those cases.
    bool loadFile(const QString& path);

    QString source() const { return m_source; }
    int count() const { return static_cast<int>(m_images.size()); }
    int selectedIndex() const;
    void setSelectedIndex(int index);
    std::optional<QImage> selectedImage() const;

signals:
    void iconActivated();

private:
    void browse();
    void showImages(std::vector<QImage> images);

    QString m_source;
    QLineEdit* m_sourceLine;
    QListWidget* m_list;
    std::vector<QImage> m_images;
};

} // namespace qb::toolkit
