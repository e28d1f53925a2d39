#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SketchPosition.h"
#include "SketchTestSupport.h"
#include "model/Document.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/TextMeasurer.h"
#include "report/ReportBuilder.h"
#include "report/ReportPageEngine.h"
#include "report/ReportPanelState.h"
#include "texts/ReportTexts.h"

namespace reporttest {

// The windows' texts and lists as a German user sees them for the default position.
inline ReportPanelValues GermanPanel() {
    ReportPanelValues v;
    v.separator = '.';
    v.items["TForm02_SchieneSchraube.CB_Schienenprofil"] = {"alle Schienen", "VIRN-ZO 28/15", "VIRN-VI 38/17",
                                                            "VIRN-VI 40/25"};
    v.items["TForm02_SchieneSchraube.CB_Durchmesser"] = {"auto", "M8",  "M10", "M12",
                                                         "M16",  "M20", "M24", "M30"};
    v.texts["TForm02_SchieneSchraube.materialTextGalvanised"] = "feuerverzinkt";
    v.texts["TForm02_SchieneSchraube.materialTextStainless"] = "Edelstahl";
    v.items["TForm03_Beton.CB_Vgrund"] = {"gerissen", "ungerissen"};
    v.texts["TForm04_Bewehrung.RB_Unbewehrter"] = "unbewehrt";
    v.texts["TForm04_Bewehrung.RB_Normal"] = "normal bewehrt";
    v.texts["TForm04_Bewehrung.RB_Dicht"] = "dicht bewehrt";
    v.texts["TFormErgebnis.GrB_Optim"] = "Randabstände";
    v.texts["TForm00_Haupt.CategoryPanel6"] = "Randbewehrung";
    v.items["TForm05_Zulagebewehrung.CB_Verbund"] = {"gut", "mäßig"};
    v.items["TForm06_Randbewehrung.CB_Verbund2"] = {"gut", "mäßig"};
    v.texts["TForm06_Randbewehrung.weldedRebarGradeText"] = "B500A";
    v.texts["TForm00_Haupt.galvanisedSuffix"] = " verzinkt";
    v.texts["TForm06_Randbewehrung.RB_AngeschweistBeVA"] = "Edelstahl: B500NR-1.4571 ";
    v.texts["TForm07_Belastung.ChB_Brandbelastung07"] = "Brand";
    v.texts["TForm07_Belastung.L_FeuerWiderStDauer"] = "Feuerwiderstand ";
    v.texts["TForm07_Belastung.L_BeflammRichtung"] = "Beflammung ";
    v.items["TForm07_Belastung.CB_FeuerWiderStDauer"] = {"R30", "R60", "R90", "R120"};
    v.items["TForm07_Belastung.CB_BeflammRichtung"] = {"einseitig", "mehrseitig"};
    v.position = "Pos 1";
    return v;
}

// The panel as the main window shows the default position: its views laid out in the three-view
// layout, whose left margin the channel sketch takes.
inline ReportPanelValues ScreenOfDefaultPosition(ReportPanelValues v) {
    v.screenMarginLeft = sketchtest::kScreenMarginLeft;
    return v;
}

// The run's catalogue with the galvanised M12 bolt of profile 1 of type 1 ("HS "), as the position
// below reads it.
inline ProductCatalog PositionCatalog() {
    ProductCatalog catalog = StartCatalog();
    catalog.boltTypeTable[1][3][1] = 1;
    return catalog;
}

// The default position with results set by hand: profile 1 passes at 85 %, anchor 1 and load 1
// decide, M12 8.8 bolt; it reads `catalog` (a PositionCatalog, which a test may edit further).
inline std::unique_ptr<Document> PositionWithResults(const ProductCatalog& catalog) {
    auto m = sketchtest::DefaultPosition(catalog);
    const int p = 1;
    m->input.boltSizePerProfile[p] = 3;
    m->input.boltGrade = 1;
    m->design.results.boltGradeIndexPerProfile[p] = 2;
    m->design.results.designOkPerProfile[p] = 1;
    m->design.results.utilisationPerProfile[p] = 0.85f;
    m->design.results.decisiveAnchor[p] = 1;
    m->design.results.decisiveLoadPoint[p] = 1;
    m->design.results.maxAnchorUtilisation[p] = 0.5f;
    m->design.results.maxUtilisationPerLoadPoint[p][1] = 0.85f;
    m->input.allowedUtilisation = 1.0f;
    return m;
}

// The same position over one PositionCatalog that every such position shares and nothing edits.
inline std::unique_ptr<Document> PositionWithResults() {
    static const ProductCatalog catalog = PositionCatalog();
    return PositionWithResults(catalog);
}

struct TextAt {
    double left, top;
    std::string text;
    bool bold;
    double size;
    std::string font;
};

// The texts of a page's content band, in the order they were placed.
inline std::vector<TextAt> contentTexts(const printdoc::PrintDocument& doc,
                                        const std::string& page = "Page1") {
    std::vector<TextAt> out;
    const printdoc::Page* pg = doc.findPage(page);
    if (!pg) return out;
    for (const auto& band : pg->bands) {
        if (band->kind != printdoc::BandKind::ColumnHeader) continue;
        for (const auto& o : band->objects)
            if (const auto* t = std::get_if<printdoc::TextObject>(&o))
                out.push_back(
                    {t->bounds.left, t->bounds.top, t->text, t->font.bold, t->font.size, t->font.name});
    }
    return out;
}

// The first content text of a page at that position (nullptr when none).
inline const TextAt* textAt(const std::vector<TextAt>& texts, double left, double top) {
    for (const auto& t : texts)
        if (t.left == left && t.top == top) return &t;
    return nullptr;
}

inline std::string textAtOrEmpty(const std::vector<TextAt>& texts, double left, double top) {
    const TextAt* t = textAt(texts, left, top);
    return t ? t->text : std::string("<none>");
}

// A builder over a fresh document with the fixed-pitch measurer, German texts. `restart` gives the
// fixture's document and catalogue their first state again.
struct BuilderFixture : ::testing::Test {
    printdoc::PrintDocument doc;
    printdoc::FixedPitchTextMeasurer measurer;
    ReportPageEngine engine{doc, &measurer};
    ReportPanelValues panel = ScreenOfDefaultPosition(GermanPanel());
    ProductCatalog catalog = PositionCatalog(); // the fixture's own, for a test to edit
    std::unique_ptr<Document> m = PositionWithResults(catalog);
    ReportSlotReader de = reportTableReader(0);
    ReportBuilder builder{engine, *m, panel, de};

    void restart() {
        catalog = PositionCatalog();
        *m = *PositionWithResults(catalog);
    }
    std::vector<TextAt> page(const std::string& name = "Page1") { return contentTexts(doc, name); }
    // Every content text of the document, page by page.
    std::vector<std::pair<std::string, TextAt>> all() {
        std::vector<std::pair<std::string, TextAt>> out;
        for (int i = 0; i < doc.pageCount(); ++i)
            for (auto& t : contentTexts(doc, doc.page(i).name))
                out.emplace_back(doc.page(i).name, t);
        return out;
    }
    // The pages and tops where a text occurs.
    std::vector<std::pair<std::string, double>> where(const std::string& text) {
        std::vector<std::pair<std::string, double>> out;
        for (auto& [pageName, t] : all())
            if (t.text == text) out.emplace_back(pageName, t.top);
        return out;
    }
    bool contains(const std::string& text) { return !where(text).empty(); }
};

} // namespace reporttest
