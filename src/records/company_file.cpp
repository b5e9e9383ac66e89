/*
 * Writes and reads the company record as a fixed sequence of lines: code, capital, three dates as
 * numbers, and texts. Writer and reader must keep the same order. One reader serves both the
 * current company file and the legacy corporate-tax file, which has no representative's name line.
 * Callers may stop after the heading fields.
 */
#include "records/company_file.h"

#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"

namespace nencho {

namespace {

// A date takes three numbers, year then month then day, and readDate reads them back in that
// order.
void writeDate(RecordWriter& writer, const CompanyDate& date) {
    writer.number(date.year).number(date.month).number(date.day);
}

CompanyDate readDate(RecordReader& reader) {
    CompanyDate date;
    date.year = reader.longNumber();
    date.month = reader.longNumber();
    date.day = reader.longNumber();
    return date;
}

// Both layouts, line by line: code, capital, business year start and end, reading, name (the
// heading ends here), then the rest; only the current layout has the representative's name.
void readCompany(RecordReader& reader, LegacyCompanyLayout& values, std::string* representativeName,
                 CompanyFields fields) {
    values.code = reader.longNumber();
    values.capital = reader.longNumber();
    values.businessYearStart = readDate(reader);
    values.businessYearEnd = readDate(reader);
    values.reading = reader.text();
    values.name = reader.text();
    // A heading-only load leaves every later field at its default.
    if (fields == CompanyFields::Heading) return;
    values.taxPlace = reader.text();
    values.representativeReading = reader.text();
    // With no target, as for the legacy layout, no line is read here, so the address is read
    // straight after the representative's reading.
    if (representativeName) *representativeName = reader.text();
    values.representativeAddress = reader.text();
    values.businessType = reader.text();
    values.taxOffice = reader.text();
    values.phone = reader.text();
    values.settlement = readDate(reader);
}

}  // namespace

RecordWriter companyFileWriter(const CompanyRecord& record) {
    RecordWriter writer;
    writer.number(record.code).number(record.capital);
    writeDate(writer, record.businessYearStart);
    writeDate(writer, record.businessYearEnd);
    // This order must match readCompany, with the representative's name between reading and
    // address; moving one field would shift every later field on reading.
    writer.text(record.reading)
        .text(record.name)
        .text(record.taxPlace)
        .text(record.representativeReading)
        .text(record.representativeName)
        .text(record.representativeAddress)
        .text(record.businessType)
        .text(record.taxOffice)
        .text(record.phone);
    writeDate(writer, record.settlement);
    writer.spare(1, 12);
    return writer;
}

CompanyRecord loadCompanyFile(std::int64_t companyCode, CompanyFields fields) {
    RecordReader reader = RecordReader::open(companyFilePath(companyCode));
    CompanyRecord record;
    // The record is filled through the shared layout, and its own representative name is passed
    // separately so the current layout's extra line lands there.
    readCompany(reader, record, &record.representativeName, fields);
    return record;
}

LegacyCompanyLayout loadLegacyCompanyFile(std::int64_t companyCode) {
    RecordReader reader = RecordReader::open(corporateTaxCompanyFilePath(companyCode));
    LegacyCompanyLayout values;
    readCompany(reader, values, nullptr, CompanyFields::Whole);
    return values;
}

std::optional<std::int32_t> registrationCode(std::string_view codeBox) {
    const auto code = readCodeBox(codeBox, kCompanyCodeName).code;
    // Only codes from 1 to kLastCompanyCode are registrations; a box with no code, 0, or a larger
    // code gives nullopt.
    if (!code || *code < 1 || *code > kLastCompanyCode) return std::nullopt;
    return code;
}

std::string capitalBoxText(std::int32_t capital) {
    return "  " + formatAmount(capital);
}

}  // namespace nencho
