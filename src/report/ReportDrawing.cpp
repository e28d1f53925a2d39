/*
 * Builds the parts of a scaled report sketch out of plain line, ellipse and text objects on
 * document pages. The compound operations work out their geometry first and then go through line,
 * shape or label, each of which fills one object and moves it into the engine's document. Arrows,
 * arcs, dimensions and load labels look their page up by name, while styled lines, and with them
 * the nut and the bolt assembly, go to the engine's current page, so the pages must exist before
 * drawing starts. Positions arrive already scaled; millimetre sizes read from the model and its
 * catalog are multiplied by sketchScale here.
 */
#include "report/ReportDrawing.h"

#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "model/ReinforcementGeometry.h"
#include "model/RulesPlacement.h"
#include "model/ViewInput.h"
#include "report/ReportNumberFormat.h"
#include "report/ReportPageEngine.h"

using namespace printdoc;

namespace {

// Turns a signed table index into an unsigned one and throws for a negative index or one at or
// past the end. With 5 rows, 4 passes and both 5 and -1 throw.
size_t slot(int32_t index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range("report drawing: index " + std::to_string(index) + " outside its table");
    return static_cast<size_t>(index);
}

} // namespace

// Unknown codes, negative ones included, fall through to black instead of throwing.
Color colourOfCode(int32_t code) {
    switch (code) {
    case 0:
        return kLoadGreen;
    case 1:
        return kBlue;
    case 2:
        return kRed;
    default:
        return kBlack;
    }
}

ReportDrawing::ReportDrawing(ReportPageEngine& engine_, ViewInput& model_, float sketchScale_,
                             char decimalSeparator_)
    : engine(engine_), model(model_), sketchScale(sketchScale_), decimalSeparator(decimalSeparator_) {}

// ---- Objects ----------------------------------------------------------------------------------------

Page& ReportDrawing::pageNamed(const std::string& pageName) const {
    // The page is looked up again for each operation, so no page reference has to outlive a change
    // to the document. A name that is not found is a programming error and throws, so nothing
    // lands on a wrong page.
    Page* page = engine.document().findPage(pageName);
    if (!page) throw std::logic_error("report drawing on the missing page " + pageName);
    return *page;
}

Page& ReportDrawing::currentPage() const {
    if (!engine.currentPage) throw std::logic_error("report drawing before the first page");
    return *engine.currentPage;
}

// Left and top are the start point; width and height are signed offsets to the end point. The
// callers rely on this: a width of -5 runs 5 units to the left.
void ReportDrawing::line(Page& page, float left, float top, float width, float height, Color colour,
                         double lineWidth, LineStyle style) {
    LineObject l;
    l.bounds = {left, top, width, height};
    l.color = colour;
    l.lineWidth = lineWidth;
    l.style = style;
    engine.document().add(page, std::move(l));
}

void ReportDrawing::shape(Page& page, ShapeKind kind, float left, float top, float width, float height,
                          Color fill, Color frameColour) {
    ShapeObject s;
    s.kind = kind;
    s.bounds = {left, top, width, height};
    s.fill = fill;
    s.frameColor = frameColour;
    engine.document().add(page, std::move(s));
}

// The box is taken as given. For text turned by 90 degrees the caller has to swap the measured
// width and height beforehand.
void ReportDrawing::label(Page& page, const std::string& text, int32_t fontSize, Color colour, int rotation,
                          float left, float top, float width, float height) {
    TextObject t;
    t.bounds = {left, top, width, height};
    t.text = text;
    t.font.name = kDrawingFontName;
    t.font.size = fontSize;
    t.font.bold = true;
    t.font.color = colour;
    t.rotation = rotation;
    // The box comes from a measure of the plain face; a bold or wider printed face must not break the
    // label onto a second line.
    t.wordWrap = false;
    engine.document().add(page, std::move(t));
}

// j is printed unchanged, so the number in the label is the same one that indexes the load tables.
std::string ReportDrawing::loadLabelText(const std::string& name, int32_t j, float value) const {
    return name + std::to_string(j) + "=" + reportF(value, 6, 2, decimalSeparator) + "kN";
}

