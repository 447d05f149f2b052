/*
 * Cuts CSV text into lines, lines into fields by a regular expression, and puts the fields into a
 * grid indexed by column first, then row. SplitCsvGrid goes over the lines twice, once to find the
 * widest and once to fill the cells. Doubled quotes are reduced only there, so callers of
 * SplitCsvLine still see them.
 */
#include "game/app/shared/helper_csv.h"

#include <algorithm>
#include <regex>

std::vector<std::string> HelperCSV::SplitCsvToLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // The part after the last line break is kept even when empty: "a\nb\n" gives "a", "b" and
        // "", and empty text gives one empty line.
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> HelperCSV::SplitCsvLine(std::string_view line) {
    // Group 1: an empty field before a separator; 2: a quoted run; 3: a plain run.
    static const std::regex field(R"((?:((?=[,\r\n]+))|\"((?:[^\"]|\"\")+)\"|([^,\r\n]+)),?)");
    std::vector<std::string> fields;
    // The matches point into this string, so it has to outlive the iterator.
    const std::string text(line);
    // A match also takes the comma after its field: a,,b gives "a", "" and "b", and "x,y",z gives
    // x,y and z without the quotes.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[2].matched)
            fields.push_back(m[2].str());
        else if (m[3].matched)
            fields.push_back(m[3].str());
        else
            fields.emplace_back();
    }
    return fields;
}

std::vector<std::vector<std::string>> HelperCSV::SplitCsvGrid(std::string_view text) {
    const auto lines = SplitCsvToLines(text);
    size_t width = 0;
    for (const auto& line : lines) {
        std::string trimmed = line;
        std::erase(trimmed, '\r');
        width = std::max(width, SplitCsvLine(trimmed).size());
    }
    std::vector<std::vector<std::string>> grid(width + 1,
                                               std::vector<std::string>(lines.size() + 1));
    for (size_t y = 0; y < lines.size(); ++y) {
        const auto fields = SplitCsvLine(lines[y]);
        // The width was measured without carriage returns, but here one at the end of a line adds
        // an empty field. The spare column leaves room for it.
        for (size_t x = 0; x < fields.size() && x < grid.size(); ++x) {
            std::string cell = fields[x];
            // The search resumes after the quote just written, so four quotes in a row become two,
            // not one.
            for (size_t at = cell.find("\"\""); at != std::string::npos;
                 at = cell.find("\"\"", at + 1))
                cell.replace(at, 2, "\"");
            grid[x][y] = std::move(cell);
        }
    }
    return grid;
}
