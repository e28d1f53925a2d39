// The reports as a reader in each language gets them: the short and the long report of a set of
// positions, written in German, English, Chinese and French, read back from the document's own text
// objects. Every word read by the spelling dictionary of the report's language (or the project's word
// list; a Chinese report's Latin words must be listed), no capital after a French comma, no unprintable
// number, no text running off the paper, and no two texts printed over each other except the pairs the layout
// places on purpose.

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ink_recorder.h"
#include "platform/printdoc/TextMarkup.h"
#include "qt/ReportOutput.h"
#include "qt/ReportRenderer.h"
#include "report/LongReport.h"
#include "report/LongReportScenarios.h"
#include "report/ReportBuilder.h"
#include "report/ReportBuilderSupport.h"
#include "support/Dictionaries.h"
#include "support/LanguageWords.h"
#include "texts/InterfaceTexts.h"
#include "texts/LanguageRoutines.h"
#include "texts/ModelTexts.h"
#include "texts/TextStore.h"
#include "texts/TextTable.h"

namespace {

using namespace reporttest;

constexpr const char* kLanguageNames[] = {"German", "English", "Chinese", "French"};

// The program's own measurer: the fonts the report prints with.
const printdoc::TextMeasurer& PrintedWidths() {
    static const QtDocumentOutput output;
    return output.measurer();
}

// ---- the input windows in the report's language ----

const char* interfaceText(int language, const char* window, const char* key) {
    Language l;
    if (!languageFromIndex(language, l)) return nullptr;
    const TextRow* byKey = nullptr;
    for (auto rows : {interfaceTextRows(), addedInterfaceTextRows()})
        for (const TextRow& r : rows) {
            if (std::strcmp(r.key, key) != 0) continue;
            if (std::strcmp(r.window, window) == 0) return rowText(r, l);
            if (!byKey) byKey = &r;
        }
    return byKey ? rowText(*byKey, l) : nullptr;
}

// The windows' texts and lists the reports read, as a user of that language sees them (the German panel with
// each text taken from the language's interface texts).
ReportPanelValues PanelIn(int language) {
    ReportPanelValues v = GermanPanel();
    for (auto& [id, text] : v.texts) {
        const size_t dot = id.find('.');
        const std::string window = id.substr(0, dot), key = id.substr(dot + 1);
        if (const char* t = interfaceText(language, window.c_str(), key.c_str())) text = t;
    }
    // The lists whose items are texts of their window.
    const std::map<std::string, std::pair<const char*, const char*>> lists = {
        {"TForm03_Beton.CB_Vgrund", {"crackedConcreteText", "uncrackedConcreteText"}},
        {"TForm05_Zulagebewehrung.CB_Verbund", {"bondGoodText", "bondModerateText"}},
        {"TForm06_Randbewehrung.CB_Verbund2", {"bondGoodText", "bondModerateText"}},
    };
    for (const auto& [id, keys] : lists) {
        const std::string window = id.substr(0, id.find('.'));
        const char* first = interfaceText(language, window.c_str(), keys.first);
        const char* second = interfaceText(language, window.c_str(), keys.second);
        if (first && second) v.items[id] = {first, second};
    }
    const char* one = interfaceText(language, "TForm00_Haupt", "flameDirectionOneSidedText");
    const char* more = interfaceText(language, "TForm00_Haupt", "flameDirectionMultiSidedText");
    if (one && more) v.items["TForm07_Belastung.CB_BeflammRichtung"] = {one, more};
    if (const char* all = interfaceText(language, "TForm02_SchieneSchraube", "allChannelsText"))
        v.items["TForm02_SchieneSchraube.CB_Schienenprofil"][0] = all;
    return v;
}

// ---- one report in one language ----

struct WrittenReport {
    std::string name;
    std::unique_ptr<Document> m;
    printdoc::PrintDocument doc;
    const printdoc::TextMeasurer& measurer = PrintedWidths();
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel;
    ReportSlotReader slotReader;