std::string ReportDrawing::lengthText(float value) const {
    return reportF(value, 6, 0, decimalSeparator);
}

// ---- Measuring and lines ----------------------------------------------------------------------------

ReportDrawing::TextSize ReportDrawing::MeasureText(int32_t fontSize, const std::string& fontName,
                                                   const std::string& text) {
    const TextExtent extent = engine.MeasureText(fontSize, fontName, text);
    return {static_cast<float>(extent.width), static_cast<float>(extent.height)};
}

void ReportDrawing::AddStyledLine(int32_t lineWidth, int32_t style, int32_t colour, float left, float top,
                                  float width, float height) {
    LineStyle lineStyle = LineStyle::Solid;
    if (style == 2) lineStyle = LineStyle::Dot;
    if (style == 3) lineStyle = LineStyle::DashDot;
    // -1 is tested before the mask because it stands for white here; for other values only the low
    // 24 bits are kept as the colour.
    const Color c = colour == -1 ? kWhite : static_cast<Color>(colour) & 0xFFFFFF;
    line(currentPage(), left, top, width, height, c, lineWidth, lineStyle);
}

// ---- Arrows -----------------------------------------------------------------------------------------

void ReportDrawing::drawArrow(const std::string& pageName, bool vertical, int32_t direction, Color colour,
                              float x, float y, float length) {
    Page& page = pageNamed(pageName);
    // The arrowhead is 20 mm long at the sketch scale, whatever the length of the shaft.
    float h = 20 * sketchScale;
    // Reversing both signs mirrors the whole arrow about its starting point, so the table of
    // pieces below serves both directions.
    if (direction == 1) {
        h = -h;
        length = -length;
    }
    // Lines as (along, across) offsets; a vertical arrow swaps the axes and mirrors the barbs.
    struct Piece {
        float start, side, along, across;
    };
    // With h = 20 and length = 100 the shaft runs from 0 to 100, the barbs from the tip at 100
    // back to 80, 6 units to either side, and the inner lines from 88 to the same barb ends. The
    // result is a closed head with a notch at its back.
    const Piece pieces[5] = {
        {0, 0, length, 0},
        {length, 0, -h, -0.3f * h},
        {length - 0.6f * h, 0, -0.4f * h, -0.3f * h},
        {length - 0.6f * h, 0, -0.4f * h, 0.3f * h},
        {length, 0, -h, 0.3f * h},
    };
    for (const Piece& p : pieces) {
        if (vertical)
            line(page, x, y + p.start, 0.0f - p.across + 0.0f, p.along, colour); // no negative zero
        else
            line(page, x + p.start, y, p.along, p.across, colour);
    }
}

// The unnamed tag argument only selects the overload; the page name and the colour are fixed in
// the body.
void ReportDrawing::DrawHorizontalArrow(OnFirstPage, int32_t direction, float x, float y, float length) {
    drawArrow(kFirstPageName, false, direction, kLoadGreen, x, y, length);
}

void ReportDrawing::DrawHorizontalArrow(OnSecondPage, int32_t direction, int32_t colourCode, float x, float y,
                                        float length) {
    drawArrow(kSecondPageName, false, direction, colourOfCode(colourCode), x, y, length);
}

// The flag is not a colour code: 0 means blue here, but load green in the second-page overload.
void ReportDrawing::DrawVerticalArrow(OnFirstPage, int32_t direction, int32_t colourFlag, float x, float y,
                                      float length) {
    drawArrow(kFirstPageName, true, direction, colourFlag == 0 ? kBlue : kRed, x, y, length);
}

void ReportDrawing::DrawVerticalArrow(OnSecondPage, int32_t direction, int32_t colourCode, float x, float y,
                                      float length) {
    drawArrow(kSecondPageName, true, direction, colourOfCode(colourCode), x, y, length);
}

// ---- Arcs -------------------------------------------------------------------------------------------

