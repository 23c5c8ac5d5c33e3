#pragma once

#include "document/ScanSettings.h"

#include <QDialog>
#include <map>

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

    // The control of an option by its field number (for the tests).
    QCheckBox* checkBox(int field) const;
    QSpinBox* spinBox(int field) const;
    QTabWidget* pages() const { return m_pages; }

private:
    QWidget* makeGeneralPage();
    QWidget* makeFilesPage();
    QCheckBox* addCheck(int field, const QString& text);
    QSpinBox* addSpin(int field, int minimum, int maximum);
    // While the box is checked the number it governs cannot be changed.
    void disableWhileChecked(int checkField, int spinField);

    document::ScanOptions m_options;
    QTabWidget* m_pages;
    std::map<int, QCheckBox*> m_checks;
    std::map<int, QSpinBox*> m_spins;
};

} // namespace qb::app
