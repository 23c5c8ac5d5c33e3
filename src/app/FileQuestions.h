#pragma once

#include <QString>
#include <optional>

namespace qb::app {

// What to do with a catalog file that another program changed since it was
// loaded.
enum class ChangedOnDiskChoice
{
    Overwrite,
    SaveElsewhere,
    Cancel
};

// The questions of the file commands.
class FileQuestions
{
public:
    virtual ~FileQuestions() = default;

    // Catalog file dialogs; nothing when cancelled.
    virtual std::optional<QString> saveCatalogName(const QString& startFolder) = 0;
    virtual std::optional<QString> openCatalogName(const QString& startFolder) = 0;
    // The file was changed on disk since it was loaded (text says which).
    virtual ChangedOnDiskChoice askChangedOnDisk(const QString& text) = 0;
};

} // namespace qb::app