void ReportDrawing::drawArc(const std::string& pageName, float cx, float cy, float r, float start, float end,
                            float step, Color colour) {
    // A zero or non-finite step would make the number of pieces infinite.
    if (step == 0 || !std::isfinite(step) || !std::isfinite(start) || !std::isfinite(end)) return;
    Page& page = pageNamed(pageName);
    // The count may be fractional, and only whole steps are drawn. From 0 to 90 a step of 5 gives
    // 18 lines; a step of 40 gives n = 2.25, so two lines are drawn and the arc stops at 80
    // degrees.
    const double n = std::fabs((static_cast<double>(end) - start) / step);
    const double toRadians = kPi / 180.0;
    // The sine is subtracted because y grows downward on the page. For centre (100, 100) and
    // radius 50, 90 degrees gives (100, 50), above the centre.
    auto point = [&](double angle) {
        return std::pair<float, float>{static_cast<float>(cx + r * std::cos(angle * toRadians)),
                                       static_cast<float>(cy - r * std::sin(angle * toRadians))};
    };
    // Both angles are computed from i instead of being summed up, so rounding does not build up
    // and each line starts exactly at the point where the one before it ended.
    for (int64_t i = 1; static_cast<double>(i) <= n; ++i) {
        const auto [x1, y1] = point(start + static_cast<double>(i - 1) * step);
        const auto [x2, y2] = point(start + static_cast<double>(i) * step);
        line(page, x1, y1, x2 - x1, y2 - y1, colour);
    }
}

void ReportDrawing::DrawArc(OnFirstPage, float cx, float cy, float r, float start, float end, float step) {
    drawArc(kFirstPageName, cx, cy, r, start, end, step, kBlack);
}

void ReportDrawing::DrawArc(OnSecondPage, int32_t colourCode, float cx, float cy, float r, float start,
                            float end, float step) {
    drawArc(kSecondPageName, cx, cy, r, start, end, step, colourOfCode(colourCode));
}

// The six floats come in exactly the reverse order of the first-page overload. The compiler cannot
// tell a mix-up, so check the order at each call.
void ReportDrawing::DrawArc(float step, float end, float start, float r, float cy, float cx) {
    drawArc(currentPage().name, cx, cy, r, start, end, step, kBlack);
}

void ReportDrawing::DrawFirstPageArc(float step, float end, float start, float r, float cy, float cx) {
    drawArc(kFirstPageName, cx, cy, r, start, end, step, kBlack);
}

// ---- Dimensions -------------------------------------------------------------------------------------

void ReportDrawing::drawDimension(const std::string& pageName, bool vertical, int32_t side, float x, float y,
                                  float length) {
    Page& page = pageNamed(pageName);
    const float s = sketchScale;
    // Only the dots and the overhangs are scaled here; x, y and length are already in report
    // units.
    const float r = model.geometry.dimDotRadius * s;
    const float e = 0.3f * model.geometry.dimExtLineLength * s;
    // The two shares add up to the full extension length, so side only shifts the extension lines
    // across the dimension line. With dimExtLineLength = 10 and a scale of 2, side 0 gives 8
    // before and 12 after, and the dimension line overshoots each end by e = 6.
    const float before = (side == 0 ? 0.4f : 0.6f) * model.geometry.dimExtLineLength * s;
    const float after = (side == 0 ? 0.6f : 0.4f) * model.geometry.dimExtLineLength * s;
    if (vertical) {
        line(page, x - before, y, before + after, 0);
        line(page, x - before, y + length, before + after, 0);
        line(page, x, y - e, 0, length + 2 * e);
        // An ellipse is placed by its top left corner, so r is subtracted to centre the dot on the
        // crossing of the two lines.
        shape(page, ShapeKind::Ellipse, x - r, y - r, 2 * r, 2 * r, kMedGray);
        shape(page, ShapeKind::Ellipse, x - r, y + length - r, 2 * r, 2 * r, kMedGray);
    } else {
        line(page, x, y - before, 0, before + after);
        line(page, x + length, y - before, 0, before + after);
        line(page, x - e, y, length + 2 * e, 0);
        shape(page, ShapeKind::Ellipse, x - r, y - r, 2 * r, 2 * r, kMedGray);
        shape(page, ShapeKind::Ellipse, x + length - r, y - r, 2 * r, 2 * r, kMedGray);
    }
}

