/*
 * Splits semicolon-separated text into cells and can rewrite it without its first column.
 * SplitCsvLine does the parsing for both SplitCsvGrid and DeleteComments, and leaves doubled
 * quotes as they are. The grid then reduces them to single ones, whereas DeleteComments writes
 * them back inside new quotes, where they must stay doubled.
 */
#include "common/CsvReader.h"

#include <algorithm>

#include "platform/log/Logger.h"
#include "platform/text/Split.h"

namespace tobrins::common {

namespace {

bool IsBoundary(char c) {
    return c == ',' || c == ';' || c == '\r' || c == '\n';
}

// The end of a quoted field starting at line[start] == '"': the position of its closing quote,
// or npos when the quotes hold no character or never close. The field takes as many characters
// and doubled quotes as still leave a closing quote after them.
std::size_t QuotedEnd(std::string_view line, std::size_t start) {
    std::size_t pos = start + 1;
    // The last quote that could close the field, kept in case the text ends after a doubled quote.
    // In "a"" the scan skips the pair at 2 and 3 and runs off the end, so the quote at 2 closes
    // the field.
    std::size_t lastCandidate = std::string_view::npos;
    while (pos < line.size()) {
        if (line[pos] != '"') {
            ++pos;
            continue;
        }
        if (pos > start + 1) {
            lastCandidate = pos;  // a quote here can close the field
        }
        if (pos + 1 < line.size() && line[pos + 1] == '"') {
            pos += 2;  // a doubled quote belongs to the field unless nothing closes later
            continue;
        }
        return pos > start + 1 ? pos : std::string_view::npos;
    }
    return lastCandidate;
}

void ReplaceDoubledQuotes(std::string& cell) {
    std::string::size_type pos = 0;
    while ((pos = cell.find("\"\"", pos)) != std::string::npos) {
        cell.replace(pos, 2, "\"");
        // Steps past the quote just kept so that it is not paired again: four quotes in a row
        // become two, not one.
        ++pos;
    }
}

}  // namespace

std::vector<std::string> CsvReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        // A separator where a field should start stands for an empty field, so a;;b gives a, an
        // empty field and b.
        if (IsBoundary(line[pos])) {
            fields.emplace_back();
            ++pos;
            continue;
        }
        std::size_t next = std::string_view::npos;
        if (line[pos] == '"') {
            const std::size_t close = QuotedEnd(line, pos);
            if (close != std::string_view::npos) {
                fields.emplace_back(line.substr(pos + 1, close - pos - 1));
                next = close + 1;
            }
        }
        // Reached without a usable closing quote too; the opening quote is then ordinary text, and
        // "a;b splits into "a and b.
        if (next == std::string_view::npos) {
            const auto end =
                std::find_if(line.begin() + static_cast<std::ptrdiff_t>(pos), line.end(), IsBoundary);
            next = static_cast<std::size_t>(end - line.begin());
            fields.emplace_back(line.substr(pos, next - pos));
        }
        pos = next;
        // Only a semicolon is consumed with its field. Other boundary characters stay for the next
        // round, which adds an empty field for them; a semicolon at the very end adds none.
        if (pos < line.size() && line[pos] == ';') {
            ++pos;
        }
    }
    return fields;
}

CsvReader::Grid CsvReader::SplitCsvGrid(std::string_view csvText) {
    std::vector<std::vector<std::string>> lines;
    std::size_t columns = 0;
    for (std::string_view line : platform::text::Split(csvText, "\n")) {
        lines.push_back(SplitCsvLine(line));
        columns = std::max(columns, lines.back().size());
    }
    // The width comes from the longest line, so shorter rows are padded with empty cells. A line
    // a;b that ends in a carriage return counts three columns, the last one empty.
    Grid grid(lines.size() + 1, std::vector<std::string>(columns));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines[row].size(); ++column) {
            grid[row][column] = std::move(lines[row][column]);
            ReplaceDoubledQuotes(grid[row][column]);
        }
    }
    return grid;
}

std::string CsvReader::DeleteComments(std::string_view csvText) {
    std::string result;
    bool first = true;
    for (std::string_view line : platform::text::Split(csvText, "\r\n")) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> fields = SplitCsvLine(line);
        if (fields.empty()) {
            continue;
        }
        std::string written;
        // Starts at 1 to leave out the comment column: note;a;;b is written as "a","b".
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (fields[i].empty()) {
                continue;
            }
            if (!written.empty()) {
                written.push_back(',');
            }
            written += '"' + fields[i] + '"';
        }
        // Tests a flag instead of whether the result is empty, because a line holding only a
        // comment writes nothing yet still counts as a line.
        if (!first) {
            result += "\r\n";
        }
        result += written;
        first = false;
    }
    return result;
}

void CsvReader::DebugOutputGrid(const Grid& grid) {
    std::string text;
    // Adding 1 on the left keeps an empty grid from wrapping the unsigned size around.
    for (std::size_t row = 0; row + 1 < grid.size(); ++row) {
        for (std::size_t column = 0; column + 1 < grid[row].size(); ++column) {
            text += grid[row][column];
            text += '|';
        }
        text += '\n';
    }
    platform::log::Logger::Log("{}", text);
}

}  // namespace tobrins::common
