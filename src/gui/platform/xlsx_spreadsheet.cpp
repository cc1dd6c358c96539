/*
 * Builds one worksheet in memory and writes it as an .xlsx file with libxlsxwriter.
 * createApplication and then addWorkbook must run before any sheet call, since sheet() throws
 * otherwise. The setters only record cells, fonts, widths, the selection, the frozen row and the
 * page setup in the Sheet. saveWorkbook writes that Sheet to a temporary file through
 * writeWorkbook, reads it back and replaces the workbook's path with its bytes. It then has the
 * desktop open the file if the application is visible. Writer errors surface as SpreadsheetError.
 */
#include "xlsx_spreadsheet.h"

#include <xlsxwriter.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/file_io.h"
#include "common/numbers.h"

namespace qv::platform {
namespace {

// Numbers show with two decimals, as the ledger shows its amounts.
constexpr const char* kNumberFormat = "0.00";
// A footer section holds at most this many characters of user text, so the
// whole footer stays within what a workbook allows.
constexpr std::size_t kFooterPart = 70;
// The writer takes a header or footer margin of 0 as "use the default"; the
// nearest to none it keeps is this (inches).
constexpr double kLeastHeaderMargin = 0.01;

// Keeps the first kFooterPart bytes and doubles each '&', since in a header or footer '&' starts a
// code such as &L or &C. "A&B" becomes "A&&B". The doubling comes after the cut.
std::string footerText(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, kFooterPart)) {
        out.push_back(c);
        if (c == '&') out.push_back('&');  // a literal ampersand
    }
    return out;
}

// The text a cell shows, for fitting the column to it.
std::string shownText(const std::string& text) {
    // A text that convertNumber reads as a number is measured as kNumberFormat shows it: "5"
    // counts as "5.00", four characters.
    if (auto v = convertNumber(text)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", *v);
        return buf;
    }
    return text;
}

// Any writer error becomes a SpreadsheetError naming the step and giving lxw_strerror's text.
void check(lxw_error e, const char* what) {
    if (e != LXW_NO_ERROR) throw SpreadsheetError(std::string(what) + ": " + lxw_strerror(e));
}

// Closes a workbook abandoned by a throw.
struct WorkbookCloser {
    void operator()(lxw_workbook* wb) const {
        if (wb) workbook_close(wb);
    }
};

}  // namespace

// The sheet operations all pass through here, so each throws until createApplication and
// addWorkbook have run.
XlsxSpreadsheet::Sheet& XlsxSpreadsheet::sheet() {
    if (!hasApplication_) throw SpreadsheetError("no spreadsheet application");
    if (!hasWorkbook_) throw SpreadsheetError("no workbook");
    return sheet_;
}

// An earlier sheet stays in sheet_ but cannot be reached until addWorkbook replaces it.
void XlsxSpreadsheet::createApplication() {
    hasApplication_ = true;
    visible_ = false;
    hasWorkbook_ = false;
}

void XlsxSpreadsheet::setVisible(bool visible) {
    if (!hasApplication_) throw SpreadsheetError("no spreadsheet application");
    // Only a change from hidden to visible opens anything, and only a workbook already saved under
    // its own path.
    bool show = visible && !visible_;
    visible_ = visible;
    // A workbook already on disk opens now; otherwise it opens once saved.
    if (show && hasWorkbook_ && !saved_.empty() && saved_ == sheet_.path) ui_.openDocument(saved_);
}

// Keeps the application, so addWorkbook can follow without createApplication.
void XlsxSpreadsheet::quit() {
    hasWorkbook_ = false;
    sheet_ = Sheet{};
}

void XlsxSpreadsheet::release() {
    hasApplication_ = false;
    visible_ = false;
}

// saved_ is cleared so setVisible opens nothing until this workbook is saved.
void XlsxSpreadsheet::addWorkbook(const std::filesystem::path& path) {
    if (!hasApplication_) throw SpreadsheetError("no spreadsheet application");
    sheet_ = Sheet{};
    sheet_.path = path;
    hasWorkbook_ = true;
    saved_.clear();
}

void XlsxSpreadsheet::setOrientation(Orientation orientation) { sheet().orientation = orientation; }