void ReportDrawing::DrawHorizontalDimension(OnFirstPage, int32_t side, float x, float y, float length) {
    drawDimension(kFirstPageName, false, side, x, y, length);
}
void ReportDrawing::DrawHorizontalDimension(OnSecondPage, int32_t side, float x, float y, float length) {
    drawDimension(kSecondPageName, false, side, x, y, length);
}
void ReportDrawing::DrawVerticalDimension(OnFirstPage, int32_t side, float x, float y, float length) {
    drawDimension(kFirstPageName, true, side, x, y, length);
}
void ReportDrawing::DrawVerticalDimension(OnSecondPage, int32_t side, float x, float y, float length) {
    drawDimension(kSecondPageName, true, side, x, y, length);
}

// ---- Nut --------------------------------------------------------------------------------------------

void ReportDrawing::DrawNutSideView(int32_t boltSize, float x, float y) {
    // The row is used by position: b[1] is the nut height, b[3] its full width, b[7] half the
    // width of its flat face, and b[5] and b[6] place the inner edges.
    const auto& b = model.catalog.boltDimensionTable[slot(boltSize, model.catalog.boltDimensionTable.size())];
    const float s = sketchScale;
    const float H = b[1] * s, W = b[3] * s;
    // k is the size of the corner bevel, and Hi and Wi are what is left of the sides between two
    // bevels. With b[1] = 10, b[3] = 20, b[7] = 8 and a scale of 1, k is 2, Hi is 6 and Wi is 16.
    const float k = (b[3] / 2 - b[7]) * s;
    const float Hi = H - 2 * k, Wi = W - 2 * k;
    auto l = [&](float left, float top, float width, float height) {
        AddStyledLine(1, 1, 0, left, top, width, height);
    };
    // The outline is walked from the lower left bevel up, across the top and down the right side.
    // Each line starts where the previous one ended, and the last one closes the foot from x + k,
    // so a changed offset opens a gap at its neighbour.
    l(x + k, y, -k, -k);
    l(x, y - k, 0, -Hi);
    l(x, y - k - Hi, k, -k);
    l(x + k, y - H, Wi, 0);
    l(x + W - k, y - H, k, k);
    l(x + W, y - H + k, 0, Hi);
    l(x + W, y - k, -k, k);
    l(x + k, y, Wi, 0);
    // Each of the two inner edges takes five lines: a vertical of height Hi and, at both of its
    // ends, two bevels that spread to the left and right.
    for (float e : {x + b[5] * s, x + (b[5] + b[6]) * s}) {
        l(e - k, y, k, -k);
        l(e + k, y, -k, -k);
        l(e, y - k, 0, -Hi);
        l(e, y - H + k, -k, -k);
        l(e, y - H + k, k, -k);
    }
}

// ---- Load labels ------------------------------------------------------------------------------------

void ReportDrawing::AddShearYLabels(int32_t j, int32_t fontSize, float x, float y) {
    // j is checked once, against loadVyEd, and the same slot then reads loadVyg and loadVyq, so
    // the three tables have to cover the same loads.
    const size_t jj = slot(j, model.input.loadVyEd.size());
    const float s = sketchScale;
    const bool table = engine.frame.reportTableMode == 1;
    const bool design = DesignLoadsOnChannel(model.input);
    // Labels with a value start 10 mm higher than the bare names of table mode. With y = 100,
    // loadArrowLength = 60 and a scale of 2, top is 170 with values and 190 in table mode.
    const float o = table ? 0.0f : -10 * s;
    const float top = y + (model.geometry.loadArrowLength - 15) * s + o;
    Page& page = pageNamed(kFirstPageName);
    auto add = [&](const std::string& name, float value, auto leftOf) {
        const std::string text = table ? name : loadLabelText(name, j, value);
        // The text is measured at the full font size but printed two sizes smaller, and the
        // padding adds further room for the bold face.
        TextSize size = MeasureText(fontSize, kDrawingFontName, text);
        size.width += 10;
        size.height += 5;
        const float w = size.width, h = size.height;
        // The text is turned by 90 degrees, so the box is h wide and w high, and leftOf gets h
        // because that is its extent across the page.
        label(page, text, fontSize - 2, kBlue, 90, leftOf(h), top, h, w);
    };
    if (design) {
        add("Vyd", model.input.loadVyEd[jj], [&](float h) { return x - 1.0f * h / 2 + 2; });
    } else {
        // Vyg is moved further left than a single design label to make room for Vyq, which starts
        // at x - 2. For h = 20 it starts at x - 13 instead of x - 8, and it keeps that place even
        // when Vyq is zero and left out.
        add("Vyg", model.input.loadVyg[jj], [&](float h) { return x - 1.5f * h / 2 + 2; });
        if (model.input.loadVyq[jj] != 0) add("Vyq", model.input.loadVyq[jj], [&](float) { return x - 2; });
    }
}

