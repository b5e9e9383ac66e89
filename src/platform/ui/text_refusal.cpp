#include "platform/ui/text_refusal.h"

namespace nencho {

std::optional<QString> textRefusal(const std::vector<BoxText>& texts, const QString& notSaved) {
    const auto refused = unstorableBoxText(texts);
    if (!refused) return std::nullopt;
    return notSaved + "\n" + QString::fromStdString(*refused);
}

}  // namespace nencho
