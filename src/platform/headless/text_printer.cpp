/*
 * Builds pages of text line by line. printAt pads the current line with spaces up to a column,
 * print appends to it, and endLine files the line on the current page with the font label it
 * started in. newPage and endDocument close pages and documents. A page counts as full only when
 * linesPerPage_ is positive, and that check runs as the next line is filed. text() joins every
 * ended document into one string.
 */
#include "platform/headless/text_printer.h"

#include <cmath>
#include <cstdio>

namespace qv::platform {

namespace {

// %g drops trailing zeros: a size of 10 gives "Arial 10", and 10.5 gives "Arial 10.5".
std::string fontLabel(const std::string& name, double size) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", size);
    return name + " " + buf;
}

// Only spaces are trimmed, so an all-blank line becomes empty.
std::string rightTrimmed(const std::string& s) {
    auto end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

void TextPrinter::setFontName(std::string_view name) { fontName_ = std::string(name); }

void TextPrinter::setFontSize(double points) { fontSize_ = points; }

void TextPrinter::startLine() {
    if (!lineStarted_) {
        lineStarted_ = true;
        // The font is captured with a line's first text, so a font change partway through a line
        // does not show until the next line.
        lineFont_ = fontLabel(fontName_, fontSize_);
    }
}

void TextPrinter::printAt(int column, std::string_view text) {
    // Example: with the line "Pay" (3 characters) and column 10, the target is 9, so 6 spaces are
    // added and the text starts at index 9. If the line were already 12 characters long, it would
    // be ended first and the text would start at column 10 of a new line.
    if (column < 1) column = 1;
    const std::size_t target = static_cast<std::size_t>(column - 1);
    if (line_.size() > target) endLine();
    startLine();
    line_.append(target - line_.size(), ' ');
    line_ += text;
}

void TextPrinter::print(std::string_view text) {
    startLine();
    line_ += text;
}

void TextPrinter::newPageIfFull() {
    if (linesPerPage_ > 0 && static_cast<int>(page_.lines.size()) >= linesPerPage_) {
        pages_.push_back(std::move(page_));
        page_ = Page{};
    }
}

void TextPrinter::endLine() {
    newPageIfFull();
    page_.lines.push_back(std::move(line_));
    // A line ended without any text gets an empty font label.
    page_.fonts.push_back(lineStarted_ ? lineFont_ : std::string());
    line_.clear();
    lineStarted_ = false;
}

void TextPrinter::newPage() {
    if (lineStarted_) endLine();
    // The page is pushed even when empty, so newPage on a fresh page gives a blank page.
    pages_.push_back(std::move(page_));
    page_ = Page{};
}

void TextPrinter::endDocument() {
    // Text printed on a line that was never ended still reaches the paper.
    if (lineStarted_) endLine();
    // The last page is pushed even when empty, so every ended document has at least one page.
    pages_.push_back(std::move(page_));
    page_ = Page{};
    documents_.push_back(Document{landscape_, std::move(pages_)});
    pages_.clear();
}

void TextPrinter::printWindowImage(std::string_view windowName) {
    Page picture;
    picture.lines.push_back("[image of the window " + std::string(windowName) + "]");
    picture.fonts.push_back({});
    // The picture becomes its own document at once and does not touch a document still in
    // progress.
    documents_.push_back(Document{landscape_, {std::move(picture)}});
}

std::string TextPrinter::text() const {
    std::string out;
    bool first = true;
    for (const auto& doc : documents_) {
        for (const auto& page : doc.pages) {
            // Form feeds go between pages, including across documents, but never after the last
            // page.
            if (!first) out += '\f';
            first = false;
            for (const auto& l : page.lines) {
                out += rightTrimmed(l);
                out += '\n';
            }
        }
    }
    return out;
}

}  // namespace qv::platform
