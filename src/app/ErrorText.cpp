/*
 * Turns caught exceptions into sentences in the interface language. An Error gets its code's
 * template with its arguments and an optional detail. Other exceptions are sorted by
 * document::failureKind, then by filesystem or system error code, then bad_alloc, and otherwise
 * fall back to their what() text. Every public errorText overload ends in ErrorTexts::of; the
 * exception_ptr form rethrows the exception to reach it.
 */
#include "app/ErrorText.h"

#include "document/FailureKind.h"
#include "model/ErrorMessages.h"
#include "toolkit/StoredText.h"

#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace qb::app {
namespace {

QString fromCore(const std::string& text)
{
    return toolkit::fromStored(text);
}

// Gives the texts their translation context.
class ErrorTexts final
{
    // Gives tr the translation context ErrorText.
    Q_DECLARE_TR_FUNCTIONS(ErrorText)

public:
    static QString sentence(const Error& error);
    static QString withDetail(const QString& text, const std::string& detail);
    static QString systemText(const std::error_code& code);
    static QString of(const std::exception& error);
    static QString unexpected() { return tr("An unexpected error occurred."); }
};

// The code's template from the one table, in the interface language, with
// the arguments filled in one pass (an argument holding "%2" stays as it is).
QString ErrorTexts::sentence(const Error& error)
{
    const char* source = errorTemplate(error.code());
    // A code without a template gives the general unexpected-error text.
    if (source == nullptr)
        return unexpected();
    const QString text = QCoreApplication::translate(errorTextContext, source);
    std::vector<std::string> args;
    for (const std::string& arg : error.args())
        args.push_back(fromCore(arg).toStdString());
    return QString::fromStdString(fillErrorTemplate(text.toStdString(), args));
}

QString ErrorTexts::withDetail(const QString& text, const std::string& detail)
{
    // Without a detail the sentence stands alone; otherwise a blank line and "Details: …" follow.
    if (detail.empty())
        return text;
    return text + QStringLiteral("\n\n") + tr("Details: %1").arg(fromCore(detail));
}

QString ErrorTexts::systemText(const std::error_code& code)
{
    // Common causes get short phrases in the interface language; any other code falls back to the
    // system's message, decoded from the local 8-bit encoding.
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
    // Error is tested first, so its own template takes the place of the general classes below.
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
    // filesystem_error derives from system_error, so both branches give systemText of the code,
    // with what() added as the detail.
    if (const auto* files = dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return withDetail(systemText(files->code()), files->what());
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return withDetail(systemText(system->code()), system->what());
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return tr("Not enough memory !");
    // Any other exception shows its what() text alone, with no sentence around it.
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
    // A null pointer means no error and gives an empty text, which correctMp3 treats as success.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return errorText(caught);
    } catch (...) {
        // Anything thrown that is not a std::exception gets the general unexpected-error text.
        return ErrorTexts::unexpected();
    }
}

} // namespace qb::app
