/*
 * Turns errors into one-line English messages for standard error. For a qb::Error, errorText
 * builds a sentence from the error code and its arguments, then appends the detail in brackets
 * when there is one. The std::exception overload sends qb::Error down that path and prints what()
 * for anything else. Every argument, detail and what() text passes through printable.
 */
#include "cli/ErrorText.h"

#include "cli/Printable.h"

namespace qb::cli {
namespace {

std::string sentence(const qb::Error& e)
{
    // A lambda so arg(0) is read only in the cases that call it; codes such as Cancelled or
    // InvalidArgument never touch the arguments.
    const auto file = [&e] { return printable(e.arg(0)); };
    switch (e.code()) {
    case ErrorCode::Cancelled:
        return "cancelled";
    case ErrorCode::InvalidArgument:
        return "invalid argument";
    case ErrorCode::CannotRead:
        return file() + ": cannot be read";
    case ErrorCode::CannotWrite:
        return file() + ": cannot be written";
    case ErrorCode::NoPermission:
        return file() + ": no permission";
    case ErrorCode::FileTooLarge:
        return file() + ": file too large";
    case ErrorCode::NotACatalog:
        return file() + ": not a catalog file";
    case ErrorCode::CatalogDamaged:
        return file() + ": the catalog is damaged";
    case ErrorCode::CatalogTruncated:
        return file() + ": the file ends early (damaged)";
    case ErrorCode::CatalogIncomplete:
        // Takes two arguments: the file first, then the text naming what was not found.
        return file() + ": this catalog appears damaged or incomplete: " + printable(e.arg(1)) +
               " were not found";
    case ErrorCode::CatalogCannotCarry:
        // Neither argument is a file here; they are printed as a pair joined by " = ".
        return "the catalog file cannot hold " + printable(e.arg(0)) + " = " + printable(e.arg(1));
    case ErrorCode::CatalogWriteCheck:
        return file() + ": the catalog about to be written did not read back; the file was not changed";
    case ErrorCode::CatalogLocked:
        return file() + ": the catalog is open for writing in another program (the window or another "
                        "command); try again when it has let go of it";
    case ErrorCode::CatalogChangedOnDisk:
        return file() + ": the file was changed by another program since it was read";
    case ErrorCode::NameExists:
        return "the name \"" + printable(e.arg(0)) + "\" exists already";
    case ErrorCode::NoSuchFile:
        return file() + ": no such file";
    case ErrorCode::NoSuchDisc:
        return "collection " + printable(e.arg(0)) + " has no disc " + printable(e.arg(1));
    case ErrorCode::NoSuchCategory:
        return "no category " + printable(e.arg(0));
    case ErrorCode::ContainerUnreadable:
        return file() + ": the file of descriptions cannot be read";
    case ErrorCode::ContainerNotWritable:
        return file() + ": the file of descriptions cannot be changed";
    case ErrorCode::ContainerSetAside:
        // Uses only arg(1), the name the old file was kept under.
        return "the file of descriptions could not be opened; it was kept as " + printable(e.arg(1)) +
               " and a new one was started";
    case ErrorCode::ScanFolderUnreadable:
        return file() + ": the folder cannot be scanned";
    case ErrorCode::SheetXlsNotWritten:
        return file() + ": .xls workbooks are read but not written; export to " + printable(e.arg(1)) +
               " instead";
    case ErrorCode::SettingsUnwritable:
        return file() + ": the settings cannot be written";
    case ErrorCode::LockFolderUnsafe:
        return file() + ": the folder is not ours or is open to others";
    // Codes without a sentence of their own fall through to the generic form below.
    default:
        break;
    }
    // Prints the numeric code and every argument quoted; a code 42 with arguments a and b gives:
    // error 42 "a" "b".
    std::string text = "error " + std::to_string(static_cast<int>(e.code()));
    for (const auto& arg : e.args())
        text += " \"" + printable(arg) + "\"";
    return text;
}

} // namespace

std::string errorText(const qb::Error& error)
{
    std::string text = sentence(error);
    // Appended only when non-empty, e.g. "x.sav: cannot be read (Permission denied)".
    if (!error.detail().empty())
        text += " (" + printable(error.detail()) + ")";
    return text;
}

std::string errorText(const std::exception& error)
{
    // dynamic_cast keeps the specific sentence when a qb::Error arrives typed as std::exception.
    if (const auto* e = dynamic_cast<const qb::Error*>(&error))
        return errorText(*e);
    return printable(error.what());
}

} // namespace qb::cli
