/*
 * Holds printed output back as a recorded document until the user accepts it in a preview, then
 * replays it on the printer from the last print dialog. Every print call goes through record. At a
 * document's first step, record takes a printer: the choice waiting unused, or else a new dialog.
 * It then opens the recording with the current orientation and font. endDocument hands the
 * finished recording to previewThenPrint. A cancelled choice sets dropping_, and every later step
 * of that document is discarded until endDocument clears the flag.
 */
#include "gui/platform/chosen_printer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "common/messages.h"
#include "common/output_target.h"
#include "gui/platform/qt_ui.h"

namespace qv::gui {

namespace {

// What the user sees of a window: its widgets as they are drawn now.
QImage shownWindow(std::string_view name) {
    // The explicit length is needed because a string_view need not be null-terminated.
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == wanted && w->isVisible()) return w->grab().toImage();
    // An empty image when no visible top-level window carries that object name.
    return {};
}

}  // namespace

bool ChosenPrinter::choose(QWidget* parent, const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    if (!lastPrinter_.isEmpty()) printer.setPrinterName(lastPrinter_);
    const QString fileName =
        documentName.isEmpty() ? QStringLiteral("print.pdf") : documentName + QStringLiteral(".pdf");
    // The dialog of a desktop without a previous file suggests the document's
    // name in the working folder.
    printer.setDocName(documentName);
    if (!lastPdf_.isEmpty()) {
        // The folder the user printed to last, and this document's own name:
        // the previous file is never suggested for another document.
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A previous file reports/old.pdf and the document name Smith give reports/Smith.pdf as
        // the suggestion.
        printer.setOutputFileName(QFileInfo(lastPdf_).dir().filePath(fileName));
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only a PDF format with a file name counts as printing to a file; anything else goes to a
    // system printer.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    // The working folder is asked for now, not stored, and without it no file is refused.
    const OutputRefusal refusal = toFile && workingFolder_
                                      ? outputRefusal(workingFolder_(), printer.outputFileName().toStdString())
                                      : OutputRefusal::None;
    // Other refusal values fall through, and the file may still be replaced once the user
    // confirms.
    if (refusal == OutputRefusal::ProgramFile || refusal == OutputRefusal::NotRegular) {
        QMessageBox refused(
            QMessageBox::Warning, QApplication::applicationDisplayName(),
            QStringLiteral("The file %1 cannot be replaced: %2")
                .arg(QDir::toNativeSeparators(printer.outputFileName()),
                     refusal == OutputRefusal::ProgramFile ? QStringLiteral("it is one of the program's own files.")
                                                           : QStringLiteral("it is not a regular file.")),
            QMessageBox::Ok, parent);
        refused.setObjectName(QStringLiteral("refusedFileBox"));
        refused.exec();
        return false;
    }
    if (toFile && QFileInfo::exists(printer.outputFileName())) {
        QMessageBox ask(QMessageBox::Question, QApplication::applicationDisplayName(),
                        QString::fromStdString(replaceFileQuestion(
                            QDir::toNativeSeparators(printer.outputFileName()).toStdString())),
                        QMessageBox::Yes | QMessageBox::No, parent);
        ask.setObjectName(QStringLiteral("replaceFileBox"));
        ask.setDefaultButton(QMessageBox::No);
        ask.setEscapeButton(QMessageBox::No);
        // No: nothing is printed and the file stays as it is.
        if (ask.exec() != QMessageBox::Yes) return false;
    }
    // Only one target is remembered. Choosing a system printer clears lastPdf_, so the next dialog
    // opens on that printer instead of on file output.
    if (toFile) {
        lastPdf_ = printer.outputFileName();
        current_ = QtPrinter::toPdf(lastPdf_.toStdString());
    } else {
        lastPdf_.clear();
        lastPrinter_ = printer.printerName();
        current_ = QtPrinter::toSystemPrinter(lastPrinter_.toStdString());
    }
    // printWindowImage takes its pictures through this grabber.
    current_->setWindowGrabber(shownWindow);
    // A new printer starts from its own settings.
    document_ = RecordedDocument();
    landscape_ = false;
    fontName_ = "Arial";
    fontSize_ = 10;
    // The next document uses this choice without opening the dialog again.
    freshChoice_ = true;
    return true;
}

bool ChosenPrinter::printerForNewDocument() {
    // Either the pending choice is used or a dialog opens without a document name; either way the
    // choice is consumed.
    if (!freshChoice_ && !choose(dialogParent())) return false;
    freshChoice_ = false;
    return true;
}

void ChosenPrinter::record(RecordedDocument::Step step) {
    if (dropping_) return;
    // An empty recording means this step starts a document, so the printer is chosen now and the
    // starting settings are written ahead of the step.
    if (document_.empty()) {
        if (!printerForNewDocument()) {
            dropping_ = true;
            return;
        }
        document_.add(RecordedDocument::Landscape{landscape_});
        document_.add(RecordedDocument::FontName{fontName_});
        document_.add(RecordedDocument::FontSize{fontSize_});
    }
    document_.add(std::move(step));
}

void ChosenPrinter::setFontName(std::string_view name) {
    // Recording before updating fontName_ matters: as a document's first step, the header carries
    // the old font and this step then switches it.
    record(RecordedDocument::FontName{std::string(name)});
    fontName_ = std::string(name);
}

void ChosenPrinter::setFontSize(double points) {
    record(RecordedDocument::FontSize{points});
    // A size of zero or less is still recorded but does not become the starting size of later
    // documents.
    if (points > 0) fontSize_ = points;
}

void ChosenPrinter::printAt(int column, std::string_view text) {
    // Column 0 marks flowing text from print, so a positioned column is kept at 1 or more:
    // printAt(0, "x") prints at column 1.
    record(RecordedDocument::Text{column < 1 ? 1 : column, std::string(text)});
}

void ChosenPrinter::print(std::string_view text) { record(RecordedDocument::Text{0, std::string(text)}); }
void ChosenPrinter::endLine() { record(RecordedDocument::EndLine{}); }

// A page break is an end of line with its page flag set.
void ChosenPrinter::newPage() { record(RecordedDocument::EndLine{true}); }

void ChosenPrinter::setLandscape(bool landscape) {
    record(RecordedDocument::Landscape{landscape});
    landscape_ = landscape;
}

void ChosenPrinter::endDocument() {
    // The cancelled document ends here, and the next print call starts afresh.
    if (dropping_) {
        dropping_ = false;
        return;
    }
    if (!current_ || document_.empty()) return;
    // document_ is emptied before the preview runs, so any print call after this starts a new
    // document.
    RecordedDocument document = std::move(document_);
    document_ = RecordedDocument();
    previewThenPrint(document);
}

void ChosenPrinter::printWindowImage(std::string_view windowName) {
    // The picture is a document of its own.
    endDocument();
    // A cancelled choice prints no picture.
    if (!printerForNewDocument()) return;
    RecordedDocument picture;
    picture.setPicture(current_->grabWindow(windowName), windowName);
    previewThenPrint(picture);
}

void ChosenPrinter::previewThenPrint(const RecordedDocument& document) {
    // Closing the preview prints nothing.
    if (!previewAccepted(document, dialogParent())) return;
    document.replay(*current_);
    if (current_->error().empty()) return;
    // A PDF that could not be written leaves the file as it was; the user
    // is told and chooses again for the next document.
    QMessageBox failed(QMessageBox::Warning, QApplication::applicationDisplayName(),
                       QString::fromStdString(current_->error()), QMessageBox::Ok, dialogParent());
    failed.setObjectName(QStringLiteral("printFailedBox"));
    failed.exec();
    // The failed printer is discarded.
    current_.reset();
}

}  // namespace qv::gui