    // `reader` reads the report's texts in place of the language's column of the table.
    WrittenReport(const Scenario& s, int language, bool shortForm, ReportSlotReader reader = {})
        : name(std::string(s.name) + (shortForm ? ", short, " : ", long, ") + kLanguageNames[language]),
          m(Calculated(s)), panel(PanelIn(language)),
          slotReader(reader ? std::move(reader) : reportTableReader(language)) {
        // The view captions in the report's language, as the language switch writes them.
        {
            TextStore store;
            attachModelTexts(store, *m);
            applyLanguageIndex(language, store, (*m).input, 0);
        }
        ReportFrameInputs& f = engine.frame;
        const auto caption = [&](const char* key) {
            const char* t = interfaceText(language, "TForm01_Projektdaten", key);
            return std::string(t ? t : "");
        };
        f.engineerCaption = caption("L_Bearbeiter");
        f.projectCaption = caption("L_Bauvorhaben");
        f.positionCaption = caption("L_Bauteil");
        f.dateCaption = caption("L_Datum");
        f.engineerText = "A. Muster";
        f.projectText = "P-17";
        f.positionName = "Pos 1";
        f.dateText = "14.12.2026";
        f.programVersion = "1.2.2.1";
        f.contactLine = reportContactLine();
        for (int i = 0; i < 3; ++i)
            f.footerNoticeLines[static_cast<size_t>(i)] =
                reportWindowText(language, "footerNoticeLines[" + std::to_string(i) + "]");
        ReportBuilder builder{engine, *m, panel, slotReader};
        builder.words = reportWords(language);
        builder.bracketNotConvergedText = reportWindowText(language, "bracketNotConvergedText");
        engine.layout.chapterCounter = 0;
        if (shortForm)
            builder.BuildShortReport();
        else
            LongReport(builder).BuildLongReport();
        // QORVANE_SCAN_PDF_DIR=folder keeps every scanned report as a PDF, for a look by eye.
        if (const char* dir = std::getenv("QORVANE_SCAN_PDF_DIR")) {
            std::string file = name;
            for (char& c : file)
                if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
            exportReportPdf(doc, QString::fromStdString(std::string(dir) + "/" + file + ".pdf"));
        }
    }
};

// ---- text objects with the ink they print ----

// A text object with the boxes of the glyph runs it prints, in the page's printable area.
struct PrintedText {
    std::string text; // without mark-up
    std::vector<QRectF> ink;
    const printdoc::TextObject* object;
    QRectF all() const {
        QRectF u;
        for (const QRectF& r : ink)
            u = u.united(r);
        return u;
    }
};

std::string withoutMarkup(const std::string& s) {
    return printdoc::plainText(printdoc::parseMarkup(s));
}

// Where a text object prints: the report's own renderer draws it onto the recorder (its wrap, its
// alignment, its scripts at their size and shift, its turn), and each glyph run's tight box is kept.
PrintedText printedBox(const printdoc::TextObject& t, double bandLeft, double bandTop, int pageNumber = 1,
                       int totalPages = 1) {
    InkRecorder recorder;
    {
        QPainter painter(&recorder);
        painter.translate(bandLeft, bandTop);
        paintReportText(painter, t, pageNumber, totalPages);
    }
    return PrintedText{withoutMarkup(t.text), std::move(recorder.runs), &t};
}

std::vector<std::vector<PrintedText>> printedTexts(const WrittenReport& r) {
    std::vector<std::vector<PrintedText>> pages;
    for (int i = 0; i < r.doc.pageCount(); ++i) {
        const printdoc::Page& page = r.doc.page(i);
        std::vector<PrintedText> texts;
        for (const auto& o : page.objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                texts.push_back(printedBox(*t, 0, 0, i + 1, r.doc.pageCount()));
        for (const auto& band : page.bands)
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                    texts.push_back(
                        printedBox(*t, band->bounds.left, band->bounds.top, i + 1, r.doc.pageCount()));
        pages.push_back(std::move(texts));
    }
    return pages;
}

// ---- the overlaps the layout means ----

// How far (in units of width) the glyphs of two texts run into each other where they share ink.
double SharedWidth(const PrintedText& a, const PrintedText& b) {
    double widest = 0;
    for (const QRectF& x : a.ink)
        for (const QRectF& y : b.ink) {
            const QRectF both = x.intersected(y);
            if (both.height() > 0) widest = std::max(widest, both.width());
        }
    return widest;
}

// The room two texts side by side keep between their glyphs: 1.5 units (0.4 mm, 1.7 pixels at
// 110 dpi), so that glyphs that meet on screen or paper are found, while the narrowest spacing the
// layout leaves between texts placed apart (a blank at 8 pt less the glyphs' side bearings, 2.2 units
// between "= " and the value after it) passes.
constexpr double kMinGap = 1.5;

// Two texts that print too close: a glyph run of one stands beside a glyph run of the other (their ink
// shares more than a sliver of height) with less than kMinGap between them, or runs into it.
bool TooClose(const PrintedText& a, const PrintedText& b) {
    constexpr double kSliver = 0.5;
    for (const QRectF& x : a.ink)
        for (const QRectF& y : b.ink) {
            const double height = std::min(x.bottom(), y.bottom()) - std::max(x.top(), y.top());
            if (height <= kSliver) continue;
            const double gap = std::max(y.left() - x.right(), x.left() - y.right());
            if (gap < kMinGap) return true;
        }
    return false;
}

// A piece written smaller beside or onto another (a sub- or superscript memo, an exponent): smaller
// type whose top stands off the other's.
bool IsScript(const PrintedText& small, const PrintedText& base) {
    return small.object->font.size < base.object->font.size &&
           small.object->bounds.top != base.object->bounds.top;
}

bool IsSymbolGlyph(const PrintedText& t) {
    return t.object->font.name == "Symbol";
}

// The pairs the layout sets against each other on purpose; each may touch its neighbour by at most
// kTouch units of width, so that a script or glyph that runs into the text beside it is still found.
struct IntendedPair {
    const char* what;
    bool (*matches)(const PrintedText&, const PrintedText&);
};
constexpr double kTouch = 1.5;
const IntendedPair kIntendedPairs[] = {
    {"an exponent or index memo against the base it follows (f_ck,cube^0,5)",
     [](const PrintedText& a, const PrintedText& b) { return IsScript(a, b) || IsScript(b, a); }},
    {"a Symbol-font letter set into a formula against its neighbour (gamma, Delta, psi)",
     [](const PrintedText& a, const PrintedText& b) { return IsSymbolGlyph(a) || IsSymbolGlyph(b); }},
};

bool AllowedPair(const PrintedText& a, const PrintedText& b) {
    if (SharedWidth(a, b) > kTouch) return false;
    return std::any_of(std::begin(kIntendedPairs), std::end(kIntendedPairs),
                       [&](const IntendedPair& p) { return p.matches(a, b); });
}

// ---- the scan ----

struct Finding {
    std::string where, what;
};

std::vector<std::string> UnprintableNumbers(const std::string& text) {
    std::vector<std::string> found;
    for (const char* bad : {"nan", "NaN", "inf", "-0.00", "-0,00", "-99999"}) {
        for (size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1)) {
            // "inf" inside a word ("influence", "infinity" in a note) is a word, not a number.
            // Bytes of multi-byte characters count as letters ("inférieur").
            const auto letter = [](char c) {
                return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
            };
            const bool letterBefore = at > 0 && letter(text[at - 1]);
            const size_t end = at + std::strlen(bad);
            const bool letterAfter = end < text.size() && letter(text[end]);
            const bool numeric = bad[0] == '-';
            if (numeric || (!letterBefore && !letterAfter)) {
                found.push_back(bad);
                break;
            }
        }
    }
    return found;
}

// Where a text's ink has to end, in the printable area's coordinates: 5 mm inside the paper's right
// edge, where printers still print (a text beyond it is cut off on paper or in the PDF).
double PrintedEdge(const printdoc::Page& page) {
    return page.paperWidth() - (page.marginLeftMm + 5) * printdoc::kUnitsPerMm;
}

const dictionaries::Reader& Dictionaries() {
    static const dictionaries::Reader reader;
    return reader;
}

// The data the user typed into the report's frame (names, not words of a language).
constexpr const char* kProjectTexts[] = {"A. Muster", "P-17", "Pos 1"};

// The words of a printed text that the report's language does not know.
std::vector<std::string> StrangeWords(std::string text, Language language) {
    for (const char* data : kProjectTexts)
        for (size_t at = text.find(data); at != std::string::npos; at = text.find(data, at))
            text.replace(at, std::strlen(data), std::string(std::strlen(data), ' '));
    std::vector<std::string> out;
    for (const dictionaries::Stranger& w : Dictionaries().strangers(text, static_cast<int>(language)))
        out.push_back(w.word + (w.knownTo.empty() ? "" : " (a word of " + w.knownTo + ")"));
    return out;
}

// A French list item after a comma starts in lower case: a capital followed by a small letter right
// after ", " ("Béton fissuré, Béton à armatures"). Names and abbreviations (two capitals) may follow,
// and so may the caption of a value ("…, Côtés exposés au feu = Un seul côté", "…, Barre de bord : Ø6").
std::vector<std::string> CapitalsAfterComma(const std::string& text) {
    std::vector<std::string> out;
    const std::u32string t = dictionaries::codePoints(text);
    for (size_t p = t.find(U", "); p != std::u32string::npos; p = t.find(U", ", p + 1)) {
        if (p + 3 >= t.size()) continue;
        const char32_t a = t[p + 2], b = t[p + 3];
        const bool capital = (a >= U'A' && a <= U'Z') || (a >= 0xC0 && a <= 0xDE && a != 0xD7);
        const bool small = (b >= U'a' && b <= U'z') || (b >= 0xDF && b <= 0xFF && b != 0xF7);
        const size_t next = std::min(t.find(U',', p + 2), t.size());
        const std::u32string item = t.substr(p + 2, next - p - 2);
        const bool caption =
            item.find(U" = ") != std::u32string::npos || item.find(U" : ") != std::u32string::npos;
        if (capital && small && !caption)
            out.push_back(dictionaries::utf8(t.substr(p, std::min<size_t>(12, t.size() - p))));
    }
    return out;
}

std::vector<Finding> Scan(const WrittenReport& r, Language language, bool overprints) {
    std::vector<Finding> findings;
    const auto pages = printedTexts(r);
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::string where = r.name + ", page " + std::to_string(p + 1);
        const auto& texts = pages[p];
        for (const PrintedText& t : texts) {
            for (const std::string& w : StrangeWords(t.object->text, language))
                findings.push_back({where, "word outside the language: \"" + w + "\" in \"" + t.text + "\""});
            if (language == Language::French)
                for (const std::string& m : CapitalsAfterComma(t.text))
                    findings.push_back(
                        {where, "capital after a comma in \"" + m + "\" of \"" + t.text + "\""});
            if (language == Language::Chinese)
                for (const std::string& m : language_words::halfWidthMarksAfterChinese(t.text))
                    findings.push_back({where, "half-width mark in \"" + m + "\" of \"" + t.text + "\""});
            if (language == Language::Chinese)
                for (const std::string& m : language_words::halfWidthListingCommasInChinese(t.text))
                    findings.push_back(
                        {where, "half-width comma in Chinese text \"" + m + "\" of \"" + t.text + "\""});
            for (const std::string& m : language_words::doubleBlanks(t.text))
                findings.push_back({where, "two blanks in \"" + m + "\" of \"" + t.text + "\""});
            for (const std::string& m : language_words::blanksBesideCommas(t.text))
                findings.push_back({where, "blank beside a comma in \"" + m + "\" of \"" + t.text + "\""});
            // A caption's name left empty prints its colon first.
            if (const size_t first = t.text.find_first_not_of(' ');
                first != std::string::npos &&
                (t.text.compare(first, 1, ":") == 0 || t.text.compare(first, std::strlen("："), "：") == 0))
                findings.push_back(
                    {where, "\"" + t.text + "\" starts with its colon: the name before it is empty"});
            for (const std::string& mark : language_words::unfilledMarks(t.text))
                findings.push_back({where, "fill mark " + mark + " left in \"" + t.text + "\""});
            for (const std::string& n : UnprintableNumbers(t.text))
                findings.push_back({where, "unprintable number " + n + " in \"" + t.text + "\""});
            const double edge = PrintedEdge(r.doc.page(static_cast<int>(p)));
            if (!t.ink.empty() && t.all().right() > edge) {
                std::ostringstream s;
                s << "\"" << t.text << "\" ends at " << t.all().right() << ", past " << edge
                  << ", 5 mm inside the paper's edge";
                findings.push_back({where, s.str()});
            }
        }
        if (!overprints) continue;
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const PrintedText &a = texts[i], &b = texts[j];
                if (a.text.find_first_not_of(' ') == std::string::npos ||
                    b.text.find_first_not_of(' ') == std::string::npos)
                    continue;
                if (!TooClose(a, b) || AllowedPair(a, b)) continue;
                std::ostringstream s;
                const QRectF ua = a.all(), ub = b.all();
                s << "\"" << a.text << "\" (" << ua.left() << ", " << ua.top() << ") overprints or touches \""
                  << b.text << "\" (" << ub.left() << ", " << ub.top() << ")";
                findings.push_back({where, s.str()});
            }
    }
    return findings;
}

