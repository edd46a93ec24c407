#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrins::common {

// Reads the spreadsheet exports that string tables are authored in: fields separated by
// semicolons, a field in double quotes may hold separators and doubled quotes.
struct CsvReader {
    // grid[row][column]; every row as wide as the longest line, plus one empty row at the end.
    using Grid = std::vector<std::vector<std::string>>;

    // One row per line feed (a carriage return stays in its line and ends a field); doubled
    // quotes inside cells become one.
    static Grid SplitCsvGrid(std::string_view csvText);

    // The fields of one line. A semicolon after a field is its separator; a comma, a carriage
    // return or a line feed outside quotes ends the field and adds an empty one. The text of a
    // quoted field is what lies between the quotes, doubled quotes still doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);

    // The text without its first (comment) column and without empty fields: each line's fields
    // quoted and joined by commas, lines joined by CR LF.
    static std::string DeleteComments(std::string_view csvText);

    // Logs the grid, each cell followed by "|", without the last row and the last column.
    static void DebugOutputGrid(const Grid& grid);
};

}  // namespace tobrins::common
