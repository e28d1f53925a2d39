/*
 * Checks which closing notes a report prints, in what order and at what positions, how two flags
 * that call for a note are computed, and how the capacity table is laid out and coloured. A test
 * changes the position m or fields of the builder, runs one builder method, then reads the result
 * back as text, line and cell objects of the document. The fixtures keep document, engine and
 * builder for the length of a test, so loops over cases must clear or reset what the case before
 * left behind. The flag tests instead make a new document, engine and builder for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ReportBuilderSupport.h"

namespace {

using namespace reporttest;

// Holds two builders over the same position: the inherited one, which breaks long notes, and the
// unmeasured one with its own document and engine. A change to m therefore shows in the notes of
// both, while flags such as boltNoteRequired belong to one builder and must be set on the one
// under test.
struct ClosingNotes : BuilderFixture {
    std::string t(int slot) { return de(slot); }

    // The notes' choice and order, written without a measurer (so that no note is broken over
    // lines to fit the sheet).
    printdoc::PrintDocument unmeasuredDoc;
    // Members are initialised in the order they are declared, and each of these is built from the
    // one before it: document, engine, builder. Reordering them would pass on an object that is
    // not yet constructed.
    ReportPageEngine unmeasuredEngine{unmeasuredDoc};
    ReportBuilder unmeasured{unmeasuredEngine, *m, panel, de};

    // Writes the notes on a fresh page and returns their texts in order.
    std::vector<std::string> notes(ReportBuilder& b, printdoc::PrintDocument& d) {
        // The document given must be the one the builder's engine writes to, or the texts are read
        // from the wrong place. Clearing it and replacing the layout makes the result independent
        // of earlier calls; the layout values below come after the replacement because it would
        // discard them.
        d.clear();
        b.engine.layout = ReportLayout{};
        b.engine.NewReportPage();
        b.engine.layout.lineGap = 10;
        b.engine.layout.memoWidth = b.engine.currentPageWidth();
        b.engine.layout.memoHeight = 16;
        b.engine.layout.fontName = "Arial";
        b.WriteClosingNotes();
        std::vector<std::string> out;
        // Notes may run on to a further page, so the texts of all pages are gathered, in page
        // order.
        for (int i = 0; i < d.pageCount(); ++i)
            for (const auto& tx : contentTexts(d, d.page(i).name))
                out.push_back(tx.text);
        return out;
    }
    // Uses the unmeasured builder, so one note comes back as one string and can be compared whole.
    std::vector<std::string> notes() { return notes(unmeasured, unmeasuredDoc); }
    std::string basis(int rule, bool welded) {
        // The note as printed: one blank where its slot pieces meet.
        return singleBlanks(composeBasisNote([this](int32_t s) { return de(s); }, rule, welded));
    }
};

TEST_F(ClosingNotes, NotesByCase) {
    // The expected notes are a function of the fixture, not a ready list, because their wording is
    // read from the text table through t() and basis() when the case runs.
    struct Case {
        const char* name;
        std::function<void(Document&, ReportBuilder&)> setUp;
        std::function<std::vector<std::string>(ClosingNotes&)> expected;
    };
    // Builds the expected list around the notes that every case shares: 891, 892, the basis note,
    // 900, 901, 902. Optional notes have three places: after the basis note, between 901 and 902,
    // or at the end. With {f.t(904)} as afterShort, for example, the order is 891, 892, basis,
    // 900, 901, 904, 902.
    const auto always = [](ClosingNotes& f, const std::string& basisLine,
                           std::vector<std::string> afterBasis = {}, std::vector<std::string> afterShort = {},
                           std::vector<std::string> tail = {}) {
        std::vector<std::string> v = {f.t(891), f.t(892), basisLine};
        v.insert(v.end(), afterBasis.begin(), afterBasis.end());
        v.push_back(f.t(900));
        v.push_back(f.t(901));
        v.insert(v.end(), afterShort.begin(), afterShort.end());
        v.push_back(f.t(902));
        v.insert(v.end(), tail.begin(), tail.end());
        return v;
    };
    const std::vector<Case> cases = {
        {"plain position under TR 047", [](Document&, ReportBuilder&) {},
         [&](ClosingNotes& f) { return always(f, f.basis(1, false)); }},
        {"CEN/TS with welded reinforcement: no method text, note 903 all the same",
         [](Document& m, ReportBuilder&) {
             m.input.designRule = 0;
             m.input.edgeReinforcementKind = 4;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(0, false), {}, {}, {f.t(903)}); }},
        {"length 100 with profile 3",
         [](Document& m, ReportBuilder&) {
             // Note 904 needs both conditions. The two cases after this one each drop one of them,
             // the length of 100 or profile 3, and expect the note to be gone.
             m.input.channelLength = 100;
             m.input.profileIndex = 3;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false), {}, {f.t(904)}); }},
        {"length 150 with profile 3", [](Document& m, ReportBuilder&) { m.input.profileIndex = 3; },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false)); }},
        {"length 100 with profile 5",
         [](Document& m, ReportBuilder&) {
             m.input.channelLength = 100;
             m.input.profileIndex = 5;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false)); }},
        {"reinforcement not considered at 0.999 writes nothing",
         [](Document& m, ReportBuilder&) {
             // Together with the next case this pins the threshold: 0.999 gives no note, 1.0 gives
             // note 910.
             m.input.tensionReinforcementEnabled = 1;
             m.design.results.reinforcementNotConsidered[1][1] = 0.999f;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false)); }},
        {"reinforcement not considered: tension",
         [](Document& m, ReportBuilder&) {
             m.input.tensionReinforcementEnabled = 1;
             m.design.results.reinforcementNotConsidered[1][1] = 1.0f;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false), {}, {}, {f.t(910)}); }},
        {"reinforcement not considered: shear and tension",
         [](Document& m, ReportBuilder&) {
             // With the edge reinforcement added, the single note 912 takes the place of 910; the
             // two are not printed together.
             m.input.tensionReinforcementEnabled = 1;
             m.input.edgeReinforcementKind = 3;
             m.design.results.reinforcementNotConsidered[1][1] = 1.0f;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false), {}, {}, {f.t(912)}); }},
        {"expert-report alpha_p without an edge check: no note 4",
         [](Document& m, ReportBuilder&) { m.design.calc.alphaPFromExpertReport[1] = 1; },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false)); }},
        {"expert-report alpha_p with an edge check",
         [](Document& m, ReportBuilder&) {
             // The flag alone gives no note, as the case before shows. With the edge check, note
             // 899 appears directly after the basis note and not among the notes at the end.
             m.design.calc.alphaPFromExpertReport[1] = 1;
             m.design.results.edgeCheckC21Required = 1;
         },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false), {f.t(899)}); }},
        {"variant 2 with profile 6: notes 11, 12, 13 in order",
         [](Document& m, ReportBuilder& b) {
             // The printed order is 908, 913, 909, so it does not follow the slot numbers.
             b.etaVariant = 2;
             m.input.profileIndex = 6;
             b.slotValues.alphaPNoteRequired = 1;
         },
         [&](ClosingNotes& f) {
             return always(f, f.basis(1, false), {}, {}, {f.t(908), f.t(913), f.t(909)});
         }},
        {"bolt note",
         [](Document&, ReportBuilder& b) {
             // Flag and designation are set by hand here, which keeps the writing of the note
             // apart from the rule that decides on it; NoteFlags.BoltNote tests that rule.
             b.boltNoteRequired = 1;
             b.boltDesignation = "VI 40/22 R12";
         },
         [&](ClosingNotes& f) {
             return always(f, f.basis(1, false), {}, {}, {f.t(905) + "VI 40/22 R12" + f.t(906)});
         }},
        {"a bracket adds exactly two lines", [](Document& m, ReportBuilder&) { m.input.bracketVariant = 2; },
         [&](ClosingNotes& f) {
             return always(f, f.basis(1, false), {}, {}, {f.t(914), f.t(915)});
         }},
        {"double-serrated bolts", [](Document& m, ReportBuilder&) { m.input.doubleSerratedBolts = 1; },
         [&](ClosingNotes& f) { return always(f, f.basis(1, false), {}, {}, {f.t(916)}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unmeasured builder lives through all cases, so its flags are reset by hand beside
        // the restart. Otherwise etaVariant = 2 from one case would add its notes to the next. The
        // design rule is set before setUp so that the CEN/TS case can override it with 0.
        restart();
        m->input.designRule = 1;
        unmeasured.slotValues = {};
        unmeasured.boltNoteRequired = 0;
        unmeasured.etaVariant = 0;
        c.setUp(*m, unmeasured);
        EXPECT_EQ(notes(), c.expected(*this));
    }
}

// A note too long for the sheet goes on in further note lines, 18 apart like the notes, each
// ending 5 mm inside the paper's right edge: with the fixed pitch at 6 pt (4 units a character)
// a note at 63 has 794 - 37.8 - 18.9 - 63 - 2 = 672.3 units, 168 characters. The bolt note of
// 905 + designation + 906 is longer; it breaks before its last ", " or blank that fits, and
// nothing of it is lost. A note that fits stays whole.
TEST_F(ClosingNotes, LongNoteGoesOnInFurtherLines) {
    builder.boltNoteRequired = 1;
    builder.boltDesignation = "VI 40/22 R12";
    const std::string note = t(905) + "VI 40/22 R12" + t(906);
    // Guards the premise: a note short enough for one line would leave nothing to break, and the
    // checks below would prove nothing.
    ASSERT_GT(note.size(), 170u);
    const auto written = notes(builder, doc);
    // rfind starting at position 0 returns 0 exactly when the note begins with x, so this finds
    // the first piece of the broken note without knowing where the break falls.
    const auto first = std::find_if(written.begin(), written.end(),
                                    [&](const std::string& x) { return note.rfind(x, 0) == 0; });
    ASSERT_NE(first, written.end());
    ASSERT_NE(first + 1, written.end());
    EXPECT_LT(first->size(), note.size());
    // Characters are counted, not bytes, because an umlaut takes two bytes in UTF-8 but one pitch
    // of 4 units. 168 characters give 672.0 and pass; 169 give 676.0 and fail.
    EXPECT_LE(printdoc::utf8Length(*first) * 4.0, 672.3);
    // The rest follows with the blank it was broken at.
    std::string joined = *first;
    // Pieces are joined until the note's length is reached, which stops before the next note. If a
    // break lost a blank, the joined text would stay short, take in the following note and fail
    // the comparison.
    for (auto it = first + 1; it != written.end() && joined.size() < note.size(); ++it)
        joined += *it;
    EXPECT_EQ(joined, note);
    // The notes that fit are whole.
    EXPECT_NE(std::find(written.begin(), written.end(), t(891)), written.end());
    const auto tops = contentTexts(doc, "Page1");
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_EQ(tops[i].top - tops[i - 1].top, 18);
}

// Notes step 18 apart at x 63 in 6 points; a note never splits over a page end.
TEST_F(ClosingNotes, LayoutAndPageBreak) {
    doc.clear();
    engine.layout = ReportLayout{};
    engine.NewReportPage();
    engine.layout.lineGap = 10;
    engine.layout.cursorY = 872; // the first note's check passes; the second starts page 2
    builder.WriteClosingNotes();
    const auto first = contentTexts(doc, "Page1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].left, 63);
    // 872 + 18 = 890. The next note would stand at 908; it is expected at 26 on page 2 instead,
    // and the one after it at 26 + 18 = 44.
    EXPECT_EQ(first[0].top, 890);
    EXPECT_EQ(first[0].size, 6);
    const auto second = contentTexts(doc, "Page2");
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0].text, t(892));
    EXPECT_EQ(second[0].top, 26);
    EXPECT_EQ(second[1].top, 44);
}

// The bolt note's designation by profile, bolt size and grade (expert-report variant only).
TEST(NoteFlags, BoltNote) {
    struct Case {
        int eta, profile, size, grade;
        const char* designation; // nullptr: no note
    };
    // Profiles 4 and 5 share one designation at size 5 and grade 4. The row {2, 4, 5, 3} differs
    // from the third row in the grade alone, which is enough to drop the note.
    const Case cases[] = {
        {2, 3, 3, 1, "VI 40/22 R12"},
        {2, 1, 3, 4, "ZO 28/15 R12"},
        {2, 4, 5, 4, "ZE 50/30 V20-O4-70"},
        {2, 5, 5, 4, "ZE 50/30 V20-O4-70"},
        {2, 4, 5, 3, nullptr},
        {2, 1, 4, 2, nullptr},
        {1, 3, 3, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.profile) + "/" + std::to_string(c.size) + "/" +
                     std::to_string(c.grade));
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc);
        auto m = PositionWithResults();
        ReportPanelValues panel;
        panel.screenMarginLeft = sketchtest::kScreenMarginLeft;
        ReportBuilder b(engine, *m, panel, reportTableReader(0));
        // Both fields start with stale values, so the rows without a designation prove that the
        // flag is cleared, and the others that the old designation is replaced.
        b.boltDesignation = "left over";
        b.boltNoteRequired = 1;
        b.etaVariant = c.eta;
        m->input.profileIndex = c.profile;
        // Size and grade are stored per profile, so they go to the index of the profile chosen in
        // this row.
        m->input.boltSizePerProfile[c.profile] = c.size;
        m->design.results.boltGradeIndexPerProfile[c.profile] = c.grade;
        b.ComputeBoltNoteRequired();
        EXPECT_EQ(b.boltNoteRequired, c.designation ? 1 : 0);
        if (c.designation) {
            // Read through text slot 907 and not from the field, so the check covers what a
            // printed text receives.
            EXPECT_EQ(b.text(907), c.designation);
        }
    }
}

// The alpha-p note: edge c1,1 given and beyond c_min, a passing concrete interaction, and the edge
// failure or the interaction governing the profile.
TEST(NoteFlags, AlphaPNote) {
    struct Case {
        const char* name;
        bool c11Ticked;
        float c11, eta, edge;
        int designRule;
        int expected;
    };
    // Utilisation of the profile 0.6 throughout.
    const Case cases[] = {
        {"interaction governs", true, 200, 0.6f, 0.1f, 0, 1},
        {"edge failure governs", true, 200, 0.3f, 0.6f, 0, 1},
        {"neither governs", true, 200, 0.3f, 0.2f, 0, 0},
        {"edge not ticked", false, 200, 0.6f, 0.6f, 0, 0},
        {"edge at c_min", true, 100, 0.6f, 0.6f, 0, 0},
        {"failing interaction", true, 200, 1.2f, 0.6f, 0, 0},
        {"TR 047, case 1, form 1", true, 200, 0.6f, 0.1f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printdoc::PrintDocument doc;
        ReportPageEngine engine(doc);
        auto m = PositionWithResults();
        ReportPanelValues panel;
        panel.screenMarginLeft = sketchtest::kScreenMarginLeft;
        ReportBuilder b(engine, *m, panel, reportTableReader(0));
        // Starts at 1, so a row expecting 0 passes only if the method clears the flag.
        b.slotValues.alphaPNoteRequired = 1;
        m->input.designRule = c.designRule;
        m->design.results.loadComponentCase = 1;
        m->input.edgeDistanceC11 = c.c11;
        m->input.edgeC11Present = c.c11Ticked ? 1 : 0;
        m->derived.cMinPerProfile[1] = 100;
        m->design.results.utilisationPerProfile[1] = 0.6f;
        // Stays at 1 in every row, so the failing interaction is signalled by its eta of 1.2
        // alone.
        m->design.results.concreteOkWithoutReinforcement[1][1] = 1.0f;
        m->design.results.etaK4oForm[1][1] = 1;
        m->design.results.etaK4o1[1][1] = c.eta;
        m->design.results.betaV7yPerAnchor[1][1][1] = c.edge;
        b.ComputeAlphaPNoteRequired();
        EXPECT_EQ(b.slotValues.alphaPNoteRequired, c.expected);
    }
}

// ---- Capacity table ----------------------------------------------------------------------------

struct CapacityTable : BuilderFixture {
    // 20 steps mean 21 values on each axis, so the loop includes step 20. Nd runs from 0 to 20 and
    // Vyd from 0 to 10; the different scales make swapped axes show up in the header texts. The
    // stored table is number 1, and its arrays are indexed with that number.
    void SetUp() override {
        engine.frame.reportTableMode = 1;
        m->design.capacity.storedTableCount = 1;
        m->design.capacity.tableType = 1;
        m->design.capacity.tableStepCount = 20;
        for (int s = 0; s <= 20; ++s) {
            m->design.capacity.tableNdValues[1][s] = 1.0f * s;
            m->design.capacity.tableVydValues[1][s] = 0.5f * s;
        }
    }
    // Table cells are told from other texts in the bands by their frame, so a cell drawn without
    // one would be missed.
    std::vector<printdoc::TextObject> cells() {
        std::vector<printdoc::TextObject> out;
        for (const auto& band : doc.findPage("Page1")->bands)
            for (const auto& o : band->objects)
                if (const auto* t = std::get_if<printdoc::TextObject>(&o); t && t->frame.any())
                    out.push_back(*t);
        return out;
    }
    // Returns a pointer into the vector passed in, which must outlive its use, or null if no cell
    // starts there. Exact comparison of doubles works because the grid positions are whole
    // numbers.
    const printdoc::TextObject* cellAt(const std::vector<printdoc::TextObject>& all, double x, double y) {
        for (const auto& c : all)
            if (c.bounds.left == x && c.bounds.top == y) return &c;
        return nullptr;
    }
};

TEST_F(CapacityTable, GridGeometry) {
    builder.BuildUtilisationTableReport();
    const auto all = cells();
    // 441 body cells, 21 + 21 axis values and the two unit cells.
    EXPECT_EQ(all.size(), 441u + 42u + 2u);
    for (const auto& c : all) {
        // The grid is 23 cells wide and high: one for the header, 21 steps and one for the unit.
        // The last column starts at 13 + 22 × 30 = 673 and the last row at 576 + 22 × 16 = 928.
        EXPECT_GE(c.bounds.left, 13);
        EXPECT_LE(c.bounds.left, 673);
        EXPECT_GE(c.bounds.top, 576);
        EXPECT_LE(c.bounds.top, 928);
        EXPECT_EQ(c.bounds.width, 30);
        EXPECT_EQ(c.bounds.height, 16);
    }
    // Header row: Nd of step 0 at (43, 576), step 20 at 43 + 20 × 30 = 643; its unit cell at 673.
    ASSERT_NE(cellAt(all, 43, 576), nullptr);
    EXPECT_EQ(cellAt(all, 43, 576)->text, "0.00");
    EXPECT_EQ(cellAt(all, 643, 576)->text, "20.00");
    EXPECT_EQ(cellAt(all, 673, 576)->text, "kN");
    EXPECT_EQ(cellAt(all, 673, 576)->font.color, printdoc::kRed);
    // Header column: Vyd of step 20 at y 576 + 21 × 16 = 912, its unit cell below at 928.
    EXPECT_EQ(cellAt(all, 13, 912)->text, "10.00");
    EXPECT_EQ(cellAt(all, 13, 912)->font.color, printdoc::kBlue);
    EXPECT_EQ(cellAt(all, 13, 928)->text, "kN");
    EXPECT_EQ(cellAt(all, 13, 928)->font.color, printdoc::kBlue);
    // A body cell of 0 prints 0.00 on green.
    EXPECT_EQ(cellAt(all, 43, 592)->text, "0.00");
    EXPECT_EQ(*cellAt(all, 43, 592)->fill, 0xAAFFAAu);

    // The header cell: three lines on the page at y 576 + 70 and two axis titles.
    int lines = 0;
    for (const auto& o : doc.findPage("Page1")->objects)
        if (const auto* l = std::get_if<printdoc::LineObject>(&o);
            l && l->bounds.left == 13 && l->bounds.top == 646)
            ++lines;
    EXPECT_EQ(lines, 3);
    const auto texts = page();
    ASSERT_NE(textAt(texts, 13, 575), nullptr);
    EXPECT_EQ(textAt(texts, 13, 575)->text, "N<sub>d</sub>");
    EXPECT_EQ(textAt(texts, 13, 579)->text, "V<sub>yd</sub>");
}

TEST_F(CapacityTable, ColourBands) {
    struct Case {
        float limit, u;
        printdoc::Color fill;
    };
    // The bands move with the allowed utilisation: 1.05 has the third colour at a limit of 1.0 but
    // the second at 1.03. At 1.0 a slight excess such as 1.0005 still counts as within the limit,
    // while 1.002 does not.
    const Case cases[] = {
        {1.0f, 1.0005f, 0xAAFFAA}, {1.0f, 1.002f, 0x00FFFF}, {1.0f, 1.05f, 0xAAAAFF},
        {1.03f, 1.02f, 0xAAFFAA},  {1.03f, 1.05f, 0x00FFFF}, {1.03f, 1.07f, 0xAAAAFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + " " + std::to_string(c.u));
        // Cells are looked up on Page1 by position and the first match wins, so cells left from
        // the case before would be checked in place of the new ones.
        doc.clear();
        m->input.allowedUtilisation = c.limit;
        // Step 0 on both axes is the first body cell, one column and one row in from the header:
        // 13 + 30 = 43 and 576 + 16 = 592.
        m->design.capacity.tableUtilisations[1][0][0] = c.u;
        builder.BuildUtilisationTableReport();
        const auto all = cells();
        ASSERT_NE(cellAt(all, 43, 592), nullptr);
        EXPECT_EQ(*cellAt(all, 43, 592)->fill, c.fill);
    }
}

TEST_F(CapacityTable, NoStoredTableLeavesTheInputDataOnly) {
    // The axis values from SetUp stay in place, so the count alone must suppress the table. The
    // one page still expected shows that the report itself is written.
    m->design.capacity.storedTableCount = 0;
    builder.BuildUtilisationTableReport();
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(doc.pageCount(), 1);
}

} // namespace
