#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qb::features {

// One page being written: text goes through a buffer of its own and out to
// the file in large blocks, so a page of a million lines is never held
// whole. The first failure is kept (and later writes dropped); close()
// tells whether the page reached the disc. An existing file or link at the
// path is replaced, never written through.
class HtmlPageFile final
{
public:
    explicit HtmlPageFile(const std::filesystem::path& path);
    ~HtmlPageFile();
    HtmlPageFile(const HtmlPageFile&) = delete;
    HtmlPageFile& operator=(const HtmlPageFile&) = delete;

    // The buffer to append to; flushed by the page as it fills.
    std::string& buffer() { return m_buffer; }
    HtmlPageFile& operator<<(std::string_view text)
    {
        m_buffer += text;
        if (m_buffer.size() >= FlushBytes)
            flush();
        return *this;
    }
    // Writes the buffer out when it has grown large.
    void maybeFlush()
    {
        if (m_buffer.size() >= FlushBytes)
            flush();
    }

    // False with error() set when opening, writing or closing failed.
    bool close();
    const std::string& error() const { return m_error; }

private:
    static constexpr std::size_t FlushBytes = 256 * 1024;

    void flush();
    void fail(int err);

    int m_fd = -1;
    std::string m_buffer;
    std::string m_error;
};

} // namespace qb::features
