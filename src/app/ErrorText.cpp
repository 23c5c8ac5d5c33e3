#include "app/ErrorText.h"

#include "document/FailureKind.h"
#include "toolkit/StoredText.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace qb::app {
namespace {

QString fromCore(const std::string& text)
{
    return toolkit::fromStored(text);
}

// Gives the texts their translation context.
class ErrorTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ErrorText)

public:
    static QString sentence(const Error& error);
    static QString withDetail(const QString& text, const std::string& detail);
    static QString systemText(const std::error_code& code);
    static QString of(const std::exception& error);
    static QString unexpected() { return tr("An unexpected error occurred."); }
};

QString ErrorTexts::sentence(const Error& error)
{
    const QString a0 = fromCore(error.arg(0));
    const QString a1 = fromCore(error.arg(1));
    switch (error.code()) {
    case ErrorCode::Unknown:
        return tr("An unexpected error occurred.");
    case ErrorCode::Cancelled:
        return tr("The operation was cancelled.");
    case ErrorCode::InvalidArgument:
        return tr("The operation was given a value it cannot use.");
    case ErrorCode::CannotRead:
        return tr("%1 could not be read.").arg(a0);
    case ErrorCode::CannotWrite:
        return tr("%1 could not be written.").arg(a0);
    case ErrorCode::NoPermission:
        return tr("%1: no permission.").arg(a0);
    case ErrorCode::FileTooLarge:
        return tr("%1 is too large.").arg(a0);
    case ErrorCode::NotACatalog:
        return tr("%1 is not a catalog file.").arg(a0);
    case ErrorCode::CatalogDamaged:
        return tr("%1 is damaged.").arg(a0);
    case ErrorCode::CatalogIncomplete:
        return tr("%1 is incomplete: %2 was not found.").arg(a0, a1);
    case ErrorCode::CatalogCannotCarry:
        return tr("The catalog file cannot hold %1 (%2).").arg(a0, a1);
    case ErrorCode::CatalogWriteCheck:
        return tr("%1 was not saved: the data to be written did not read back.").arg(a0);
    case ErrorCode::CatalogLocked:
        return tr("%1 is in use by another program.").arg(a0);
    case ErrorCode::CatalogChangedOnDisk:
        return tr("%1 was changed by another program since it was loaded.").arg(a0);
    case ErrorCode::NameExists:
        return tr("The name '%1' exists already.").arg(a0);
    case ErrorCode::CatalogTruncated:
        return tr("%1: the file ends early (damaged).").arg(a0);
    case ErrorCode::NoSuchFile:
        return tr("%1 does not exist.").arg(a0);
    case ErrorCode::NoSuchDisc:
        return tr("There is no disc %2 in collection %1.").arg(a0, a1);
    case ErrorCode::NoSuchCategory:
        return tr("There is no category %1.").arg(a0);
    case ErrorCode::ContainerNotWritable:
        return tr("The file of descriptions %1 could not be written.").arg(a0);
    case ErrorCode::ContainerUnreadable:
        return tr("The file of descriptions %1 could not be read.").arg(a0);
    case ErrorCode::ContainerSetAside:
        return tr("The file of descriptions %1 could not be opened. It was kept as %2 and a new one "
                  "was started.")
            .arg(a0, a1);
    case ErrorCode::ScanFolderUnreadable:
        return tr("The folder %1 could not be read.").arg(a0);
    case ErrorCode::EntryListMissing:
        return tr("The list no longer exists.");
    case ErrorCode::EntryRowMissing:
        return tr("The entry no longer exists.");
    case ErrorCode::SearchKeyTooShort:
        return tr("Please enter at least 3 characters.");
    case ErrorCode::SearchUnknownCategory:
        return tr("There is no category %1.").arg(a0);
    case ErrorCode::DebtorNotFound:
        return tr("The debtor no longer exists.");
    case ErrorCode::SheetFormatUnknown:
        return tr("%1 is not a spreadsheet this program reads (.xlsx, .ods, .xls or .csv).").arg(a0);
    case ErrorCode::SheetDamaged:
        return tr("%1 is damaged.").arg(a0);
    case ErrorCode::SheetTableMissing:
        return tr("%1 has no sheet named \"data_table\".").arg(a0);
    case ErrorCode::SheetColumnMissing:
        return tr("%1 has no column \"%2\".").arg(a0, a1);
    case ErrorCode::SheetTooLarge:
        return tr("%1 is larger than this program reads.").arg(a0);
    case ErrorCode::SheetTextTooLong:
        return tr("%1: a text in row %2 is longer than the format holds.").arg(a0, a1);
    case ErrorCode::SettingsUnwritable:
        return tr("The settings cannot be saved in %1; changes of options and recent files will be "
                  "lost when the program ends.")
            .arg(a0);
    case ErrorCode::LockFolderUnsafe:
        return tr("The folder %1 belongs to another user or is open to others; the program will not use it.")
            .arg(a0);
    }
    return tr("An unexpected error occurred.");
}

QString ErrorTexts::withDetail(const QString& text, const std::string& detail)
{
    if (detail.empty())
        return text;
    return text + QStringLiteral("\n\n") + tr("Details: %1").arg(fromCore(detail));
}

QString ErrorTexts::systemText(const std::error_code& code)
{
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
        return tr("no permission");
    if (code == std::errc::no_such_file_or_directory)
        return tr("the file or folder does not exist");
    if (code == std::errc::no_space_on_device)
        return tr("the disk is full");
    if (code == std::errc::read_only_file_system)
        return tr("the disk is read-only");
    if (code == std::errc::too_many_files_open)
        return tr("too many files are open");
    return QString::fromLocal8Bit(code.message());
}

QString ErrorTexts::of(const std::exception& error)
{
    if (const auto* core = dynamic_cast<const Error*>(&error))
        return withDetail(sentence(*core), core->detail());
    switch (document::failureKind(error)) {
    case document::FailureKind::DataEnded:
        return withDetail(tr("The file ends early (damaged)."), error.what());
    case document::FailureKind::DataDamaged:
        return withDetail(tr("The file is damaged or not of this kind."), error.what());
    case document::FailureKind::WriteFailed:
        return withDetail(tr("The file could not be written."), error.what());
    case document::FailureKind::ScanFailed:
        return withDetail(tr("The disc could not be read."), error.what());
    case document::FailureKind::Other:
        break;
    }
    if (const auto* files = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return withDetail(systemText(files->code()), files->what());
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return withDetail(systemText(system->code()), system->what());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return tr("Not enough memory !");
    return fromCore(error.what());
}

} // namespace

QString errorText(const Error& error)
{
    return ErrorTexts::of(error);
}

QString errorText(const std::exception& error)
{
    return ErrorTexts::of(error);
}

QString errorText(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return errorText(caught);
    } catch (...) {
        return ErrorTexts::unexpected();
    }
}

} // namespace qb::app
