#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tobrins::platform::json {

class JsonPath;

// The document being read on this thread, so that every message about a value in it, from the
// reader or from a converter deep inside, says which file it is about and where in it:
// "configs/ShaftsConfig.json:41:7 $.Shafts[2].fillTime". Scopes nest (a document read while
// another is being read names itself until it ends). The name and the text must outlive the
// scope. Messages never quote the document's text: only its name, a line, a column and a path.
class DocumentScope {
public:
    // `name`: the file (or whatever names the document to a reader of the log); `source`, when
    // not empty, is added to messages in brackets (the asset key it was loaded by).
    DocumentScope(std::string_view name, std::string_view text, std::string_view source = {});
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

    // Where the value at `path` is: "name:line:column $.path (source)". Without a document
    // being read, only the path. The line and column are left out when the path cannot be
    // found in the text (a malformed document).
    static std::string Describe(const JsonPath& path);
    // The same for the value the reader is at right now ("$" outside any read).
    static std::string DescribeCurrent();
    // DescribeCurrent() and ": " during a read, to lead a line of code that also runs outside
    // one; empty outside a read.
    static std::string CurrentPrefix();
    // "name:line:column path (source)" for a place already known (the parser's); empty outside a
    // scope, so that a caller can tell and keep its own wording.
    static std::string DescribeAt(std::string_view pathText,
                                  std::optional<std::pair<std::size_t, std::size_t>> location);
    // The name and source of the current document alone ("configs/ShaftsConfig.json
    // (ShaftsConfig.asset)"); empty outside a scope.
    static std::string CurrentDocument();

    // The path of the read going on now on this thread, which a nested read continues; nullptr
    // when none is going on. For the reader and for converters that walk a value themselves.
    static JsonPath* ActivePath();

    // Makes a read's path the active one for the lifetime of the scope.
    class PathScope {
    public:
        explicit PathScope(JsonPath& path);
        ~PathScope();
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        JsonPath* previous_;
    };

    // Marks an element (or a member) of the value a converter is reading, for the messages
    // about it, for the lifetime of the scope. Does nothing outside a read.
    class ElementScope {
    public:
        explicit ElementScope(std::size_t index);
        explicit ElementScope(std::string_view key);
        ~ElementScope();
        ElementScope(const ElementScope&) = delete;
        ElementScope& operator=(const ElementScope&) = delete;

    private:
        JsonPath* path_;
    };

private:
    std::string_view name_;
    std::string_view text_;
    std::string_view source_;
    const DocumentScope* previous_;
};

// The line and column (both from 1) where the value at `path` starts in `text`; nullopt when the
// text does not hold it or is not well-formed up to it.
std::optional<std::pair<std::size_t, std::size_t>> LocateInText(std::string_view text, const JsonPath& path);

}  // namespace tobrins::platform::json
