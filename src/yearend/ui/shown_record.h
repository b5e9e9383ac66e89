#pragma once
// What a screen showing one stored record of a person last showed: what its boxes gave, and the
// record as it was stored then. The screen takes the person's records up again when work that
// changed them stands, but only while its boxes still give what they gave: what the clerk typed or
// cleared since and has not computed stays his.
#include <optional>
#include <utility>

#include "platform/record_error.h"

namespace nencho {

template <class Boxes, class Record>
class ShownRecord {
  public:
    // The screen has just loaded or stored the record: its boxes give `boxes`.
    void shown(Boxes boxes, std::optional<Record> stored) {
        boxes_ = std::move(boxes);
        stored_ = std::move(stored);
    }
    // As shown(), with the record read back as it is stored now; one that cannot be read back
    // leaves nothing to follow (its next load says why).
    template <class Read>
    void shownAsStored(Boxes boxes, Read read) {
        try {
            shown(std::move(boxes), read());
        } catch (const RecordError&) {
            forget();
        }
    }
    // The screen showed more from the records on boxes that gave what it loaded or stored: they
    // give `boxes` now.
    void shownAgain(Boxes boxes) {
        if (boxes_) boxes_ = std::move(boxes);
    }
    // Nothing to follow: the screen shows no record of its person (a load that failed).
    void forget() { boxes_.reset(); }

    // Whether the screen takes the stored record up, as `read` reads it now: nothing typed since,
    // and the record changed, or cannot be read any more (the load shows it as empty).
    template <class Read>
    bool follows(const Boxes& boxes, Read read) const {
        if (typedSince(boxes)) return false;
        try {
            return read() != stored_;
        } catch (const RecordError&) {
            return true;
        }
    }
    // Whether the boxes no longer give what they gave when the screen last loaded or stored the
    // record: the clerk typed or cleared since and has not computed. So too when the screen shows
    // no record it loaded (its load failed).
    bool typedSince(const Boxes& boxes) const { return !boxes_ || *boxes_ != boxes; }

  private:
    std::optional<Boxes> boxes_;
    std::optional<Record> stored_;
};

}  // namespace nencho
