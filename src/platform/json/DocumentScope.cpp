/*
 * Turns a place in a JSON document into message text with the document's name, line, column and
 * path. Two thread-local pointers hold the innermost document scope and the path of the read going
 * on; DocumentScope and PathScope save the pointer they replace and put it back when destroyed, so
 * they must end in reverse order on the thread that made them. Describe hands its path to
 * LocateInText, which scans the text from the start, one path segment after another, and counts
 * lines up to the value found.
 */
#include "platform/json/DocumentScope.h"

#include "platform/json/JsonPath.h"

namespace tobrins::platform::json {

namespace {

thread_local const DocumentScope* currentDocument = nullptr;
thread_local JsonPath* activePath = nullptr;

// Just enough of a JSON scanner to find where a value starts: it trusts the text only as far as
// it has to and gives up (nullopt) at anything unexpected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t Position() const { return position_; }

    void SkipBlanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                            text_[position_] == '\n' || text_[position_] == '\r')) {
            ++position_;
        }
    }

    // Blanks are skipped even when the character does not match, so a failed call may move the
    // position, though only up to the next character that counts.
    bool Take(char expected) {
        SkipBlanks();
        if (position_ < text_.size() && text_[position_] == expected) {
            ++position_;
            return true;
        }
        return false;
    }

    bool Peek(char expected) {
        SkipBlanks();
        return position_ < text_.size() && text_[position_] == expected;
    }

    // A string at the position, its escapes undone where they are simple ones; nullopt when the
    // text holds none. A \u escape is kept as written: such a key will not match, which only
    // costs the line and column.
    std::optional<std::string> String() {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string value;
        while (position_ < text_.size()) {
            const char c = text_[position_++];
            if (c == '"') {
                return value;
            }
            if (c != '\\') {
                value.push_back(c);
                continue;
            }
            if (position_ >= text_.size()) {
                return std::nullopt;
            }
            const char escaped = text_[position_++];
            constexpr std::string_view kLetters = "ntrbf";
            constexpr std::string_view kCharacters = "\n\t\r\b\f";
            if (escaped == 'u') {
                value += "\\u";
            } else if (const std::size_t at = kLetters.find(escaped); at != std::string_view::npos) {
                // The two lists match by index: 'b' is at 3 in kLetters, and index 3 of
                // kCharacters is the backspace.
                value.push_back(kCharacters[at]);
            } else {
                // A quote, backslash or slash stands for itself; consuming it here keeps an
                // escaped quote from ending the string.
                value.push_back(escaped);
            }
        }
        return std::nullopt;
    }

    // Steps over one whole value of any kind.
    bool SkipValue() {
        SkipBlanks();
        if (position_ >= text_.size()) {
            return false;
        }
        const char c = text_[position_];
        if (c == '"') {
            return String().has_value();
        }
        if (c == '{' || c == '[') {
            // Braces and brackets share one counter: [{"a":1}] goes 1, 2, 1, 0 and ends after the
            // last bracket.
            int depth = 0;
            while (position_ < text_.size()) {
                const char next = text_[position_];
                // Strings are stepped over whole, so that a bracket inside one does not change the
                // depth.
                if (next == '"') {
                    if (!String()) {
                        return false;
                    }
                    continue;
                }
                ++position_;
                if (next == '{' || next == '[') {
                    ++depth;
                } else if ((next == '}' || next == ']') && --depth == 0) {
                    return true;
                }
            }
            return false;
        }
        // A number, true, false or null runs up to the next separator and is not checked further.
        const std::size_t start = position_;
        while (position_ < text_.size() && text_[position_] != ',' && text_[position_] != '}' &&
               text_[position_] != ']' && text_[position_] != ' ' && text_[position_] != '\n' &&
               text_[position_] != '\r' && text_[position_] != '\t') {
            ++position_;
        }
        // Nothing consumed means the value is missing, as before the comma in [,1].
        return position_ > start;
    }

    // Moves to the value of the member `key` of the object at the position.
    bool EnterMember(std::string_view key) {
        if (!Take('{')) {
            return false;
        }
        if (Peek('}')) {
            return false;
        }
        // The first member with a matching name wins, also when the name occurs again later.
        do {
            const std::optional<std::string> name = String();
            if (!name || !Take(':')) {
                return false;
            }
            if (*name == key) {
                SkipBlanks();
                return true;
            }
            if (!SkipValue()) {
                return false;
            }
        } while (Take(','));
        return false;
    }

    // Moves to the element `index` of the array at the position, or of the "$values" of a
    // type-tagged list there.
    bool EnterElement(std::size_t index) {
        // A tagged list moves on to its "$values" first, so the check for '[' below serves both
        // forms.
        if (Peek('{') && !EnterMember("$values")) {
            return false;
        }
        if (!Take('[')) {
            return false;
        }
        if (Peek(']')) {
            return false;
        }
        // For index 2 of [10, 20, 30] two values and two commas are passed, which leaves the
        // position at 30; in [10, 20] the second comma is missing, so the element is not found.
        for (std::size_t i = 0; i < index; ++i) {
            if (!SkipValue() || !Take(',')) {
                return false;
            }
        }
        SkipBlanks();
        return true;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

// previous_ takes the outer scope before the body replaces currentDocument, which links nested
// scopes into a stack.
DocumentScope::DocumentScope(std::string_view name, std::string_view text, std::string_view source)
    : name_(name), text_(text), source_(source), previous_(currentDocument) {
    currentDocument = this;
}

DocumentScope::~DocumentScope() {
    currentDocument = previous_;
}

std::string DocumentScope::Describe(const JsonPath& path) {
    if (currentDocument == nullptr) {
        return path.ToString();
    }
    return DescribeAt(path.ToString(), LocateInText(currentDocument->text_, path));
}

std::string DocumentScope::DescribeAt(std::string_view pathText,
                                      std::optional<std::pair<std::size_t, std::size_t>> location) {
    if (currentDocument == nullptr) {
        return {};
    }
    std::string text(currentDocument->name_);
    if (location) {
        text += ':' + std::to_string(location->first) + ':' + std::to_string(location->second);
    }
    text += ' ';
    text += pathText;
    if (!currentDocument->source_.empty()) {
        text += " (";
        text += currentDocument->source_;
        text += ')';
    }
    return text;
}

std::string DocumentScope::DescribeCurrent() {
    return activePath != nullptr ? Describe(*activePath) : Describe(JsonPath());
}

std::string DocumentScope::CurrentPrefix() {
    return activePath != nullptr ? Describe(*activePath) + ": " : std::string();
}

std::string DocumentScope::CurrentDocument() {
    if (currentDocument == nullptr) {
        return {};
    }
    std::string text(currentDocument->name_);
    if (!currentDocument->source_.empty()) {
        text += " (";
        text += currentDocument->source_;
        text += ')';
    }
    return text;
}

JsonPath* DocumentScope::ActivePath() {
    return activePath;
}

DocumentScope::PathScope::PathScope(JsonPath& path) : previous_(activePath) {
    activePath = &path;
}

DocumentScope::PathScope::~PathScope() {
    activePath = previous_;
}

// The path is remembered because activePath may have changed by the time the destructor runs, and
// the Pop has to reach the same path that got the push.
DocumentScope::ElementScope::ElementScope(std::size_t index) : path_(activePath) {
    if (path_ != nullptr) {
        path_->PushIndex(index);
    }
}

DocumentScope::ElementScope::ElementScope(std::string_view key) : path_(activePath) {
    if (path_ != nullptr) {
        path_->PushKey(key);
    }
}

DocumentScope::ElementScope::~ElementScope() {
    if (path_ != nullptr) {
        path_->Pop();
    }
}

std::optional<std::pair<std::size_t, std::size_t>> LocateInText(std::string_view text, const JsonPath& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Scanner positions count from after the byte order mark, so this offset is added back to get
    // a position in the whole text.
    const std::size_t offset =
        text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    Scanner scanner(text.substr(offset));
    // Each segment is looked up from where the one before left the scanner: for $.a[1], first the
    // value of a, then its second element.
    for (const JsonPath::Segment& segment : path.Segments()) {
        const bool entered =
            segment.isIndex ? scanner.EnterElement(segment.index) : scanner.EnterMember(segment.key);
        if (!entered) {
            return std::nullopt;
        }
    }
    scanner.SkipBlanks();
    const std::size_t position = offset + scanner.Position();
    // The text can end right where the value should start, as in {"a": for the path $.a.
    if (position >= text.size()) {
        return std::nullopt;
    }
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = offset; i < position; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::make_pair(line, column);
}

}  // namespace tobrins::platform::json