const Scenario& Named(const char* name) {
    const auto& all = Scenarios();
    const auto s =
        std::find_if(all.begin(), all.end(), [&](const Scenario& x) { return x.name == std::string(name); });
    if (s == all.end()) throw std::runtime_error(std::string("no scenario ") + name);
    return *s;
}

// Plain, CEN/TS, fire, fatigue, each bracket variant, hanger and edge reinforcement.
constexpr const char* kScannedScenarios[] = {
    "N + Vy + Vx TR 047",
    "N + Vy + Vx CEN/TS edges all round",
    "fire N + Vy + Vx",
    "fatigue",
    "bracket variant 1",
    "bracket variant 2",
    "bracket variant 3",
    "hanger + kind 3 TR 047",
    "hanger + kind 3 CEN/TS",
    "welded rebar TR 047",
    "no load",
};

class ReportLanguageScan : public ::testing::TestWithParam<int> {
protected:
    std::vector<Finding> ScanAll(bool overprints) {
        const int language = GetParam();
        Language l;
        EXPECT_TRUE(languageFromIndex(language, l));
        int reports = 0;
        std::vector<Finding> findings;
        for (const char* name : kScannedScenarios)
            for (const bool shortForm : {true, false}) {
                const WrittenReport report(Named(name), language, shortForm);
                EXPECT_GT(report.doc.pageCount(), 0) << report.name;
                const auto found = Scan(report, l, overprints);
                findings.insert(findings.end(), found.begin(), found.end());
                ++reports;
            }
        EXPECT_EQ(reports, 2 * static_cast<int>(std::size(kScannedScenarios)));
        return findings;
    }
    static std::string Listed(const std::vector<Finding>& findings) {
        std::ostringstream all;
        all << findings.size() << " findings:\n";
        for (const Finding& f : findings)
            all << f.where << ": " << f.what << "\n";
        return all.str();
    }
};

