/*
 * Helpers shared by the tests. They provide a temporary folder that deletes itself, whole-file
 * reads and writes, and fixture paths under QB_FIXTURES. Bytes builds little-endian byte streams,
 * and ScopedEnv sets an environment variable for one scope. runCli runs the program at QB_CLI_PATH
 * through the shell and collects its combined output and its exit status.
 */
#include "TestSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sys/wait.h>

namespace qb::test {

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    // Each candidate is named after a random number. create_directory returns false when that name
    // already exists, so a clash simply draws again; after 100 clashes the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("qb-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    // The error_code overload stops a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    // Reads the whole file as raw bytes in one pass; an empty file gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeFileText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::filesystem::path fixturePath(const std::string& relative)
{
    return std::filesystem::path(QB_FIXTURES) / relative;
}

Bytes& Bytes::u8(std::uint8_t v)
{
    m_data.push_back(v);
    return *this;
}

Bytes& Bytes::u16(std::uint16_t v)
{
    u8(static_cast<std::uint8_t>(v & 0xFF));
    // Writes the low byte first, so 0x1234 gives 34 12. u32 builds on this, so 0x12345678 gives 78
    // 56 34 12.
    return u8(static_cast<std::uint8_t>(v >> 8));
}

Bytes& Bytes::u32(std::uint32_t v)
{
    u16(static_cast<std::uint16_t>(v & 0xFFFF));
    return u16(static_cast<std::uint16_t>(v >> 16));
}

Bytes& Bytes::text(const std::string& s)
{
    // The length must fit in the one prefix byte, and 255 is refused as well, so texts of 0 to 254
    // bytes are accepted.
    if (s.size() >= 255)
        throw std::logic_error("Bytes::text is for short texts");
    u8(static_cast<std::uint8_t>(s.size()));
    return raw(s);
}

Bytes& Bytes::raw(const std::string& s)
{
    m_data.insert(m_data.end(), s.begin(), s.end());
    return *this;
}

Bytes& Bytes::raw(const std::vector<std::uint8_t>& b)
{
    m_data.insert(m_data.end(), b.begin(), b.end());
    return *this;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name)
{
    // The old value is copied because the pointer returned by getenv may not stay valid after
    // setenv.
    if (const char* old = std::getenv(name))
        m_old = old;
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    // m_name is the pointer passed to the constructor, so that string must outlive this object.
    if (m_old)
        ::setenv(m_name, m_old->c_str(), 1);
    else
        ::unsetenv(m_name);
}

CliRun runCli(const std::string& args)
{
    CliRun run;
    // args are placed into the shell command as they are, so callers quote paths themselves with
    // quoted. 2>&1 sends standard error into the same pipe.
    const std::string command = std::string(QB_CLI_PATH) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, status stays at -1 and out stays empty.
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    // WEXITSTATUS extracts the exit code from the status that pclose returns.
    run.status = WEXITSTATUS(pclose(pipe));
    return run;
}

std::string quoted(const std::filesystem::path& path)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "'" + text.
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

} // namespace qb::test
