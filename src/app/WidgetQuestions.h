/*
 * Declares a final UserQuestions implementation that keeps two pieces of state for its dialogs:
 * the widget they appear over and a settings path. Both can be set after construction, so the
 * object can be created before any window exists and attached to one later. The parent is held in
 * a QPointer, which reads as null once the widget is destroyed instead of dangling. Each override
 * comes from UserQuestions, and tests can use other implementations in its place.
 */
#pragma once

#include "app/UserQuestions.h"

#include <QPointer>
#include <QWidget>
#include <filesystem>

namespace qb::app {

// The questions as message boxes and dialogs over the main window.
class WidgetQuestions final : public UserQuestions
{
public:
    // A null parent is allowed, and it is the default. The window can be supplied later with
    // setParentWidget.
    explicit WidgetQuestions(QWidget* parent = nullptr) : m_parent(parent) {}
    // This affects only questions asked after the call, because the parent is read when each
    // question is shown.
    void setParentWidget(QWidget* parent) { m_parent = parent; }
    // Where the dialogs keep what they remember (the viewer's encoding).
    void setSettingsPath(std::filesystem::path path) { m_settingsPath = std::move(path); }

    Answer askYesNoCancel(const QString& text) override;
    Answer askSaveChanges(const QString& text) override;
    void informWithFolder(const QString& title, const QString& text, const QString& folder) override;
    bool confirm(const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    void fail(const QString& title, const QString& text) override;
    std::optional<QString> saveCatalogName(const QString& startFolder) override;
    std::optional<QString> openCatalogName(const QString& startFolder) override;
    std::optional<QString> askName(const NamePrompt& prompt) override;
    std::optional<NewCategory> askNewCategory(bool otherAllowed) override;
    std::optional<model::Icon> askIcon(const model::Icon& current) override;
    ChangedOnDiskChoice askChangedOnDisk(const QString& text) override;
    std::optional<QString> askFolder(const QString& title, const QString& startFolder) override;
    std::optional<QString> askImageFile(const QString& title, const QString& startFolder) override;
    void reportDroppedComments(const std::vector<document::DroppedComment>& dropped) override;
    std::optional<document::ScanOptions> askSetup(const document::ScanOptions& options) override;
    void showAbout() override;
    std::optional<DriveChoice> chooseDrive(const std::vector<platform::DriveInfo>& drives,
                                           DrivePick mode) override;
    std::optional<SeriesStart> askSeriesStart(const SeriesStart& proposal, QPoint at) override;
    std::optional<QString> askComment(const QString& text) override;
    void showTextRecord(const QString& title, const std::vector<std::string>& lines) override;
    void showArchiveListing(const QString& title, const std::vector<std::string>& lines) override;
    std::optional<document::Mp3Fields> askMp3Correction(const QString& title,
                                                        const document::Mp3Fields& fields) override;

private:
    // This is a guarded pointer: if the window is deleted first, it becomes null and does not
    // point at freed memory.
    QPointer<QWidget> m_parent;
    // It stays empty until setSettingsPath is called.
    std::filesystem::path m_settingsPath;
};

} // namespace qb::app