void XlsxSpreadsheet::setCellValue(int row, int column, std::string_view text) {
    // Rows and columns count from 1, up to the 1048576 by 16384 grid of an .xlsx sheet.
    if (row < 1 || column < 1 || row > 1048576 || column > 16384) throw SpreadsheetError("no such cell");
    sheet().cells[{row, column}] = std::string(text);
}

void XlsxSpreadsheet::selectRow(int row) {
    Sheet& s = sheet();
    s.selectedRow = row;
    s.selectedColumn = 1;
}

void XlsxSpreadsheet::freezePanes() {
    Sheet& s = sheet();
    // Freezes the rows above the selected row. Selecting row 2 keeps row 1 in view, and row 1
    // freezes nothing, as writeWorkbook skips a frozen row of 1.
    s.frozenRow = s.selectedRow;
}

void XlsxSpreadsheet::selectCell(int row, int column) {
    Sheet& s = sheet();
    s.selectedRow = row;
    s.selectedColumn = column;
}

void XlsxSpreadsheet::setFont(int row, int firstColumn, int lastColumn, bool bold, Rgb color) {
    Sheet& s = sheet();
    // Each cell from firstColumn to lastColumn gets its own entry, replacing any earlier one. The
    // range is empty when lastColumn is below firstColumn.
    for (int c = firstColumn; c <= lastColumn; ++c) s.fonts[{row, c}] = Font{bold, color};
}

void XlsxSpreadsheet::autoFitColumns() {
    Sheet& s = sheet();
    s.widths.clear();
    for (const auto& [pos, text] : s.cells) {
        // Width in character units is the shown length times 1.1 plus 1: "5", shown "5.00", gives
        // 5.4. Each column takes its widest cell. The old widths are cleared first, so a column
        // that no longer has cells keeps no width.
        double width = static_cast<double>(shownText(text).size()) * 1.1 + 1.0;
        double& w = s.widths[pos.second];
        w = std::max(w, width);
    }
}

void XlsxSpreadsheet::setStatusBar(std::string_view text) {
    // Called for its check, so it throws without a workbook.
    sheet();
    statusBar_ = std::string(text);
}

void XlsxSpreadsheet::applyPageSetup(const PageSetup& setup) { sheet().setup = setup; }

