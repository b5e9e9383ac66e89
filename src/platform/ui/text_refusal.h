#pragma once
// An action refused before anything of it is written, because a box holds a text that no
// record can hold.
#include <QString>
#include <optional>
#include <vector>

#include "platform/record_file.h"

namespace nencho {

// What the clerk reads when one of the texts an action will write cannot be stored: what was
// not saved, then the box and the character; none when every text can be stored.
std::optional<QString> textRefusal(const std::vector<BoxText>& texts, const QString& notSaved);

}  // namespace nencho
