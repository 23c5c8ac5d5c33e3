#pragma once

#include <QString>

class QWidget;

namespace qb::app {

// The notice after work that wrote files: what was written and where, with
// a button that opens the folder in the desktop's file manager.
void showDoneNotice(QWidget* parent, const QString& title, const QString& text, const QString& folder);

} // namespace qb::app