TEST_P(ReportLanguageScan, EveryWordInTheLanguageEveryNumberPrintable) {
    const auto findings = ScanAll(false);
    EXPECT_TRUE(findings.empty()) << Listed(findings);
}

TEST_P(ReportLanguageScan, NoTwoTextsOverprint) {
    const auto findings = ScanAll(true);
    EXPECT_TRUE(findings.empty()) << Listed(findings);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportLanguageScan, ::testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kLanguageNames[info.param]);
                         });

// A verdict never touches the reference note before it: on every verdict line of the long report
// (a bold right-aligned verdict, notes in the right-hand column at the line's top or up to 4 below
// it) the note's ink ends at least 4 units (more than a blank's 3 at 8 pt) before the verdict's ink
// begins. Two loads 100 mm apart over the two anchors under TR 047 fail the concrete interaction:
// "nicht OK!" right of "TR 047 Gl.(7.44)"; and the scanned positions, in every language.
TEST(ReportVerdicts, NoteEndsClearOfTheVerdict) {
    const Scenario pair{"two loads 100 apart TR 047", [](Document& m) {
                            m.input.designRule = 1;
                            m.input.loadArrangement = 4;
                            m.input.loadCount = 2;
                            m.input.loadX[1] = m.input.gridLoadX[1] = 25;
                            m.input.loadX[2] = m.input.gridLoadX[2] = 125;
                            m.input.loadVyEd[2] = m.input.loadVyEd[1];
                        }};
    std::vector<const Scenario*> scenarios = {&pair};
    for (const char* name : kScannedScenarios)
        scenarios.push_back(&Named(name));
    constexpr double kFreeRoom = 4;
    int checked = 0, failing = 0;
    for (const Scenario* scenario : scenarios)
        for (int language = 0; language < 4; ++language) {
            const WrittenReport r(*scenario, language, false);
            const double noteColumn = r.engine.layout.leftMargin + 500;
            for (int i = 0; i < r.doc.pageCount(); ++i)
                for (const auto& band : r.doc.page(i).bands) {
                    if (band->kind != printdoc::BandKind::ColumnHeader) continue;
                    const auto inBand = [&](const printdoc::TextObject& t) {
                        return printedBox(t, band->bounds.left, band->bounds.top, i + 1, r.doc.pageCount());
                    };
                    for (const auto& ov : band->objects) {
                        const auto* v = std::get_if<printdoc::TextObject>(&ov);
                        if (!v || v->hAlign != printdoc::HAlign::Right || !v->font.bold) continue;
                        const PrintedText verdict = inBand(*v);
                        if (verdict.ink.empty()) continue;
                        if (verdict.text.find('!') != std::string::npos) ++failing;
                        for (const auto& on : band->objects) {
                            const auto* n = std::get_if<printdoc::TextObject>(&on);
                            if (!n || n == v || n->hAlign != printdoc::HAlign::Left) continue;
                            if (n->bounds.top < v->bounds.top || n->bounds.top > v->bounds.top + 4) continue;
                            if (n->bounds.left < noteColumn) continue;
                            const PrintedText note = inBand(*n);
                            for (const QRectF& a : note.ink)
                                for (const QRectF& b : verdict.ink) {
                                    if (a.bottom() <= b.top() || b.bottom() <= a.top()) continue;
                                    EXPECT_GE(b.left() - a.right(), kFreeRoom)
                                        << r.name << ", page " << i + 1 << ": \"" << note.text << "\" | \""
                                        << verdict.text << "\"";
                                    ++checked;
                                }
                        }
                    }
                }
        }
    EXPECT_GT(checked, 100);
    EXPECT_GT(failing, 0); // the failing verdicts, the longest, are among them
}

