/*
 * Maps the ledger sheet to its stored lines and back. forEachStoredCell fixes the one order in
 * which readLedgerFile reads and ledgerFileWriter writes the 87 number lines, and ledgerLine gives
 * the same line for a single cell, so the three must change together. The pay-date texts follow
 * the numbers, and writing adds the twelve spare lines that reading skips.
 */
#include "ledger/ledger_file.h"

#include "common/keys.h"
#include "common/paths.h"
#include "platform/record_error.h"

namespace nencho {

namespace {

// The stored order of the number block: the dependants come before the tax.
constexpr LedgerColumn kStoredColumns[] = {LedgerColumn::Pay, LedgerColumn::SocialInsurance,
                                           LedgerColumn::AfterInsurance, LedgerColumn::Dependants,
                                           LedgerColumn::Tax};

// The total rows 13, 17 and 18 store no dependants, which leaves 15 dependants lines among the 87.
bool isStored(int row, LedgerColumn column) {
    return column != LedgerColumn::Dependants ||
           (row != kMonthTotalRow && row != kBonusTotalRow && row != kGrandTotalRow);
}

// Calls visit(row, column) for every stored cell in file order.
template <class Visit>
void forEachStoredCell(Visit visit) {
    for (LedgerColumn column : kStoredColumns)
        for (int row = 1; row <= kLedgerRows; ++row)
            if (isStored(row, column)) visit(row, column);
}

}  // namespace

std::optional<int> ledgerLine(int row, LedgerColumn column) {
    if (row < 1 || row > kLedgerRows || !isStored(row, column)) return std::nullopt;
    switch (column) {
        case LedgerColumn::Pay:
        case LedgerColumn::SocialInsurance:
        case LedgerColumn::AfterInsurance:
            return 18 * (static_cast<int>(column) - 1) + row;
        case LedgerColumn::Dependants:
            return row <= kLastMonthRow ? 54 + row : 53 + row;
        case LedgerColumn::Tax:
            return 69 + row;
    }
    return std::nullopt;
}

std::optional<std::string> ledgerFilePath(const std::string& taxYearCode,
                                          const LedgerOwner& owner) {
    const auto key = personKey(owner.companyCode, owner.personCode);
    if (!key) return std::nullopt;
    return yearFilePath(taxYearCode, *key, YearFileKind::Ledger);
}

std::optional<std::vector<std::string>> ledgerSaveRecords(const std::string& taxYearCode,
                                                          std::int32_t personKey) {
    std::vector<std::string> records;
    for (YearFileKind kind :
         {YearFileKind::Ledger, YearFileKind::Insurance, YearFileKind::Dependants}) {
        const auto path = yearFilePath(taxYearCode, personKey, kind);
        // If any one path cannot be made, no list is returned at all.
        if (!path) return std::nullopt;
        records.push_back(*path);
    }
    return records;
}

LedgerRecord readLedgerFile(const std::string& systemPath) {
    RecordReader reader = RecordReader::open(systemPath);
    LedgerRecord record;
    forEachStoredCell([&](int row, LedgerColumn column) {
        record.sheet.setCell(row, column, reader.longNumber());
    });
    for (std::string& text : record.payDates) text = reader.text();
    return record;
}

LedgerRecord ledgerToChange(const std::string& systemPath) {
    try {
        return readLedgerFile(systemPath);
    } catch (const RecordError& error) {
        // Only a missing file starts a change from an empty ledger. Any other read error goes to
        // refuseToWriteOver with the record's name.
        if (error.isMissingFile()) return {};
        refuseToWriteOver("源泉徴収簿", error);
    }
}

RecordWriter ledgerFileWriter(const LedgerRecord& record) {
    RecordWriter writer;
    forEachStoredCell(
        [&](int row, LedgerColumn column) { writer.number(record.sheet.cell(row, column)); });
    for (const std::string& text : record.payDates) writer.text(text);
    writer.spare(1, 12);
    return writer;
}

}  // namespace nencho
