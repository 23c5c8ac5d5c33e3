#pragma once

#include "ScriptedQuestions.h"
#include "app/AppEnvironment.h"
#include "app/CMainDlg.h"
#include "document/CatalogDocument.h"
#include "platform/FakeDriveService.h"

#include <QTemporaryDir>
#include <functional>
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
        environment.cacheFolder = toPath(dir.filePath(QStringLiteral("cache")));
        window = std::make_unique<app::CMainDlg>(environment, 1);
    }

    static std::filesystem::path toPath(const QString& path)
    {
        return std::filesystem::path(path.toStdString());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    settings::SettingsStore settings() const { return environment.settings(); }
    // Starts the window on a new catalog made from the one shown with the
    // change applied (the document takes it as a whole; its container
    // starts empty).
    void edit(const std::function<void(model::Catalog&)>& change) const
    {
        model::Catalog copy = window->catalog();
        change(copy);
        window->document().newCatalog(std::move(copy));
    }
    const model::Catalog& catalog() const { return window->catalog(); }
    document::CatalogDocument& document() const { return window->document(); }

    QTemporaryDir dir;
    ScriptedQuestions questions;
    platform::FakeDriveService drives;
    app::AppEnvironment environment;
    std::unique_ptr<app::CMainDlg> window;
};

} // namespace qb::guitest
