#pragma once

#include <string>
#include <string_view>

namespace qb::features::html {

// Appends a catalog text for the page body: decoded as the views show it
// (UTF-8 as is, anything else from the legacy code page) and with
// & < > " ' escaped, so no name can break the page or inject markup.
void appendText(std::string& out, std::string_view stored);
std::string text(std::string_view stored);

// A link target for an unquoted attribute: every byte outside the URL's
// unreserved characters and "/" percent-encoded.
std::string linkTarget(std::string_view utf8Path);

// The name of a page or folder for a display name: the characters that
// file systems refuse (space . \ / : * ? " < > | and control characters)
// replaced with "_", cut to a length every file system takes, and never
// empty.
std::string safeName(std::string_view stored);

} // namespace qb::features::html
