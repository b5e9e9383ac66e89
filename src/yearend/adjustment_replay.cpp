/*
 * Rebuilds a person's year-end adjustment result from the person's current records and a decision,
 * and keeps the stored result in step with record changes. madeFromRecords loads the sheet records
 * and hands them to replayDecision. replayDecision runs the adjustment first and then, unless both
 * the run and the decision are "adjusted", turns the values into the not-adjusted result. The
 * showing path (storedResultForShowing) only reads, and turns every failure except an unfinished
 * put-back into a message naming the person. The writing path (remakeStoredResult, driven by
 * remakeStoredResults for each changed file) saves only when the remade record differs from the
 * stored one.
 */
#include "yearend/adjustment_replay.h"

#include <algorithm>

#include "common/amount.h"
#include "common/failure.h"
#include "common/paths.h"
#include "platform/piece_of_work.h"
#include "platform/record_error.h"
#include "records/person_file.h"

namespace nencho {

namespace {

// "個人コード 1 山田　太郎"; the code alone when the person record cannot be read.
std::string personWords(const SheetOwner& owner, const std::string& knownName) {
    // The caller's name wins, and only an empty one makes the person file be read. An empty name
    // from there leaves just the code, e.g. "個人コード 7".
    const std::string name =
        knownName.empty() ? PersonFile::nameOrEmpty(owner.personKey) : knownName;
    std::string words = "個人コード " + decimal(owner.personCode);
    if (!name.empty()) words += " " + name;
    return words;
}

// When any record the adjustment reads is damaged, the result carries the decision and the damaged
// lines but empty records and a default replay. ran() is then false, so callers must check it
// before using made.
YearEndResult madeFromRecords(const SheetOwner& owner, AdjustmentStatus decision) {
    YearEndResult made;
    made.decision = decision;
    SheetLoad load = loadSheetRecords(owner);
    made.unreadable = std::move(load.damaged);
    if (!made.unreadable.empty()) return made;
    made.records = std::move(load.records);
    made.made = replayDecision(decision, sheetInput(made.records));
    return made;
}

// What the clerk reads of a stored 年末調整実行 that the records now refuse.
std::string refusalNotice(const SheetOwner& owner, const YearEndResult& result) {
    return personWords(owner, result.records.person.name) + "：" +
           refusalWords(result.made.outcome) +
           "\n年末調整していないものとして表示・印刷します。記録を直すと、年末調整をやり直します。";
}

// The records a person's year-end result reads from the year's folder.
bool isReadByTheResult(YearFileKind kind) {
    return kind == YearFileKind::Ledger || kind == YearFileKind::Insurance ||
           kind == YearFileKind::Dependants || kind == YearFileKind::SpouseHousing;
}

}  // namespace

// Returns early, with status left at its default of Adjusted, only when the decision is Adjusted
// and the run succeeded. A NotAdjusted decision still runs the adjustment, so that adjusted holds
// the run's values beside the not-adjusted result.
ReplayedDecision replayDecision(AdjustmentStatus decision, const AdjustmentInput& input) {
    ReplayedDecision made;
    made.outcome = runYearEndAdjustment(input, made.adjusted);
    // result starts as a copy so that recordNotAdjusted rewrites only result, while adjusted keeps
    // what the run produced.
    made.result = made.adjusted;
    if (made.outcome == AdjustmentOutcome::Adjusted && decision == AdjustmentStatus::Adjusted)
        return made;
    // A pay above the limit is refused before the employment income is computed.
    const bool incomeComputed = made.outcome != AdjustmentOutcome::RefusedPayTooHigh;
    recordNotAdjusted(input, incomeComputed, made.result);
    made.status = AdjustmentStatus::NotAdjusted;
    return made;
}

// A missing record and a status that is neither decision both give none; read errors pass through
// uncaught.
std::optional<AdjustmentStatus> storedDecision(const SheetOwner& owner) {
    const auto stored = AdjustmentResultFile::load(owner.taxYearCode, owner.personKey);
    return stored ? stored->status() : std::nullopt;
}

YearEndResult storedYearEndResult(const SheetOwner& owner) {
    const auto decision = storedDecision(owner);
    // No stored decision gives an empty result, with no decision and no unreadable lines, so ran()
    // is false.
    if (!decision) return {};
    return madeFromRecords(owner, *decision);
}

ResultForShowing storedResultForShowing(const SheetOwner& owner) {
    ResultForShowing showing;
    std::string reason;
    try {
        YearEndResult result = storedYearEndResult(owner);
        // A person without a stored decision also lands here and is handed on unmade, as a result
        // whose ran() is false.
        if (result.unreadable.empty()) {
            // Only a stored 年末調整実行 that the records refuse earns a notice; the result is handed on
            // either way, already the not-adjusted one.
            if (result.refused() && result.decision == AdjustmentStatus::Adjusted)
                showing.notice = refusalNotice(owner, result);
            showing.result = std::move(result);
            return showing;
        }
        // Each damaged record adds its own line below the heading built after the try.
        for (const std::string& line : result.unreadable) reason += "\n" + line;
    } catch (const RecordError& error) {
        // A record of work cut short is told by its reader, once, by the person.
        if (error.kind() == FileErrorKind::NotPutBackYet) throw;
        // Other record errors and computation failures become the reason text, so the caller gets
        // a message rather than an exception.
        reason = std::string("\n") + error.what();
    } catch (const Failure& failure) {
        reason = std::string("\n") + failure.what();
    }
    showing.failure =
        personWords(owner, {}) + " の年末調整を、いまの記録からやり直せません。" + reason;
    return showing;
}

// Returns false on each path that writes nothing: no path for the result file, no stored decision,
// a Failure while loading or computing, damaged records, a refused stored 年末調整実行, or a remade
// record equal to the stored one.
bool remakeStoredResult(const SheetOwner& owner, std::vector<std::string>& told) {
    const auto path =
        yearFilePath(owner.taxYearCode, owner.personKey, YearFileKind::AdjustmentResult);
    if (!path) return false;
    std::optional<AdjustmentResultRecord> stored;
    YearEndResult result;
    try {
        stored = AdjustmentResultFile::load(owner.taxYearCode, owner.personKey);
        const auto decision = stored ? stored->status() : std::nullopt;
        if (!decision) return false;
        result = madeFromRecords(owner, *decision);
    } catch (const Failure&) {
        // The stored result stays; whatever shows it says why it cannot be made.
        return false;
    }
    if (!result.ran()) return false;
    // Only the clerk turns a decision into another.
    if (result.decision == AdjustmentStatus::Adjusted && result.made.refused()) {
        told.push_back(refusalNotice(owner, result));
        return false;
    }
    const AdjustmentResultRecord record = result.record();
    // Comparing whole records skips the write when nothing changed, so an edit that leaves the
    // result the same adds no file to the work under way.
    if (record == *stored) return false;
    // The path is kept with the work before the save, so putting the work back restores the stored
    // result along with the records that changed it.
    PieceOfWork::keepUnderWay({*path});
    AdjustmentResultFile::save(owner.taxYearCode, owner.personKey, record);
    return true;
}

// Many changed paths can belong to one person and year; the owners list, searched linearly, makes
// each person's result be remade once. Paths whose owner, person, year or kind cannot be told, and
// kinds the result does not read, are skipped.
std::vector<std::string> remakeStoredResults(const std::vector<std::string>& changedPaths) {
    std::vector<SheetOwner> owners;
    for (const std::string& path : changedPaths) {
        const auto record = ownerOfRecord(path);
        if (!record || !record->person || !record->taxYearCode || !record->kind ||
            !isReadByTheResult(*record->kind))
            continue;
        const auto owner = yearEndOwner(*record->taxYearCode, record->person->companyCode,
                                        record->person->personCode);
        if (owner && std::find(owners.begin(), owners.end(), *owner) == owners.end())
            owners.push_back(*owner);
    }
    std::vector<std::string> told;
    for (const SheetOwner& owner : owners) {
        try {
            remakeStoredResult(owner, told);
        } catch (const RecordError&) {
            // The file layer has told the work under way, which is put back and says why.
            return {};
        }
    }
    // Notices come in the order each owner first appears among the changed paths.
    return told;
}

void remakeStoredResultsInEveryPiece() {
    PieceOfWork::setDerivedRecordsMaker(remakeStoredResults);
}

// Only RefusedTaxableIncomeTooHigh gets the taxable-income words; every other outcome gets the
// 2000万円 words, so callers pass only a refusal.
std::string refusalWords(AdjustmentOutcome refusal) {
    return refusal == AdjustmentOutcome::RefusedTaxableIncomeTooHigh
               ? "課税所得１６９２万円を超えるものは年末調整は出来ません。"
               : "２０００万円を超える所得のために年末調整は出来ません。";
}

}  // namespace nencho
