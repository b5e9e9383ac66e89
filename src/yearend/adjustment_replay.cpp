#include "yearend/adjustment_replay.h"

#include "common/amount.h"
#include "common/failure.h"
#include "platform/record_error.h"
#include "records/person_file.h"

namespace nencho {

namespace {

// "個人コード 1 山田　太郎"; the code alone when the person record cannot be read.
std::string personWords(const SheetOwner& owner, const std::string& knownName) {
    const std::string name =
        knownName.empty() ? PersonFile::nameOrEmpty(owner.personKey) : knownName;
    std::string words = "個人コード " + decimal(owner.personCode);
    if (!name.empty()) words += " " + name;
    return words;
}

}  // namespace

ReplayedDecision replayDecision(AdjustmentStatus decision, const AdjustmentInput& input) {
    ReplayedDecision made;
    made.outcome = runYearEndAdjustment(input, made.adjusted);
    made.result = made.adjusted;
    if (made.outcome == AdjustmentOutcome::Adjusted && decision == AdjustmentStatus::Adjusted)
        return made;
    // A pay above the limit is refused before the employment income is computed.
    const bool incomeComputed = made.outcome != AdjustmentOutcome::RefusedPayTooHigh;
    recordNotAdjusted(input, incomeComputed, made.result);
    made.status = AdjustmentStatus::NotAdjusted;
    return made;
}

DecisionReplay replayStoredDecision(const SheetOwner& owner) {
    DecisionReplay replay;
    const auto stored = AdjustmentResultFile::load(owner.taxYearCode, owner.personKey);
    if (stored) replay.decision = stored->status();
    if (!replay.decision) return replay;

    SheetLoad load = loadSheetRecords(owner);
    replay.unreadable = std::move(load.damaged);
    if (!replay.unreadable.empty()) return replay;
    replay.records = std::move(load.records);
    replay.made = replayDecision(*replay.decision, sheetInput(replay.records));
    replay.record = AdjustmentResultRecord::of(replay.made.result, replay.made.status);
    if (replay.record == *stored) return replay;
    try {
        AdjustmentResultFile::save(owner.taxYearCode, owner.personKey, replay.record);
    } catch (const RecordError& error) {
        throw Failure(std::string("年末調整の結果を保存できませんでした。記録は前のままです。\n") +
                      error.what());
    }
    replay.rewritten = true;
    return replay;
}

ReplayForShowing replayForShowing(const SheetOwner& owner) {
    ReplayForShowing showing;
    std::string reason;
    try {
        DecisionReplay replay = replayStoredDecision(owner);
        if (replay.unreadable.empty()) {
            if (replay.refusedNow())
                showing.notice = personWords(owner, replay.records.person.name) + "：" +
                                 refusalWords(replay.made.outcome) +
                                 "\n「年調しない」として記録しました。";
            showing.replay = std::move(replay);
            return showing;
        }
        for (const std::string& line : replay.unreadable) reason += "\n" + line;
    } catch (const RecordError& error) {
        // A record of work cut short is told by its reader, once, by the person.
        if (error.kind() == FileErrorKind::NotPutBackYet) throw;
        reason = std::string("\n") + error.what();
    } catch (const Failure& failure) {
        reason = std::string("\n") + failure.what();
    }
    showing.failure =
        personWords(owner, {}) + " の年末調整を、いまの記録からやり直せません。" + reason;
    return showing;
}

std::string refusalWords(AdjustmentOutcome refusal) {
    return refusal == AdjustmentOutcome::RefusedTaxableIncomeTooHigh
               ? "課税所得１６９２万円を超えるものは年末調整は出来ません。"
               : "２０００万円を超える所得のために年末調整は出来ません。";
}

}  // namespace nencho
