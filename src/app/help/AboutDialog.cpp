/*
 * Builds the "Info" box: the program icon on the left, beside a column with the product title, a
 * tinted "FREEWARE" line and a one-line purpose. Below them an OK button closes the box by
 * accepting it.
 */
#include "app/help/AboutDialog.h"

#include "app/ProductTitle.h"
#include "toolkit/Artwork.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qb::app {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Info"));
    auto* picture = new QLabel;
    // The icon is drawn at 64 by 64 pixels.
    picture->setPixmap(toolkit::ownIcon(QStringLiteral("quillerbrooke")).pixmap(64, 64));

    auto* product = new QLabel(productTitle());
    // The title gets a fresh Arial font at 20 points, while "FREEWARE" keeps the label's own font
    // and only changes its size and text colour.
    QFont productFont(QStringLiteral("Arial"));
    productFont.setPointSize(20);
    product->setFont(productFont);

    auto* freeware = new QLabel(tr("FREEWARE"));
    QFont freewareFont = freeware->font();
    freewareFont.setPointSize(12);
    freeware->setFont(freewareFont);
    QPalette shade = freeware->palette();
    shade.setColor(QPalette::WindowText, QColor(0x63, 0x59, 0xA5));
    freeware->setPalette(shade);

    // The program has no web page or mail address of its own to show.
    auto* purpose = new QLabel(tr("A catalogue of your discs and folders."));

    auto* texts = new QVBoxLayout;
    texts->addWidget(product);
    texts->addWidget(freeware);
    texts->addSpacing(8);
    texts->addWidget(purpose);
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addSpacing(12);
    // Stretch 1 gives the text column any extra width; the picture stays top-aligned at its own
    // size.
    row->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

} // namespace qb::app
