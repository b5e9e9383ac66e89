#pragma once
// A person's year record saved by a screen of its own (the insurance, dependants or spouse and
// housing record) as a piece of work, so that the year-end result the work makes again from it
// stands or falls with it (yearend/adjustment_replay.h).
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/keys.h"

namespace nencho {

// The person's year record a save is to replace, read first: one that is there but cannot be read
// is never written over as if it were empty. Throws, before anything is shown or written, the
// refusal naming it as `recordName` and how to mend it (refuseToWriteOver, which tells a record of
// work cut short by the person). A missing record passes, and so do codes that give no record
// (the save says why).
void refuseUnreadableYearRecord(const std::string& taxYearCode, std::int32_t personKey,
                                YearFileKind kind, std::string_view recordName);

// Runs the save as one piece of work over the record. True when it stood (or joined work under
// way); otherwise the clerk was told, `notStored` first, and the record is as it was.
bool saveYearRecordAsWork(const std::string& taxYearCode, std::int32_t personKey, YearFileKind kind,
                          const QString& notStored, const std::function<void()>& save);

}  // namespace nencho
