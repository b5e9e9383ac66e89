/*
 * Recomputes a person's insurance and dependants records of a year from what is stored, and writes
 * them back. Each feed reads, computes, then saves. A read or compute error adds a clerk-facing
 * line to `left` and skips that record, while a failed write throws a Failure. feedLedgerSave
 * feeds insurance and then dependants, writing each every time. refreshDependantsRecord feeds only
 * an existing dependants record and writes it only when it changed.
 */
#include "yearend/year_end_feed.h"

#include "common/failure.h"
#include "platform/record_error.h"
#include "yearend/dependants_sheet.h"
#include "yearend/insurance_deduction.h"

namespace nencho {

namespace {

const std::string kInsuranceNotStored = "保険等のデータを保存できませんでした。\n";
const std::string kDependantsNotStored = "扶養控除等のデータを保存できませんでした。\n";
const std::string kInsuranceNotRead = "保険等のデータは計算し直していません。\n";
const std::string kDependantsNotRead = "扶養控除等のデータは計算し直していません。\n";
const std::string kInsuranceNotComputed = "保険等を計算できませんでした。\n";
const std::string kDependantsNotComputed = "扶養控除等を計算できませんでした。\n";

// The person's statuses as the dependants sheet reads them: a person record that is missing, or
// cannot be read (the person screen is where it is read and mended), has none.
PersonEntry personOf(std::int32_t personKey) {
    try {
        return PersonFile::load(personKey);
    } catch (const RecordError&) {
        return PersonEntry{};
    }
}

void feedInsurance(const std::string& year, std::int32_t key, std::vector<std::string>& left) {
    std::optional<InsuranceRecord> stored;
    try {
        stored = InsuranceFile::load(year, key);
    } catch (const RecordError& error) {
        // A record that cannot be read is neither computed nor written, so its unread content is
        // never replaced by an empty record.
        left.push_back(kInsuranceNotRead + error.what());
        return;
    }
    InsuranceRecord record;
    try {
        record = recomputedInsuranceRecord(stored);
    } catch (const Failure& error) {
        left.push_back(kInsuranceNotComputed + error.what());
        return;
    }
    try {
        InsuranceFile::save(year, key, record);
    } catch (const RecordError& error) {
        // Write errors are thrown rather than gathered. In feedLedgerSave this leaves the
        // dependants record unfed.
        throw Failure(kInsuranceNotStored + error.what());
    }
}

// Always writes the computed record; WhenChanged skips the write when the computed record equals
// the stored one.
enum class Write { Always, WhenChanged };

// A person without a record gets the cleared sheet's computed when asked, or none.
void feedDependants(const std::string& year, std::int32_t key,
                    std::optional<std::int32_t> dependantsInAll, bool computeWhenMissing,
                    Write write, std::vector<std::string>& left,
                    const PersonEntry* former = nullptr) {
    std::optional<DependantsRecord> stored;
    try {
        stored = DependantsFile::load(year, key);
    } catch (const RecordError& error) {
        left.push_back(kDependantsNotRead + error.what());
        return;
    }
    // With no stored record and computeWhenMissing false, nothing is computed or written. This is
    // why refreshDependantsRecord never creates a record.
    if (!stored && !computeWhenMissing) return;
    DependantsRecord record;
    try {
        // The statuses come from personOf, so a missing or damaged person record feeds no statuses
        // instead of stopping the feed.
        record = takenUpDependants(stored.value_or(clearedSheetRecord()), personOf(key),
                                   dependantsInAll, former)
                     .record;
    } catch (const Failure& error) {
        left.push_back(kDependantsNotComputed + error.what());
        return;
    }
    // Equal contents skip the write, so a registration that changes nothing leaves the file
    // untouched.
    if (write == Write::WhenChanged && stored == record) return;
    try {
        DependantsFile::save(year, key, record);
    } catch (const RecordError& error) {
        throw Failure(kDependantsNotStored + error.what());
    }
}

}  // namespace

InsuranceRecord recomputedInsuranceRecord(const std::optional<InsuranceRecord>& stored) {
    // An absent record starts from a default-constructed one, so there is always a record to
    // compute and return.
    InsuranceRecord record = stored.value_or(InsuranceRecord{});
    computeInsuranceRecord(record);
    return record;
}

std::vector<std::string> feedLedgerSave(const std::string& taxYearCode, std::int32_t personKey,
                                        std::optional<std::int32_t> decemberDependants) {
    std::vector<std::string> left;
    feedInsurance(taxYearCode, personKey, left);
    // Passing true and Always means a person without a dependants record gets one computed from
    // the cleared sheet and written.
    feedDependants(taxYearCode, personKey, decemberDependants, true, Write::Always, left);
    return left;
}

std::vector<std::string> refreshDependantsRecord(const std::string& taxYearCode,
                                                 std::int32_t personKey,
                                                 const PersonEntry& former) {
    std::vector<std::string> left;
    // No December count is passed, so the record keeps its own number of dependants.
    feedDependants(taxYearCode, personKey, std::nullopt, false, Write::WhenChanged, left, &former);
    return left;
}

}  // namespace nencho
