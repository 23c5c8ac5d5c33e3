#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qb {

// What went wrong, as a code that the one table of error texts
// (ErrorMessages.h) turns into a message: translated in the window, in
// English on the command line.
// Each feature keeps its codes in its own block below.
enum class ErrorCode
{
    // general
    Unknown,
    Cancelled,
    InvalidArgument,
    CannotRead,   // args: path
    CannotWrite,  // args: path
    NoPermission, // args: path
    FileTooLarge, // args: path

    // catalog file and document
    NotACatalog,          // args: path
    CatalogDamaged,       // args: path
    CatalogIncomplete,    // args: path, what was not found
    CatalogCannotCarry,   // args: what, value (beyond what the file layout holds)
    CatalogWriteCheck,    // args: path (the bytes about to be saved do not read back)
    CatalogLocked,        // args: path
    CatalogChangedOnDisk, // args: path
    NameExists,           // args: name
    CatalogTruncated,     // args: path (the file ends early)
    NoSuchFile,           // args: path
    NoSuchDisc,           // args: collection, disc (numbers or names)
    NoSuchCategory,       // args: category (number or name)

    // container and stored details
    ContainerUnreadable,  // args: path
    ContainerSetAside,    // args: old path, new path
    ContainerNotWritable, // args: path

    // scan
    ScanFolderUnreadable, // args: folder

    // entry lists
    EntryListMissing, // args: list number
    EntryRowMissing,  // args: list number, row number

    // search
    SearchKeyTooShort,     // args: key
    SearchUnknownCategory, // args: category as given
    SearchBadPattern,      // args: pattern; detail: what is wrong with it

    // lending
    DebtorNotFound, // args: position

    // html export and comparison

    // spreadsheets
    SheetFormatUnknown, // args: path (not .xlsx, .ods, .xls or .csv)
    SheetDamaged,       // args: path; detail: what is broken
    SheetTableMissing,  // args: path (no sheet "data_table")
    SheetColumnMissing, // args: path, column header
    SheetTooLarge,      // args: path; detail: which bound was passed
    SheetTextTooLong,   // args: path, row number (a text longer than the format holds)
    SheetXlsNotWritten, // args: path (.xls is read, not written), path with .xlsx instead

    // accounts and passwords

    // settings, languages, tips
    SettingsUnwritable, // args: folder
    LockFolderUnsafe,   // args: folder (not ours, or open to others)
};

// How many codes there are: one more than the last code above. Every code
// has its message in the one table of error texts (ErrorMessages.h).
inline constexpr int errorCodeCount = static_cast<int>(ErrorCode::LockFolderUnsafe) + 1;

// The one error type of the core: a code, its arguments (file names, names,
// numbers as text) and a technical detail for logs and the command line.
class Error : public std::runtime_error
{
public:
    Error(ErrorCode code, std::vector<std::string> args = {}, std::string detail = {})
        : std::runtime_error(describe(code, args, detail)), m_code(code), m_args(std::move(args)),
          m_detail(std::move(detail))
    {
    }

    ErrorCode code() const { return m_code; }
    const std::vector<std::string>& args() const { return m_args; }
    const std::string& arg(std::size_t i) const
    {
        static const std::string none;
        return i < m_args.size() ? m_args[i] : none;
    }
    const std::string& detail() const { return m_detail; }

private:
    // English text for the command line and logs; the window translates the code.
    static std::string describe(ErrorCode code, const std::vector<std::string>& args,
                                const std::string& detail)
    {
        std::string text = "error " + std::to_string(static_cast<int>(code));
        for (const auto& a : args)
            text += " \"" + a + "\"";
        if (!detail.empty())
            text += ": " + detail;
        return text;
    }

    ErrorCode m_code;
    std::vector<std::string> m_args;
    std::string m_detail;
};

} // namespace qb