// ---- labels on the lines of the drawings ----

// Every label of the drawings on page pageIndex (texts placed on the page itself) that starts with
// `prefix` and whose glyphs a line of the drawings runs through: the glyph boxes less half a unit
// all round, so that a line that only grazes a box's edge does not count.
std::vector<std::string> LabelsOnLines(const printdoc::PrintDocument& doc, const std::string& prefix,
                                       int pageIndex) {
    std::vector<std::string> found;
    for (int i = pageIndex; i == pageIndex; ++i) {
        const printdoc::Page& page = doc.page(i);
        std::vector<const printdoc::LineObject*> lines;
        for (const auto& o : page.objects)
            if (const auto* l = std::get_if<printdoc::LineObject>(&o)) lines.push_back(l);
        for (const auto& o : page.objects) {
            const auto* t = std::get_if<printdoc::TextObject>(&o);
            if (!t || t->text.rfind(prefix, 0) != 0) continue;
            const PrintedText label = printedBox(*t, 0, 0, i + 1, doc.pageCount());
            for (const QRectF& run : label.ink) {
                const QRectF inner = run.adjusted(0.5, 0.5, -0.5, -0.5);
                if (inner.isEmpty()) continue;
                for (const printdoc::LineObject* l : lines) {
                    const printdoc::Rect& b = l->bounds;
                    if (!SegmentCrosses(b.left, b.top, b.left + b.width, b.top + b.height, inner)) continue;
                    std::ostringstream s;
                    s << page.name << ": \"" << label.text << "\" (" << run.left() << ", " << run.top()
                      << " - " << run.right() << ", " << run.bottom() << ") on the line (" << b.left << ", "
                      << b.top << ") to (" << b.left + b.width << ", " << b.top + b.height << ")";
                    found.push_back(s.str());
                    break;
                }
            }
        }
    }
    return found;
}

// The bracket page's labels stand clear of every line of its drawings (the member's edges, the
// dimension lines, the arrows): the three bracket variants, in each language.
TEST(ReportDrawings, BracketLabelsClearOfLines) {
    for (const char* name : {"bracket variant 1", "bracket variant 2", "bracket variant 3"})
        for (int language = 0; language < 4; ++language) {
            const WrittenReport r(Named(name), language, false);
            ASSERT_GE(r.doc.pageCount(), 2);
            int labels = 0;
            for (const auto& o : r.doc.page(1).objects)
                labels += std::holds_alternative<printdoc::TextObject>(o);
            EXPECT_GT(labels, 10) << r.name;
            for (const std::string& f : LabelsOnLines(r.doc, "", 1))
                ADD_FAILURE() << r.name << ", " << f;
        }
}

// ---- what the reports say ----

// How many text objects of the report print `text` (mark-up left out).
int Printed(const WrittenReport& r, const std::string& text) {
    int n = 0;
    for (const auto& page : printedTexts(r))
        for (const PrintedText& t : page)
            n += t.text == text;
    return n;
}

