#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KelvoGame::Core {

// Comma-separated tables: fields may be quoted, a quoted field may hold separators, line breaks and
// doubled quotes (one quote each).
class CsvParser {
public:
    CsvParser() = delete;

    static constexpr char CSV_Separator = ',';

    // The text resource at `path` with its line ends turned into "\n"; none when there is no such resource.
    static std::optional<std::string> ReadCSVfile(std::string_view path);
    static std::vector<std::vector<std::string>> ReadCSV(std::string_view text,
                                                         char separator = CSV_Separator);
    // The fields of the row starting at `iStart`, which is moved past the row and its "\n". A field
    // that has begun when the text ends counts; an empty one after a final separator does not.
    static std::vector<std::string> ParseCSVline(std::string_view line, std::size_t& iStart,
                                                 char separator = CSV_Separator);
    // Appends line[iWordStart, iEnd) with its doubled quotes made single and, when it is longer than
    // one character, its surrounding quotes taken off; then moves iWordStart past the separator.
    static void AddCSVtoken(std::vector<std::string>& list, std::string_view line, std::size_t iEnd,
                            std::size_t& iWordStart);
    // True when `mainText` contains one of `texts`, ignoring letter case.
    static bool ArrayContains(std::string_view mainText, std::span<const std::string> texts);
};

}  // namespace KelvoGame::Core
