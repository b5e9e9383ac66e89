#include "yearend/ui/year_end_sheet_follow.h"

#include "common/amount.h"
#include "platform/ui/screens.h"
#include "yearend/ui/form3_controls.h"

namespace nencho {

bool followRemadeResultOnYearEndSheet(const SheetOwner& owner) {
    if (!screens::isShown(form3::kForm)) return false;
    const auto holds = [](const char* box, std::int64_t code) {
        return parseAmount(screens::read(form3::kForm, box).trimmed().toStdString()) == code;
    };
    if (screens::read(form3::kForm, form3::kYearBox) != QString::fromStdString(owner.taxYearCode) ||
        !holds(form3::kCompanyBox, owner.companyCode) ||
        !holds(form3::kPersonBox, owner.personCode))
        return false;
    screens::press(form3::kForm, form3::kReplayStoredButton);
    return true;
}

}  // namespace nencho
