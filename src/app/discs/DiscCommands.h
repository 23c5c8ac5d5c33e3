#pragma once

#include "document/FileDetails.h"
#include "document/ScanSettings.h"
#include "features/naming/NameLimits.h"
#include "model/ItemKey.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace qb::views {
class CDiscTabView;
struct TabCommand;
} // namespace qb::views

namespace qb::app {

struct CommandContext;
class DebtorCommands;
class DriveCommands;
struct RescanRoot;

// The commands on the discs of a disc collection view: the tab menu
// (comments, delete, rename, update, move, quick jump) and what its pages
// ask for (file comments, a file's stored details, the MP3 data of a
// selected file). They change the catalog through the document; the views
// follow its change reports.
class DiscCommands final
{
    Q_DECLARE_TR_FUNCTIONS(DiscCommands)

public:
    static constexpr int MaxNameLength = features::maxNameLength(features::NamedThing::Disc);
    // Rename offers at most this much of the current name.
    static constexpr int RenamePresetLength = 29;

    // options: those a disc is scanned again with.
    DiscCommands(CommandContext& context, DriveCommands& drives, DebtorCommands& debtors,
                 const document::ScanOptions& options)
        : m_context(context), m_drives(drives), m_debtors(debtors), m_scanOptions(options)
    {
    }

    // A command of the tab menu, chosen over tab.
    void run(views::CDiscTabView& view, int tab, views::TabCommand command);

    void editDiscComment(views::CDiscTabView& view, int tab);
    void remove(views::CDiscTabView& view, int tab);
    void rename(views::CDiscTabView& view, int tab);
    void update(views::CDiscTabView& view, int tab);
    void moveTo(views::CDiscTabView& view, int tab, int targetCollection);

    void editFileComment(views::CDiscTabView& view, int disc, model::ItemKey key);
    void showFileDetails(views::CDiscTabView& view, int disc, model::ItemKey key);
    // Appends the stored MP3 data of a selected ".mp3" file to the info box;
    // says nothing when there are none.
    void showMp3Data(views::CDiscTabView& view, int disc, model::ItemKey key);

private:
    static std::size_t collectionOf(const views::CDiscTabView& view);
    template <typename Operation> bool attempt(const QString& title, Operation operation);
    std::optional<RescanRoot> offeredRoot(views::CDiscTabView& view, int tab);
    std::optional<RescanRoot> askedRoot();
    void correctMp3(views::CDiscTabView& view, int disc, model::ItemKey key,
                    const document::Mp3Fields& fields);

    CommandContext& m_context;
    DriveCommands& m_drives;
    DebtorCommands& m_debtors;
    const document::ScanOptions& m_scanOptions;
};

} // namespace qb::app
