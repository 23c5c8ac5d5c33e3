#pragma once

#include "model/Error.h"

#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The one table of error texts: for every error code one English template,
// in which %1, %2 ... stand for the error's arguments in their order. The
// templates are marked for the translations files; the window looks each
// one up under errorTextContext (QCoreApplication::translate) and fills in
// the translated text, the command line fills in the English one. An
// error's technical detail is not part of the template: each program shows
// it in its own way.
inline constexpr const char* errorTextContext = "ErrorText";

// The template of code; nullptr for a value that is no error code.
const char* errorTemplate(ErrorCode code);

// The template with %1 ... %9 replaced by args in one pass, so that an
// argument holding "%2" stays as it is; a marker without its argument
// stays too.
std::string fillErrorTemplate(std::string_view text, const std::vector<std::string>& args);

} // namespace qb
