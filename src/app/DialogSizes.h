#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <filesystem>
#include <map>

class QDialog;
class QWidget;

namespace qb::app {

// Dialogs open at the size their contents need; a size the user gave a
// dialog (by dragging its edge) is kept per kind of dialog in the settings
// file ([DialogSizes] ClassName=W,H) and given again the next time, never
// below what the contents need; a dialog is never narrower than its title.
// Watches every dialog of the program.
class DialogSizes final : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* Section = "DialogSizes";

    explicit DialogSizes(std::filesystem::path settingsFile, QObject* parent = nullptr);
    ~DialogSizes() override;

    // The size kept for dialogs of this kind (invalid: none).
    QSize storedSize(const QString& kind) const;
    // The width a window needs to show its title whole.
    static int titleRoom(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shown(QDialog& dialog);
    void hidden(QDialog& dialog);
    static QString kindOf(const QDialog& dialog);

    std::filesystem::path m_settingsFile;
    // The size each open dialog was given when shown: only a change from it
    // is the user's.
    std::map<const QDialog*, QSize> m_opened;
};

} // namespace qb::app
