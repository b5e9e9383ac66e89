/*
 * Places texts on printed form pages: the page image first, texts by their top-left corner, and
 * amounts against a right edge. Widths are reckoned in ems (emsOf) times the size in points and
 * kMillimetresPerPoint, so fitting needs no printer. pointsFor shrinks a text to the largest tenth
 * of a point that fits its width. fitTextInRoom tries one smaller line first and a two-line split
 * from middleBreak only when that line falls below kSmallestOneLinePoints. The print functions set
 * the fitted size and then restore the caller's size.
 */
#include "printing/printout_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/amount.h"
#include "printing/form_drawing.h"
#include "printing/page_images.h"

namespace nencho {

namespace {

// Both the half-width space and the ideographic space (U+3000) count as blank, so neither widens a
// text's ink.
bool isBlank(std::string_view character) {
    return character == " " || character == "\u3000";
}

// The width in ems of the text up to its last character that prints ink.
double inkEms(const std::vector<std::string>& characters, std::size_t first, std::size_t last) {
    while (last > first && isBlank(characters[last - 1])) --last;
    double ems = 0;
    for (std::size_t i = first; i < last; ++i) ems += emsOf(characters[i]);
    return ems;
}

// Sizes are whole tenths of a point; a width that fits exactly fits, whatever the rounding.
constexpr double kTolerance = 1e-9;

// Floors to a tenth, e.g. 3.46 becomes 3.4; the tolerance keeps a product that rounding leaves a
// hair below a whole tenth at that tenth.
double tenthsBelow(double points) {
    return std::floor(points * 10 + kTolerance) / 10;
}

// The smallest size a text is ever given, whatever its room.
constexpr double kSmallestPoints = 0.1;

// Unchanged when there is no ink or it already fits; otherwise the largest tenth that fits, never
// above `points` and never below kSmallestPoints, so a huge text may still overrun.
double pointsFor(double ems, double width, double points) {
    if (ems <= 0 || ems * points * kMillimetresPerPoint <= width + kTolerance) return points;
    const double fitting = tenthsBelow(width / (ems * kMillimetresPerPoint));
    return std::min(points, std::max(kSmallestPoints, fitting));
}

std::string joined(const std::vector<std::string>& characters, std::size_t first,
                   std::size_t last) {
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += characters[i];
    return text;
}

bool isHalfWidthAlphanumeric(std::string_view character) {
    return character.size() == 1 && std::isalnum(static_cast<unsigned char>(character[0]));
}

// Where the text breaks into two lines: after the character that brings the first line nearest
// half the text's width, never inside a number or a word of half-width letters when another
// place will do.
std::size_t middleBreak(const std::vector<std::string>& characters) {
    // Half the ink width, without trailing blanks, is the target for the first line.
    const double half = inkEms(characters, 0, characters.size()) / 2;
    double ems = 0;
    std::size_t best = 0;
    double bestDistance = 0;
    // anyBest is the nearest break anywhere; the starting distance of half + 1 is beaten by the
    // first candidate.
    std::size_t anyBest = 1;
    double anyDistance = half + 1;
    // Stopping before the last character keeps the second line from being empty.
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        ems += emsOf(characters[i]);
        const double distance = std::abs(ems - half);
        if (distance < anyDistance) {
            anyDistance = distance;
            anyBest = i + 1;
        }
        const bool insideWord =
            isHalfWidthAlphanumeric(characters[i]) && isHalfWidthAlphanumeric(characters[i + 1]);
        // best == 0 means no break outside a word yet; a text such as "AB12", all half-width
        // letters and digits, never sets it and falls back on anyBest.
        if (!insideWord && (best == 0 || distance < bestDistance)) {
            bestDistance = distance;
            best = i + 1;
        }
    }
    return best != 0 ? best : anyBest;
}

}  // namespace

// imageName must be one that pageImageForm knows, since its result is dereferenced.
void startFormPage(PrinterPage& page, std::string_view imageName) {
    const FormDrawing& form = *pageImageForm(imageName);
    page.setFontName(kPrintFace);
    page.drawImage(imageName, 0, 0, form.pageWidth, form.pageHeight);
}

void printDeclarationYear(PrinterPage& page, double left, double top, std::string_view eraYear) {
    // The size stays 12 afterwards, for the caller to reset.
    page.setFontSize(12);
    printTextAt(page, left, top, "平");
    printTextAt(page, left + 5, top, "成");
    printTextAt(page, left + 10, top, eraYear);
}

void printTextAt(PrinterPage& page, double x, double y, std::string_view text) {
    if (text.empty()) return;
    page.moveTo(x, y);
    page.printText(text);
}

