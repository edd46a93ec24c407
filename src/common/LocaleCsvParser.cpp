/*
 * Turns the export's rows into columns: the first cell of each row after the header becomes a key
 * hash, and each named header cell becomes a language whose texts stand in the same row order.
 * LocaleStorage depends on that shared order, since it finds a text by its row index.
 */
#include "common/LocaleCsvParser.h"

#include <algorithm>

#include "common/CsvReader.h"

namespace tobrins::common {

namespace {

// Line breaks are converted before trimming, and the trim takes only spaces, so a break at either
// end stays. A text of nothing but spaces becomes empty, which LocaleStorage treats as missing.
std::string Cleaned(std::string text) {
    std::string::size_type pos = 0;
    while ((pos = text.find("\\n", pos)) != std::string::npos) {
        text.replace(pos, 2, "\n");
        ++pos;
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

LocaleData LocaleCsvParser::ParseLocaleData(std::string_view csvText) {
    const CsvReader::Grid grid = CsvReader::SplitCsvGrid(csvText);
    LocaleData data;
    data.Name = std::string(TableName);
    const std::vector<std::string>& header = grid.front();
    for (std::size_t row = 1; row < grid.size(); ++row) {
        data.KeyHashes.push_back(LocaleData::KeyHash(grid[row].empty() ? std::string_view{} : grid[row][0]));
    }
    for (std::size_t column = 1; column < header.size(); ++column) {
        const std::string& code = header[column];
        if (code.empty()) {
            continue;
        }
        // A language named twice reads its texts from its first column each time.
        const auto first =
            static_cast<std::size_t>(std::find(header.begin() + 1, header.end(), code) - header.begin());
        LocaleData::Locale locale{code, {}};
        locale.LocalizedStrings.reserve(grid.size() - 1);
        for (std::size_t row = 1; row < grid.size(); ++row) {
            locale.LocalizedStrings.push_back(Cleaned(grid[row][first]));
        }
        // A repeated code still gets its own entry here; LocaleStorage drops the later one.
        data.Locales.push_back(std::move(locale));
    }
    return data;
}

}  // namespace tobrins::common
