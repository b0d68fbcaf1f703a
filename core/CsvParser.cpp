/*
 * Turns delimited text into rows of string fields and offers a substring test that ignores letter
 * case. ReadCSV walks the text with one offset that ParseCSVline advances row by row; that scan
 * only finds where fields end, and AddCSVtoken then cuts each one out and resolves its quotes.
 * Rows end at "\n" alone, which is why ReadCSVfile converts other line ends first.
 */
#include "core/CsvParser.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/Resources.h"

namespace KelvoGame::Core {
namespace {

constexpr char kQuote = '"';

// Scans once from left to right and never rescans what it inserted, so four quotes in a row become
// two, not one. `from` must not be empty, or the scan would not advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

std::optional<std::string> CsvParser::ReadCSVfile(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    // Pairs go first; otherwise "\r\n" would become two line breaks and add a row with one empty
    // field.
    ReplaceAll(*text, "\r\n", "\n");
    ReplaceAll(*text, "\r", "\n");
    return text;
}

std::vector<std::vector<std::string>> CsvParser::ReadCSV(std::string_view text, char separator) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    // Each call consumes at least one character, so the loop ends.
    while (at < text.size())
        rows.push_back(ParseCSVline(text, at, separator));
    return rows;
}

std::vector<std::string> CsvParser::ParseCSVline(std::string_view line, std::size_t& iStart, char separator) {
    std::vector<std::string> fields;
    std::size_t wordStart = iStart;
    bool inQuote = false;
    for (std::size_t i = iStart; i < line.size(); ++i) {
        const char c = line[i];
        if (!inQuote) {
            if (c == kQuote) {
                inQuote = true;
            } else if (c == separator) {
                AddCSVtoken(fields, line, i, wordStart);
            } else if (c == '\n') {
                AddCSVtoken(fields, line, i, wordStart);
                iStart = i + 1;
                return fields;
            }
        } else if (c == kQuote) {
            const bool doubled = i + 1 < line.size() && line[i + 1] == kQuote;
            if (!doubled) {
                inQuote = false;
            } else if (i + 2 < line.size() && line[i + 2] == kQuote) {
                i += 2;  // an escaped quote that is also the closing one
                inQuote = false;
            } else {
                i += 1;  // an escaped quote; still inside
            }
        }
    }
    // For "a," at the end of the text wordStart equals the size and no second field is added,
    // whereas "a,\n" yields "a" and an empty field.
    if (wordStart < line.size()) AddCSVtoken(fields, line, line.size(), wordStart);
    iStart = line.size();
    return fields;
}

void CsvParser::AddCSVtoken(std::vector<std::string>& list, std::string_view line, std::size_t iEnd,
                            std::size_t& iWordStart) {
    std::string field(line.substr(iWordStart, iEnd - iWordStart));
    ReplaceAll(field, "\"\"", "\"");
    if (field.size() > 1 && field.front() == kQuote && field.back() == kQuote)
        field = field.substr(1, field.size() - 2);
    list.push_back(std::move(field));
    iWordStart = iEnd + 1;
}

bool CsvParser::ArrayContains(std::string_view mainText, std::span<const std::string> texts) {
    return std::any_of(texts.begin(), texts.end(), [mainText](const std::string& text) {
        // An empty search result means not found, so an empty text, which matches anything, is
        // tested apart.
        return text.empty() || !std::ranges::search(mainText, text, SameLetter).empty();
    });
}

}  // namespace KelvoGame::Core
