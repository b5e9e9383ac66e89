#pragma once
// The person's stored year-end decision made again from the records as they stand. The main
// menu has it made as it opens the year-end sheet; every place that shows or prints the result
// has it made first, so that no stored result is older than the records it comes from.
//
// "年末調整実行" runs the adjustment again, and a refusal stores the not-adjusted record as the
// sheet's refusal does; "年調しない" is made as the sheet's 年末調整実行 and then 年末調整しない
// make it; a person without a decision gets nothing. The record is written only when what it
// holds differs from what the decision now gives.
#include <optional>
#include <string>
#include <vector>

#include "yearend/adjustment.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/year_end_sheet.h"

namespace nencho {

// What a decision gives from the person's amounts.
struct ReplayedDecision {
    // The outcome of 年末調整実行, which every decision runs first.
    AdjustmentOutcome outcome = AdjustmentOutcome::Adjusted;
    // The values as 年末調整実行 left them, a refusal's included.
    AdjustmentResult adjusted;
    // The values stored, and the status stored with them.
    AdjustmentResult result;
    AdjustmentStatus status = AdjustmentStatus::Adjusted;
};

// A person's values start from empty. A sum that leaves the signed 32-bit range is a Failure.
ReplayedDecision replayDecision(AdjustmentStatus decision, const AdjustmentInput& input);

struct DecisionReplay {
    // The decision stored before; none when the person has no record or its status is neither
    // decision, and then nothing ran.
    std::optional<AdjustmentStatus> decision;
    // The records the adjustment reads that are there but cannot be read, one line each; when
    // there are any nothing ran and nothing was written.
    std::vector<std::string> unreadable;
    // What the decision gave from these records (when it ran).
    SheetRecords records;
    ReplayedDecision made;
    AdjustmentResultRecord record;
    // Whether the record was written (it held something else).
    bool rewritten = false;

    bool ran() const { return decision.has_value() && unreadable.empty(); }
    // A refusal turned the stored "年末調整実行" into "年調しない".
    bool refusedNow() const {
        return ran() && decision == AdjustmentStatus::Adjusted &&
               made.status == AdjustmentStatus::NotAdjusted;
    }
};

// Makes the owner's stored decision again. Throws a RecordError when the stored record cannot
// be read, and a Failure, in the clerk's words, when the adjustment cannot be computed or its
// record cannot be written (the stored record then stays as it was).
DecisionReplay replayStoredDecision(const SheetOwner& owner);

// The replay as the places that show or print the result have it made: the replay, or why it
// could not be made, and what the clerk is to be told of it, each naming the person.
struct ReplayForShowing {
    std::optional<DecisionReplay> replay;  // none when it could not be made
    // Why the stored result cannot be shown or printed: "個人コード 1 山田　太郎 の年末調整を、
    // いまの記録からやり直せません。" and the reason.
    std::string failure;
    // A refusal that changed the stored decision, for the clerk to know.
    std::string notice;
    bool rewritten() const { return replay && replay->rewritten; }
};

ReplayForShowing replayForShowing(const SheetOwner& owner);

// The refusal's words as the sheet shows them.
std::string refusalWords(AdjustmentOutcome refusal);

}  // namespace nencho
