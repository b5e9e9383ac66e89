/*
 * Tests that a record saved by RecordWriter has exact bytes and reads back field by field through
 * RecordReader. A reader can also be built straight from text to test the reading rules alone.
 * Every failure comes out as a RecordError whose kind() says what went wrong: a missing file or
 * folder, a bad or overflowing number, reading past the end, or text that cannot be stored. A
 * refused or failed save must leave the old file's bytes as they were, and must leave no temporary
 * file behind.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/record_error.h"
#include "support/temp_drives.h"

namespace nencho {
namespace {

using test::goldenBytes;
using test::readBytes;
using test::writeBytes;

constexpr const char* kPath = "c:\\年末調整\\102.txt";

// The fields cover a comma inside text, empty text, a negative number, text beyond ASCII, zero and
// 2147483647, the largest 32-bit value; spare(1, 2) adds two more fields that read back as "予備1"
// and "予備2".
RecordWriter sampleRecord() {
    RecordWriter writer;
    writer.text("山田,商事").text("").number(-1234).text("①㈱髙予定").number(0).number(2147483647);
    writer.spare(1, 2);
    return writer;
}

class RecordFileTest : public ::testing::Test {
  protected:
    // kPath's folder exists only because of this line; saving into a folder that does not exist
    // fails with PathNotFound.
    void SetUp() override { std::filesystem::create_directories(drives.host("c:\\年末調整")); }
    test::TempDrives drives;
};

// The read-back asks for each field in the order it was written; one read past the last field
// throws.
TEST_F(RecordFileTest, WritesTheGoldenBytesAndReadsThemBack) {
    sampleRecord().save(kPath);
    EXPECT_EQ(readBytes(kPath), goldenBytes("record_sample.txt"));

    RecordReader reader = RecordReader::open(kPath);
    EXPECT_EQ(reader.text(), "山田,商事");
    EXPECT_EQ(reader.text(), "");
    EXPECT_EQ(reader.longNumber(), -1234);
    EXPECT_EQ(reader.text(), "①㈱髙予定");
    EXPECT_EQ(reader.integerNumber(), 0);
    EXPECT_EQ(reader.longNumber(), 2147483647);
    EXPECT_EQ(reader.text(), "予備1");
    EXPECT_EQ(reader.text(), "予備2");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(reader.text(), RecordError);
}

// The reader splits content on CRLF lines and commas, and skips spaces around a field. A quoted
// field ends at its closing quote, and the rest of that line is dropped.
TEST(RecordReading, FieldsFollowTheSequentialReadRules) {
    RecordReader reader("   \"quoted\" rest is skipped\r\n  12  \r\n1,2\r\n\"\"\r\n\r\n-0\r\n");
    EXPECT_EQ(reader.text(), "quoted");
    EXPECT_EQ(reader.text(), "12");
    EXPECT_EQ(reader.longNumber(), 1);  // a comma ends an unquoted field
    EXPECT_EQ(reader.longNumber(), 2);
    EXPECT_EQ(reader.longNumber(), 0);  // an empty text reads as 0
    EXPECT_EQ(reader.longNumber(), 0);  // an empty line likewise
    // "-0" reads as 0.
    EXPECT_EQ(reader.longNumber(), 0);
}

TEST(RecordReading, EachReadErrorIsReportedAsItsKind) {
    struct Case {
        const char* content;
        bool sixteenBits;
        FileErrorKind expected;
    };
    // integerNumber holds -32768..32767 and longNumber holds 32-bit values, so each overflow case
    // is one step past its limit. Text in quotes, or digits followed by a letter, is a
    // TypeMismatch. Empty content is InputPastEnd.
    const Case cases[] = {
        {"\"abc\"\r\n", false, FileErrorKind::TypeMismatch},
        {"12x\r\n", false, FileErrorKind::TypeMismatch},
        {"32768\r\n", true, FileErrorKind::Overflow},
        {"-32769\r\n", true, FileErrorKind::Overflow},
        {"2147483648\r\n", false, FileErrorKind::Overflow},
        {"", false, FileErrorKind::InputPastEnd},
    };
    for (const Case& c : cases) {
        RecordReader reader(c.content);
        try {
            if (c.sixteenBits)
                reader.integerNumber();
            else
                reader.longNumber();
            // ADD_FAILURE rather than FAIL, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.content;
        } catch (const RecordError& error) {
            EXPECT_EQ(error.kind(), c.expected) << c.content;
        }
    }
    // Both 16-bit limits read without error.
    RecordReader inRange("32767\r\n-32768\r\n");
    EXPECT_EQ(inRange.integerNumber(), 32767);
    EXPECT_EQ(inRange.integerNumber(), -32768);
}

TEST_F(RecordFileTest, MissingFileAndMissingFolderAreDistinguished) {
    // The folder exists but the file does not, so this gives FileNotFound, not PathNotFound.
    try {
        RecordReader::open(kPath);
        FAIL();
    } catch (const RecordError& error) {
        EXPECT_EQ(error.kind(), FileErrorKind::FileNotFound);
    }
    try {
        RecordWriter().number(1).save("c:\\無い\\1.txt");
        FAIL();
    } catch (const RecordError& error) {
        EXPECT_EQ(error.kind(), FileErrorKind::PathNotFound);
    }
}

TEST_F(RecordFileTest, TextThatWouldReadBackDifferentlyIsRefusedBeforeTheFileIsTouched) {
    writeBytes(kPath, "old\r\n");
    const char* refused[] = {"a\"b", "😀", "𠮷", "line\nbreak", "¥"};
    for (const char* text : refused) {
        try {
            RecordWriter().number(1).text(text).save(kPath);
            ADD_FAILURE() << "stored " << text;
        } catch (const RecordError& error) {
            EXPECT_EQ(error.kind(), FileErrorKind::TextNotStorable) << text;
        }
        // The old bytes are unchanged after each refusal, so the check runs before the file is
        // opened for writing.
        EXPECT_EQ(readBytes(kPath), "old\r\n");
    }
}

// What the clerk reads of a character no record can hold names its box and shows the character;
// one that shows nothing, or only a mark on the character before it, is named in words with its
// code point, so that the clerk can find it.
TEST(TextRefusal, ACharacterThatShowsNothingIsNamedByItsCodePoint) {
    // Invisible characters and marks that join the character before them are named in words with
    // their code point. Visible characters are shown as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"山田\u200B商事", "見えない文字（U+200B）"},
        {"\u200F03-1234", "見えない文字（U+200F）"},
        {"\uFEFF山田", "見えない文字（U+FEFF）"},
        {"東京\u00A0都", "見えない文字（U+00A0）"},
        {"か\u3099", "前の文字に付く濁点（U+3099）"},
        {"ハ\u309A", "前の文字に付く半濁点（U+309A）"},
        {"e\u0301", "前の文字に付く記号（U+0301）"},
        {"A¥B", "¥"},
        {"😀", "😀"},
    };
    for (const auto& [typed, named] : cases) {
        const auto told = unstorableBoxText({{"納税地", "東京"}, {"電話番号", typed}});
        ASSERT_TRUE(told) << typed;
        EXPECT_EQ(*told, std::string("「電話番号」に保存できない文字が含まれています。「") + named +
                             "」は保存できません。");
    }
    // An ideographic space and an ASCII space are both storable, so no message comes back.
    EXPECT_FALSE(unstorableBoxText({{"納税地", "東京都\u3000千代田区 1-2"}}));
}

TEST_F(RecordFileTest, InputMethodTwinsAreStoredAsTheirCodePageForms) {
    RecordWriter().text("〜−‖—¢£¬").save(kPath);
    // What comes back is the stored code-page form, not the character that was typed.
    EXPECT_EQ(RecordReader::open(kPath).text(), "～－∥―￠￡￢");
    EXPECT_EQ(readBytes(kPath), "\"\x81\x60\x81\x7c\x81\x61\x81\x5c\x81\x91\x81\x92\x81\xca\"\r\n");
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldRecord) {
    sampleRecord().save(kPath);
    // A file-size limit makes the write itself fail part-way, whoever runs the test.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, writing past the size limit becomes a failed write instead of a signal
    // that ends the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    // A 16-byte limit; the new record holds twenty nine-digit numbers, far past it, while the
    // sample record was already saved before the limit was set.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    RecordWriter longer;
    for (int i = 0; i < 20; ++i) longer.number(123456789);
    EXPECT_THROW(longer.save(kPath), RecordError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(readBytes(kPath), goldenBytes("record_sample.txt"));
    // A failed save must not leave its temporary file beside the record.
    for (const auto& entry : std::filesystem::directory_iterator(drives.host("c:\\年末調整")))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace nencho
