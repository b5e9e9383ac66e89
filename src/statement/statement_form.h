#pragma once
// The blank withholding statement, drawn from texts and rules alone: the headings and labels by
// which the copies differ, the captions every copy carries, the ruled grid every copy carries,
// and the rules only the upper or only the lower copies carry. The tables list each element
// relative to its copy's origin, in drawing order.
#include <span>
#include <string>
#include <string_view>

#include "platform/printer_page.h"

namespace nencho {

// The texts of the form that name the working year, printed from its two digits in place of
// the text the table holds (the form as drawn for 17).
enum class StatementYearText {
    None,
    EraYear,            // the year of the joining-or-leaving date: the two digits
    Heading,            // the heading of the lower copies: "平成 17 年分"
    FollowingYearMark,  // the mark of the upper copies, the year after it: "⑱"
};

// A text of the form, with its top-left corner at (x, y) millimetres from its copy's origin.
struct StatementFormText {
    std::string_view text;
    int points = 0;
    int x = 0;
    int y = 0;
    StatementYearText year = StatementYearText::None;
};

// What a text of the form prints in the working year of these two digits.
std::string statementFormTextOf(const StatementFormText& text, std::string_view eraYear);

// A rule of the form from (x1, y1) to (x2, y2) millimetres from its copy's origin. Its width is
// given in pixels of a 300 dpi printer and drawn as that many 300ths of an inch on any device.
struct StatementFormRule {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int pixels = 0;
};

// Texts that stand in one copy only, or differently in different copies.
struct StatementHeadingGroup {
    int copy = 0;  // 1 to 4
    std::span<const StatementFormText> texts;
};

// The headings and copy labels, group by group in drawing order.
std::span<const StatementHeadingGroup> statementHeadingGroups();
// The captions every copy carries, in drawing order within a copy.
std::span<const StatementFormText> statementCaptions();
// The grid every copy carries, frame first.
std::span<const StatementFormRule> statementGrid();
// The rules only copies 1 and 2 carry, and those only copies 3 and 4 carry.
std::span<const StatementFormRule> upperCopyRules();
std::span<const StatementFormRule> lowerCopyRules();
// The rules only the copy (1 to 4) carries: the upper copies' or the lower copies'.
std::span<const StatementFormRule> perCopyRules(int copy);

// The size each caption of statementCaptions() is printed at in the copy (1 to 4), in the same
// order. A caption keeps its own size when it stands inside its cell; one whose size would carry
// it across a rule, or onto a caption below or beside it, is printed at its own position at the
// largest size, to a tenth of a point, that keeps it clear. The characters of a word that runs
// down its column share one size. The working year keeps its size.
std::span<const double> statementCaptionSizes(int copy);

// The form's rule widths in millimetres, the same on every device.
double statementRuleWidth(int pixels);

// The four steps of the form, in the order the form is drawn. The year's texts name the working
// year of the two digits eraYear: the heading, the mark and the joining-or-leaving date's year.
void drawStatementHeadings(PrinterPage& page, std::string_view eraYear);
void drawStatementCaptions(PrinterPage& page, std::string_view eraYear);
void drawStatementGrid(PrinterPage& page);
void drawPerCopyRules(PrinterPage& page);

// The whole form, on a page already set up; eraYear is printed as it is in every copy's
// joining-or-leaving date.
void drawStatementForm(PrinterPage& page, std::string_view eraYear);

}  // namespace nencho