void ReportDrawing::AddShearXLabels(int32_t j, int32_t fontSize, float x, float y) {
    const size_t jj = slot(j, model.input.loadVxEd.size());
    const float s = sketchScale;
    // Half of the profile's column 1, scaled; the labels are stacked upward from this distance
    // above y.
    const float halfWidth =
        model.catalog.profileTable[slot(model.input.profileIndex, model.catalog.profileTable.size())][1] / 2 *
        s;
    Page& page = pageNamed(kFirstPageName);
    auto add = [&](const std::string& name, float value, float f) {
        const std::string text = loadLabelText(name, j, value);
        TextSize size = MeasureText(fontSize, kDrawingFontName, text);
        size.width += 10;
        size.height += 5;
        const float w = size.width, h = size.height;
        // f is the distance from the profile edge to the top of the box, in box heights. For h =
        // 20, Vxq with 1.0 stands directly on the edge and Vxg with 1.7 has its top 34 above it,
        // which puts it over Vxq.
        label(page, text, fontSize - 2, kLoadGreen, 0, x - w / 2, y - halfWidth - f * h, w, h);
    };
    if (DesignLoadsOnChannel(model.input)) {
        add("Vxd", model.input.loadVxEd[jj], 1.0f);
    } else {
        add("Vxg", model.input.loadVxg[jj], 1.7f);
        if (model.input.loadVxq[jj] != 0) add("Vxq", model.input.loadVxq[jj], 1.0f);
    }
}

