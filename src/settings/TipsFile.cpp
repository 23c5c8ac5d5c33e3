#include "settings/TipsFile.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace qb::settings {
namespace {

std::string tipsText(const std::vector<std::string>& tips)
{
    std::string text;
    for (const std::string& tip : tips) {
        if (tip.empty())
            break; // the list ends at the first empty tip
        text += tip;
        text += '\n';
    }
    return text;
}

bool holds(const std::filesystem::path& file, const std::string& text)
{
    // A folder opens as a stream too, and reading it throws from the buffer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::string current{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return current == text;
}

} // namespace

bool writeTipsFile(const std::filesystem::path& file, const std::vector<std::string>& tips)
{
    const std::string text = tipsText(tips);
    if (holds(file, text))
        return true;
    std::error_code ignored;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ignored)))
        return false; // someone's folder: not ours to delete
    std::filesystem::remove(file, ignored);
    if (std::filesystem::exists(file, ignored))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string fileTimeText(const std::filesystem::path& file)
{
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) != 0)
        return {};
    std::tm local{};
    if (::localtime_r(&status.st_mtime, &local) == nullptr)
        return {};
    char text[64] = {};
    // asctime's layout: a one-digit day is padded with a blank.
    if (std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local) == 0)
        return {};
    return text;
}

} // namespace qb::settings
