/*
 * Builds the page tree of a report and writes it out as text for comparison. Objects enter a page
 * or band through add, which runs nameObject first, so an unnamed object draws its name from the
 * document-wide counter. Pages and bands sit behind unique_ptr and keep their addresses while
 * their containers grow, whereas objects lie directly in vectors. The dump functions walk the
 * finished tree and reduce numbers and colours to short forms.
 */
#include "platform/printdoc/PrintDocument.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace printdoc {

namespace {

std::string& mutableName(ReportObject& object) {
    return std::visit([](auto& o) -> std::string& { return o.name; }, object);
}

// The cases follow the order of the alternatives in ReportObject, from 0 for TextObject to 3 for
// PictureObject. Reordering the variant silently changes the prefixes, and a type appended to it
// would be named as a picture.
const char* namePrefix(const ReportObject& object) {
    switch (object.index()) {
    case 0:
        return "Memo";
    case 1:
        return "Line";
    case 2:
        return "Shape";
    default:
        return "Picture";
    }
}

// Four significant digits absorb rounding noise: 37.7953 becomes 37.8 and 793.7013 becomes 793.7.
// From 10000 up the form turns exponential.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

std::string rectText(const Rect& r) {
    return num(r.left) + "," + num(r.top) + " " + num(r.width) + "x" + num(r.height);
}

// The digits keep the blue-green-red order of Color, so kRed (0x0000FF) prints as #0000FF and not
// as the web's #FF0000. The mask limits the result to seven characters.
std::string colorText(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

const char* styleText(LineStyle s) {
    switch (s) {
    case LineStyle::Solid:
        return "solid";
    case LineStyle::Dash:
        return "dash";
    case LineStyle::Dot:
        return "dot";
    case LineStyle::DashDot:
        return "dashdot";
    case LineStyle::DashDotDot:
        return "dashdotdot";
    }
    return "?";
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

} // namespace

const std::string& objectName(const ReportObject& object) {
    return std::visit([](const auto& o) -> const std::string& { return o.name; }, object);
}

Band* Page::findBand(const std::string& bandName) {
    for (auto& band : bands)
        if (band->name == bandName) return band.get();
    return nullptr;
}

// The returned reference survives later addPage calls, because a growing vector moves the pointers
// and not the pages. It ends when this page is removed or the document is cleared.
Page& PrintDocument::addPage(const std::string& name) {
    pages_.push_back(std::make_unique<Page>());
    pages_.back()->name = name;
    return *pages_.back();
}

Band& PrintDocument::addBand(Page& page, BandKind kind, const std::string& name, const Rect& bounds) {
    auto band = std::make_unique<Band>();
    band->kind = kind;
    band->name = name;
    band->bounds = bounds;
    page.bands.push_back(std::move(band));
    return *page.bands.back();
}

void PrintDocument::nameObject(ReportObject& object) {
    std::string& name = mutableName(object);
    if (name.empty()) name = uniqueName(namePrefix(object));
}

ReportObject& PrintDocument::add(Page& page, ReportObject object) {
    nameObject(object);
    page.objects.push_back(std::move(object));
    // This refers into the vector itself, so a further add to the same page may reallocate and
    // leave it dangling. Finish with the object before adding the next.
    return page.objects.back();
}

ReportObject& PrintDocument::add(Band& band, ReportObject object) {
    nameObject(object);
    band.objects.push_back(std::move(object));
    return band.objects.back();
}

Page* PrintDocument::findPage(const std::string& name) {
    for (auto& page : pages_)
        if (page->name == name) return page.get();
    return nullptr;
}

const Page* PrintDocument::findPage(const std::string& name) const {
    for (const auto& page : pages_)
        if (page->name == name) return page.get();
    return nullptr;
}

// Destroys the first page of that name with its bands and objects, so pointers into it end here.
// The counter is left alone, and later automatic names continue after the removed ones.
bool PrintDocument::removePage(const std::string& name) {
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const auto& p) { return p->name == name; });
    if (it == pages_.end()) return false;
    pages_.erase(it);
    return true;
}

void PrintDocument::clear() {
    pages_.clear();
    nameCounter_ = 0;
}

// The increment comes first, so numbering starts at 1: an unnamed text and then an unnamed line
// become Memo1 and Line2.
std::string PrintDocument::uniqueName(const std::string& prefix) {
    // One running number for the whole document keeps names unique across pages and kinds.
    return prefix + std::to_string(++nameCounter_);
}

// Optional attributes appear where they differ from the default, so a black, left-aligned, wrapped
// text shows just its bounds, font and content. The object's name is not written, so a change in
// numbering does not alter the dump.
std::string dumpObject(const ReportObject& object) {
    std::ostringstream out;
    if (const auto* t = std::get_if<TextObject>(&object)) {
        out << "text " << rectText(t->bounds) << " " << t->font.name << " " << num(t->font.size)
            << (t->font.bold ? " bold" : "");
        if (t->font.color != kBlack) out << " " << colorText(t->font.color);
        if (t->hAlign == HAlign::Center) out << " hcenter";
        if (t->hAlign == HAlign::Right) out << " right";
        if (t->vAlign == VAlign::Center) out << " vcenter";
        if (t->vAlign == VAlign::Bottom) out << " bottom";
        if (t->rotation) out << " rot" << t->rotation;
        if (!t->wordWrap) out << " nowrap";
        if (t->allowMarkup) out << " markup";
        if (t->allowExpressions) out << " expr";
        if (t->fill) out << " fill" << colorText(*t->fill);
        if (t->frame.any()) out << " frame";
        out << " " << quoted(t->text);
    } else if (const auto* l = std::get_if<LineObject>(&object)) {
        out << "line " << rectText(l->bounds) << " w" << num(l->lineWidth) << " " << styleText(l->style);
        if (l->color != kBlack) out << " " << colorText(l->color);
    } else if (const auto* s = std::get_if<ShapeObject>(&object)) {
        out << (s->kind == ShapeKind::Ellipse ? "ellipse " : "rect ") << rectText(s->bounds);
        if (s->fill) out << " fill" << colorText(*s->fill);
        if (s->frameColor != kBlack) out << " frame" << colorText(s->frameColor);
    } else if (const auto* p = std::get_if<PictureObject>(&object)) {
        out << "picture " << rectText(p->bounds) << " " << quoted(p->resourceName);
    }
    return out.str();
}

std::string dumpDocument(const PrintDocument& document) {
    std::ostringstream out;
    static const std::map<BandKind, const char*> kBandNames = {{BandKind::PageHeader, "header"},
                                                               {BandKind::ColumnHeader, "content"},
                                                               {BandKind::PageFooter, "footer"}};
    for (int i = 0; i < document.pageCount(); ++i) {
        const Page& page = document.page(i);
        out << "page " << page.name << "\n";
        for (const auto& band : page.bands) {
            // at() throws std::out_of_range for a kind that kBandNames lacks, so a new BandKind
            // needs an entry there.
            out << "  band " << kBandNames.at(band->kind) << " " << rectText(band->bounds) << "\n";
            for (const auto& object : band->objects)
                out << "    " << dumpObject(object) << "\n";
        }
        for (const auto& object : page.objects)
            out << "  " << dumpObject(object) << "\n";
    }
    return out.str();
}

} // namespace printdoc
