#pragma once
// A year-end sheet on view follows the records of the person it shows when another screen has
// changed them or made the stored result again: that screen presses the sheet's replay, and the
// sheet shows the stored decision made again from the records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "yearend/year_end_sheet.h"

namespace nencho {

// True when the sheet was on view on the owner and was pressed; the sheet then told the clerk of
// a refusal itself.
bool followRecordsOnYearEndSheet(const SheetOwner& owner);

// The same for whichever of these persons of the company the sheet shows: the person code it
// followed, none when it showed none of them.
std::optional<std::int32_t> followRecordsOnYearEndSheet(
    const std::string& taxYearCode, std::int32_t companyCode,
    const std::vector<std::int32_t>& personCodes);

}  // namespace nencho
