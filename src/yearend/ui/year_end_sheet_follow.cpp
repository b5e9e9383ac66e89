#include "yearend/ui/year_end_sheet_follow.h"

#include "common/amount.h"
#include "platform/ui/screens.h"
#include "yearend/ui/form3_controls.h"

namespace nencho {

bool followRemadeResultOnYearEndSheet(const SheetOwner& owner) {
    if (!screens::isShown(form3::kForm) ||
        !screens::namesPerson(form3::kPersonBoxes, QString::fromStdString(owner.taxYearCode),
                              owner.companyCode, owner.personCode))
        return false;
    screens::press(form3::kForm, form3::kReplayStoredButton);
    return true;
}

}  // namespace nencho
