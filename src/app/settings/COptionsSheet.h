#pragma once

#include "document/ScanSettings.h"

#include <QDialog>
#include <utility>
#include <vector>

class QCheckBox;
class QSpinBox;
class QTabWidget;

namespace qb::app {

// "Setup": the scan options on the pages "General" and "File types". The
// sheet shows a copy; result() gives the block to keep when it closes with OK.
class COptionsSheet final : public QDialog
{
    Q_OBJECT

public:
    COptionsSheet(const document::ScanOptions& options, QWidget* parent = nullptr);

    // The pages' fields, with the level 32 while "Scan all folders" is
    // checked and 2000 files while "Scan all files" is (typed numbers are
    // then dropped).
    document::ScanOptions result() const;

    using Flag = bool document::ScanOptions::*;
    using Number = int document::ScanOptions::*;

    // The control of an option (for the tests).
    QCheckBox* checkBox(Flag flag) const;
    QSpinBox* spinBox(Number number) const;
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* makeGeneralPage();
    QWidget* makeFilesPage();
    QCheckBox* addCheck(Flag flag, const QString& text);
    QSpinBox* addSpin(Number number, int minimum, int maximum);
    // While the box is checked the number it governs cannot be changed.
    void disableWhileChecked(Flag checkFlag, Number spinNumber);

    document::ScanOptions m_options;
    QTabWidget* m_pages;
    std::vector<std::pair<Flag, QCheckBox*>> m_checks;
    std::vector<std::pair<Number, QSpinBox*>> m_spins;
};

} // namespace qb::app
