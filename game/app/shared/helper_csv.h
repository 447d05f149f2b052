#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits comma-separated text into lines, fields and a [column][row] grid.
class HelperCSV {
public:
    static std::vector<std::string> SplitCsvToLines(std::string_view text);
    // Fields left to right: empty, "quoted" (doubled quotes kept) or a plain run.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // (widest line's field count + 1) columns by (line count + 1) rows; doubled quotes become
    // single ones; cells without a field stay empty.
    static std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view text);
};