void ReportDrawing::DrawTensionLabelsAndBolt(int32_t j, int32_t fontSize, float x, float y) {
    const size_t jj = slot(j, model.input.loadNg.size());
    const size_t p = slot(model.input.profileIndex, model.catalog.profileTable.size());
    const float s = sketchScale;
    const bool table = engine.frame.reportTableMode == 1;
    const bool design = DesignLoadsOnChannel(model.input);
    const bool fatigue = model.input.fatigueEnabled == 1;
    // True only when a separate Nq label will be drawn; the fatigue label further down uses it to
    // find a free place.
    const bool variablePart = !design && model.input.loadNq[jj] != 0;
    Page& first = pageNamed(kFirstPageName);

    // 1.-3. Tension labels.
    const float o = table ? 20 * s : 0.0f;
    // 1.5 moves the first label left as soon as a second one may stand beside it, either Nq or the
    // fatigue range; a lone design label is centred near x.
    const float f = (!design || fatigue) ? 1.5f : 1.0f;
    const float top = y + (model.geometry.loadArrowLength - 15) * s + o;
    auto turned = [&](const std::string& text, float labelTop, auto leftOf) {
        TextSize size = MeasureText(fontSize, kDrawingFontName, text);
        size.width += 10;
        size.height += 3;
        const float w = size.width, h = size.height;
        label(first, text, fontSize - 2, kRed, 90, leftOf(h), labelTop, h, w);
    };
    const std::string name = design ? "Nd" : "Ng";
    // The design force is stored per profile and load, whereas Ng has one value per load, so only
    // the first read needs the profile index.
    const float value = design ? model.input.loadNEdPerProfile[p][jj] : model.input.loadNg[jj];
    turned(table ? name : loadLabelText(name, j, value), top, [&](float h) { return x - f * h / 2 + 2; });
    if (variablePart)
        turned(table ? "Nq" : loadLabelText("Nq", j, model.input.loadNq[jj]), top,
               [&](float) { return x - 2; });
    // 4. Fatigue load range, also in table mode.
    if (fatigue) {
        const std::string text =
            "\u0394NEk=" + reportF(model.input.fatigueLoadRange, 6, 2, decimalSeparator) + "kN";
        // This label starts 5 mm higher than the normal label position and ignores the table
        // offset. When Nq already occupies x - 2, it moves right to x + 0.4 h, which is x + 8 for
        // h = 20.
        turned(text, y + (model.geometry.loadArrowLength - 20) * s,
               [&](float h) { return variablePart ? x + 0.8f * h / 2 : x - 2; });
    }

    // 5. Bolt assembly.
    const int32_t m = model.input.boltSizePerProfile[p];
    const auto& b = model.catalog.boltDimensionTable[slot(m, model.catalog.boltDimensionTable.size())];
    // F is the level from which the standoff is measured downward; F + S is the top of the fixture
    // and F + S + T its underside. With y = 100, a fixture of 20, a standoff of 30 and a scale of
    // 1, F is 60 and the fixture spans 90 to 110.
    const float F = y - (model.input.fixtureThickness / 2 + model.input.standoffDistance) * s;
    const float T = model.input.fixtureThickness * s, S = model.input.standoffDistance * s;
    const float D = model.geometry.drawnInstallationDistance * s;
    // H is the nut height, C half the nut width, R half the bolt thickness and B2 half the width
    // of the drawn piece of fixture. The half sizes keep everything symmetrical about x.
    const float H = b[1] * s, C = b[3] / 2 * s, R = b[9] * s, B2 = b[2] * s;
    auto solid = [&](float l, float t, float w, float h) { AddStyledLine(1, 1, 0, l, t, w, h); };
    auto dotted = [&](float l, float t, float w, float h) { AddStyledLine(1, 2, 0, l, t, w, h); };
    solid(x - B2, F + S, 0, T);
    solid(x - B2, F + S, 2 * B2, 0);
    solid(x + B2, F + S, 0, T);
    solid(x - B2, F + S + T, 2 * B2, 0);
    // The nut is placed by its foot, so adding H makes its top touch the underside of the fixture.
    DrawNutSideView(m, x - C, F + S + T + H);
    if (model.geometry.drawnInstallationDistance > 0) {
        // m has been checked against boltDimensionTable only, so washerDiameters must cover the
        // same bolt sizes.
        const float U = model.catalog.washerDiameters[static_cast<size_t>(m)] / 2 * s;
        solid(x - U, F, 2 * U, 0);
        solid(x - U, F, 0, D);
        solid(x + U, F, 0, D);
        solid(x - U, F + D, 2 * U, 0);
        // Inside the solid box of height D the bolt is hidden, so its sides are dotted.
        dotted(x - R, F, 0, D);
        dotted(x + R, F, 0, D);
    }
    // A nut below the box is drawn only if it fits in the standoff, and the one against the
    // fixture only if two fit. With a nut height of 10, D = 5 and a scale of 1, a standoff of 30
    // takes both, at F + 5 to F + 15 and F + 20 to F + 30; a standoff of 20 takes only the first.
    if (b[1] + model.geometry.drawnInstallationDistance <= model.input.standoffDistance)
        DrawNutSideView(m, x - C, F + D + H);
    if (2 * b[1] + model.geometry.drawnInstallationDistance <= model.input.standoffDistance)
        DrawNutSideView(m, x - C, F + S);
    // The bare length of bolt between the two nuts. In the example with a standoff of 30 it is 5;
    // when it is zero or negative no bolt sides are drawn there.
    const float E = S - 2 * H - D;
    if (E > 0) {
        solid(x - R, F + D + H, 0, E);
        solid(x + R, F + D + H, 0, E);
    }
    dotted(x - R, F + S, 0, T);
    dotted(x + R, F + S, 0, T);
    // Z is the outer face of the nut under the fixture, where the free end of the bolt begins.
    const float Z = F + S + T + H;
    const float k = (b[3] / 2 - b[7]) * s;
    // What remains of the bolt after standoff, fixture and one nut. A bolt of 80 with 30, 20 and
    // 10 taken off leaves 20 to draw.
    const float P =
        (model.input.boltLength - model.input.standoffDistance - model.input.fixtureThickness - b[1]) * s;
    // The sides stop k before the end, and two bevels lead to an end face narrowed by k on each
    // side. The bevel size is the nut's own.
    solid(x - R, Z, 0, P - k);
    solid(x - R, Z + P - k, k, k);
    solid(x + R, Z, 0, P - k);
    solid(x + R, Z + P - k, -k, k);
    solid(x - R, Z + P - k, 2 * R, 0);
    solid(x - R + k, Z + P, 2 * (R - k), 0);
}

