/*
 * Guards and runs the saves of a person's year records. refuseUnreadableYearRecord reads the
 * stored record before a save, so a record that exists but cannot be read blocks the save.
 * saveYearRecordAsWork runs the caller's save as one piece of work over that record's file.
 */
#include "yearend/ui/year_record_save.h"

#include <stdexcept>

#include "common/paths.h"
#include "platform/record_error.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"
#include "yearend/spouse_housing_file.h"

namespace nencho {

void refuseUnreadableYearRecord(const std::string& taxYearCode, std::int32_t personKey,
                                YearFileKind kind, std::string_view recordName) {
    // Codes that give no path return without reading anything; the save itself reports this case.
    if (!yearFilePath(taxYearCode, personKey, kind)) return;
    try {
        switch (kind) {
            case YearFileKind::Insurance:
                (void)InsuranceFile::load(taxYearCode, personKey);
                return;
            case YearFileKind::Dependants:
                (void)DependantsFile::load(taxYearCode, personKey);
                return;
            case YearFileKind::SpouseHousing:
                (void)SpouseHousingFile::load(taxYearCode, personKey);
                return;
            default:
                throw std::logic_error("no sheet saves this year record");
        }
    } catch (const RecordError& error) {
        // A missing file counts as an empty record and passes; any other read error becomes the
        // refusal.
        if (!error.isMissingFile()) refuseToWriteOver(recordName, error);
    }
}

bool saveYearRecordAsWork(const std::string& taxYearCode, std::int32_t personKey, YearFileKind kind,
                          const QString& notStored, const std::function<void()>& save) {
    const auto path = yearFilePath(taxYearCode, personKey, kind);
    if (!path) {
        // Codes that give no path are reported as an overflow, and the save is never run.
        reportFailure(notStored + "\n" + QString::fromStdString(describe(FileErrorKind::Overflow)));
        return false;
    }
    const PieceEnd end = runPieceOfWork({*path}, {.notDone = notStored}, [&] {
        save();
        return true;
    });
    // Any other end of the piece counts as not stored.
    return end == PieceEnd::Stands || end == PieceEnd::Joined;
}

}  // namespace nencho
