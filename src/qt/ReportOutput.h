#pragma once

#include <QString>

#include "platform/printdoc/DocumentOutput.h"
#include "platform/printdoc/PrintDocument.h"
#include "qt/ReportRenderer.h"

class QPrinter;

// Paper and PDF output of a report document, both through ReportRenderer.

// Writes the document as a PDF 1.6 file of A4 pages with the fonts embedded. Title, creator, author
// and subject go into the document information and the document's XMP metadata. The file is
// written beside the target and renamed over it when complete, so a failure leaves no half file.
// Throws std::runtime_error when a picture resource is missing or the file cannot be written.
void exportReportPdf(const printdoc::PrintDocument& document, const QString& fileName);

// Prints every page on the given printer (as the printer dialog or a print job set it up), as many
// copies as it is set to. Throws printdoc::PrinterNotStarted when the printer (or its output file)
// cannot be opened, std::runtime_error when a picture resource is missing.
void printReport(const printdoc::PrintDocument& document, QPrinter& printer);

// Sets a printer up for a print job: its output file as a PDF, or the printer of its name (an empty
// name or "Default" is the system's default printer; an unknown name throws
// printdoc::PrinterNotStarted), the number of copies and their collation.
void setUpPrinter(QPrinter& printer, const printdoc::PrintJob& job);

// Prints as the job says.
void printReportTo(const printdoc::PrintDocument& document, const printdoc::PrintJob& job);

// The PDF with author and subject added to its information dictionary by an incremental update (the
// dictionary's other entries kept); the PDF unchanged when its trailer cannot be read.
QByteArray withAuthorAndSubject(const QByteArray& pdf, const printdoc::DocumentInfo& info);

// The XMP metadata written into the PDF file.
QByteArray reportXmpMetadata(const printdoc::DocumentInfo& info);

// The program's report output: printing and PDF export through the functions above, text
// measuring with the fonts the report prints with.
class QtDocumentOutput : public printdoc::DocumentOutput {
public:
    const printdoc::TextMeasurer& measurer() const override { return measurer_; }
    void print(const printdoc::PrintDocument& document, const printdoc::PrintJob& job) override {
        printReportTo(document, job);
    }
    void exportPdf(const printdoc::PrintDocument& document, const std::string& fileName) override {
        exportReportPdf(document, QString::fromStdString(fileName));
    }

private:
    QtReportTextMeasurer measurer_;
};
