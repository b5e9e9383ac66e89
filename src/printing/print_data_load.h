#pragma once
// Filling PrintData from the person's records: the notes, company, person, ledger, insurance,
// dependants, year-end result and spouse and housing records of the year, each through its one
// reader. The print screen and the batch screen load through this one function.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "printing/print_data.h"

namespace nencho {

struct PrintDataLoad {
    // False when the person code names no person of the company's own (1 to 99), or when one of
    // the person's records is of work cut short and cannot be put back yet: the data then holds
    // the codes and nothing else, and `refusal` says why.
    bool loaded = false;
    std::string refusal;
    // The records that exist but could not be read, as the user reads it; their fields stay
    // empty. A missing record is no problem: it simply reads as empty.
    std::vector<std::string> damagedRecords;
    // Why the person's stored year-end result could not be made from the records as they stand,
    // naming the person; the data then holds no year-end value. Empty when it was made or there
    // was nothing to make.
    std::string resultFailure;
    // The records make the stored "年末調整実行" refuse, for the clerk to know: the data holds
    // the person as not adjusted.
    std::string resultNotice;
};

// Replaces everything the data holds of a person with the records of this year, company and
// person. Nothing of an earlier load stays; the statement's offsets and era year, which belong
// to the screen, are kept.
PrintDataLoad loadPrintData(PrintData& data, const std::string& taxYearCode,
                            std::int32_t companyCode, std::int32_t personCode);

// loadPrintData, with the year-end values of the person's stored decision made from the records
// as they stand (yearend/adjustment_replay.h): what every place that shows or prints a person's
// year loads, so that no year-end result is shown or printed older than the records. Writes
// nothing.
PrintDataLoad loadPrintDataWithResult(PrintData& data, const std::string& taxYearCode,
                                      std::int32_t companyCode, std::int32_t personCode);

// The two remark lines of the person's notes record; empty lines when there is none. Throws a
// RecordError when the record exists but cannot be read.
Numbered<std::string, 2> loadNoteLines(const std::string& taxYearCode, std::int32_t personKey);

// Whether a person is registered under the data's company and person codes now, that is
// whether their person record exists (one that cannot be read is the load's to report).
bool isPersonRegistered(const PrintData& data);

// What the print screen and the batch say of a person code under which no person is
// registered, each ending it with what it does: "個人コード 6 の個人は登録されていない".
std::string unregisteredPersonWords(std::int32_t personCode);

// What they say when no person is chosen at all (the main menu loaded none, or refused the one
// chosen): the print data of nobody holds no person code to name.
inline constexpr const char* kNoPersonToPrint =
    "印刷する個人が選ばれていません。主メニューで個人を選んでから印刷してください。";

// Why a page of the person cannot be printed from this load, in the clerk's words, naming the
// person or the records; none when it can. `ofTheResult`: only the year-end result could not be
// made, which stops a page with year-end values alone.
struct PrintRefusal {
    std::string why;
    bool ofTheResult = false;
};
std::optional<PrintRefusal> refusalToPrint(const PrintDataLoad& load, const PrintData& data,
                                           bool withYearEndValues);

// The spouse step the print screen's display ends with (and the batch load runs): the spouse
// flag and the number of dependants counted under その他, C7 − C1 … − C6 − the flag, never
// below 0.
bool hasSpouse(const PrintData& data);
void setSpouseCounts(PrintData& data, bool withSpouse);

}  // namespace nencho
