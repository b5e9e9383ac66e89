#pragma once
// A year-end sheet on view follows a stored result another screen has just made again from the
// records: the screen that made it presses the sheet's replay when the sheet shows that person,
// and the sheet shows the record as made (its replay finds nothing more to write).
#include "yearend/year_end_sheet.h"

namespace nencho {

// True when the sheet was on view on the owner and was pressed; the sheet then told the clerk of
// a refusal itself.
bool followRemadeResultOnYearEndSheet(const SheetOwner& owner);

}  // namespace nencho
