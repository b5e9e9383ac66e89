/*
 * Presses the print screen's load only when that screen is shown and its person boxes name the
 * owner's year, company and person.
 */
#include "printing/ui/print_screen_follow.h"

#include "platform/ui/screens.h"
#include "printing/ui/form7_controls.h"

namespace nencho {

bool followRecordsOnPrintScreen(const SheetOwner& owner) {
    if (!screens::isShown(form7::kForm) ||
        !screens::namesPerson(form7::kPersonBoxes, QString::fromStdString(owner.taxYearCode),
                              owner.companyCode, owner.personCode))
        return false;
    screens::press(form7::kForm, form7::kLoadButton);
    return true;
}

}  // namespace nencho