// Fatigue on a profile without fatigue resistance values (profile 1) prints zero resistances and an
// unbounded ratio; the report says why: in the long report's fatigue chapter and below its summary,
// and below the short report's summary, in each language. A profile with values (7) prints no such
// note.
TEST(ReportTexts, FatigueWithoutValuesSaysWhy) {
    for (int language = 0; language < 4; ++language) {
        const std::string note = reportWindowText(language, "fatigueNoValuesText");
        ASSERT_FALSE(note.empty());
        EXPECT_EQ(Printed(WrittenReport(Named("fatigue"), language, false), note), 2) << language;
        EXPECT_EQ(Printed(WrittenReport(Named("fatigue"), language, true), note), 1) << language;
        EXPECT_EQ(Printed(WrittenReport(Named("fatigue, profile 7"), language, false), note), 0) << language;
        EXPECT_EQ(Printed(WrittenReport(Named("fatigue, profile 7"), language, true), note), 0) << language;
    }
}

// Page 1's sliding range: the symbol Δ stands at least a blank (3 units at 8 pt) right of the
// caption's last letter, as in German, however long the caption is ("Zone de glissement" ran into
// it), in each language.
TEST(ReportTexts, SlidingRangeSymbolClearOfItsCaption) {
    for (int language = 0; language < 4; ++language) {
        const WrittenReport r(Named("N + Vy + Vx TR 047"), language, false);
        std::string caption = reportTableReader(language)(796);
        caption.erase(0, caption.find_first_not_of(' '));
        caption.erase(caption.find_last_not_of(' ') + 1);
        const auto texts = printedTexts(r).front();
        const auto named = std::find_if(texts.begin(), texts.end(), [&](const PrintedText& t) {
            return t.text.find(caption) != std::string::npos;
        });
        ASSERT_NE(named, texts.end()) << caption;
        const auto delta = std::find_if(texts.begin(), texts.end(), [&](const PrintedText& t) {
            return IsSymbolGlyph(t) && t.text == "D" &&
                   std::abs(t.object->bounds.top - named->object->bounds.top) < 1;
        });
        ASSERT_NE(delta, texts.end()) << caption;
        EXPECT_GE(delta->all().left() - named->all().right(), 3)
            << kLanguageNames[language] << ": " << caption;
    }
}

std::string Trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The printed texts of a report that hold `piece`.
std::vector<PrintedText> Holding(const WrittenReport& r, const std::string& piece) {
    std::vector<PrintedText> out;
    for (const auto& page : printedTexts(r))
        for (const PrintedText& t : page)
            if (t.text.find(piece) != std::string::npos) out.push_back(t);
    return out;
}

// The remarks' sliding sentence: Δx follows it one blank after its last letter where the sentence
// is Chinese (a phrase runs on, "荷载在滑动区 Δx = ±50 mm 内移动。"), and never runs into it, in the
// long and the short report of each language.
TEST(ReportTexts, RemarkDeltaFollowsItsSentence) {
    for (int language = 0; language < 4; ++language)
        for (const bool shortForm : {false, true}) {
            const WrittenReport r(Named("N + Vy + Vx TR 047"), language, shortForm);
            const std::string sentence = Trimmed(reportTableReader(language)(809));
            bool seen = false;
            for (const auto& page : printedTexts(r)) {
                const auto named = std::find_if(page.begin(), page.end(), [&](const PrintedText& t) {
                    return Trimmed(t.text) == sentence;
                });
                if (named == page.end()) continue;
                const auto delta = std::find_if(page.begin(), page.end(), [&](const PrintedText& t) {
                    return IsSymbolGlyph(t) && t.text == "D" &&
                           std::abs(t.object->bounds.top - named->object->bounds.top) < 1;
                });
                ASSERT_NE(delta, page.end()) << r.name;
                const double gap = delta->all().left() - named->all().right();
                EXPECT_GE(gap, 1.5) << r.name;
                if (language == 2) {
                    EXPECT_LE(gap, 8) << r.name; // a blank, not a column
                }
                seen = true;
            }
            EXPECT_TRUE(seen) << r.name << ": " << sentence;
        }
}

// The short report prints the pry-out check once per direction, each line naming its direction
// as the lines beside it do ("... Y", "... X"), in each language.
TEST(ReportTexts, ShortReportNamesEachPryOutDirection) {
    for (int language = 0; language < 4; ++language) {
        const WrittenReport r(Named("N + Vy + Vx TR 047"), language, true);
        const std::string pryOut = Trimmed(reportTableReader(language)(932));
        const auto lines = Holding(r, pryOut);
        ASSERT_EQ(lines.size(), 2u) << r.name;
        EXPECT_EQ(Trimmed(lines[0].text), pryOut + " Y") << r.name;
        EXPECT_EQ(Trimmed(lines[1].text), pryOut + " X") << r.name;
    }
}

// The calculated edge reinforcement's second line (its leg lengths) ends its sentence without a
// comma when no hook length follows, in each language.
TEST(ReportTexts, EdgeReinforcementLegLineEndsWithoutAComma) {
    for (int language = 0; language < 4; ++language) {
        const WrittenReport r(Named("hanger + kind 3 TR 047"), language, false);
        const auto lines = Holding(r, Trimmed(reportTableReader(language)(835)));
        ASSERT_FALSE(lines.empty()) << r.name;
        for (const PrintedText& t : lines) {
            const std::string end = Trimmed(t.text);
            EXPECT_NE(end.back(), ',') << r.name << ": " << t.text;
            EXPECT_FALSE(end.size() >= 3 && end.compare(end.size() - 3, 3, "\xEF\xBC\x8C") == 0)
                << r.name << ": " << t.text;
        }
    }
}

