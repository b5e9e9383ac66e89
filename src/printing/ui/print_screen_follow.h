#pragma once
// A print screen on view follows the records of the person it shows when another screen has
// changed them or stored the person's year-end result: that screen presses the print screen's
// load, which makes the stored decision again from the records and shows them.
#include "yearend/year_end_sheet.h"

namespace nencho {

// True when the print screen was on view on the owner and was pressed.
bool followRecordsOnPrintScreen(const SheetOwner& owner);

}  // namespace nencho
