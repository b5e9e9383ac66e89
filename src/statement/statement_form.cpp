/*
 * Draws the blank statement onto a PrinterPage from the element tables, placing each text and rule
 * at its copy's origin plus its own offset. drawStatementForm runs four passes in a fixed order:
 * heading groups, the captions shared by every copy, the grid shared by every copy, then each
 * copy's upper or lower rules. Font size and line width are page state, so each pass sets them
 * before drawing, and the rule and caption loops reset them only when an entry's value differs
 * from the one last set.
 */
#include "statement/statement_form.h"

#include "common/working_year.h"
#include "statement/statement_frame.h"

namespace nencho {

namespace {

// The caller must already have set the font size; year texts print the digits from
// statementFormTextOf rather than the table string.
void printFormText(PrinterPage& page, StatementCopyOrigin origin, const StatementFormText& text,
                   std::string_view eraYear) {
    page.moveTo(origin.x + text.x, origin.y + text.y);
    page.printText(statementFormTextOf(text, eraYear));
}

// Sets the width before the copy's first rule and wherever it changes.
void drawRules(PrinterPage& page, StatementCopyOrigin origin,
               std::span<const StatementFormRule> rules) {
    // Starts at 0 on every call, so each copy sets its width afresh whatever the previous pass
    // left. In the grid, the four 6-pixel frame rules set the width once, and the first 3-pixel
    // rule sets it again for all the rules after it.
    int pixels = 0;
    for (const StatementFormRule& rule : rules) {
        if (rule.pixels != pixels) {
            pixels = rule.pixels;
            page.setLineWidth(statementRuleWidth(pixels));
        }
        page.drawLine(origin.x + rule.x1, origin.y + rule.y1, origin.x + rule.x2,
                      origin.y + rule.y2);
    }
}

}  // namespace

std::string statementFormTextOf(const StatementFormText& text, std::string_view eraYear) {
    // For the three year kinds the table string is ignored; for example, Heading with "18" prints
    // yearLabel("18"), not the table's 17. None breaks out and prints text.text unchanged.
    switch (text.year) {
        case StatementYearText::None:
            break;
        case StatementYearText::EraYear:
            return std::string(eraYear);
        case StatementYearText::Heading:
            return yearLabel(std::string(eraYear));
        case StatementYearText::FollowingYearMark:
            return followingYearMark(eraYear);
    }
    return std::string(text.text);
}

// For example, 6 pixels is 6/300 inch, about 0.51 mm.
double statementRuleWidth(int pixels) {
    return pixelsAt300DpiToMillimetres(pixels);
}

void drawStatementHeadings(PrinterPage& page, std::string_view eraYear) {
    // Sizes are set text by text because one group can mix them, such as an 11-point heading
    // followed by a 14-point title.
    for (const StatementHeadingGroup& group : statementHeadingGroups()) {
        const StatementCopyOrigin origin = statementCopyOrigin(group.copy);
        for (const StatementFormText& text : group.texts) {
            page.setFontSize(text.points);
            printFormText(page, origin, text, eraYear);
        }
    }
}

std::span<const StatementFormRule> perCopyRules(int copy) {
    // Copies 1 and 2 get the upper rules and any higher number gets the lower ones; the copy
    // number is not checked.
    return copy <= 2 ? upperCopyRules() : lowerCopyRules();
}

void drawStatementCaptions(PrinterPage& page, std::string_view eraYear) {
    const std::span<const StatementFormText> captions = statementCaptions();
    for (int copy = 1; copy <= kStatementCopies; ++copy) {
        const StatementCopyOrigin origin = statementCopyOrigin(copy);
        // Entry i of sizes belongs to caption i, so sizes must hold at least as many entries as
        // captions.
        const std::span<const double> sizes = statementCaptionSizes(copy);
        // Each copy starts again at 7 points and sets it on the page, so a size left over from the
        // previous copy never carries into this one.
        double points = 7;
        page.setFontSize(points);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            if (sizes[i] != points) {
                points = sizes[i];
                page.setFontSize(points);
            }
            printFormText(page, origin, captions[i], eraYear);
        }
    }
}

void drawStatementGrid(PrinterPage& page) {
    // Walks kStatementCopyOrigins directly, because the grid is the same in every copy.
    for (const StatementCopyOrigin& origin : kStatementCopyOrigins) {
        drawRules(page, origin, statementGrid());
    }
}

void drawPerCopyRules(PrinterPage& page) {
    for (int copy = 1; copy <= kStatementCopies; ++copy)
        drawRules(page, statementCopyOrigin(copy), perCopyRules(copy));
}

void drawStatementForm(PrinterPage& page, std::string_view eraYear) {
    drawStatementHeadings(page, eraYear);
    drawStatementCaptions(page, eraYear);
    drawStatementGrid(page);
    drawPerCopyRules(page);
}

}  // namespace nencho
