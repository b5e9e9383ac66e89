/*
 * Stands in for a printer by keeping each call as a PrintOperation in order, so that a page can be
 * checked after it is drawn. The setters keep the current font name, size and line width and
 * record a change; printText and drawLine copy those current values into their own operation, so a
 * setting must come before the text or line it is meant for. textWidth works out widths from the
 * same font size, log writes the whole list as text, and operationsOf picks out one kind.
 */
#include "platform/recording_page.h"

#include <cstdio>
#include <sstream>
#include <utility>

#include "common/utf8.h"

namespace nencho {

namespace {

// One point is 1/72 inch and an inch is 25.4 mm, so a point is about 0.3528 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72.0;

std::string kindName(PrintOperation::Kind kind) {
    switch (kind) {
        case PrintOperation::Kind::FontName:
            return "font";
        case PrintOperation::Kind::FontSize:
            return "size";
        case PrintOperation::Kind::LineWidth:
            return "width";
        case PrintOperation::Kind::Text:
            return "text";
        case PrintOperation::Kind::Line:
            return "line";
        case PrintOperation::Kind::Image:
            return "image";
        case PrintOperation::Kind::EndDocument:
            return "end";
        case PrintOperation::Kind::Abort:
            return "abort";
    }
    // Reached only by a value outside the named kinds, which the switch does not cover.
    return "?";
}

// Fields an operation does not use stay zero; an Image uses x2 and y2 for its width and height.
PrintOperation operation(PrintOperation::Kind kind, std::string text = {}, double x = 0,
                         double y = 0, double x2 = 0, double y2 = 0) {
    PrintOperation op;
    op.kind = kind;
    op.text = std::move(text);
    op.x = x;
    op.y = y;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

}  // namespace

// Printable ASCII (0x20–0x7E) and the half-width katakana block (U+FF61–U+FF9F) take half an em.
// Every other code point takes a full em.
double RecordingPage::emWidth(char32_t c) {
    bool halfWidth = (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
    return halfWidth ? 0.5 : 1.0;
}

void RecordingPage::setFontName(std::string_view name) {
    fontName_ = name;
    operations_.push_back(operation(PrintOperation::Kind::FontName, std::string(name)));
}

void RecordingPage::setFontSize(double points) {
    fontSize_ = points;
    PrintOperation op = operation(PrintOperation::Kind::FontSize);
    op.value = points;
    operations_.push_back(op);
}

void RecordingPage::setLineWidth(double millimetres) {
    lineWidth_ = millimetres;
    PrintOperation op = operation(PrintOperation::Kind::LineWidth);
    op.value = millimetres;
    operations_.push_back(op);
}

void RecordingPage::printText(std::string_view utf8) {
    // The font name and size are copied now, so a later setFontSize leaves texts already printed
    // as they were.
    PrintOperation op = operation(PrintOperation::Kind::Text, std::string(utf8), x_, y_);
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    operations_.push_back(op);
}

// Example: "A月" at 12 pt is 0.5 + 1.0 = 1.5 em, and 1.5 × 12 × 25.4 / 72 = 6.35 mm.
double RecordingPage::textWidth(std::string_view utf8) const {
    double ems = 0;
    for (char32_t c : codePoints(utf8)) ems += emWidth(c);
    return ems * fontSize_ * kMillimetresPerPoint;
}

void RecordingPage::drawLine(double x1, double y1, double x2, double y2) {
    PrintOperation op = operation(PrintOperation::Kind::Line, {}, x1, y1, x2, y2);
    op.lineWidth = lineWidth_;
    operations_.push_back(op);
}

void RecordingPage::drawImage(std::string_view imageName, double left, double top, double width,
                              double height) {
    operations_.push_back(
        operation(PrintOperation::Kind::Image, std::string(imageName), left, top, width, height));
}

void RecordingPage::endDocument() {
    operations_.push_back(operation(PrintOperation::Kind::EndDocument));
}

void RecordingPage::abort() {
    operations_.push_back(operation(PrintOperation::Kind::Abort));
}

std::vector<PrintOperation> RecordingPage::operationsOf(PrintOperation::Kind kind) const {
    std::vector<PrintOperation> found;
    for (const auto& op : operations_)
        if (op.kind == kind) found.push_back(op);
    return found;
}

// Each operation becomes one line that starts with its kind's short name, with numbers to three
// decimals, e.g. "text (10.000, 20.000) 氏名".
std::string RecordingPage::log() const {
    std::ostringstream out;
    char buffer[160];
    for (const auto& op : operations_) {
        out << kindName(op.kind);
        switch (op.kind) {
            case PrintOperation::Kind::FontName:
                out << ' ' << op.text;
                break;
            case PrintOperation::Kind::FontSize:
            case PrintOperation::Kind::LineWidth:
                std::snprintf(buffer, sizeof buffer, " %.3f", op.value);
                out << buffer;
                break;
            case PrintOperation::Kind::Text:
                std::snprintf(buffer, sizeof buffer, " (%.3f, %.3f) ", op.x, op.y);
                out << buffer << op.text;
                break;
            case PrintOperation::Kind::Line:
            case PrintOperation::Kind::Image:
                // For an Image the second pair is its width and height, not a far corner, and the
                // image name follows.
                std::snprintf(buffer, sizeof buffer, " (%.3f, %.3f)-(%.3f, %.3f)", op.x, op.y,
                              op.x2, op.y2);
                out << buffer;
                if (op.kind == PrintOperation::Kind::Image) out << ' ' << op.text;
                break;
            // End and abort carry nothing, so their line is only the kind name.
            default:
                break;
        }
        out << '\n';
    }
    return out.str();
}

}  // namespace nencho
