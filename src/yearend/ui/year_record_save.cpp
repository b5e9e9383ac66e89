#include "yearend/ui/year_record_save.h"

#include "common/paths.h"
#include "platform/record_error.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/reported_piece.h"

namespace nencho {

bool saveYearRecordAsWork(const std::string& taxYearCode, std::int32_t personKey, YearFileKind kind,
                          const QString& notStored, const std::function<void()>& save) {
    const auto path = yearFilePath(taxYearCode, personKey, kind);
    if (!path) {
        reportFailure(notStored + "\n" + QString::fromStdString(describe(FileErrorKind::Overflow)));
        return false;
    }
    const PieceEnd end = runPieceOfWork({*path}, {.notDone = notStored}, [&] {
        save();
        return true;
    });
    return end == PieceEnd::Stands || end == PieceEnd::Joined;
}

}  // namespace nencho
