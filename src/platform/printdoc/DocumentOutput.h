#pragma once

#include <string>
#include <vector>

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"

namespace printdoc {

// Where a report document goes besides the preview: the printer and the PDF file, and the text
// measuring of the fonts they print with. The Qt backend implements it; tests record the calls.
class DocumentOutput {
public:
    virtual ~DocumentOutput() = default;
    virtual const TextMeasurer& measurer() const = 0;
    // Prints every page on the printer of that name ("" or "Default": the system's default).
    virtual void print(const PrintDocument& document, const std::string& printerName) = 0;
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
    void print(const PrintDocument& document, const std::string& printerName) override {
        printed.push_back(printerName);
        printedPages.push_back(document.pageCount());
    }
    void exportPdf(const PrintDocument& document, const std::string& fileName) override {
        exported.push_back({fileName, document.info, document.pageCount()});
    }

    std::vector<std::string> printed; // printer names, one per print
    std::vector<int> printedPages;
    std::vector<Export> exported;

private:
    FixedPitchTextMeasurer fixed_;
};

} // namespace printdoc
