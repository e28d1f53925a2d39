#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"

namespace printdoc {

// Where a print goes and how often: the printer of that name ("" or "Default": the system's default)
// or, with an output file, a PDF file of that name instead of a printer.
struct PrintJob {
    std::string printerName;
    std::string outputFileName;
    int copies = 1;
    bool collate = true; // the copies one after the other, else each page as often as there are copies
    bool operator==(const PrintJob&) const = default;
};

// A printer (or print file) that could not be started: nothing was printed. `target` is the printer's
// name, or the file's name for a print into a file.
class PrinterNotStarted : public std::runtime_error {
public:
    PrinterNotStarted(std::string target_, bool toFile_)
        : std::runtime_error("the printer could not be started: " + target_), target(std::move(target_)),
          toFile(toFile_) {}
    std::string target;
    bool toFile;
};

// Where a report document goes besides the preview: the printer and the PDF file, and the text
// measuring of the fonts they print with. The Qt backend implements it; tests record the calls.
class DocumentOutput {
public:
    virtual ~DocumentOutput() = default;
    virtual const TextMeasurer& measurer() const = 0;
    // Prints every page as the job says. Throws PrinterNotStarted when its printer or file cannot be
    // opened.
    virtual void print(const PrintDocument& document, const PrintJob& job) = 0;
    // Writes the document as a PDF file of that name, replacing an existing file.
    virtual void exportPdf(const PrintDocument& document, const std::string& fileName) = 0;
};

// Records what would be printed or written, and measures with the fixed-pitch measurer: the output
// of a program without a screen, and of tests.
class RecordingDocumentOutput : public DocumentOutput {
public:
    struct Export {
        std::string fileName;
        DocumentInfo info;
        int pageCount = 0;
    };
    const TextMeasurer& measurer() const override { return fixed_; }
    void print(const PrintDocument& document, const PrintJob& job) override {
        printed.push_back(job.printerName);
        printJobs.push_back(job);
        printedPages.push_back(document.pageCount());
    }
    void exportPdf(const PrintDocument& document, const std::string& fileName) override {
        exported.push_back({fileName, document.info, document.pageCount()});
    }

    std::vector<std::string> printed; // printer names, one per print
    std::vector<PrintJob> printJobs;  // the whole job, one per print
    std::vector<int> printedPages;
    std::vector<Export> exported;

private:
    FixedPitchTextMeasurer fixed_;
};

} // namespace printdoc
