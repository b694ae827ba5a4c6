/*
 * Splits form source into Tokens, always ending with one End token, and throws FormError with a
 * line and column at the first lexical fault. tokenize runs a single Lexer. Its run() first skips
 * a leading three-byte prefix and rejects the source unless it is valid UTF-8. It then alternates
 * between skipping spaces and '#' comments and calling lexToken, which dispatches on the first
 * character. Every step moves through advance(), which keeps line_ and column_ current, so each
 * token's pos and endLine come from them.
 */
#include "form_text/lexer.h"

#include "form_text/form_error.h"
#include "form_text/text_syntax.h"

#include "text/unicode.h"

#include <cstdint>

namespace tcm::tools {

namespace {

int hexValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Returns -1 for a non-hex character; callers test for a negative result to stop or fail.
    return -1;
}

bool isDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c) noexcept
{
    // Only these four characters count as space; any other control character is an unexpected
    // character.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Walks the source byte by byte. The whole source is checked for well-formed
// UTF-8 first, so columns can be counted as non-continuation bytes.
class Lexer {
public:
    Lexer(std::string_view source, const std::string& file) : src_(source), file_(file) {}

    std::vector<Token> run()
    {
        if (src_.starts_with("\xEF\xBB\xBF"))
            at_ = 3;
        // The whole source is checked before any token is made, so later decodeUtf8 calls see
        // well-formed text.
        checkUtf8();
        std::vector<Token> out;
        for (;;) {
            skipSpaceAndComments();
            Token t;
            // The position is taken after spaces and comments, so it points at the token's first
            // character.
            t.pos = here();
            if (at_ == src_.size()) {
                t.kind = TokenKind::End;
                t.endLine = line_;
                out.push_back(std::move(t));
                return out;
            }
            lexToken(t);
            t.endLine = line_;
            out.push_back(std::move(t));
        }
    }

private:
    [[noreturn]] void fail(SourcePos pos, const std::string& message) const
    {
        throw FormError(file_, pos, message);
    }

    SourcePos here() const noexcept { return {line_, column_}; }
    bool atEnd() const noexcept { return at_ == src_.size(); }
    char peek(std::size_t ahead = 0) const noexcept
    {
        // Returns '\0' past the end, so lookahead such as peek(1) never reads outside the source.
        return at_ + ahead < src_.size() ? src_[at_ + ahead] : '\0';
    }

    void advance() noexcept
    {
        // Needs at least one character left. Bytes of the form 10xxxxxx are not counted as
        // columns, so a two-byte character moves the column by one.
        const char c = src_[at_++];
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) {
            ++column_;
        }
    }

    void checkUtf8()
    {
        const std::size_t bad = text::firstInvalidUtf8(src_.substr(at_));
        if (bad == std::string_view::npos)
            return;
        // Advances up to the bad byte, so the error carries that byte's line and column.
        const std::size_t stop = at_ + bad;
        while (at_ < stop)
            advance();
        fail(here(), "the file is not valid UTF-8 here");
    }

    void skipSpaceAndComments()
    {
        while (!atEnd()) {
            if (isSpace(peek())) {
                advance();
            } else if (peek() == '#') {
                // The newline is left in place for the space branch, which counts the line.
                while (!atEnd() && peek() != '\n')
                    advance();
            } else {
                return;
            }
        }
    }

    std::string currentCharacter() const
    {
        // Takes the whole UTF-8 character at at_, so messages show a complete character rather
        // than a single byte.
        const text::Utf8Char c = text::decodeUtf8(src_.substr(at_));
        return std::string(src_.substr(at_, c.length));
    }

    void lexToken(Token& t)
    {
        const char c = peek();
        if (isNameStart(c))
            return lexName(t);
        // A '-' starts a number only when a digit follows it; otherwise it falls to the
        // unexpected-character error.
        if (isDigit(c) || (c == '-' && isDigit(peek(1))))
            return lexInteger(t);
        if (c == '"')
            return lexString(t);
        if (c == '<')
            return lexBytes(t);
        switch (c) {
        case '=': t.kind = TokenKind::Equals; break;
        case '{': t.kind = TokenKind::LBrace; break;
        case '}': t.kind = TokenKind::RBrace; break;
        case '(': t.kind = TokenKind::LParen; break;
        case ')': t.kind = TokenKind::RParen; break;
        case '[': t.kind = TokenKind::LBracket; break;
        case ']': t.kind = TokenKind::RBracket; break;
        case ',': t.kind = TokenKind::Comma; break;
        default: fail(here(), "unexpected character '" + currentCharacter() + "'");
        }
        advance();
    }

    void lexName(Token& t)
    {
        t.kind = TokenKind::Name;
        const std::size_t start = at_;
        for (;;) {
            while (isNameChar(peek()))
                advance();
            // Dots join name parts only when a name start follows. "Font.Style" is one Name, while
            // "a." stops before the dot.
            if (peek() != '.' || !isNameStart(peek(1)))
                break;
            advance();
        }
        t.text = std::string(src_.substr(start, at_ - start));
    }

    void lexInteger(Token& t)
    {
        t.kind = TokenKind::Integer;
        const std::size_t start = at_;
        // The first character, a digit or '-', is consumed before the digit loop.
        advance();
        while (isDigit(peek()))
            advance();
        // Refuses a digit run directly followed by a name character or a dot, such as 1.5. Only
        // the text is kept; the value is not range-checked here.
        if (isNameChar(peek()) || peek() == '.')
            fail(t.pos, "malformed number: only decimal integers are allowed");
        t.text = std::string(src_.substr(start, at_ - start));
    }

    void lexString(Token& t)
    {
        t.kind = TokenKind::String;
        advance();
        for (;;) {
            // A string must close on the line where it opens.
            if (atEnd() || peek() == '\n')
                fail(t.pos, "unterminated string (a string ends on the line it starts)");
            const char c = peek();
            if (c == '"') {
                advance();
                return;
            }
            if (c == '\\') {
                t.units.push_back(escape());
                continue;
            }
            // Any other character is copied as a whole code point and consumes all of its bytes.
            const text::Utf8Char ch = text::decodeUtf8(src_.substr(at_));
            for (std::size_t i = 0; i < ch.length; ++i)
                advance();
            t.units.push_back({ch.codePoint, false});
        }
    }

    // At a backslash inside a string.
    StringUnit escape()
    {
        // Errors point at the backslash, not at the escape letter.
        const SourcePos start = here();
        advance();
        const char c = peek();
        // The escape letter is consumed unless it is a newline or the end of the source; both of
        // those reach the unknown-escape error.
        if (!atEnd() && c != '\n')
            advance();
        switch (c) {
        case '\\': return {'\\', false};
        case '"': return {'"', false};
        case 'n': return {'\n', false};
        case 'r': return {'\r', false};
        case 't': return {'\t', false};
        case 'x': {
            const int hi = hexValue(peek());
            const int lo = hexValue(peek(1));
            if (hi < 0 || lo < 0)
                fail(start, "\\x needs exactly two hex digits");
            advance();
            advance();
            return {static_cast<char32_t>(hi * 16 + lo), true};
        }
        case 'u': return codePointEscape(start);
        default: break;
        }
        fail(start, "unknown escape; use \\\\ \\\" \\n \\r \\t \\xHH or \\u{HEX}");
    }

    // After "\u": {1 to 6 hex digits}.
    StringUnit codePointEscape(SourcePos start)
    {
        const char* const form = "\\u needs the form \\u{HEX} with 1 to 6 hex digits";
        if (peek() != '{')
            fail(start, form);
        advance();
        char32_t cp = 0;
        int digits = 0;
        while (hexValue(peek()) >= 0) {
            cp = cp * 16 + static_cast<char32_t>(hexValue(peek()));
            advance();
            // A seventh digit fails at once, so cp never exceeds 0xFFFFFF and cannot overflow.
            if (++digits > 6)
                fail(start, form);
        }
        if (digits == 0 || peek() != '}')
            fail(start, form);
        advance();
        if (cp > 0x10FFFF)
            fail(start, "\\u{...} is past U+10FFFF");
        return {cp, false};
    }

    void lexBytes(Token& t)
    {
        t.kind = TokenKind::Bytes;
        advance();
        // high holds a pending first hex digit, or -1 when there is none.
        int high = -1;
        for (;;) {
            if (atEnd())
                fail(t.pos, "unterminated byte block (missing '>')");
            const char c = peek();
            if (c == '>')
                break;
            // Spaces and newlines may split the hex anywhere, even inside one byte, so "<4 1>"
            // gives a single byte.
            if (isSpace(c)) {
                advance();
                continue;
            }
            const int v = hexValue(c);
            if (v < 0)
                fail(here(), "unexpected character '" + currentCharacter()
                                 + "' in a byte block (only hex digits and spaces)");
            if (high < 0) {
                high = v;
            } else {
                t.text.push_back(static_cast<char>(high * 16 + v));
                high = -1;
            }
            advance();
        }
        // An odd count of hex digits is reported at the block's opening '<'.
        if (high >= 0)
            fail(t.pos, "byte block has an odd number of hex digits");
        advance();
    }

    std::string_view src_;
    const std::string& file_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source, const std::string& fileName)
{
    return Lexer(source, fileName).run();
}

const char* describe(TokenKind kind) noexcept
{
    // Each enum keeps a switch of its own with no default, so a kind added
    // without words is a -Wswitch warning rather than a shared table's gap.
    switch (kind) {
    case TokenKind::Name: return "a name";
    case TokenKind::String: return "a string";
    case TokenKind::Integer: return "an integer";
    case TokenKind::Bytes: return "a byte block";
    case TokenKind::Equals: return "'='";
    case TokenKind::LBrace: return "'{'";
    case TokenKind::RBrace: return "'}'";
    case TokenKind::LParen: return "'('";
    case TokenKind::RParen: return "')'";
    case TokenKind::LBracket: return "'['";
    case TokenKind::RBracket: return "']'";
    case TokenKind::Comma: return "','";
    case TokenKind::End: return "the end of the file";
    }
    // Reached only for a value outside the listed kinds.
    return "a token";
}

}  // namespace tcm::tools
