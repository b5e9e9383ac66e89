/*
 * Reads and writes one person's spouse and housing record for a year as numbered lines through
 * RecordReader and RecordWriter. Every entry point first resolves the file's path, so an
 * unresolvable path fails before any read or write. load and save handle the fields in the same
 * order, and that order is the file layout, so changing one means changing the other.
 * saveZerosIfMissing only creates a file where none exists.
 */
#include "yearend/spouse_housing_file.h"

#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/record_file.h"

namespace nencho {

namespace {

// No path means the file number left the 32-bit range; fail raises it as an Overflow RecordError.
std::string requirePath(const std::string& taxYearCode, std::int32_t personKey) {
    const auto path = yearFilePath(taxYearCode, personKey, YearFileKind::SpouseHousing);
    if (!path) fail(FileErrorKind::Overflow);
    return *path;
}

}  // namespace

bool isZeroRecordSpouseText(std::string_view text) {
    return text == "0";
}

std::optional<SpouseHousingRecord> SpouseHousingFile::load(const std::string& taxYearCode,
                                                           std::int32_t personKey) {
    const std::string path = requirePath(taxYearCode, personKey);
    // A missing file is not an error: the caller gets no record.
    if (!fileExists(path)) return std::nullopt;
    RecordReader reader = RecordReader::open(path);
    SpouseHousingRecord record;
    record.housingLoanCredit = reader.longNumber();
    record.spousePay = reader.longNumber();
    record.spouseIncome = reader.longNumber();
    record.spouseSpecialDeduction = reader.longNumber();
    record.spouseReading = reader.text();
    record.spouseName = reader.text();
    for (std::int32_t& value : record.reserved) value = reader.longNumber();
    return record;
}

void SpouseHousingFile::save(const std::string& taxYearCode, std::int32_t personKey,
                             const SpouseHousingRecord& record) {
    RecordWriter writer;
    writer.number(record.housingLoanCredit)
        .number(record.spousePay)
        .number(record.spouseIncome)
        .number(record.spouseSpecialDeduction)
        .text(record.spouseReading)
        .text(record.spouseName);
    for (std::int32_t value : record.reserved) writer.number(value);
    writer.spare(1, 12);
    writer.save(requirePath(taxYearCode, personKey));
}

bool SpouseHousingFile::saveZerosIfMissing(const std::string& taxYearCode, std::int32_t personKey) {
    const std::string path = requirePath(taxYearCode, personKey);
    // A record that already exists is never overwritten here, even if it holds only zeros.
    if (fileExists(path)) return false;
    RecordWriter writer;
    for (int line = 0; line < kZeroLines; ++line) writer.number(0);
    writer.save(path);
    return true;
}

}  // namespace nencho
