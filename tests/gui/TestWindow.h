#pragma once

#include "ScriptedQuestions.h"
#include "app/AppEnvironment.h"
#include "app/CMainDlg.h"
#include "platform/FakeDriveService.h"

#include <QTemporaryDir>
#include <memory>

namespace qb::guitest {

// A main window on throwaway folders and settings, with scripted answers
// and made-up drives.
struct TestWindow
{
    TestWindow()
        : environment{platform::ProgramFolders(toPath(dir.filePath(QStringLiteral("data/quillerbrooke"))),
                                               toPath(dir.filePath(QStringLiteral("run")))),
                      toPath(dir.filePath(QStringLiteral("config/quillerbrooke.ini"))), &questions, &drives}
    {
        environment.folders.create();
        window = std::make_unique<app::CMainDlg>(environment, 1);
    }

    static std::filesystem::path toPath(const QString& path)
    {
        return std::filesystem::path(path.toStdString());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    settings::SettingsStore settings() const { return environment.settings(); }
    model::Catalog& catalog() const { return window->catalog(); }

    QTemporaryDir dir;
    ScriptedQuestions questions;
    platform::FakeDriveService drives;
    app::AppEnvironment environment;
    std::unique_ptr<app::CMainDlg> window;
};

} // namespace qb::guitest