// A concrete check over its limit that the reinforcement takes over (hanger stirrups for the cone,
// calculated edge reinforcement or welded rebar for the C1 edge) prints the verdict that the
// reinforcement governs, never a failure word after "not decisive": at C1,1 = 60 with kind 3, and
// with welded rebar, beta_V7,y = 1.22 > 1.00, in each language.
TEST(ReportTexts, CheckTakenOverByReinforcementDoesNotFail) {
    for (int language = 0; language < 4; ++language) {
        const ReportSlotReader slot = reportTableReader(language);
        std::string failing = slot(767);
        failing.erase(0, failing.find_first_not_of(' '));
        const std::string governs = slot(770);
        EXPECT_EQ(governs.find(failing), std::string::npos) << governs;
        for (const char* name : {"hanger + kind 3 TR 047", "welded rebar TR 047"})
            EXPECT_GE(Printed(WrittenReport(Named(name), language, false), governs), 1)
                << name << ", " << language;
    }
}

// The scan itself: it finds what it is for. A text object of another language, a NaN, and two texts
// set over each other or side by side with their glyphs touching are each reported; a subscript memo on its
// base and a glyph in the Symbol font are not.
TEST(ReportLanguageScanSelf, FindsWhatItLooksFor) {
    const auto text = [](double left, double top, std::string s, double size = 10,
                         const char* font = "Arial") {
        printdoc::TextObject t;
        t.bounds = {left, top, 400, 20};
        t.text = std::move(s);
        t.font.size = size;
        t.font.name = font;
        return t;
    };
    const auto base = text(100, 100, "N");
    const auto b = printedBox(base, 0, 0);
    // A subscript and a Symbol glyph set against the N's last ink (their boxes print 2 in): allowed.
    const double end = b.all().right();
    const auto s = printedBox(text(end - 3, 104, "Rk,c", 8), 0, 0);
    const auto g = printedBox(text(end - 3, 98, "g", 12, "Symbol"), 0, 0);
    EXPECT_TRUE(AllowedPair(b, s));
    EXPECT_TRUE(AllowedPair(b, g));
    // The same run into the N: reported.
    const auto deepSub = printedBox(text(end - 8, 104, "Rk,c", 8), 0, 0);
    const auto deepGlyph = printedBox(text(end - 8, 98, "g", 12, "Symbol"), 0, 0);
    EXPECT_TRUE(TooClose(b, deepSub));
    EXPECT_FALSE(AllowedPair(b, deepSub));
    EXPECT_TRUE(TooClose(b, deepGlyph));
    EXPECT_FALSE(AllowedPair(b, deepGlyph));
    const auto o = printedBox(text(102, 102, "Nachweis"), 0, 0);
    EXPECT_TRUE(TooClose(b, o));
    EXPECT_FALSE(AllowedPair(b, o));
    // "N" is 10·4/3·0.72 = 9.6 wide at 10 pt, set 2 in from its box: a text 3 units right of it is
    // clear, one that starts inside the N is not.
    EXPECT_FALSE(TooClose(b, printedBox(text(100 + 9.6 + 3, 100, "x"), 0, 0)));
    EXPECT_TRUE(TooClose(b, printedBox(text(100 + 5, 100, "x"), 0, 0)));
    // Texts side by side whose glyphs meet or nearly meet (0.5 unit apart, one pixel at 110 dpi) are
    // reported; a blank's room between them (2.2 units, the narrowest spacing of the layout) is not,
    // and neither is the line below, however far it runs under the N.
    const auto xAt = [&](double gap) {
        const double bearing = printedBox(text(0, 100, "x"), 0, 0).all().left();
        return printedBox(text(end + gap - bearing, 100, "x"), 0, 0);
    };
    EXPECT_NEAR(xAt(0.5).all().left() - end, 0.5, 1e-6);
    for (const double gap : {0.0, 0.5, 1.4})
        EXPECT_TRUE(TooClose(b, xAt(gap))) << gap;
    for (const double gap : {1.6, 2.2})
        EXPECT_FALSE(TooClose(b, xAt(gap))) << gap;
    EXPECT_FALSE(TooClose(b, printedBox(text(95, 100 + 14, "Nachweis"), 0, 0)));
    // Blanks print nothing: a text that ends in blanks does not reach the text its blanks run into.
    EXPECT_FALSE(
        TooClose(printedBox(text(100, 100, "kN      "), 0, 0), printedBox(text(125, 100, ">"), 0, 0)));
    EXPECT_EQ(UnprintableNumbers("= nan kN"), std::vector<std::string>{"nan"});
    EXPECT_EQ(UnprintableNumbers("-0.00 kN"), std::vector<std::string>{"-0.00"});
    EXPECT_TRUE(UnprintableNumbers("Zulassung information 0.00").empty());
    // Words of another language in a report's printed text, each in every checked language.
    const struct {
        const char* text;
        Language language;
        const char* word;
    } foreign[] = {
        {"Vérification nicht OK", Language::French, "nicht (a word of de)"},
        {"Anmerkung :", Language::French, "Anmerkung"},
        {"Remark：", Language::Chinese, "Remark"},
        {"混凝土 Beton", Language::Chinese, "Beton"},
        {"Nachweis Betonkantenbruch failure OK", Language::German, "failure (a word of en)"},
        {"Proof of concrete edge entfällt", Language::English, "entfällt"},
    };
    for (const auto& f : foreign) {
        const std::vector<std::string> found = StrangeWords(f.text, f.language);
        EXPECT_NE(std::find_if(found.begin(), found.end(),
                               [&](const std::string& w) { return w.rfind(f.word, 0) == 0; }),
                  found.end())
            << f.text;
    }
    EXPECT_TRUE(StrangeWords("Vérification de la rupture par effet de levier", Language::French).empty());
    EXPECT_EQ(CapitalsAfterComma("Béton fissuré, Béton à armatures courantes").size(), 1u);
    EXPECT_TRUE(CapitalsAfterComma("Béton fissuré, béton à armatures courantes, VIRN 28/15").empty());
    EXPECT_TRUE(
        CapitalsAfterComma("R30, Côtés exposés au feu = Un seul côté, Barre de bord : Ø6 mm").empty());
}

