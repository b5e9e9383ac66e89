/*
 * Turns a working-year code into the captions shown with it, and finds the following-year mark for
 * the three known working years.
 */
#include "common/working_year.h"

#include <array>

namespace nencho {

std::string eraDigits(const std::string& taxYearCode) {
    // A code of two characters or fewer is shown whole.
    return taxYearCode.size() <= 2 ? taxYearCode : taxYearCode.substr(taxYearCode.size() - 2);
}

std::string mainWindowCaption(const std::string& taxYearCode) {
    return "平成 " + eraDigits(taxYearCode) + " 年分の給与計算システム";
}

std::string yearLabel(const std::string& taxYearCode) {
    return "平成 " + eraDigits(taxYearCode) + " 年分";
}

std::string followingYearMark(std::string_view digits) {
    // The digits are matched against the year's plain decimal text, so "13" gives "⑭" but "013"
    // gives nothing.
    for (const WorkingYear* year : std::array{&kStartYear, &kYear13, &kYear14})
        if (digits == std::to_string(year->eraYear)) return year->followingYearMark;
    return {};
}

}  // namespace nencho