// ---- Welded bar with a bend -------------------------------------------------------------------------

void ReportDrawing::drawWeldedBarHook(const std::string& pageName, int32_t side, int32_t direction, float x,
                                      float y, float d, float legLength, float weldedLength,
                                      float reduction) {
    Page& page = pageNamed(pageName);
    const float q = sketchScale;
    // A leg longer than c12 is cut back to c12 less the cover. With a leg of 300, c12 of 250 and a
    // cover of 30, excess is 80 and 220 of the leg remains.
    const float excess = legLength > model.input.edgeDistanceC12
                             ? legLength - model.input.edgeDistanceC12 + model.input.concreteCover
                             : 0.0f;
    // h is the straight part, without the 3 d that the outside of the bend takes up. Its sign
    // follows side, so -1 sends the bar downward without separate code. With the leg above, d =
    // 10, a welded length of 100 and no reduction it is 290 times the scale.
    const float h = static_cast<float>(side) * (weldedLength + legLength - 3 * d - excess - reduction) * q;
    const float dq = d * q;
    // The straight part: two sides and the end at y.
    line(page, x, y - h, 0, h);
    line(page, x, y, dq, 0);
    line(page, x + dq, y - h, 0, h);
    // The bend and the tail along the channel.
    const float yc = y - h;
    // The radii differ by one bar diameter, which keeps the bar equally thick through the bend.
    const float outer = 3 * dq, inner = 2 * dq;
    // This call has to come before tail is computed, because it sets the barDrawLength read on the
    // next line for this diameter.
    SetRebarLegLength(model, d);
    // The bend already covers one outer radius of the drawn length along the channel, so the tail
    // gets only the rest.
    const float tail = model.geometry.barDrawLength * q - outer;
    const float o = static_cast<float>(side);
    if (direction == 1) {
        // With the centre 2 dq to the left, the inner arc meets the bar side at x and the outer
        // arc the side at x + dq. In the other branch the centre lies 3 dq to the right and the
        // two sides change roles.
        const float xc = x - 2 * dq;
        // The quarter circle must join the bar to the tail: 0 to 90 degrees when the bar runs up,
        // 270 to 360 when it runs down. Steps of 5 degrees make 18 lines per arc.
        const float start = side == 1 ? 0.0f : 270.0f;
        drawArc(pageName, xc, yc, outer, start, start + 90, 5, kBlack);
        line(page, xc - tail, yc - o * outer, tail, 0);
        drawArc(pageName, xc, yc, inner, start, start + 90, 5, kBlack);
        line(page, xc - tail, yc - o * inner, tail, 0);
        // Closes the free end of the tail, from the inner side to the outer one; the factor o
        // turns it the right way for a bar that runs down.
        line(page, xc - tail, yc - o * inner, 0, -o * dq);
    } else {
        const float xc = x + 3 * dq;
        const float start = side == 1 ? 90.0f : 180.0f;
        drawArc(pageName, xc, yc, outer, start, start + 90, 5, kBlack);
        line(page, xc, yc - o * outer, tail, 0);
        drawArc(pageName, xc, yc, inner, start, start + 90, 5, kBlack);
        line(page, xc, yc - o * inner, tail, 0);
        line(page, xc + tail, yc - o * inner, 0, -o * dq);
    }
}

void ReportDrawing::DrawWeldedBarWithBend(int32_t side, int32_t direction, float x, float y, float d,
                                          float legLength, float weldedLength, float reduction) {
    drawWeldedBarHook(kFirstPageName, side, direction, x, y, d, legLength, weldedLength, reduction);
}
