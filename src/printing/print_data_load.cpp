/*
 * Fills one person's PrintData for the printouts from the working year's records, starting from a
 * cleared person so nothing of the previous person remains. loadPrintData derives the keys, then
 * reads each record through readRecord, which collects unreadable records in
 * PrintDataLoad::damagedRecords and lets a not-put-back-yet record abort the whole load.
 * loadPrintDataWithResult adds the year-end result replayed from the stored state. Before
 * printing, a screen calls refusalToPrint with the load; setSpouseCounts derives the two counts
 * from the loaded dependants.
 */
#include "printing/print_data_load.h"

#include <algorithm>
#include <limits>

#include "common/amount.h"
#include "common/keys.h"
#include "ledger/ledger_file.h"
#include "platform/record_error.h"
#include "records/company_file.h"
#include "records/notes_file.h"
#include "records/person_file.h"
#include "yearend/adjustment_replay.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"
#include "yearend/spouse_housing_file.h"

namespace nencho {

namespace {

// Runs one record's step. A missing record reads as empty; one that exists but cannot be read
// is reported and leaves its fields empty, because each step copies a record only once it was
// read whole.
template <class Step>
void readRecord(PrintDataLoad& load, const char* recordName, Step step) {
    // Other exception types are not caught here and leave the load through loadPrintData.
    try {
        step();
    } catch (const RecordError& error) {
        // A record of work cut short that cannot be put back yet ends the whole load.
        if (error.kind() == FileErrorKind::NotPutBackYet) throw;
        // A missing file only leaves the fields as clearPerson left them; anything else is listed
        // by its record name, which refusalToPrint later turns into a refusal.
        if (!error.isMissingFile())
            load.damagedRecords.push_back(recordName + std::string("：") + error.what());
    }
}

// The data of nobody: every person field empty, the screen's own values kept.
void clearPerson(PrintData& data) {
    // A default-constructed PrintData gives every person field its zero or empty value in one
    // assignment, so no field added later can be left over from the last person.
    PrintData empty;
    empty.statementDataShiftRight = data.statementDataShiftRight;
    empty.statementDataShiftDown = data.statementDataShiftDown;
    empty.taxEraYear = data.taxEraYear;
    data = std::move(empty);
}

// The keys; false when a file number would leave the 32-bit range.
bool setKeys(PrintData& data, const std::string& taxYearCode, std::int32_t companyCode,
             std::int32_t personCode) {
    // The codes are stored before the key is tried, so even a refused load shows the codes that
    // were asked for.
    data.taxYearCode = taxYearCode;
    data.companyCode = companyCode;
    data.companyNumbers[1] = companyCode;
    data.personCode = personCode;
    const auto key = personKey(companyCode, personCode);
    // On this failure, and on a failing file number below, personKey and the remaining
    // yearFileNumbers keep their cleared values; isPersonRegistered treats a zero personKey as no
    // person.
    if (!key) return false;
    data.personKey = *key;
    for (int kind = 0; kind < kYearFileKindCount; ++kind) {
        const auto number = yearFileNumber(*key, static_cast<YearFileKind>(kind));
        if (!number) return false;
        data.yearFileNumbers[static_cast<std::size_t>(kind)] = *number;
    }
    return true;
}

void takeCompany(PrintData& data, const CompanyRecord& company) {
    // The order of this array is the numbering of companyNumbers: element i - 1 becomes number i,
    // so swapping two entries moves values between fields.
    const std::int32_t numbers[] = {company.code,
                                    company.capital,
                                    company.businessYearStart.year,
                                    company.businessYearStart.month,
                                    company.businessYearStart.day,
                                    company.businessYearEnd.year,
                                    company.businessYearEnd.month,
                                    company.businessYearEnd.day,
                                    company.settlement.year,
                                    company.settlement.month,
                                    company.settlement.day};
    // The fixed bounds must match the array lengths; Numbered::operator[] uses std::array::at, so
    // a bound past 11 would throw std::out_of_range.
    for (int i = 1; i <= 11; ++i) data.companyNumbers[i] = numbers[i - 1];
    const std::string* texts[] = {&company.reading,
                                  &company.name,
                                  &company.taxPlace,
                                  &company.representativeReading,
                                  &company.representativeAddress,
                                  &company.businessType,
                                  &company.taxOffice,
                                  &company.phone,
                                  &company.representativeName};
    for (int i = 1; i <= 9; ++i) data.companyTexts[i] = *texts[i - 1];
}

void takePerson(PrintData& data, const PersonEntry& person) {
    // The code stored in the person record replaces the one asked for, and it is the one
    // isPersonRegistered and the refusal wording use afterwards.
    data.personCode = person.personCode;
    data.personReading = person.reading;
    data.personName = person.name;
    data.personAddress1 = person.upperAddress;
    data.birthEra = person.birthEra;
    data.birthYear = person.birthYear;
    data.birthMonth = person.birthMonth;
    data.birthDay = person.birthDay;
    data.personPosition = person.position;
    for (int i = 1; i <= kPersonStatusCount; ++i)
        data.personStatusTexts[i] = person.statuses[static_cast<std::size_t>(i - 1)];
    for (int i = 1; i <= kPayKindCount; ++i)
        data.payKindTexts[i] = person.payKinds[static_cast<std::size_t>(i - 1)];
    data.personAddress2 = person.lowerAddress;
}

void takeLedger(PrintData& data, const LedgerRecord& ledger) {
    // The whole sheet is copied; the pay dates fill payDateTexts from 1, months first and then the
    // bonus dates.
    data.printLedgerTable = ledger.sheet;
    for (int i = 1; i <= kPayDateTextCount; ++i)
        data.payDateTexts[i] = ledger.payDates[static_cast<std::size_t>(i - 1)];
}

void takeAdjustmentResult(PrintData& data, const AdjustmentResultRecord& record) {
    // Record line numbers are not AdjustmentValue numbers: kAdjustmentRecordValues maps line to
    // value, and values no line maps to keep whatever the result held before.
    for (int line = 1; line <= AdjustmentResultRecord::kValueLines; ++line) {
        const int value = kAdjustmentRecordValues[static_cast<std::size_t>(line - 1)];
        data.adjustmentResult[static_cast<AdjustmentValue>(value)] = record.line(line);
    }
}

// The policy texts as the record lines them up: each field of every policy before the next.
template <typename Policy, std::size_t N, std::size_t F, int Count>
void takePolicyTexts(Numbered<std::string, Count>& texts, int firstLine,
                     const std::array<Policy, N>& policies,
                     const std::array<std::string Policy::*, F>& fields) {
    int line = firstLine;
    for (auto field : fields)
        for (const Policy& policy : policies) texts[line++] = policy.*field;
}

void takeInsurance(PrintData& data, const InsuranceRecord& record) {
    takePolicyTexts(data.lifePensionTexts, 1, record.lifePolicies, kLifePolicyFieldOrder);
    takePolicyTexts(data.lifePensionTexts, 19, record.pensionPolicies, kLifePolicyFieldOrder);
    // The array order is the numbering of lifePensionAmounts documented in PrintData, 1 to 10.
    const std::int32_t lifePension[] = {record.lifePremiums[0],    record.lifePremiums[1],
                                        record.lifePremiums[2],    record.lifeTotal,
                                        record.lifeDeduction,      record.pensionPremiums[0],
                                        record.pensionPremiums[1], record.pensionTotal,
                                        record.pensionDeduction,   record.lifeInsuranceDeduction};
    for (int i = 1; i <= 10; ++i) data.lifePensionAmounts[i] = lifePension[i - 1];
    takePolicyTexts(data.casualtyTexts, 1, record.casualtyPolicies, kCasualtyPolicyFieldOrder);
    // Likewise the numbering of casualtyAmounts, 1 to 7.
    const std::int32_t casualty[] = {record.casualtyPremiums[0], record.casualtyPremiums[1],
                                     record.longTermPremiums,    record.shortTermPremiums,
                                     record.longTermDeduction,   record.shortTermDeduction,
                                     record.casualtyDeduction};
    for (int i = 1; i <= 7; ++i) data.casualtyAmounts[i] = casualty[i - 1];
    data.mutualAidPremiums = record.mutualAidPremiums;
    data.declaredSocialInsurance = record.declaredSocialInsurance;
}

void takeDependants(PrintData& data, const DependantsRecord& record) {
    // Element i - 1 becomes R i, so the printouts that read R numbers depend on this order.
    const std::int32_t amounts[] = {record.personElderly,
                                    record.personDisabledWidowOrStudent,
                                    record.personSpeciallyDisabled,
                                    record.reservedAmount,
                                    record.personSpecialWidow,
                                    record.spouseDisabledOrStudent,
                                    record.spouseSpeciallyDisabled,
                                    record.spouseCohabitingSpeciallyDisabled,
                                    record.spouseElderly,
                                    record.disabledAmount,
                                    record.speciallyDisabledAmount,
                                    record.cohabitingSpeciallyDisabledAmount,
                                    record.specificDependantAddition,
                                    record.elderlyDependantAddition,
                                    record.cohabitingElderlyParentAddition,
                                    record.basicAndDependantsDeduction,
                                    record.totalDeduction};
    for (int i = 1; i <= 17; ++i) data.deductionAmounts[i] = amounts[i - 1];
    // Element i - 1 becomes C i; C7 is the total that setSpouseCounts subtracts C1 to C6 from.
    const std::int32_t counts[] = {record.disabledCount,
                                   record.speciallyDisabledCount,
                                   record.cohabitingSpeciallyDisabledCount,
                                   record.specificDependantCount,
                                   record.elderlyDependantCount,
                                   record.cohabitingElderlyParentCount,
                                   record.dependantsInAll,
                                   record.spouseConditionFlag};
    for (int i = 1; i <= 8; ++i) data.kindCounts[i] = counts[i - 1];
    const SpouseRow& spouse = record.spouse;
    // The spouse row leaves the annual income column empty, since the spouse record has no such
    // text.
    data.dependantTable[kSpouseRow] = {{spouse.name, spouse.relation, spouse.birthDate,
                                        spouse.marker, spouse.occupation, spouse.address, "",
                                        spouse.other}};
    // Table rows 2 to 6 take dependants 0 to 4 of the record.
    for (int row = 2; row <= kDependantTableRows; ++row) {
        const DependantRow& d = record.dependants[static_cast<std::size_t>(row - 2)];
        data.dependantTable[row] = {{d.name, d.relation, d.birthDate, d.marker, d.occupation,
                                     d.address, d.annualIncome, d.other}};
    }
    data.spouseTotalIncome = record.spouseAnnualIncome;
    data.spouseIncomeSpare = record.reservedNumber;
}

// Amounts 5 and 6 are not written and keep the zero clearPerson gave them.
void takeSpouseHousing(PrintData& data, const SpouseHousingRecord& record) {
    data.spouseHousingAmounts[1] = record.housingLoanCredit;
    data.spouseHousingAmounts[2] = record.spousePay;
    data.spouseHousingAmounts[3] = record.spouseIncome;
    data.spouseHousingAmounts[4] = record.spouseSpecialDeduction;
    for (int i = 7; i <= 10; ++i)
        data.spouseHousingAmounts[i] = record.reserved[static_cast<std::size_t>(i - 7)];
    // The ten-zero record's "0" texts are no spouse's reading and name, even saved over with
    // the screen's other values.
    if (!isZeroRecordSpouseText(record.spouseReading))
        data.spouseNameTexts[1] = record.spouseReading;
    if (!isZeroRecordSpouseText(record.spouseName)) data.spouseNameTexts[2] = record.spouseName;
}

// The person's records of the year, each read whole into the data.
void readPersonRecords(PrintDataLoad& load, PrintData& data, const std::string& taxYearCode,
                       std::int32_t companyCode, std::int32_t personCode) {
    // The key comes from setKeys, which must have run and succeeded before this call.
    const std::int32_t key = data.personKey;
    // loadNoteLines swallows only a missing file; any other error it rethrows is caught and
    // reported here.
    readRecord(load, "特記事項", [&] { data.noteLines = loadNoteLines(taxYearCode, key); });
    readRecord(load, "会社", [&] { takeCompany(data, loadCompanyFile(companyCode)); });
    readRecord(load, "個人", [&] { takePerson(data, PersonFile::load(key)); });
    // Without a ledger path nothing is read and the sheet stays cleared, with no damaged record
    // reported.
    readRecord(load, "源泉徴収簿", [&] {
        const auto path = ledgerFilePath(taxYearCode, LedgerOwner{companyCode, personCode});
        if (path) takeLedger(data, readLedgerFile(*path));
    });
    readRecord(load, "保険料控除", [&] {
        // An empty optional from the load means no record, and the fields stay cleared.
        if (const auto record = InsuranceFile::load(taxYearCode, key)) takeInsurance(data, *record);
    });
    readRecord(load, "扶養控除等", [&] {
        if (const auto record = DependantsFile::load(taxYearCode, key))
            takeDependants(data, *record);
    });
    readRecord(load, "年末調整", [&] {
        if (const auto record = AdjustmentResultFile::load(taxYearCode, key))
            takeAdjustmentResult(data, *record);
    });
    readRecord(load, "配偶者特別控除・住宅取得控除", [&] {
        if (const auto record = SpouseHousingFile::load(taxYearCode, key))
            takeSpouseHousing(data, *record);
    });
}

}  // namespace

// Two empty lines when the notes file is missing; any other record error goes to the caller.
Numbered<std::string, 2> loadNoteLines(const std::string& taxYearCode, std::int32_t personKey) {
    Numbered<std::string, 2> lines;
    try {
        const NotesLines notes = NotesFile::load(taxYearCode, personKey);
        lines[1] = notes.first;
        lines[2] = notes.second;
    } catch (const RecordError& error) {
        if (!error.isMissingFile()) throw;
    }
    return lines;
}

PrintDataLoad loadPrintData(PrintData& data, const std::string& taxYearCode,
                            std::int32_t companyCode, std::int32_t personCode) {
    PrintDataLoad load;
    // Clearing first keeps every refusal below from showing the previous person's data.
    clearPerson(data);
    // An out-of-range code still gets its keys set, so the screen keeps the codes while the
    // refusal explains the range.
    if (!isOwnPersonCode(personCode)) {
        setKeys(data, taxYearCode, companyCode, personCode);
        load.refusal = "個人コード " + decimal(personCode) + " の個人はありません。個人コードは " +
                       decimal(kFirstPersonCode) + " から " + decimal(kLastPersonCode) +
                       " までです。";
        return load;
    }
    if (!setKeys(data, taxYearCode, companyCode, personCode)) {
        load.refusal = "会社コード " + decimal(companyCode) + " の個人の記録はありません。";
        return load;
    }
    // Only a not-put-back-yet error reaches here, since readRecord catches and lists every other
    // record error.
    try {
        readPersonRecords(load, data, taxYearCode, companyCode, personCode);
    } catch (const RecordError& error) {
        if (error.kind() != FileErrorKind::NotPutBackYet) throw;
        // Nothing of a person part old, part new is shown or printed; the clerk reads of it once,
        // by the person.
        clearPerson(data);
        // The records read before the failure are dropped again and only the keys are kept.
        setKeys(data, taxYearCode, companyCode, personCode);
        // A fresh PrintDataLoad is returned so damaged records listed before the failure are not
        // reported beside the refusal, and loaded stays false.
        PrintDataLoad held;
        held.refusal = error.what();
        return held;
    }
    load.loaded = true;
    return load;
}

PrintDataLoad loadPrintDataWithResult(PrintData& data, const std::string& taxYearCode,
                                      std::int32_t companyCode, std::int32_t personCode) {
    PrintDataLoad load = loadPrintData(data, taxYearCode, companyCode, personCode);
    const auto owner = yearEndOwner(taxYearCode, companyCode, personCode);
    // A failed load or a year without an owner keeps the stored result as loadPrintData read it.
    if (!load.loaded || !owner) return load;
    try {
        const ResultForShowing showing = storedResultForShowing(*owner);
        load.resultFailure = showing.failure;
        load.resultNotice = showing.notice;
        // The values as the result's record would hold them, as a stored one is read.
        if (showing.result && showing.result->ran()) {
            // Clearing first leaves values the record lines do not cover at 0, as a freshly loaded
            // stored record would.
            data.adjustmentResult = {};
            takeAdjustmentResult(data, showing.result->record());
        }
    } catch (const RecordError& error) {
        if (error.kind() != FileErrorKind::NotPutBackYet) throw;
        // Nothing of the year-end result is shown from a half-done state.
        load.resultFailure = error.what();
    }
    // Any failure, from the replay or from a not-put-back-yet record, leaves no year-end value to
    // print.
    if (!load.resultFailure.empty()) data.adjustmentResult = {};
    return load;
}

bool isPersonRegistered(const PrintData& data) {
    // A personKey of 0 means setKeys never produced a key for this person.
    if (!isOwnPersonCode(data.personCode) || data.personKey == 0) return false;
    try {
        PersonFile::storedCode(data.personKey);
    } catch (const RecordError& error) {
        // Only a missing file makes the person unregistered; any other record error still counts
        // the person as registered.
        if (error.isMissingFile()) return false;
    }
    return true;
}

std::string unregisteredPersonWords(std::int32_t personCode) {
    return "個人コード " + decimal(personCode) + " の個人は登録されていない";
}

std::optional<PrintRefusal> refusalToPrint(const PrintDataLoad& load, const PrintData& data,
                                           bool withYearEndValues) {
    // The checks run in this order and the first that applies gives the only refusal, so an
    // unloaded person is never reported as unregistered.
    if (!load.loaded) return PrintRefusal{load.refusal};
    if (!isPersonRegistered(data))
        return PrintRefusal{unregisteredPersonWords(data.personCode) + "ため、印刷できません。"};
    if (!load.damagedRecords.empty()) {
        std::string why = "次の記録を読めませんでした。印刷していません。";
        for (const std::string& record : load.damagedRecords) why += "\n" + record;
        return PrintRefusal{why};
    }
    // A result failure only blocks printouts that print year-end values.
    if (withYearEndValues && !load.resultFailure.empty())
        return PrintRefusal{load.resultFailure + "\n印刷していません。", true};
    return std::nullopt;
}

bool hasSpouse(const PrintData& data) {
    // The spouse counts as present exactly when the name text of table row 1 is not empty.
    return !data.dependantTable[kSpouseRow][kDependantNameColumn].empty();
}

void setSpouseCounts(PrintData& data, bool withSpouse) {
    data.spouseFlag = withSpouse ? 1 : 0;
    // Subtracting in 64 bits keeps the sum of the 32-bit counts from overflowing; for example C7 =
    // 5, C1 to C6 summing to 3 and a spouse give 5 - 3 - 1 = 1.
    std::int64_t others = data.kindCounts[7];
    for (int kind = 1; kind <= 6; ++kind) others -= data.kindCounts[kind];
    others -= data.spouseFlag;
    // A negative remainder, as when the counts exceed C7, prints as 0.
    others = std::clamp<std::int64_t>(others, 0, std::numeric_limits<std::int32_t>::max());
    data.otherDependantsCount = static_cast<std::int32_t>(others);
}

}  // namespace nencho
