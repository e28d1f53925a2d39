#pragma once

#include <QString>

#include "platform/printdoc/PrintDocument.h"

class QPrinter;

// Paper and PDF output of a report document, both through ReportRenderer.

// Writes the document as a PDF 1.6 file of A4 pages with the fonts embedded. Title and creator go
// into the document information, author and subject into the document's XMP metadata. The file is
// written beside the target and renamed over it when complete, so a failure leaves no half file.
// Throws std::runtime_error when a picture resource is missing or the file cannot be written.
void exportReportPdf(const printdoc::PrintDocument& document, const QString& fileName);

// Prints every page on the given printer (as the printer dialog or a printer name set it up).
// Throws std::runtime_error when a picture resource is missing or the printer cannot be opened.
void printReport(const printdoc::PrintDocument& document, QPrinter& printer);

// Prints on the printer of that name; an empty name or "Default" is the system's default printer.
void printReportTo(const printdoc::PrintDocument& document, const QString& printerName);

// The XMP metadata written into the PDF file.
QByteArray reportXmpMetadata(const printdoc::DocumentInfo& info);
