/*
 * Presses the replay button of the year-end sheet when that sheet is on view and names the given
 * owner. The second overload tries each person code in turn and stops at the first one the sheet
 * follows.
 */
#include "yearend/ui/year_end_sheet_follow.h"

#include "platform/ui/screens.h"
#include "yearend/ui/form3_controls.h"

namespace nencho {

bool followRecordsOnYearEndSheet(const SheetOwner& owner) {
    // A sheet that is not on view, or whose person boxes name another year, company or person, is
    // left alone and the function returns false.
    if (!screens::isShown(form3::kForm) ||
        !screens::namesPerson(form3::kPersonBoxes, QString::fromStdString(owner.taxYearCode),
                              owner.companyCode, owner.personCode))
        return false;
    screens::press(form3::kForm, form3::kReplayStoredButton);
    return true;
}

std::optional<std::int32_t> followRecordsOnYearEndSheet(
    const std::string& taxYearCode, std::int32_t companyCode,
    const std::vector<std::int32_t>& personCodes) {
    for (const std::int32_t code : personCodes) {
        const auto owner = yearEndOwner(taxYearCode, companyCode, code);
        if (owner && followRecordsOnYearEndSheet(*owner)) return code;
    }
    return std::nullopt;
}

}  // namespace nencho
