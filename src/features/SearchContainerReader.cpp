/*
 * Reads disc description members from a companion container: open tries once to read the index and
 * open the zip read-only, and member maps a collection and disc to a member name through the
 * index. Any exception gives no member.
 */
#include "features/SearchContainerReader.h"

namespace qb::features {

SearchContainerReader::SearchContainerReader(storage::CompanionContainer container)
    : m_container(std::move(container))
{
}

bool SearchContainerReader::open()
{
    // The attempt is made only once; a failure is remembered, so later requests return nothing
    // without retrying.
    if (!m_tried) {
        m_tried = true;
        try {
            m_index = m_container.readIndex();
            if (m_index)
                m_zip.open(m_container.path(), storage::ZipArchive::Mode::ReadOnly);
        } catch (...) {
            m_index.reset();
        }
    }
    return m_index.has_value() && m_zip.isOpen();
}

std::optional<std::string> SearchContainerReader::member(int collection, int disc)
{
    try {
        if (collection < 0 || disc < 0 || !open())
            return std::nullopt;
        const std::string name = m_index->discMember(collection, disc);
        const int index = storage::ContainerIndex::isPlainMemberName(name) ? m_zip.find(name) : -1;
        if (index < 0)
            return std::nullopt;
        return m_zip.read(index, storage::CompanionContainer::kMaxMemberBytes);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace qb::features
