/*
 * Gives each error code its English message template and fills a template's %1 to %9 markers with
 * an error's arguments. errorTemplate is a switch over string literals, so the returned pointer
 * stays valid for the whole program. A caller takes the template, or its translation looked up
 * under the same text, and passes it with the error's args to fillErrorTemplate. The marker macro
 * leaves each text unchanged and only lets the translation tools find it.
 */
#include "model/ErrorMessages.h"

// Marks a text for the translations files: lupdate finds the texts by this
// name and files them under the context given; the program itself uses the
// English text. (The core links no Qt: this is the marker's whole meaning.)
#define QT_TRANSLATE_NOOP(context, text) text

namespace qb {

// Without a default, so that the compiler names any code left without a
// text.
const char* errorTemplate(ErrorCode code)
{
    // Each case passes the context "ErrorText", the same as errorTextContext, so the window's
    // lookup finds the translation filed under it.
    switch (code) {
    case ErrorCode::Unknown:
        return QT_TRANSLATE_NOOP("ErrorText", "An unexpected error occurred.");
    case ErrorCode::Cancelled:
        return QT_TRANSLATE_NOOP("ErrorText", "The operation was cancelled.");
    case ErrorCode::InvalidArgument:
        return QT_TRANSLATE_NOOP("ErrorText", "The operation was given a value it cannot use.");
    case ErrorCode::CannotRead:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 could not be read.");
    case ErrorCode::CannotWrite:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 could not be written.");
    case ErrorCode::NoPermission:
        return QT_TRANSLATE_NOOP("ErrorText", "%1: no permission.");
    case ErrorCode::FileTooLarge:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is too large.");
    case ErrorCode::NotACatalog:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is not a catalog file.");
    case ErrorCode::CatalogDamaged:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is damaged.");
    case ErrorCode::CatalogIncomplete:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is incomplete: %2 was not found.");
    case ErrorCode::CatalogCannotCarry:
        return QT_TRANSLATE_NOOP("ErrorText", "The catalog file cannot hold %1 (%2).");
    case ErrorCode::CatalogWriteCheck:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 was not saved: the data to be written did not read back.");
    case ErrorCode::CatalogLocked:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is in use by another program.");
    case ErrorCode::CatalogChangedOnDisk:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 was changed by another program since it was loaded.");
    case ErrorCode::NameExists:
        return QT_TRANSLATE_NOOP("ErrorText", "The name '%1' exists already.");
    case ErrorCode::CatalogTruncated:
        return QT_TRANSLATE_NOOP("ErrorText", "%1: the file ends early (damaged).");
    case ErrorCode::NoSuchFile:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 does not exist.");
    case ErrorCode::NoSuchDisc:
        // The collection is the first argument and the disc the second, so the markers appear out
        // of order in the sentence; filling goes by the marker's number, not by its place in the
        // text.
        return QT_TRANSLATE_NOOP("ErrorText", "There is no disc %2 in collection %1.");
    case ErrorCode::NoSuchCategory:
    // Both codes carry the category as their first argument, so they share one text.
    case ErrorCode::SearchUnknownCategory:
        return QT_TRANSLATE_NOOP("ErrorText", "There is no category %1.");
    case ErrorCode::ContainerUnreadable:
        return QT_TRANSLATE_NOOP("ErrorText", "The file of descriptions %1 could not be read.");
    case ErrorCode::ContainerSetAside:
        return QT_TRANSLATE_NOOP("ErrorText",
                                 "The file of descriptions %1 could not be opened. It was kept as %2 "
                                 "and a new one was started.");
    case ErrorCode::ContainerNotWritable:
        return QT_TRANSLATE_NOOP("ErrorText", "The file of descriptions %1 could not be written.");
    case ErrorCode::ScanFolderUnreadable:
        return QT_TRANSLATE_NOOP("ErrorText", "The folder %1 could not be read.");
    case ErrorCode::EntryListMissing:
        return QT_TRANSLATE_NOOP("ErrorText", "The list no longer exists.");
    case ErrorCode::EntryRowMissing:
        return QT_TRANSLATE_NOOP("ErrorText", "The entry no longer exists.");
    case ErrorCode::SearchKeyTooShort:
        return QT_TRANSLATE_NOOP("ErrorText", "Please enter at least 3 characters.");
    case ErrorCode::SearchBadPattern:
        return QT_TRANSLATE_NOOP("ErrorText", "\"%1\" is not a valid regular expression.");
    case ErrorCode::DebtorNotFound:
        return QT_TRANSLATE_NOOP("ErrorText", "The debtor no longer exists.");
    // The spreadsheet texts follow "Database error: ".
    case ErrorCode::SheetFormatUnknown:
        return QT_TRANSLATE_NOOP("ErrorText", "%1 is not an .xlsx, .ods, .xls or .csv file");
    case ErrorCode::SheetDamaged:
        return QT_TRANSLATE_NOOP("ErrorText", "the file is damaged");
    case ErrorCode::SheetTableMissing:
        return QT_TRANSLATE_NOOP("ErrorText", "the file has no sheet \"data_table\"");
    case ErrorCode::SheetColumnMissing:
        // The first argument, the path, is not shown in this text; only argument two, the column
        // header, is.
        return QT_TRANSLATE_NOOP("ErrorText", "the sheet \"data_table\" has no column \"%2\"");
    case ErrorCode::SheetTooLarge:
        return QT_TRANSLATE_NOOP("ErrorText", "the file is too large to read");
    case ErrorCode::SheetTextTooLong:
        return QT_TRANSLATE_NOOP("ErrorText", "the text in row %2 is longer than a cell can hold");
    case ErrorCode::SheetXlsNotWritten:
        return QT_TRANSLATE_NOOP("ErrorText",
                                 ".xls workbooks are read but not written; export to %2 instead");
    case ErrorCode::SettingsUnwritable:
        return QT_TRANSLATE_NOOP("ErrorText",
                                 "The settings cannot be saved in %1; changes of options and recent "
                                 "files will be lost when the program ends.");
    case ErrorCode::LockFolderUnsafe:
        return QT_TRANSLATE_NOOP(
            "ErrorText", "The folder %1 belongs to another user or is open to others; the program will "
                         "not use it.");
    }
    // Reached only for a value cast to ErrorCode that matches no enumerator, since every
    // enumerator returns above.
    return nullptr;
}

std::string fillErrorTemplate(std::string_view text, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character next is '\0', so a trailing '%' is copied as it is and nothing
        // past the end is read.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only a '%' followed by a digit 1 to 9 whose argument exists is replaced, and only one
        // digit is read, so "%10" becomes the first argument followed by "0". For "%1 is %2" with
        // args {"a%2"} the result is "a%2 is %2": inserted text is not scanned again, and the
        // template's "%2" stays because there is no second argument.
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += args[static_cast<std::size_t>(next - '1')];
            // Skips the digit so it is not copied after the argument.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace qb