// Reads sheet_ directly, without sheet()'s checks. The worksheet gets the writer's default name.
void XlsxSpreadsheet::writeWorkbook(const std::filesystem::path& file) const {
    const Sheet& s = sheet_;
    std::unique_ptr<lxw_workbook, WorkbookCloser> wb(workbook_new(file.string().c_str()));
    if (!wb) throw SpreadsheetError("cannot create the workbook");
    lxw_worksheet* ws = workbook_add_worksheet(wb.get(), nullptr);
    if (!ws) throw SpreadsheetError("cannot add a worksheet");

    // One format per font and number combination in use.
    std::map<std::tuple<bool, bool, unsigned, bool>, lxw_format*> formats;
    // Cells with neither a font nor a number use the default format. Otherwise the key is whether
    // there is a font, its boldness, its colour packed as 0xRRGGBB, and whether the cell is a
    // number. For example, all bold red (255,0,0) numbers share one format with colour 0xFF0000. A
    // colour is written whenever there is a font, black included.
    auto formatFor = [&](const Font* font, bool number) -> lxw_format* {
        if (!font && !number) return nullptr;
        bool hasFont = font != nullptr;
        bool bold = hasFont && font->bold;
        unsigned rgb = hasFont ? (unsigned(font->color.r) << 16 | unsigned(font->color.g) << 8 | font->color.b) : 0;
        auto key = std::make_tuple(hasFont, bold, rgb, number);
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb.get());
        if (hasFont) {
            if (bold) format_set_bold(f);
            format_set_font_color(f, static_cast<lxw_color_t>(rgb));
        }
        if (number) format_set_num_format(f, kNumberFormat);
        formats.emplace(key, f);
        return f;
    };

    std::map<std::pair<int, int>, bool> written;
    for (const auto& [pos, text] : s.cells) {
        auto fit = s.fonts.find(pos);
        const Font* font = fit == s.fonts.end() ? nullptr : &fit->second;
        auto row = static_cast<lxw_row_t>(pos.first - 1);
        auto col = static_cast<lxw_col_t>(pos.second - 1);
        // A text that convertNumber accepts becomes a number cell in the two-decimal format, and
        // other non-empty text becomes a string. An empty text is written only as a formatted
        // blank, and only when it has a font.
        if (auto v = convertNumber(text)) {
            check(worksheet_write_number(ws, row, col, *v, formatFor(font, true)), "cell");
        } else if (!text.empty()) {
            check(worksheet_write_string(ws, row, col, text.c_str(), formatFor(font, false)), "cell");
        } else if (font) {
            check(worksheet_write_blank(ws, row, col, formatFor(font, false)), "cell");
        }
        // Every visited position is marked, so the loop below does not write it again.
        written[pos] = true;
    }
    // Formatted cells that hold nothing keep their font for later typing.
    for (const auto& [pos, font] : s.fonts) {
        if (written.count(pos)) continue;
        check(worksheet_write_blank(ws, static_cast<lxw_row_t>(pos.first - 1), static_cast<lxw_col_t>(pos.second - 1),
                                    formatFor(&font, false)),
              "cell");
    }

    // Widths exist only after autoFitColumns. Columns are stored from 1, while the writer counts
    // from 0.
    for (const auto& [col, width] : s.widths)
        check(
            worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), width, nullptr),
            "column width");
    if (s.frozenRow > 1) worksheet_freeze_panes(ws, static_cast<lxw_row_t>(s.frozenRow - 1), 0);
    // The selection is the single stored cell, each coordinate lowered by one for the writer.
    worksheet_set_selection(ws, static_cast<lxw_row_t>(s.selectedRow - 1), static_cast<lxw_col_t>(s.selectedColumn - 1),
                            static_cast<lxw_row_t>(s.selectedRow - 1), static_cast<lxw_col_t>(s.selectedColumn - 1));
    if (s.orientation == Orientation::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);

    const PageSetup& p = s.setup;
    lxw_header_footer_options headerOpt{};
    // A zero margin is raised to kLeastHeaderMargin. An empty centre header gives an empty header
    // string.
    headerOpt.margin = std::max(p.headerMargin, kLeastHeaderMargin);
    std::string header = p.centerHeader.empty() ? std::string() : "&C" + footerText(p.centerHeader);
    check(worksheet_set_header_opt(ws, header.c_str(), &headerOpt), "header");
    lxw_header_footer_options footerOpt{};
    footerOpt.margin = std::max(p.footerMargin, kLeastHeaderMargin);
    // The footer always carries all three sections. A left footer "Page" with the others empty
    // gives "&LPage&C&R".
    std::string footer =
        "&L" + footerText(p.leftFooter) + "&C" + footerText(p.centerFooter) + "&R" + footerText(p.rightFooter);
    check(worksheet_set_footer_opt(ws, footer.c_str(), &footerOpt), "footer");
    worksheet_set_margins(ws, p.leftMargin, p.rightMargin, p.topMargin, p.bottomMargin);
    // With zoom set, no fit-to-pages is written.
    if (!p.zoom)
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(p.fitToPagesWide), static_cast<uint16_t>(p.fitToPagesTall));
    if (p.centerHorizontally) worksheet_center_horizontally(ws);
    if (p.centerVertically) worksheet_center_vertically(ws);

    // Released from the guard first, so WorkbookCloser does not close it a second time and the
    // close's own error reaches check.
    lxw_error e = workbook_close(wb.release());
    check(e, "saving the workbook");
}

// The temporary name carries the process id, so separate processes saving at once do not share it.
// The bytes read back go to replaceFile for the workbook's path. On any failure the temporary file
// is removed and the error is rethrown to the caller.
void XlsxSpreadsheet::saveWorkbook() {
    Sheet& s = sheet();
    // Written aside first: the workbook in the working folder is replaced only
    // by a complete file.
    std::filesystem::path temp =
        std::filesystem::temp_directory_path() / ("quorvane-" + std::to_string(::getpid()) + "-workbook.xlsx");
    try {
        writeWorkbook(temp);
        auto bytes = readWholeFile(temp);
        if (!bytes) throw SpreadsheetError("cannot read the written workbook");
        std::string error;
        if (!replaceFile(s.path, *bytes, &error)) throw SpreadsheetError(error);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        throw;
    }
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    // Recording the path lets a later setVisible(true) open it. While visible, every save opens
    // the file at once.
    saved_ = s.path;
    if (visible_) ui_.openDocument(saved_);
}

}  // namespace qv::platform
