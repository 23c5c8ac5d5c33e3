/*
 * Reads description members from a companion container when they are first asked for. open() does
 * its work only once: it checks that the path exists, opens the ZIP read-only and reads the index,
 * and each later member() call reuses that result. Failures pass through fail(), which keeps only
 * the first.
 */
#include "features/search/SearchContainerReader.h"

#include "storage/Container.h"
#include "storage/StoredDetails.h"

#include <filesystem>
#include <span>

namespace qb::features {

SearchContainerReader::SearchContainerReader(storage::CompanionContainer container)
    : m_container(std::move(container))
{
}

void SearchContainerReader::fail(const std::string& detail)
{
    if (!m_failure)
        m_failure = Error(ErrorCode::ContainerUnreadable, {m_container.path().string()}, detail);
}

bool SearchContainerReader::open()
{
    if (!m_tried) {
        m_tried = true;
        std::error_code ec;
        // A path that does not exist returns false with no failure recorded; since m_tried is set,
        // it is not looked for again.
        if (!std::filesystem::exists(std::filesystem::symlink_status(m_container.path(), ec)))
            return false;
        try {
            // Opened first, so that the failure names the archive's fault.
            m_zip.open(m_container.path(), storage::ZipArchive::Mode::ReadOnly);
            m_index = m_container.readIndex();
            if (!m_index)
                fail("its index cannot be read");
        } catch (const std::exception& e) {
            m_index.reset();
            fail(e.what());
        }
    }
    return m_index.has_value() && m_zip.isOpen();
}

std::optional<std::string> SearchContainerReader::member(int collection, int disc)
{
    std::string name;
    try {
        if (collection < 0 || disc < 0 || !open())
            return std::nullopt;
        name = m_index->discMember(collection, disc);
        // Only names that the index accepts as plain are looked up in the archive; any other name
        // gives no member.
        const int index = storage::ContainerIndex::isPlainMemberName(name) ? m_zip.find(name) : -1;
        if (index < 0)
            return std::nullopt;
        std::string bytes = m_zip.read(index, storage::CompanionContainer::kMaxMemberBytes);
        const auto count = storage::countRecords(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        // The damaged bytes are still returned, so the records before the damage can be searched
        // while the failure is kept.
        if (!count.complete)
            fail(name + ": damaged from byte " + std::to_string(count.bytesRead));
        return bytes;
    } catch (const std::exception& e) {
        fail(name.empty() ? std::string(e.what()) : name + ": " + e.what());
        return std::nullopt;
    }
}

} // namespace qb::features
