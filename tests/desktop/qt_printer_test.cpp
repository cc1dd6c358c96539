#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include <QFont>
#include <QFontInfo>

#include "forms/printing/check_print.h"
#include "forms/printing/pay_stub.h"
#include "gui/platform/qt_printer.h"
#include "printing/stub_fixture.h"
#include "support/app_fixture.h"
#include "support/pdf_reading.h"

namespace qv {
namespace {

using testing::pdfInfo;
using testing::pdfPages;
using testing::pdfText;

class QtPrinterTest : public ::testing::Test {
protected:
    void SetUp() override { gui::ensureGuiApplication(); }
    testing::TempFolder dir{"qv_qtprint_"};
};

TEST_F(QtPrinterTest, ArialResolvesToAMetricCompatibleFace) {
    QFontInfo info(QFont(QStringLiteral("Arial")));
    EXPECT_TRUE(info.family() == QStringLiteral("Arial") || info.family() == QStringLiteral("Liberation Sans"))
        << info.family().toStdString();
}

// The check as a person reads it back from the PDF: the employee, the amount
// in words and in figures, all on one Letter page.
TEST_F(QtPrinterTest, CheckPdfReadsBack) {
    const auto pdf = dir / "check.pdf";
    auto printer = gui::QtPrinter::toPdf(pdf);
    const StubData d = testing::weekOfDecember();
    printCheckLayout(*printer, testing::faceOf(), d, 0, 3);
    printer->endDocument();
    ASSERT_EQ(printer->error(), "");
    EXPECT_EQ(printer->pagesPrinted(), 1);

    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("John Smith"), std::string::npos) << text;
    EXPECT_NE(text.find("Five Hundred Two and 01/100"), std::string::npos) << text;
    EXPECT_NE(text.find("***502.01"), std::string::npos) << text;
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "more than one page";
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_NE(pdfInfo(pdf).find("612 x 792"), std::string::npos);
}

TEST_F(QtPrinterTest, PayStubFitsOnePageWithColumnsInOrder) {
    const auto pdf = dir / "stub.pdf";
    auto printer = gui::QtPrinter::toPdf(pdf);
    printPayStubLayout(*printer, testing::weekOfDecember());
    printer->endDocument();
    ASSERT_EQ(printer->error(), "");
    EXPECT_EQ(printer->pagesPrinted(), 1);
    EXPECT_EQ(pdfPages(pdf), 1);
    const std::string text = pdfText(pdf);
    for (const char* s : {"JSMITH", "Regular1 Earning", "Federal Tax", "2995.20", "24096.48"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // Description, rate, hours and earnings stay in their column order on one line.
    const auto line = text.substr(text.find("Regular1 Earning"), 200);
    EXPECT_LT(line.find("15.50"), line.find("40.00"));
    EXPECT_LT(line.find("40.00"), line.find("620.00"));
}

// The right edge of the page and of the rightmost rule of dashes on it, in
// points.
struct RightEdges {
    double page = 0;
    double text = 0;
};

RightEdges rightEdges(const std::filesystem::path& pdf) {
    const std::string boxes = testing::commandOutput("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null");
    RightEdges e;
    const auto value = [&](std::size_t at, const char* name) {
        const auto p = boxes.find(name, at);
        return p == std::string::npos ? 0.0 : std::stod(boxes.substr(p + std::strlen(name)));
    };
    e.page = value(boxes.find("<page"), "width=\"");
    for (auto at = boxes.find("<word"); at != std::string::npos; at = boxes.find("<word", at + 1)) {
        const auto open = boxes.find('>', at) + 1;
        const std::string word = boxes.substr(open, boxes.find('<', open) - open);
        if (word.find_first_not_of('-') == std::string::npos) e.text = std::max(e.text, value(at, "xMax=\""));
    }
    return e;
}

// The dash rules of the stub and of the check's stub copies end inside the
// page's printable area (a quarter inch from the edge), also when the check
// is moved right by its offset.
TEST_F(QtPrinterTest, RulesEndAtThePagesRightEdge) {
    const StubData d = testing::weekOfDecember();
    const std::function<void(gui::QtPrinter&)> documents[] = {
        [&](gui::QtPrinter& p) { printPayStubLayout(p, d); },
        [&](gui::QtPrinter& p) { printCheckLayout(p, testing::faceOf(), d, 0, 3); },
        [&](gui::QtPrinter& p) { printCheckLayout(p, testing::faceOf(), d, 5, 3); },
    };
    int n = 0;
    for (const auto& print : documents) {
        SCOPED_TRACE(n);
        const auto pdf = dir / ("rules" + std::to_string(n++) + ".pdf");
        auto printer = gui::QtPrinter::toPdf(pdf);
        print(*printer);
        printer->endDocument();
        ASSERT_EQ(printer->error(), "");
        const RightEdges e = rightEdges(pdf);
        ASSERT_GT(e.page, 0);
        ASSERT_GT(e.text, e.page / 2) << "a rule spans the page";
        EXPECT_LE(e.text, e.page - 18 + 0.5);
    }
}

TEST_F(QtPrinterTest, LandscapeAndAnUnwritableFile) {
    const auto pdf = dir / "wide.pdf";
    auto printer = gui::QtPrinter::toPdf(pdf);
    printer->setLandscape(true);
    printer->setFontSize(8);
    printer->printAt(197, "Gross");
    printer->endDocument();
    EXPECT_NE(pdfInfo(pdf).find("792 x 612"), std::string::npos);
    EXPECT_NE(pdfText(pdf).find("Gross"), std::string::npos);

    auto bad = gui::QtPrinter::toPdf(dir / "no such folder" / "x.pdf");
    bad->print("text");
    bad->endDocument();
    EXPECT_NE(bad->error(), "");
    EXPECT_EQ(bad->pagesPrinted(), 0);
}

// A PDF takes its file's place only once the document is whole: while it is
// drawn, and when it is never finished, the file holds what it held, and no
// temporary file is left behind either way. A link keeps leading to the file.
TEST_F(QtPrinterTest, PdfReplacesItsFileOnlyWhenWhole) {
    const auto leftovers = [this] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().extension() == ".part") ++n;
        return n;
    };
    struct Case {
        const char* name;
        bool throughLink;
        bool finished;
    };
    for (const Case c : {Case{"finished", false, true}, Case{"abandoned", false, false},
                         Case{"finished through a link", true, true}}) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".pdf";
        const auto pdf = dir / name;
        dir.write(name, "an earlier print");
        auto named = pdf;
        if (c.throughLink) {
            named = dir / "link.pdf";
            std::filesystem::create_symlink(pdf, named);
        }
        {
            auto printer = gui::QtPrinter::toPdf(named);
            printer->print("Gross");
            printer->newPage();
            printer->print("Net");
            EXPECT_EQ(dir.read(name), "an earlier print") << "written straight into the file";
            if (c.finished) printer->endDocument();
            EXPECT_EQ(printer->error(), "");
        }
        EXPECT_EQ(leftovers(), 0);
        if (c.finished) {
            EXPECT_EQ(pdfPages(pdf), 2);
            EXPECT_NE(pdfText(pdf).find("Net"), std::string::npos);
        } else {
            EXPECT_EQ(dir.read(name), "an earlier print");
        }
        if (c.throughLink) EXPECT_TRUE(std::filesystem::is_symlink(named));
    }
}

TEST_F(QtPrinterTest, UnknownSystemPrinterIsReported) {
    auto printer = gui::QtPrinter::toSystemPrinter("no-such-printer-here");
    EXPECT_NE(printer->error().find("no-such-printer-here"), std::string::npos);
}

}  // namespace
}  // namespace qv