std::string printedNumber(std::int64_t value) {
    // Negative values keep decimal's own text; others get a blank in the minus sign's place, e.g.
    // 1500 gives " 1500".
    if (value < 0) return decimal(value);
    std::string signPlace = " ";
    signPlace += decimal(value);
    return signPlace;
}

void printRightAlignedAmount(PrinterPage& page, double rightEdge, double top, std::int64_t amount) {
    // The width is measured without separators while formatAmount's text is printed, so "1,500"
    // ends past the edge by the comma's width.
    const double width = page.textWidth(printedNumber(amount));
    printTextAt(page, rightEdge - width, top, formatAmount(amount));
}

FittedText fitTextInRoom(std::string_view text, double x, double y, double points,
                         const TextRoom& room) {
    const std::vector<std::string> characters = charactersOf(text);
    if (characters.empty()) return {points, {}};
    const double width = room.right - x;
    const double oneLine = pointsFor(inkEms(characters, 0, characters.size()), width, points);
    // The vertical middle of the line at the asked size; centred keeps any smaller size on that
    // middle.
    const double middle = y + points * kMillimetresPerPoint / 2;
    const auto centred = [&](double size) { return middle - size * kMillimetresPerPoint / 2; };
    // pointsFor never returns more than `points`, so this means the text fits as asked.
    if (oneLine >= points) return {points, {{std::string(text), x, y}}};
    if (oneLine < kSmallestOneLinePoints && characters.size() > 1) {
        const std::size_t split = middleBreak(characters);
        const double wider =
            std::max(inkEms(characters, 0, split), inkEms(characters, split, characters.size()));
        // Two lines of one em each must fit between the room's top and bottom.
        const double byHeight = tenthsBelow((room.bottom - room.top) / (2 * kMillimetresPerPoint));
        const double twoLines = std::min(pointsFor(wider, width, points), byHeight);
        if (twoLines > oneLine) {
            const double em = twoLines * kMillimetresPerPoint;
            // The first line ends at the middle, moved up so the second ends by room.bottom and
            // down to room.top; top wins a conflict. Middle 20, em 3, bottom 22: min(17, 16) gives
            // 16, lines at 16 and 19.
            const double top = std::max(room.top, std::min(middle - em, room.bottom - 2 * em));
            return {twoLines,
                    {{joined(characters, 0, split), x, top},
                     {joined(characters, split, characters.size()), x, top + em}}};
        }
    }
    return {oneLine, {{std::string(text), x, centred(oneLine)}}};
}

void printFittedText(PrinterPage& page, double x, double y, double points, const TextRoom& room,
                     std::string_view text) {
    const FittedText fitted = fitTextInRoom(text, x, y, points, room);
    page.setFontSize(fitted.points);
    for (const FittedLine& line : fitted.lines) printTextAt(page, line.x, line.y, line.text);
    // Restores the caller's size for the texts printed after.
    page.setFontSize(points);
}

FittedAmount fitRightAlignedAmount(std::string_view measured, std::string_view printed,
                                   double rightEdge, double left, double right, double points) {
    const double before = emsOf(measured);
    const double width = emsOf(printed);
    const auto startAt = [&](double size) {
        return rightEdge - before * size * kMillimetresPerPoint;
    };
    const double start = startAt(points);
    const double end = start + width * points * kMillimetresPerPoint;
    // The measured start and the printed width can differ, so both ends are checked against the
    // room.
    if (start >= left - kTolerance && end <= right + kTolerance) return {points, start, false};
    const double fitting = pointsFor(width, right - left, points);
    double fittedStart = startAt(fitting);
    const double fittedEnd = fittedStart + width * fitting * kMillimetresPerPoint;
    // A larger printed text that would pass `right` is pulled left; the start never goes left of
    // `left`.
    if (fittedEnd > right) fittedStart -= fittedEnd - right;
    return {fitting, std::max(left, fittedStart), true};
}

void printFittedRightAlignedAmount(PrinterPage& page, double rightEdge, double top, double points,
                                   double left, double right, std::int64_t amount) {
    const std::string printed = formatAmount(amount);
    const FittedAmount fitted =
        fitRightAlignedAmount(printedNumber(amount), printed, rightEdge, left, right, points);
    // Unmoved amounts print through printRightAlignedAmount, which measures with the page font,
    // not emsOf.
    if (!fitted.moved) return printRightAlignedAmount(page, rightEdge, top, amount);
    page.setFontSize(fitted.points);
    // Lowers the smaller text by half the lost height, so it stays centred on the line of the
    // asked size.
    printTextAt(page, fitted.left, top + (points - fitted.points) * kMillimetresPerPoint / 2,
                printed);
    page.setFontSize(points);
}

}  // namespace nencho
