#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qb::test {

// A fresh folder under the system's temporary folder, removed again when the
// object goes away.
class TempDir final
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::vector<std::uint8_t> readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void writeFileText(const std::filesystem::path& path, const std::string& text);
std::filesystem::path fixturePath(const std::string& relative);

// Sets an environment variable (or unsets it, for a null value) for the
// span of a test and puts the old value back.
class ScopedEnv final
{
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Runs quillerbrooke-cli with the given (shell-quoted) arguments; its
// standard output and error together.
struct CliRun
{
    int status = -1;
    std::string out;
};
CliRun runCli(const std::string& args);
// The path in single quotes for a shell command line.
std::string quoted(const std::filesystem::path& path);

// Little-endian byte assembly for hand-written expected streams.
class Bytes final
{
public:
    Bytes& u8(std::uint8_t v);
    Bytes& u16(std::uint16_t v);
    Bytes& u32(std::uint32_t v);
    Bytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    Bytes& text(const std::string& s); // with a one-byte length prefix (shorter than 255)
    Bytes& raw(const std::string& s);
    Bytes& raw(const std::vector<std::uint8_t>& b);
    const std::vector<std::uint8_t>& data() const { return m_data; }
    operator const std::vector<std::uint8_t>&() const { return m_data; }

private:
    std::vector<std::uint8_t> m_data;
};

} // namespace qb::test
