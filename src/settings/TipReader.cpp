#include "settings/TipReader.h"

namespace qb::settings {

TipReader::TipReader(const std::filesystem::path& file)
{
    // A folder (or a device) of that name opens as a stream too, and
    // reading it goes wrong in many ways: only a plain file holds tips.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    m_in.open(file, std::ios::binary);
    m_open = static_cast<bool>(m_in);
    if (!m_open)
        return;
    m_in.seekg(0, std::ios::end);
    m_size = static_cast<std::int64_t>(m_in.tellg());
    m_in.seekg(0, std::ios::beg);
    m_open = m_size >= 0 && static_cast<bool>(m_in);
}

bool TipReader::seek(std::int64_t position)
{
    if (!m_open || position < 0 || position > m_size)
        return false;
    m_in.clear();
    m_in.seekg(position, std::ios::beg);
    if (!m_in)
        return false;
    m_position = position;
    return true;
}

std::optional<std::string> TipReader::readPart()
{
    if (m_position >= m_size)
        return std::nullopt;
    std::string part;
    char c = 0;
    while (part.size() < MaxTipLength && m_in.get(c)) {
        part += c;
        if (c == '\n')
            break;
    }
    m_position += static_cast<std::int64_t>(part.size());
    if (part.empty())
        return std::nullopt;
    return part;
}

bool TipReader::isSkipped(const std::string& part)
{
    const char first = part.front();
    return first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';';
}

std::optional<std::string> TipReader::next()
{
    if (!m_open)
        return std::string();
    bool wrapped = false;
    for (;;) {
        std::optional<std::string> part = readPart();
        if (!part) {
            // A whole pass from the start found nothing: the file holds no tip.
            if (wrapped || m_size == 0)
                return std::string();
            if (!seek(0))
                return std::nullopt;
            wrapped = true;
            continue;
        }
        if (isSkipped(*part))
            continue;
        while (!part->empty() && (part->back() == '\n' || part->back() == '\r'))
            part->pop_back();
        return part;
    }
}

} // namespace qb::settings
