#include "platform/record_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>

#include "common/amount.h"
#include "common/utf8.h"
#include "platform/cp932.h"
#include "platform/file_system.h"
#include "platform/record_error.h"

namespace nencho {

namespace {

struct PointRange {
    char32_t first;
    char32_t last;
};

// Characters that show nothing where they stand: controls, spaces other than the two a record
// holds, joiners, direction marks, variation selectors, fillers.
constexpr PointRange kInvisible[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x115F, 0x1160},   {0x180B, 0x180F},   {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
// Marks drawn on the character before them, as a voicing mark typed apart from its kana.
constexpr PointRange kMarks[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF}, {0x302A, 0x302F}, {0xFE20, 0xFE2F},
};

bool isIn(char32_t point, std::span<const PointRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [point](const PointRange& range) {
        return point >= range.first && point <= range.last;
    });
}

// A character as the clerk can find it in the box: as it is, or, where it shows nothing or only
// a mark on the character before it, in words with its code point ("見えない文字（U+200B）").
std::string shownCharacter(std::string_view utf8) {
    const char32_t point = firstCodePoint(utf8);
    char code[32];
    std::snprintf(code, sizeof code, "（U+%04X）", static_cast<unsigned>(point));
    if (point == 0x3099) return std::string("前の文字に付く濁点") + code;
    if (point == 0x309A) return std::string("前の文字に付く半濁点") + code;
    if (isIn(point, kMarks)) return std::string("前の文字に付く記号") + code;
    if (isIn(point, kInvisible)) return std::string("見えない文字") + code;
    return std::string(utf8);
}

// Why a text, its twins mapped, cannot be stored: the character named; none when it can.
std::optional<std::string> whyNotStorable(const std::string& mapped) {
    if (mapped.find('"') != std::string::npos) return "「\"」は保存できません。";
    if (mapped.find_first_of("\r\n") != std::string::npos) return "改行は保存できません。";
    std::string offending;
    if (!encodeCp932(mapped, &offending))
        return "「" + shownCharacter(offending) + "」は保存できません。";
    return std::nullopt;
}

}  // namespace

std::string storableText(std::string_view utf8) {
    std::string mapped = mapToCp932Twins(utf8);
    if (const auto why = whyNotStorable(mapped)) fail(FileErrorKind::TextNotStorable, {}, *why);
    return mapped;
}

std::optional<std::string> unstorableBoxText(const std::vector<BoxText>& texts) {
    for (const BoxText& text : texts) {
        if (const auto why = whyNotStorable(mapToCp932Twins(text.text)))
            return "「" + text.box + "」に" + describe(FileErrorKind::TextNotStorable) + *why;
    }
    return std::nullopt;
}

RecordWriter& RecordWriter::text(std::string_view utf8) {
    fields_.push_back({true, std::string(utf8)});
    return *this;
}

RecordWriter& RecordWriter::number(std::int64_t value) {
    fields_.push_back({false, decimal(value)});
    return *this;
}

RecordWriter& RecordWriter::spare(int from, int to) {
    for (int i = from; i <= to; ++i) text("予備" + std::to_string(i));
    return *this;
}

std::string RecordWriter::bytes() const {
    std::string utf8;
    for (const Field& field : fields_) {
        if (field.isText)
            utf8.append("\"").append(storableText(field.value)).append("\"");
        else
            utf8 += field.value;
        utf8 += "\r\n";
    }
    auto encoded = encodeCp932(utf8);
    if (!encoded) fail(FileErrorKind::TextNotStorable);
    return *encoded;
}

// The bytes of a record about to be written. A text refused is a refused change of the work
// under way, which then puts its records back; what the clerk reads of it is what the handler of
// the refusal tells, which names the record or the box.
std::string RecordWriter::bytesToWrite() const {
    try {
        return bytes();
    } catch (const RecordError& error) {
        tellRefusedChange(RecordError(error.kind(), {}));
        throw;
    }
}

void RecordWriter::save(const std::string& systemPath) const {
    writeFile(systemPath, bytesToWrite());  // unstorable text is refused before any file is touched
}

void RecordWriter::saveNew(const std::string& systemPath) const {
    writeNewFile(systemPath, bytesToWrite());
}

RecordReader::RecordReader(std::string utf8Content) : content_(std::move(utf8Content)) {}

RecordReader RecordReader::open(const std::string& systemPath) {
    RecordReader reader(decodeCp932(readFile(systemPath)));
    reader.path_ = systemPath;
    return reader;
}

std::string RecordReader::nextField() {
    while (pos_ < content_.size() && content_[pos_] == ' ') ++pos_;
    if (pos_ >= content_.size()) fail(FileErrorKind::InputPastEnd, path_);

    auto skipLineEnd = [this] {
        if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    };

    if (content_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        std::size_t close = content_.find('"', start);
        if (close == std::string::npos) close = content_.size();
        std::string field = content_.substr(start, close - start);
        // The rest of the line after the closing quote is skipped.
        pos_ = std::min(close + 1, content_.size());
        while (pos_ < content_.size() && content_[pos_] != '\r' && content_[pos_] != '\n') ++pos_;
        skipLineEnd();
        return field;
    }

    const std::size_t start = pos_;
    while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' &&
           content_[pos_] != '\n')
        ++pos_;
    std::string field = content_.substr(start, pos_ - start);
    while (!field.empty() && field.back() == ' ') field.pop_back();
    if (pos_ < content_.size() && content_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return field;
}

std::string RecordReader::text() {
    return nextField();
}

namespace {

// A field read into a number: empty is 0, a fraction is rounded half to even. A failure names
// the record's file, when it was read from one.
std::int32_t toNumber(const std::string& field, const std::string& path) {
    if (field.empty()) return 0;
    const AmountReading reading = readAmount(field);
    if (!reading.value)
        fail(reading.outOfRange ? FileErrorKind::Overflow : FileErrorKind::TypeMismatch, path);
    return *reading.value;
}

}  // namespace

std::int32_t RecordReader::longNumber() {
    return toNumber(nextField(), path_);
}

std::int16_t RecordReader::integerNumber() {
    const std::int32_t value = toNumber(nextField(), path_);
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        fail(FileErrorKind::Overflow, path_);
    return static_cast<std::int16_t>(value);
}

void RecordReader::skip(int count) {
    for (int i = 0; i < count; ++i) nextField();
}

}  // namespace nencho
