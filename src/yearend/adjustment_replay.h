#pragma once
// A person's year-end result, made one way: from the person's records as they stand and the
// decision, through replayDecision. The sheet's two buttons make the clerk's decision so; every
// place that shows or prints the result makes the stored decision so, in memory, and writes
// nothing; and the work that changes a record the result reads makes the stored result again
// inside the same work (remakeStoredResults), so that the stored result is never older than the
// records and a put-back leaves it as it was with the rest.
//
// Only the clerk changes the decision. "年末調整実行" runs the adjustment; "年調しない" is made as
// 年末調整実行 and then 年末調整しない make it. Where the records now make a stored
// "年末調整実行" refuse, the person is shown and printed as the refusal leaves them (not
// adjusted), but the stored decision and its record stay as they were, so that a later
// correction that clears the refusal has the person adjusted again.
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
    // The values of the result, and its status: "年調しない" for a refusal.
    AdjustmentResult result;
    AdjustmentStatus status = AdjustmentStatus::Adjusted;

    bool refused() const { return outcome != AdjustmentOutcome::Adjusted; }
};

// A person's values start from empty. A sum that leaves the signed 32-bit range is a Failure.
ReplayedDecision replayDecision(AdjustmentStatus decision, const AdjustmentInput& input);

// A decision made from the person's records.
struct YearEndResult {
    // The decision made; none when the person has no stored decision (or its status is neither),
    // and then nothing was made.
    std::optional<AdjustmentStatus> decision;
    // The records the adjustment reads that are there but cannot be read, one line each; when
    // there are any nothing was made.
    std::vector<std::string> unreadable;
    SheetRecords records;
    ReplayedDecision made;

    bool ran() const { return decision.has_value() && unreadable.empty(); }
    // The records make the decision "年末調整実行" refuse: the result is the not-adjusted one.
    bool refused() const { return ran() && made.refused(); }
    // The record a decision of the clerk's stores: a refusal of 年末調整実行 stores "年調しない".
    AdjustmentResultRecord record() const {
        return AdjustmentResultRecord::of(made.result, made.status);
    }
};

// The decision the person's stored result holds; none without a record, or with a status that
// is neither decision. Throws a RecordError when the record cannot be read.
std::optional<AdjustmentStatus> storedDecision(const SheetOwner& owner);

// The person's stored decision made from the records as they stand; writes nothing. Throws a
// RecordError when the stored record cannot be read, and a Failure, in the clerk's words, when
// the adjustment cannot be computed.
YearEndResult storedYearEndResult(const SheetOwner& owner);

// The stored result as the places that show or print it have it made: the result, or why it
// could not be made, and what the clerk is to be told of it, each naming the person.
struct ResultForShowing {
    std::optional<YearEndResult> result;  // none when it could not be made
    // Why the stored result cannot be shown or printed: "個人コード 1 山田　太郎 の年末調整を、
    // いまの記録からやり直せません。" and the reason.
    std::string failure;
    // The records make the stored 年末調整実行 refuse, for the clerk to know.
    std::string notice;
};

ResultForShowing storedResultForShowing(const SheetOwner& owner);

// Makes the person's stored result again from the records as they stand, and writes it where its
// bytes change (kept first in the piece of work under way, if any); true when it was written. A
// stored 年末調整実行 the records now refuse is left as it is, and what the clerk is to be told of
// it, naming the person, is added to `told`. A person whose result cannot be made keeps the
// stored one; the places that show it say why. Throws the RecordError of a write the disk
// refused: the record stays as it was.
bool remakeStoredResult(const SheetOwner& owner, std::vector<std::string>& told);

// Inside the work that changed records of these paths: the stored result of each person whose
// ledger, insurance, dependants or spouse and housing record of a year changed, made again
// (remakeStoredResult). Returns what the clerk is to be told. A refused write is not thrown: the
// file layer has told the work, which is put back and says why.
std::vector<std::string> remakeStoredResults(const std::vector<std::string>& changedPaths);

// Has every piece of work make the stored results again from what it changed, as it ends
// (remakeStoredResults): the program's start sets it.
void remakeStoredResultsInEveryPiece();

// The refusal's words as the sheet shows them.
std::string refusalWords(AdjustmentOutcome refusal);

}  // namespace nencho
