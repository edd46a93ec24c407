/*
 * Splits formula text into tokens from left to right, without checking their grammar. Run skips
 * whitespace and lets Next choose a reader from the first character or two: number, name, text
 * literal or symbol. The readers share the cursor at_, move it past what they consume, and take
 * the token's spelling from their start up to at_. The list ends with a token placed at the end of
 * the text, and malformed input throws CompileError with a byte offset.
 */
#include "platform/expr/Lexer.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/expr/CompileError.h"

namespace tobrins::platform::expr {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNamePart(char c) {
    return IsNameStart(c) || IsDigit(c);
}

std::string Describe(char c) {
    // A plain char may be signed, so bytes from 0x80 up could compare as negative; as unsigned,
    // 0xC3 is reported as "byte 195".
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
        return "byte " + std::to_string(byte);
    }
    return std::string("'") + c + "'";
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        while (true) {
            SkipSpace();
            if (at_ >= text_.size()) {
                // Keeps the default kind; its position lets an error at the end point just past
                // the last byte.
                Token end;
                end.position = text_.size();
                tokens.push_back(std::move(end));
                return tokens;
            }
            tokens.push_back(Next());
        }
    }

private:
    // Past the end this gives '\0', which is neither a digit nor a name character, so the digit
    // and name loops stop without bounds checks of their own.
    char Peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    Token Next() {
        const char c = Peek();
        if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
            return Number();
        }
        if (IsNameStart(c)) {
            const std::size_t start = at_;
            while (IsNamePart(Peek())) {
                ++at_;
            }
            return Make(TokenKind::Identifier, start);
        }
        if (c == '"') {
            return String();
        }
        return Symbol();
    }

    Token Make(TokenKind kind, std::size_t start) const {
        Token token;
        token.kind = kind;
        token.position = start;
        token.text = text_.substr(start, at_ - start);
        return token;
    }

    // A sign is not part of a number: -5 gives the symbol '-' and then the integer 5.
    Token Number() {
        const std::size_t start = at_;
        bool real = false;
        while (IsDigit(Peek())) {
            ++at_;
        }
        // The '.' is taken only with a digit after it, so 2.5 is one real, while 2.x gives the
        // integer 2, a '.' and a name.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            real = true;
            ++at_;
            while (IsDigit(Peek())) {
                ++at_;
            }
        }
        // An exponent counts only when digits follow: 1e5 and 2e-3 are read whole, while in 2e the
        // 'e' is left over and rejected below as a malformed number.
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            real = true;
            at_ += 2;
            while (IsDigit(Peek())) {
                ++at_;
            }
        }
        const std::string_view digits = text_.substr(start, at_ - start);
        char suffix = '\0';
        switch (Peek()) {
            case 'f':
            case 'F':
                suffix = 'f';
                break;
            case 'd':
            case 'D':
                suffix = 'd';
                break;
            case 'l':
            case 'L':
                suffix = 'L';
                break;
            default:
                break;
        }
        if (suffix != '\0') {
            ++at_;
        }
        // The message includes one character past the cursor, so 12ab is reported as '12a'.
        if (IsNamePart(Peek())) {
            throw CompileError(
                start, "malformed number '" + std::string(text_.substr(start, at_ + 1 - start)) + "'");
        }
        // The suffix decides too: 5f is Real without a fraction, while 5L stays Integer.
        Token token =
            Make(real || suffix == 'f' || suffix == 'd' ? TokenKind::Real : TokenKind::Integer, start);
        token.suffix = suffix;
        // An exponent also makes a number real, so 1e3L fails here just as 1.5L does.
        if (real && suffix == 'L') {
            throw CompileError(start, "a real number cannot be long: '" + std::string(token.text) + "'");
        }
        if (token.kind == TokenKind::Integer) {
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), token.integer);
            if (error != std::errc() || end != digits.data() + digits.size()) {
                throw CompileError(start, "integer literal too large: " + std::string(digits));
            }
        } else {
            // from_chars does not take a leading '.'.
            const std::string spelled =
                digits.front() == '.' ? "0" + std::string(digits) : std::string(digits);
            auto [end, error] = std::from_chars(spelled.data(), spelled.data() + spelled.size(), token.real);
            if (error != std::errc() || end != spelled.data() + spelled.size()) {
                throw CompileError(start, "real literal out of range: " + std::string(digits));
            }
        }
        return token;
    }

    Token String() {
        const std::size_t start = at_;
        ++at_;
        std::string value;
        while (true) {
            if (at_ >= text_.size()) {
                throw CompileError(start, "unterminated text literal");
            }
            const char c = text_[at_++];
            if (c == '"') {
                break;
            }
            if (c != '\\') {
                value += c;
                continue;
            }
            // A backslash as the last byte reads '\0' here and fails as an unknown escape; at_ - 2
            // is then the backslash itself.
            const char escaped = Peek();
            ++at_;
            switch (escaped) {
                case '"':
                case '\\':
                    value += escaped;
                    break;
                case 'n':
                    value += '\n';
                    break;
                case 't':
                    value += '\t';
                    break;
                default:
                    throw CompileError(at_ - 2, "unknown escape in text literal");
            }
        }
        // The token's text keeps the raw spelling with quotes and escapes, while its value holds
        // the decoded characters.
        Token token = Make(TokenKind::String, start);
        token.value = std::move(value);
        return token;
    }

    Token Symbol() {
        const std::size_t start = at_;
        static constexpr std::string_view kPairs[] = {"<=", ">=", "==", "!=", "&&", "||"};
        // Pairs are tried before single characters, or <= would split into '<' and a rejected '='.
        // A lone & or | is in neither list and ends as an unexpected character.
        for (std::string_view pair : kPairs) {
            if (text_.substr(at_, 2) == pair) {
                at_ += 2;
                return Make(TokenKind::Symbol, start);
            }
        }
        const char c = Peek();
        static constexpr std::string_view kSingles = "+-*/%().,?:!<>";
        if (kSingles.find(c) != std::string_view::npos) {
            ++at_;
            return Make(TokenKind::Symbol, start);
        }
        if (c == '=') {
            throw CompileError(start, "unexpected '=': a formula cannot assign (compare with '==')");
        }
        throw CompileError(start, "unexpected character " + Describe(c));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<Token> Lexer::Tokenize(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace tobrins::platform::expr
