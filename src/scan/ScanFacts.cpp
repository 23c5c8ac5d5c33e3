/*
 * Gathers per-node disc facts during a walk: factsOfPath stats each path, and FactsRecorder
 * appends one entry per node in walk order, hashing regular files' content with XXH3-128 when
 * checksums are on. finish checks the count against the tree, adds file bytes up into their
 * folders from the last node back, and hands over the facts with the scan date.
 */
#include "scan/ScanFacts.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

namespace qb::scan {

std::optional<model::DiscFacts::Checksum> contentChecksum(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), &XXH3_freeState);
    constexpr std::size_t kBuffer = 1 << 20;
    auto buffer = std::make_unique_for_overwrite<char[]>(kBuffer);
    // ok starts false when the hash state could not be allocated or reset, and then nothing is
    // read.
    bool ok = state && XXH3_128bits_reset(state.get()) == XXH_OK;
    while (ok) {
        const ssize_t got = ::read(fd, buffer.get(), kBuffer);
        if (got < 0 && errno == EINTR)
            continue;
        // A return of 0 is end of file and counts as success; any other error ends the read as a
        // failure.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = XXH3_128bits_update(state.get(), buffer.get(), static_cast<std::size_t>(got)) == XXH_OK;
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    XXH128_canonical_t canonical;
    // The canonical form is a fixed byte order, so the stored checksum does not depend on the
    // machine's byte order.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    model::DiscFacts::Checksum sum{};
    static_assert(sizeof canonical.digest == sizeof sum);
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = canonical.digest[i];
    return sum;
}

PathFacts factsOfPath(const std::string& path)
{
    struct stat st
    {
    };
    // stat follows links; when that fails, as for a link whose target is missing, lstat describes
    // the link itself.
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0)
        return {};
    PathFacts facts;
    // Folders start at 0 bytes; finish gives them the sum of what lies below them.
    facts.bytes = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    facts.modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    facts.regular = S_ISREG(st.st_mode);
    return facts;
}

FactsRecorder::FactsRecorder(bool checksums) : m_checksums(checksums)
{
    if (checksums)
        m_facts.enableChecksums();
}

void FactsRecorder::folder(std::int64_t modified)
{
    m_facts.append(0, modified);
    m_folders.push_back(true);
    ++m_facts.totals.folders;
}

void FactsRecorder::file(const PathFacts& facts, const std::string& path, bool readContent)
{
    // The index of the node about to be appended, used to attach its checksum.
    const std::int32_t node = m_facts.size();
    m_facts.append(facts.bytes, facts.modified);
    m_folders.push_back(false);
    ++m_facts.totals.files;
    // Files of unknown size are counted but add nothing to the byte total.
    if (facts.bytes != model::DiscFacts::UnknownSize)
        m_facts.totals.bytes += facts.bytes;
    if (m_checksums && readContent && facts.regular)
        if (const auto sum = contentChecksum(path))
            m_facts.setChecksum(node, *sum);
}

model::DiscFacts FactsRecorder::finish(const model::DiscTree& tree, std::int64_t scanDate)
{
    const std::int32_t n = m_facts.size();
    if (n != tree.size())
        return {}; // the walk and the tree disagree: better no facts than wrong ones
    std::vector<std::uint64_t> below(static_cast<std::size_t>(n), 0);
    // Walking backwards relies on every node having a larger index than its parent. Example:
    // folder 0 holds file 1 (10 bytes) and folder 2, which holds file 3 (5 bytes); i=3 adds 5 to
    // folder 2, i=2 sets folder 2 to 5 and adds 5 to folder 0, i=1 adds 10, and i=0 sets folder 0
    // to 15.
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (m_folders[at])
            m_facts.set(i, below[at], m_facts.modified(i));
        const model::DiscTree::Index parent = tree.parent(i);
        if (parent != model::DiscTree::None && m_facts.bytes(i) != model::DiscFacts::UnknownSize)
            below[static_cast<std::size_t>(parent)] += m_facts.bytes(i);
    }
    m_facts.scanDate = scanDate;
    return std::move(m_facts);
}

} // namespace qb::scan
