#include "scan/DescriptionReader.h"

#include <algorithm>

namespace qb::scan {
namespace {

constexpr std::uint8_t DosEndOfText = 0x1A;

// Reads characters the way a text-mode stream does: CR LF becomes LF, and
// 0x1A or a read failure is the end.
class TextStream final
{
public:
    explicit TextStream(const ByteSource& source) : m_cursor(source) {}

    bool atEnd() const { return m_end; }
    std::uint64_t position() const { return m_cursor.position(); }

    bool get(char& c)
    {
        std::uint8_t b = 0;
        if (m_end || !m_cursor.next(b) || b == DosEndOfText) {
            m_end = true;
            return false;
        }
        if (b == '\r') {
            std::uint8_t following = 0;
            if (m_cursor.peek(following) && following == '\n') {
                m_cursor.next(following);
                b = '\n';
            }
        }
        c = static_cast<char>(b);
        return true;
    }

private:
    ByteCursor m_cursor;
    bool m_end = false;
};

// The characters up to and including the next line feed, at most MaxPiece.
std::string readPiece(TextStream& in)
{
    std::string piece;
    char c = 0;
    while (piece.size() < DescriptionReader::MaxPiece && in.get(c)) {
        piece.push_back(c);
        if (c == '\n')
            break;
    }
    // A zero byte ends the piece's text; what follows it in the piece is lost.
    piece.resize(std::min(piece.size(), piece.find('\0')));
    return piece;
}

bool endsInLineFeed(const std::string& s)
{
    return !s.empty() && s.back() == '\n';
}

} // namespace

std::vector<std::string> DescriptionReader::read(const ByteSource& source)
{
    std::vector<std::string> lines;
    TextStream in(source);
    const std::uint64_t size = source.size();
    bool pieceRead = false;
    bool lastEndedInLineFeed = false;
    while (!in.atEnd()) {
        if (in.position() >= size || in.position() >= MaxTextBytes) {
            if (pieceRead && !lastEndedInLineFeed)
                lines.emplace_back("\n");
            break;
        }
        std::string piece = readPiece(in);
        pieceRead = true;
        lastEndedInLineFeed = endsInLineFeed(piece);
        if (!piece.empty() && !lastEndedInLineFeed)
            piece.push_back('\n');
        lines.push_back(std::move(piece));
    }
    return lines;
}

} // namespace qb::scan
