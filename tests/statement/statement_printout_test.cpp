/*
 * Prints the statement onto a RecordingPage, which keeps every drawing call as a PrintOperation,
 * and checks those calls. It checks the fixed-rate reduction line in each of four copies, what
 * every printout does first and never does, that the full statement ends with exactly the blank
 * form's calls, and where the working year appears. Helpers build print data with one reduction,
 * print one StatementPart with an optional shift, and pick out text calls by their opening
 * characters.
 */
#include "statement/statement_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recording_page.h"
#include "printing/print_data.h"
#include "statement/statement_shift.h"

namespace nencho {
namespace {

using Kind = PrintOperation::Kind;

// Only the fixed-rate reduction and the era year are set. Every other value stays as a default
// PrintData holds it, so the tests see those two alone.
PrintData dataWithReduction(std::int32_t reduction) {
    PrintData data;
    data.adjustmentResult[AdjustmentValue::FixedRateReduction] = reduction;
    data.taxEraYear = "17";
    return data;
}

// dx and dy default to 0, which is an unshifted printout. Each call prints onto a fresh
// RecordingPage, so no operations carry over from an earlier printout.
RecordingPage printed(const PrintData& data, StatementPart part, double dx = 0, double dy = 0) {
    RecordingPage page;
    printStatement(page, data, part, dx, dy);
    return page;
}

// Matches keep the order the page recorded them in, so the tests read indexes 0 to 3 as the four
// copies in drawing order.
std::vector<PrintOperation> textsStartingWith(const RecordingPage& page, const std::string& head) {
    std::vector<PrintOperation> found;
    for (const auto& op : page.operationsOf(Kind::Text))
        if (op.text.starts_with(head)) found.push_back(op);
    return found;
}

TEST(StatementPrintout, FixedRateLinesStandInEveryCopyUnmovedByTheShift) {
    struct Case {
        std::int32_t reduction;
        std::string line;
    };
    // Amounts get thousands separators, so 25000 becomes 25,000. Zero leaves the amount field
    // blank between the spaces.
    const Case cases[] = {
        {500, "年調定率控除額  500  円"},
        {0, "年調定率控除額    円"},
        {25000, "年調定率控除額  25,000  円"},
    };
    // The copies sit in two columns at x 23 and 170 and two rows at y 49 and 152. The expected
    // places ignore the shift: with shift 3 (dx 3, dy -3) the first line is still sought at (23,
    // 49).
    const double positions[4][2] = {{23, 49}, {170, 49}, {23, 152}, {170, 152}};
    for (const Case& c : cases) {
        for (StatementPart part : {StatementPart::Data, StatementPart::FormAndData}) {
            for (double shift : {0.0, 3.0, -2.0}) {
                const RecordingPage page =
                    printed(dataWithReduction(c.reduction), part, shift, -shift);
                const auto lines = textsStartingWith(page, "年調定率控除額");
                ASSERT_EQ(lines.size(), 4u) << c.reduction;
                for (int copy = 0; copy < 4; ++copy) {
                    EXPECT_EQ(lines[copy].text, c.line);
                    EXPECT_EQ(lines[copy].x, positions[copy][0]);
                    EXPECT_EQ(lines[copy].y, positions[copy][1]);
                    EXPECT_EQ(lines[copy].fontSize, 7);
                    EXPECT_EQ(lines[copy].fontName, "MS 明朝");
                }
            }
        }
    }
    // The blank form alone carries no such line, even with a reduction of 500.
    EXPECT_TRUE(textsStartingWith(printed(dataWithReduction(500), StatementPart::Form), "年調定率")
                    .empty());
}

// For each part, the first recorded call must be a font name, and the printout must neither end
// nor abort the document, so the caller can still add to it or finish it.
TEST(StatementPrintout, EachPrintoutSetsUpItsPageFirstAndLeavesTheEndToTheCaller) {
    for (StatementPart part :
         {StatementPart::Form, StatementPart::Data, StatementPart::FormAndData}) {
        const RecordingPage page = printed(dataWithReduction(500), part);
        const auto& ops = page.operations();
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops.front().kind, Kind::FontName);
        EXPECT_TRUE(page.operationsOf(Kind::EndDocument).empty());
        EXPECT_TRUE(page.operationsOf(Kind::Abort).empty());
        // Only the form draws rules.
        EXPECT_EQ(page.operationsOf(Kind::Line).empty(), part == StatementPart::Data);
    }
}

// The operations of the full statement that the form drew: its last ones.
std::vector<PrintOperation> formOf(const RecordingPage& page, std::size_t count) {
    const auto& ops = page.operations();
    // count must not exceed the number of recorded operations. The range is copied out so that it
    // compares element by element with the blank form.
    return {ops.end() - static_cast<std::ptrdiff_t>(count), ops.end()};
}

TEST(StatementPrintout, TheFormOfTheFullStatementIsTheBlankFormWhateverTheShift) {
    PrintData data = dataWithReduction(123456);
    data.taxEraYear = "13";
    const RecordingPage blank = printed(data, StatementPart::Form);
    // Everything after the set-up.
    const std::vector<PrintOperation> blankForm(blank.operations().begin() + 1,
                                                blank.operations().end());
    const StatementShiftRange right =
        statementShiftRange(data, StatementPart::FormAndData, StatementShiftBox::Right);
    const StatementShiftRange down =
        statementShiftRange(data, StatementPart::FormAndData, StatementShiftBox::Down);
    // Alongside no shift and a small one, both limits of each box's range are tried. The form's
    // calls must still match the blank form call for call, so none of the shift reaches the form.
    const double shifts[][2] = {{0, 0},
                                {5, 3},
                                {double(right.least), double(down.least)},
                                {double(right.most), double(down.most)}};
    for (const auto& shift : shifts) {
        const RecordingPage full = printed(data, StatementPart::FormAndData, shift[0], shift[1]);
        EXPECT_EQ(formOf(full, blankForm.size()), blankForm) << shift[0] << "," << shift[1];
    }
}

// The blank form and the full statement name the working year of the print data: in the
// date of every copy, in the heading of the lower copies and, by the mark of the year after
// it, in the margin of the upper ones.
TEST(StatementPrintout, TheFormPrintsTheWorkingYearOfThePrintData) {
    for (const StatementPart part : {StatementPart::Form, StatementPart::FormAndData}) {
        SCOPED_TRACE(part == StatementPart::Form ? "form" : "form and data");
        // The data starts from year 17 and is overridden to 14, so the last check catches any copy
        // that still prints the default year.
        PrintData data = dataWithReduction(0);
        data.taxEraYear = "14";
        const RecordingPage page = printed(data, part);
        const auto count = [&](const std::string& text) {
            int found = 0;
            for (const auto& op : page.operationsOf(Kind::Text)) found += op.text == text;
            return found;
        };
        EXPECT_EQ(count("14"), 4);
        EXPECT_EQ(count("平成 14 年分"), 2);
        EXPECT_EQ(count("⑮"), 2);
        EXPECT_EQ(count("平成 17 年分") + count("⑱"), 0);
    }
}

}  // namespace
}  // namespace nencho
