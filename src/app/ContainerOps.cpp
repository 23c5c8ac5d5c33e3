/*
 * Wraps each companion-container change so that it gives back a note for the user instead of
 * throwing. Each public method builds a new storage::CompanionContainer from the catalog's
 * containerPath and the working folder and runs one operation on it inside attempt. A set-aside
 * result or a caught std::exception becomes text, and an empty string means there is nothing to
 * report.
 */
#include "app/ContainerOps.h"

#include "app/ErrorText.h"
#include "storage/Container.h"

#include <QCoreApplication>

namespace qb::app {
namespace {

// Notes are shown as they are; they are made in the interface language.
std::string setAsideNote(const storage::ContainerResult& result, const std::string& containerPath)
{
    // An empty setAside path means no damaged container was moved away, so there is no note.
    if (result.setAside.empty())
        return {};
    return errorText(Error(ErrorCode::ContainerSetAside, {containerPath, result.setAside.string()}))
        .toStdString();
}

// Runs one container operation, turning its failure into a note.
template <typename Operation> std::string attempt(Operation operation)
{
    // Only std::exception is turned into a note; anything else thrown leaves the method unchanged.
    try {
        return operation();
    } catch (const std::exception& error) {
        return QCoreApplication::translate("ContainerOps",
                                           "The file of descriptions could not be changed: %1")
            .arg(errorText(error))
            .toStdString();
    }
}

storage::CompanionContainer containerOf(const model::Catalog& catalog,
                                        const platform::ProgramFolders& folders)
{
    // A new container object is made for each call, so every operation uses the path the catalog
    // holds at that moment.
    return storage::CompanionContainer(catalog.containerPath, folders.workingFolder());
}

} // namespace

std::string ContainerOps::freshIndex(const model::Catalog& catalog) const
{
    return attempt([&] {
        // There is one entry per collection, in catalog order, holding its disc count: collections
        // with 3, 0 and 5 discs give {3, 0, 5}.
        std::vector<int> discCounts;
        for (const model::DiscCollection& collection : catalog.collections())
            discCounts.push_back(static_cast<int>(collection.discs.size()));
        containerOf(catalog, m_folders).freshIndex(discCounts);
        // A fresh index has no set-aside result, so success yields no note.
        return std::string();
    });
}

std::string ContainerOps::addCollection(const model::Catalog& catalog, std::size_t k) const
{
    return attempt([&] {
        // k is narrowed to int for the container's interface; the note names the catalog's
        // container path.
        return setAsideNote(containerOf(catalog, m_folders).addCollection(static_cast<int>(k)),
                            catalog.containerPath);
    });
}

std::string ContainerOps::deleteCollection(const model::Catalog& catalog, std::size_t k) const
{
    return attempt([&] {
        return setAsideNote(containerOf(catalog, m_folders).deleteCollection(static_cast<int>(k)),
                            catalog.containerPath);
    });
}

std::string ContainerOps::storeScannedDisc(const model::Catalog& catalog, int k, int d) const
{
    return attempt([&] {
        return setAsideNote(containerOf(catalog, m_folders).storeScannedDisc(k, d), catalog.containerPath);
    });
}

std::string ContainerOps::deleteDisc(const model::Catalog& catalog, int k, int d) const
{
    return attempt([&] {
        return setAsideNote(containerOf(catalog, m_folders).deleteDisc(k, d), catalog.containerPath);
    });
}

std::string ContainerOps::moveDisc(const model::Catalog& catalog, int k, int d, int t, int e) const
{
    return attempt([&] {
        return setAsideNote(containerOf(catalog, m_folders).moveDisc(k, d, t, e), catalog.containerPath);
    });
}

} // namespace qb::app
