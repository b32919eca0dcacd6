// Reading the figures that a game text quotes ("炎耐性＋128", "魔力を40上げる"): the text
// decoded from code page 932 into code points, its numbers in half- or full-width digits,
// and the names that stand before a number, joined by "・" or "と".
#pragma once

#include <string>
#include <vector>

#include "platform/kit_internal.h"

namespace quoted {

// A text of the game (code page 932) as code points.
inline std::u32string Decode(const char* cp932) { return Cp932ToCodePoints(cp932); }

// Code points as UTF-8, for messages.
inline std::string Utf8(const std::u32string& s) { return kit::CodePointsToUtf8(s); }

// The value of a half- or full-width digit, or -1.
inline int DigitOf(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'０' && c <= U'９') return static_cast<int>(c - U'０');
    return -1;
}

// The number whose digits start at text[i]; i moves past them and past a "％" after them.
inline int ReadNumber(const std::u32string& text, size_t& i) {
    int value = 0;
    while (i < text.size() && DigitOf(text[i]) >= 0) value = value * 10 + DigitOf(text[i++]);
    if (i < text.size() && (text[i] == U'％' || text[i] == U'%')) ++i;
    return value;
}

// A break between two phrases: a space, a comma or a full stop.
inline bool IsBreak(char32_t c) { return c == U' ' || c == U'　' || c == U'、' || c == U'。'; }

// The phrase that ends just before text[end]: back to the last break.
inline std::u32string PhraseBefore(const std::u32string& text, size_t end) {
    size_t start = end;
    while (start > 0 && !IsBreak(text[start - 1])) --start;
    return text.substr(start, end - start);
}

// "A・BとC" as its names A, B and C.
inline std::vector<std::u32string> SplitNames(const std::u32string& phrase) {
    std::vector<std::u32string> names(1);
    for (char32_t c : phrase) {
        if (c == U'・' || c == U'と') {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    return names;
}

inline bool EndsWith(const std::u32string& s, const std::u32string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
inline bool StartsWith(const std::u32string& s, const std::u32string& head) {
    return s.compare(0, head.size(), head) == 0;
}

}  // namespace quoted
