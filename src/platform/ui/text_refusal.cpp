#include "platform/ui/text_refusal.h"

#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/ui/reported_action.h"

namespace nencho {

std::optional<QString> textRefusal(const std::vector<BoxText>& texts, const QString& notSaved) {
    const auto refused = unstorableBoxText(texts);
    if (!refused) return std::nullopt;
    return notSaved + "\n" + QString::fromStdString(*refused);
}

bool refuseUnstorableText(const std::vector<BoxText>& texts, const QString& notSaved) {
    const auto refusal = textRefusal(texts, notSaved);
    if (!refusal) return false;
    // Told by the refusal below, which names the box.
    tellRefusedChange(RecordError(FileErrorKind::TextNotStorable, {}));
    reportFailure(*refusal);
    return true;
}

}  // namespace nencho
