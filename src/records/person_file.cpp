/*
 * Maps statuses and pay kinds to the words stored in the record, and writes and reads the person
 * file line by line. record lays the lines out in a fixed order and loadFile reads them back in
 * that same order, stopping at the line a Fields value names, so the two must change together. A
 * status or pay kind counts as set when its text equals its word; setOwnCondition and
 * choosePayKind clear their group before setting one word.
 */
#include "records/person_file.h"

#include "common/paths.h"
#include "platform/record_error.h"

namespace nencho {

namespace {

// Indexed by status number minus one; statuses 14 to 16 hold typed dates, so their entries are
// empty.
constexpr std::string_view kStatusWords[kPersonStatusCount] = {
    "特別障害者", "障害者", "老年者",   "寡婦",     "特別寡婦", "寡夫",
    "勤労学生",   "夫あり", "未成年者", "死亡退職", "外国人",   "就　職",
    "退　職",     "",       "",         "",         "乙欄",     "災害者",
};

constexpr std::string_view kPayKindWords[kPayKindCount] = {"役員報酬", "給与賞与", "給与",
                                                           "専従者給与"};

}  // namespace

// The enums start at 1 to match the record's numbering, hence the minus one here and for pay
// kinds.
std::string_view statusWord(PersonStatus status) {
    return kStatusWords[static_cast<int>(status) - 1];
}

std::string_view payKindWord(PayKind kind) {
    return kPayKindWords[static_cast<int>(kind) - 1];
}

void PersonEntry::setOwnCondition(std::optional<PersonStatus> condition) {
    // Only statuses 1 to 7 are cleared; statuses 8 and on keep their texts.
    for (int i = 0; i < kLastOwnConditionStatus; ++i) statuses[i].clear();
    if (condition) status(*condition) = statusWord(*condition);
}

void PersonEntry::choosePayKind(PayKind kind) {
    for (std::string& text : payKinds) text.clear();
    payKinds[static_cast<int>(kind) - 1] = payKindWord(kind);
}

std::optional<PersonStatus> storedOwnCondition(const PersonEntry& entry) {
    // Checked in number order, so when statuses 2 and 5 both hold their words the result is
    // Disabled.
    for (int number = 1; number <= kLastOwnConditionStatus; ++number) {
        const auto status = static_cast<PersonStatus>(number);
        if (entry.holds(status)) return status;
    }
    return std::nullopt;
}

std::optional<PayKind> storedPayKind(const PersonEntry& entry) {
    for (int number = 1; number <= kPayKindCount; ++number) {
        const auto kind = static_cast<PayKind>(number);
        if (entry.payKinds[number - 1] == payKindWord(kind)) return kind;
    }
    return std::nullopt;
}

std::string PersonFile::path(std::int32_t personKey) {
    return personFilePath(personKey);
}

RecordWriter PersonFile::record(const PersonEntry& entry) {
    RecordWriter writer;
    writer.number(entry.personCode)
        .text(entry.reading)
        .text(entry.name)
        .text(entry.upperAddress)
        .text(entry.birthEra)
        .number(entry.birthYear)
        .number(entry.birthMonth)
        .number(entry.birthDay)
        .text(entry.position);
    for (const std::string& status : entry.statuses) writer.text(status);
    for (const std::string& payKind : entry.payKinds) writer.text(payKind);
    writer.text(entry.lowerAddress).spare(2, 12);
    return writer;
}

void PersonFile::createNew(const PersonEntry& entry) {
    // The file is named by entry.personKey, which the loaders leave unset, so the caller sets it
    // before creating or overwriting.
    record(entry).saveNew(path(entry.personKey));
}

void PersonFile::overwrite(const PersonEntry& entry) {
    record(entry).save(path(entry.personKey));
}

PersonEntry PersonFile::load(std::int32_t personKey, Fields fields) {
    return loadFile(path(personKey), fields);
}

std::string PersonFile::nameOrEmpty(std::int32_t personKey) {
    try {
        return load(personKey, Fields::Name).name;
    } catch (const Failure&) {
        return {};
    }
}

PersonEntry PersonFile::loadFile(const std::string& systemPath, Fields fields) {
    RecordReader reader = RecordReader::open(systemPath);
    PersonEntry entry;
    entry.personCode = reader.longNumber();
    // Each early return matches a Fields value, whose number is the last line read: 1, 3 or 8.
    // Later lines are not read and so cannot cause a refusal.
    if (fields == Fields::Code) return entry;
    entry.reading = reader.text();
    entry.name = reader.text();
    if (fields == Fields::Name) return entry;
    entry.upperAddress = reader.text();
    entry.birthEra = reader.text();
    entry.birthYear = reader.longNumber();
    entry.birthMonth = reader.longNumber();
    entry.birthDay = reader.longNumber();
    if (fields == Fields::BirthDate) return entry;
    entry.position = reader.text();
    for (std::string& status : entry.statuses) status = reader.text();
    for (std::string& payKind : entry.payKinds) payKind = reader.text();
    entry.lowerAddress = reader.text();
    return entry;
}

std::int32_t PersonFile::storedCode(std::int32_t personKey) {
    return load(personKey, Fields::Code).personCode;
}

}  // namespace nencho
