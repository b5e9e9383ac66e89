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

// Refuses the running reported action when one of its texts cannot be stored, before it shows or
// writes anything: the clerk reads textRefusal once, and work of several files under way learns
// of it as of a change the disk refused, so that it does not stand without this record. False
// when every text can be stored.
bool refuseUnstorableText(const std::vector<BoxText>& texts, const QString& notSaved);

}  // namespace nencho