// A fill mark in a row of the report's table (the French shear chapter's heading, slot 852, and
// the Chinese tension chapter's heading, slot 836), planted through the reader the report takes its
// texts from: the scan names the mark in the printed heading.
TEST(ReportLanguageScanSelf, FindsAFillMarkLeftOnThePage) {
    const struct {
        int language;
        int32_t slot;
        const char* planted;
        const char* mark;
    } plants[] = {
        {3, 852, ". Sollicitation en cisaillement %1 ", "%1"},
        {2, 836, ". 拉力作用 {0}", "{0}"},
    };
    for (const auto& p : plants) {
        SCOPED_TRACE(p.planted);
        const ReportSlotReader table = reportTableReader(p.language);
        const WrittenReport report(Named("N + Vy + Vx TR 047"), p.language, false,
                                   [&](int32_t slot) { return slot == p.slot ? p.planted : table(slot); });
        Language language;
        ASSERT_TRUE(languageFromIndex(p.language, language));
        std::vector<Finding> marks;
        for (const Finding& f : Scan(report, language, false))
            if (f.what.rfind("fill mark ", 0) == 0) marks.push_back(f);
        ASSERT_FALSE(marks.empty()) << "the planted mark passed";
        for (const Finding& f : marks)
            EXPECT_EQ(f.what.rfind(std::string("fill mark ") + p.mark + " left in \"", 0), 0u) << f.what;
        // without the plant, the same report prints no mark
        const WrittenReport clean(Named("N + Vy + Vx TR 047"), p.language, false);
        for (const Finding& f : Scan(clean, language, false))
            EXPECT_NE(f.what.rfind("fill mark ", 0), 0u) << f.what;
    }
}

// The ink boxes are where the pixels are: each text object is painted by the renderer onto an image,
// and the box around its dark pixels matches the union of the recorded glyph-run boxes to a pixel
// (anti-aliasing may add one). Plain, right-aligned, wrapped, turned, with sub- and superscripts, in
// the Symbol font and in Chinese.
TEST(ReportLanguageScanSelf, InkBoxesAreWhereThePixelsAre) {
    struct Case {
        const char* what;
        printdoc::TextObject t;
    };
    const auto make = [](std::string s, double width, double height, double size = 8) {
        printdoc::TextObject t;
        t.bounds = {40, 30, width, height};
        t.text = std::move(s);
        t.font.size = size;
        return t;
    };
    std::vector<Case> cases;
    cases.push_back({"plain", make("Nachweis OK", 200, 14)});
    auto right = make("nicht OK!", 200, 14);
    right.hAlign = printdoc::HAlign::Right;
    cases.push_back({"right-aligned", right});
    cases.push_back({"wrapped", make("TR 047 Gl.(7.44) und mehr", 50, 60)});
    auto turned = make("Vyd = 0.00kN", 14, 120, 10);
    turned.rotation = 90;
    cases.push_back({"turned", turned});
    auto scripts = make("N<sub>Rk,c</sub> + x<sup>2,0</sup>", 200, 20);
    scripts.allowMarkup = true;
    cases.push_back({"scripts", scripts});
    auto symbol = make("b", 40, 16, 10);
    symbol.font.name = "Symbol";
    cases.push_back({"symbol", symbol});
    cases.push_back({"Chinese", make("验算 不满足要求", 200, 14)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(400, 200, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            paintReportText(painter, c.t, 1, 1);
        }
        QRect dark;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) dark = dark.united(QRect(x, y, 1, 1));
        ASSERT_FALSE(dark.isEmpty());
        const QRectF ink = printedBox(c.t, 0, 0).all();
        EXPECT_NEAR(ink.left(), dark.left(), 1.5);
        EXPECT_NEAR(ink.right(), dark.right() + 1, 1.5);
        EXPECT_NEAR(ink.top(), dark.top(), 1.5);
        EXPECT_NEAR(ink.bottom(), dark.bottom() + 1, 1.5);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(QORVANE_BINARY_DIR "/src/app/Qorvane_Bib.rcc"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
