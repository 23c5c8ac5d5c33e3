#pragma once

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qb::toolkit {

// Fills owner with stack: page 0 a greyed, centred text for a category
// without tabs, page 1 the tabs along the bottom.
inline void layOutTabsOrPlaceholder(QWidget* owner, QStackedWidget* stack, QTabWidget* tabs,
                                    const QString& emptyText)
{
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    auto* empty = new QLabel(emptyText);
    empty->setAlignment(Qt::AlignCenter);
    empty->setEnabled(false);
    stack->addWidget(empty);
    stack->addWidget(tabs);
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
}

} // namespace qb::toolkit
