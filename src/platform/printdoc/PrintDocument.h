#pragma once

#include "platform/base/Color.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The report document as plain data: pages made of bands and objects, positioned in report units
// (screen pixels at 96 dpi, 37.7953 per centimetre). A renderer turns it into preview, paper or PDF.
namespace printdoc {

inline constexpr double kUnitsPerCm = 37.7953;
inline constexpr double kUnitsPerMm = kUnitsPerCm / 10.0;

// Colours as the report code writes them: red in the low byte, blue in the high byte.
using Color = color::Bgr;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kMedGray = 0xA4A0A0;

inline constexpr int colorRed(Color c) {
    return color::bgrRed(c);
}
inline constexpr int colorGreen(Color c) {
    return color::bgrGreen(c);
}
inline constexpr int colorBlue(Color c) {
    return color::bgrBlue(c);
}

enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string name = "Arial";
    double size = 10; // points
    bool bold = false;
    Color color = kBlack;
};

// The outline of a text object or shape. For a text object each side is drawn only when enabled.
struct Frame {
    bool left = false, top = false, right = false, bottom = false;
    double width = 1;
    LineStyle style = LineStyle::Solid;
    Color color = kBlack;
    void setAll(bool on) { left = top = right = bottom = on; }
    bool any() const { return left || top || right || bottom; }
};

struct TextObject {
    std::string name;
    Rect bounds;
    std::string text; // UTF-8
    Font font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    int rotation = 0; // 0 or 90 (counter-clockwise, reads bottom to top)
    bool wordWrap = true;
    bool allowMarkup = false;      // <b>, <sub>, <sup> and their closing tags
    bool allowExpressions = false; // only [PAGE#] and [TOTALPAGES#] are known
    std::optional<Color> fill;
    Frame frame;
};

// A straight line from (left, top) to (left + width, top + height); width and height may be negative.
struct LineObject {
    std::string name;
    Rect bounds;
    double lineWidth = 1;
    LineStyle style = LineStyle::Solid;
    Color color = kBlack;
};

enum class ShapeKind { Rectangle, Ellipse };

struct ShapeObject {
    std::string name;
    ShapeKind kind = ShapeKind::Rectangle;
    Rect bounds;
    std::optional<Color> fill;
    double frameWidth = 1;
    LineStyle frameStyle = LineStyle::Solid;
    Color frameColor = kBlack;
};

// A picture from the resource pack, drawn at its natural size from the top left of its bounds
// unless stretched. An empty resource name is a picture slot that shows nothing.
struct PictureObject {
    std::string name;
    Rect bounds;
    std::string resourceName;
    bool stretched = false;
};

using ReportObject = std::variant<TextObject, LineObject, ShapeObject, PictureObject>;

const std::string& objectName(const ReportObject& object);

enum class BandKind { PageHeader, ColumnHeader, PageFooter };

// A band is a coordinate origin on the page: its objects are placed relative to its top left.
// Nothing is clipped to the band's bounds.
struct Band {
    std::string name;
    BandKind kind = BandKind::PageHeader;
    Rect bounds; // relative to the page's printable area
    std::vector<ReportObject> objects;
};

struct Page {
    std::string name;
    double paperWidthMm = 210;
    double paperHeightMm = 297;
    double marginLeftMm = 10, marginTopMm = 10, marginRightMm = 10, marginBottomMm = 10;
    std::vector<std::unique_ptr<Band>> bands;
    std::vector<ReportObject> objects; // placed on the page itself, relative to the printable area

    double paperWidth() const { return paperWidthMm * kUnitsPerMm; }
    double paperHeight() const { return paperHeightMm * kUnitsPerMm; }
    double printableWidth() const { return (paperWidthMm - marginLeftMm - marginRightMm) * kUnitsPerMm; }
    double printableHeight() const { return (paperHeightMm - marginTopMm - marginBottomMm) * kUnitsPerMm; }

    Band* findBand(const std::string& bandName);
};

// Document-wide values written into an exported file.
struct DocumentInfo {
    std::string title;
    std::string author;
    std::string creator;
    std::string subject;
};

class PrintDocument {
public:
    PrintDocument() = default;
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    Page& addPage(const std::string& name);
    Band& addBand(Page& page, BandKind kind, const std::string& name, const Rect& bounds);

    // Adds an object to a page or band; an object without a name gets a unique one.
    ReportObject& add(Page& page, ReportObject object);
    ReportObject& add(Band& band, ReportObject object);

    Page* findPage(const std::string& name);
    const Page* findPage(const std::string& name) const;
    bool removePage(const std::string& name);
    void clear();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    Page& page(int index) { return *pages_.at(static_cast<size_t>(index)); }
    const Page& page(int index) const { return *pages_.at(static_cast<size_t>(index)); }

    // A name of the form prefix + number not yet given in this document.
    std::string uniqueName(const std::string& prefix);

    DocumentInfo info;

private:
    void nameObject(ReportObject& object);

    std::vector<std::unique_ptr<Page>> pages_;
    int nameCounter_ = 0;
};

// A short text form of the whole document, one line per page, band and object, for comparisons in tests.
std::string dumpDocument(const PrintDocument& document);
std::string dumpObject(const ReportObject& object);

} // namespace printdoc
