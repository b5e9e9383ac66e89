/*
 * Prints a batch document for a range of person codes, one print job per person, and works out
 * that range from the typed boxes or from the company's person records. The record at a code
 * stores a person code, and when it stores a higher one the walk jumps to that code. runBatch
 * reloads one PrintData for each person before drawing. It ends at the first person it cannot
 * locate, load or print, and names the codes left unprinted.
 */
#include "batch/batch_run.h"

#include "common/amount.h"
#include "common/keys.h"
#include "platform/record_error.h"
#include "printing/print_data_load.h"
#include "records/person_file.h"

namespace nencho {

namespace {

std::string codeText(std::int64_t code) {
    return "個人コード " + decimal(code);
}

// What the person record at a code says.
struct StoredCode {
    // NoKey means personKey gave no key for the code. NoRecord means the record file is missing.
    // Unreadable covers any other record error, whose text is kept in error. Code means the record
    // was read, and code holds what it stores.
    enum class Kind { Code, NoRecord, Unreadable, NoKey };
    Kind kind = Kind::NoRecord;
    std::int32_t code = 0;
    std::string error;
};

StoredCode storedCodeAt(std::int32_t companyCode, std::int32_t code) {
    const auto key = personKey(companyCode, code);
    if (!key) return {StoredCode::Kind::NoKey, 0, {}};
    try {
        return {StoredCode::Kind::Code, PersonFile::storedCode(*key), {}};
    } catch (const RecordError& error) {
        if (error.isMissingFile()) return {StoredCode::Kind::NoRecord, 0, {}};
        return {StoredCode::Kind::Unreadable, 0, error.what()};
    }
}

// Where a step of a run finds its person: the code whose record stores that code, none when
// the step goes past the run's last code, or why the run ends here.
struct Located {
    // When both are empty, the walk went past the run's last code or ran out of turns, and the run
    // ends with no stop text.
    std::optional<std::int32_t> code;
    std::string stop;
};

// Names the codes from `from` to `last` as unprinted; with from at or past last, as with from 7
// and last 7, only that one code is named.
std::string unprinted(std::int32_t from, std::int32_t last) {
    if (from >= last) return codeText(from) + " は印刷していません。";
    return codeText(from) + " から " + decimal(last) + " までは印刷していません。";
}

Located locate(std::int32_t companyCode, std::int32_t code, std::int32_t last) {
    // Each turn moves to a higher code, so the codes up to 99 bound the search.
    for (int turn = 0; turn < kLastPersonCode; ++turn) {
        const StoredCode stored = storedCodeAt(companyCode, code);
        switch (stored.kind) {
            case StoredCode::Kind::NoKey:
                return {{},
                        "会社コード " + decimal(companyCode) + " の" + codeText(code) +
                            " の記録はありません。\n" + unprinted(code, last)};
            case StoredCode::Kind::NoRecord:
                return {{},
                        unregisteredPersonWords(code) + "ため、印刷を終えました。\n" +
                            unprinted(code, last)};
            case StoredCode::Kind::Unreadable:
                return {{},
                        codeText(code) + " の個人の記録を読めないため、印刷を終えました。\n" +
                            stored.error + "\n" + unprinted(code, last)};
            case StoredCode::Kind::Code:
                break;
        }
        // A record that stores its own code is the person. A higher stored code moves the search:
        // code 5 storing 8 means the record at 8 is read next. A lower or out-of-range code ends
        // the run.
        if (stored.code == code) return {code, {}};
        if (stored.code < code || stored.code > kLastPersonCode)
            return {{},
                    codeText(code) + " の記録には別の個人コード " + decimal(stored.code) +
                        " が入っているため、印刷を終えました。\n" + unprinted(code, last)};
        code = stored.code;
        // A jump beyond the range, such as to 8 with last 7, leaves nothing to print and no stop
        // text.
        if (code > last) return {};
    }
    return {};
}

// The printout's failure again, with the codes it leaves unprinted and what the clerk is to know
// of the persons printed before.
[[noreturn]] void rethrowWithUnprinted(std::int32_t code, std::int32_t last,
                                       const BatchRunOutcome& outcome) {
    // Must run inside a catch handler, since the bare throw rethrows the exception in hand. A
    // printer failure keeps its type and text, while any other Failure gets the failing code in
    // front. The notices of persons printed earlier are carried along, because the outcome is
    // never returned.
    std::string rest = "\n" + unprinted(code, last);
    for (const auto& notice : outcome.notices) rest += "\n" + notice.second;
    try {
        throw;
    } catch (const PrinterFailure& failure) {
        throw PrinterFailure(failure.what() + rest);
    } catch (const Failure& failure) {
        throw Failure(codeText(code) + " を印刷できませんでした。\n" + failure.what() + rest);
    }
}

std::string damagedRecordsStop(std::int32_t code, std::int32_t last,
                               const std::vector<std::string>& records) {
    std::string text = codeText(code) + " の次の記録を読めないため、印刷を終えました。";
    for (const std::string& record : records) text += "\n" + record;
    return text + "\n" + unprinted(code, last);
}

const std::string kCodeRange =
    decimal(kFirstPersonCode) + " から " + decimal(kLastPersonCode) + " まで";

}  // namespace

// Unlike in locate, missing or unreadable records are passed over: code 1 storing 1, code 2
// missing and code 3 storing 3 give 3. A missing key, or a stored code below its place or past the
// last person code, ends the probe with the highest code found so far.
std::optional<std::int32_t> probeLastPersonCode(std::int32_t companyCode) {
    std::optional<std::int32_t> last;
    std::int32_t code = kFirstPersonCode;
    // Every turn moves to a higher code.
    for (int turn = 0; turn < kLastPersonCode && code <= kLastPersonCode; ++turn) {
        const StoredCode stored = storedCodeAt(companyCode, code);
        if (stored.kind == StoredCode::Kind::NoKey) break;
        if (stored.kind == StoredCode::Kind::Code) {
            if (stored.code < code || stored.code > kLastPersonCode) break;
            last = stored.code;
            code = stored.code;
        }
        ++code;
    }
    return last;
}

RangeReading readPersonRange(std::string_view firstCode, std::string_view lastCode) {
    const CodeBoxReading firstBox = readCodeBox(firstCode, kFirstRangeCodeName);
    const CodeBoxReading lastBox = readCodeBox(lastCode, kLastRangeCodeName);
    if (firstBox.kind == TypedNumber::Kind::Empty || lastBox.kind == TypedNumber::Kind::Empty)
        return {{}, "印刷する個人コードを「人目から」と「人目までの印刷」の両方に入れてください。"};
    if (!firstBox.code) return {{}, firstBox.refusal};
    if (!lastBox.code) return {{}, lastBox.refusal};
    const std::int32_t first = *firstBox.code;
    const std::int32_t last = *lastBox.code;
    if (!isOwnPersonCode(first) || !isOwnPersonCode(last))
        return {{}, "個人コードは " + kCodeRange + "の整数で入れてください。"};
    if (first > last)
        return {{},
                "「人目から」の " + decimal(first) + " が「人目まで」の " + decimal(last) +
                    " より大きいため、印刷する個人はいません。"};
    return {PersonRange{first, last}, {}};
}

RangeReading allPersonsRange(std::optional<std::int32_t> lastPersonCode) {
    if (!lastPersonCode || !isOwnPersonCode(*lastPersonCode))
        return {{}, "この会社には印刷する個人が登録されていません。"};
    return {PersonRange{kFirstPersonCode, *lastPersonCode}, {}};
}

BatchRunOutcome runBatch(const BatchRun& run, PersonRange range, PrintData& data) {
    BatchRunOutcome outcome;
    // A range outside the person codes returns an empty outcome, with no stop text and nothing
    // printed.
    if (!isOwnPersonCode(range.first) || !isOwnPersonCode(range.last)) return outcome;
    std::int32_t code = range.first;
    // Every step moves to a higher code.
    for (int step = 0; step < kLastPersonCode && code <= range.last; ++step) {
        const Located located = locate(run.companyCode, code, range.last);
        if (!located.code) {
            outcome.stop = located.stop;
            return outcome;
        }
        code = *located.code;
        const PrintDataLoad load =
            loadBatchPerson(data, run.taxYearCode, run.taxEraYear, run.companyCode, code);
        if (!load.loaded) {
            outcome.stop = load.refusal + "\n" + unprinted(code, range.last);
            return outcome;
        }
        if (!load.damagedRecords.empty()) {
            outcome.stop = damagedRecordsStop(code, range.last, load.damagedRecords);
            return outcome;
        }
        // Only the statement and the ledger need the year-end result. A failure of that result
        // stops the run, while a notice is kept with the person's code and printing goes on.
        if (printsYearEndValues(run.document)) {
            if (!load.resultFailure.empty()) {
                outcome.stop = load.resultFailure + "\n" + unprinted(code, range.last);
                return outcome;
            }
            if (!load.resultNotice.empty()) outcome.notices.emplace_back(code, load.resultNotice);
        }
        try {
            printDocument(run.opener, batchDocumentName(run.document),
                          [&](PrinterPage& page) { drawBatchDocument(page, data, run.document); });
        } catch (const Failure&) {
            rethrowWithUnprinted(code, range.last, outcome);
        }
        outcome.printedCodes.push_back(code);
        ++code;
    }
    return outcome;
}

}  // namespace nencho
