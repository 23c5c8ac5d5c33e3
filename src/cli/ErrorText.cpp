#include "cli/ErrorText.h"

#include "cli/Printable.h"
#include "model/ErrorMessages.h"

namespace qb::cli {
namespace {

std::string sentence(const qb::Error& e)
{
    std::vector<std::string> args;
    for (const auto& arg : e.args())
        args.push_back(printable(arg));
    if (const char* text = errorTemplate(e.code()))
        return fillErrorTemplate(text, args);
    // Not a code of this program (a newer file's number, say).
    std::string text = "error " + std::to_string(static_cast<int>(e.code()));
    for (const auto& arg : args)
        text += " \"" + arg + "\"";
    return text;
}

} // namespace

std::string errorText(const qb::Error& error)
{
    std::string text = sentence(error);
    if (error.detail().empty())
        return text;
    // The detail goes in brackets before the sentence's full stop.
    const bool stop = !text.empty() && text.back() == '.';
    if (stop)
        text.pop_back();
    return text + " (" + printable(error.detail()) + ")" + (stop ? "." : "");
}

std::string errorText(const std::exception& error)
{
    if (const auto* e = dynamic_cast<const qb::Error*>(&error))
        return errorText(*e);
    return printable(error.what());
}

} // namespace qb::cli
