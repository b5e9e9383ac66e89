/*
 * Works out how far the user may shift the person's data and checks typed shifts against that.
 * statementDataExtent draws the unshifted data onto a RecordingPage and takes the box around every
 * recorded text, trimmed of leading and trailing blanks. rangeWithin turns the room left on each
 * side of that box into whole millimetres, always including 0. readStatementShift reads one box's
 * text against a range already computed, while checkStatementShift recomputes the extent from the
 * data and tests both shifts, the right shift first.
 */
#include "statement/statement_shift.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/amount.h"
#include "common/failure.h"
#include "platform/recording_page.h"
#include "printing/form_drawing.h"
#include "statement/statement_data.h"

namespace nencho {

namespace {

std::string refusalFor(StatementShiftBox box, StatementShiftRange range) {
    const char* name = box == StatementShiftBox::Right ? "右側へ" : "下方へ";
    return std::string(name) + "移動する mm には " + std::to_string(range.least) + " から " +
           std::to_string(range.most) + " までの数を入力してください。";
}

// Whole numbers only and both bounds are inclusive: 2.5 fails the nearbyint test, while 3.0 passes
// when it lies within least to most.
bool accepts(StatementShiftRange range, double millimetres) {
    return std::nearbyint(millimetres) == millimetres && millimetres >= range.least &&
           millimetres <= range.most;
}

// Both the ASCII space and the ideographic space U+3000 count as blank.
bool isBlankCharacter(const std::string& character) {
    return character == " " || character == "\u3000";
}

// Adds the em widths of the characters in [first, last), scaled by em in millimetres.
double widthOf(std::vector<std::string>::const_iterator first,
               std::vector<std::string>::const_iterator last, double em) {
    double width = 0;
    for (; first != last; ++first) width += emsOf(*first) * em;
    return width;
}

StatementShiftRange rangeWithin(const StatementDataExtent& extent, StatementShiftBox box) {
    const bool right = box == StatementShiftBox::Right;
    const double before = right ? extent.left : extent.top;
    const double after =
        right ? kStatementPaperWidth - extent.right : kStatementPaperHeight - extent.bottom;
    // Rounds inward so a whole-millimetre shift never pushes ink off the paper. For example, left
    // 12.3 gives ceil(-12.3) = -12, and right 280.6 leaves 16.4, which floors to 16. The clamps
    // keep 0 in the range even when the extent already lies past an edge.
    return {std::min(0, static_cast<int>(std::ceil(-before))),
            std::max(0, static_cast<int>(std::floor(after)))};
}

}  // namespace

StatementDataExtent statementDataExtent(const PrintData& data, StatementPart part) {
    RecordingPage page;
    // The empty shift records the positions with no shift applied.
    drawStatementData(page, data, part, {});
    // Starts inverted, with left and top at the paper's far edges and right and bottom at 0, so
    // the first text sets all four. With no printing text the extent stays inverted and the range
    // spans the whole paper.
    StatementDataExtent extent{kStatementPaperWidth, kStatementPaperHeight, 0, 0};
    for (const PrintOperation& text : page.operationsOf(PrintOperation::Kind::Text)) {
        // Blanks around a text print no ink.
        const std::vector<std::string> characters = charactersOf(text.text);
        const auto first = std::find_if_not(characters.begin(), characters.end(), isBlankCharacter);
        // A text made only of blanks prints no ink and is left out.
        if (first == characters.end()) continue;
        // base() of the reverse iterator points just past the last non-blank character.
        const auto last =
            std::find_if_not(characters.rbegin(), characters.rend(), isBlankCharacter).base();
        // Each text is taken as one em tall, from its y down to y + em.
        const double em = text.fontSize * kMillimetresPerPoint;
        const double left = text.x + widthOf(characters.begin(), first, em);
        extent.left = std::min(extent.left, left);
        extent.right = std::max(extent.right, left + widthOf(first, last, em));
        extent.top = std::min(extent.top, text.y);
        extent.bottom = std::max(extent.bottom, text.y + em);
    }
    return extent;
}

StatementShiftRange statementShiftRange(const PrintData& data, StatementPart part,
                                        StatementShiftBox box) {
    return rangeWithin(statementDataExtent(data, part), box);
}

StatementShiftReading readStatementShift(std::string_view text, StatementShiftBox box,
                                         StatementShiftRange range) {
    // Empty text reads as a shift of 0 with no refusal. Anything that is not a number, or lies
    // outside the range, gives no value together with the refusal that names the box.
    const TypedNumber typed = readTypedNumber(text, kSigned32Range);
    if (typed.kind == TypedNumber::Kind::Empty) return {0, {}};
    if (typed.kind != TypedNumber::Kind::Number || !accepts(range, typed.value))
        return {std::nullopt, refusalFor(box, range)};
    return {typed.value, {}};
}

void checkStatementShift(const PrintData& data, StatementPart part, StatementDataShift shift) {
    const StatementDataExtent extent = statementDataExtent(data, part);
    // Stops at the first box that fails, so a bad right shift hides a bad down shift.
    for (StatementShiftBox box : {StatementShiftBox::Right, StatementShiftBox::Down}) {
        const StatementShiftRange range = rangeWithin(extent, box);
        if (!accepts(range, box == StatementShiftBox::Right ? shift.x : shift.y))
            throw Failure(refusalFor(box, range));
    }
}

}  // namespace nencho
