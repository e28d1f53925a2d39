/*
 * Draws the section across the channel for bracket variants 1 and 3 by turning model and catalogue
 * dimensions into lines, labels and arrows on the page. The constructor derives the plate's extent
 * and the load point in mm, `origin` fixes where that frame lies on the page, and the remaining
 * steps of `draw` convert through `X` and `Y`. Edge capping and load offsets must be done on the
 * `BracketPage` beforehand. At the end the section's origin is handed back to the page, which the
 * input data chapter uses to find its first line.
 */
#include <algorithm>

#include "model/Document.h"
#include "report/BracketPage.h"
#include "report/ReportDrawing.h"

using namespace printdoc;

namespace {

constexpr int32_t kFont = 8;
constexpr int32_t kTitleFont = kFont + 3;
constexpr Color kLime = 0x00FF00;
constexpr float kPadGap = 4; // lift of the underside beside a compression pad, mm
// In mm. The moment arcs are centred 39 and their arrows lie 26 from the load arrow's end, which
// are three and two of these radii. Those distances are written out in `loads`, so a new radius
// needs them changed too.
constexpr float kMomentRadius = 13;

// The section across the channel of a bracket on the slab top (variant 1) or a general bracket
// (variant 3), in its own frame: x from the member face at C1,1, y down from the slab top, mm.
class SlabSection {
public:
    // The initialisers build on one another (`xP_` on `xL_`, `xL_` on `c11_` and `ar2_`, `tw_` on
    // `slot_` and `tsw_`), and C++ runs them in the order the fields are declared. The load point
    // depends on the variant: with variant 1 it lies above the plate's left end at height
    // `bracketAz`, with variant 3 it lies on the plate's top, `bracketAy` from that end.
    explicit SlabSection(BracketPage& pg)
        : pg_(pg), m_(pg.m), s_(pg.s), c11_(m_.input.edgeDistanceC11), c12_(m_.input.edgeDistanceC12),
          hm_(m_.input.memberThickness), ar1_(m_.input.bracketAr1), ar2_(m_.input.bracketAr2),
          h_(m_.input.bracketH), t_(m_.input.fixtureThickness), La_(m_.geometry.loadArrowLength),
          v3_(m_.input.bracketVariant == 3), slot_(m_.input.slottedHoleEnabled == 1),
          pad_(m_.input.compressionPointGiven == 1), Lsl_(m_.input.slottedHoleLength),
          tsw_(m_.input.serratedWasherThickness), xL_(c11_ - ar2_), xR_(c11_ + ar1_),
          xP_(xL_ + pg.loadOffsetY), yP_(-pg.loadOffsetZ), tw_(slot_ ? tsw_ : 0) {}

    // `origin` has to come first because every `X` and `Y` needs its result. The filled concrete
    // of `member` precedes `anchor`, whose white rectangle blanks the channel's area, and the
    // outlines follow on top.
    void draw() {
        origin();
        member();
        anchor();
        underside();
        legAndPlate();
        if (slot_) washer();
        channel();
        dimensions();
        loads();
        pg_.ellipse(X(xP_) - 5 * s_, Y(yP_) - 5 * s_, 10 * s_, 10 * s_, kLime);
        if (pad_) padDimensions();
        nut();
        hammerHead();
        bolt();
        // `Y0` becomes the slab top; the chapter adds the member's thickness to it.
        // `fitViewsOnPage` resets both origins before it draws again, otherwise the shifts made in
        // `origin` would add up.
        pg_.X0 = XS_;
        pg_.Y0 = YS_;
    }

private:
    float X(float x) const { return XS_ + x * s_; }
    float Y(float y) const { return YS_ + y * s_; }
    // Sizes are passed on signed, so a line may run leftwards or upwards; several outlines below
    // rely on this.
    void ln(float x1, float y1, float x2, float y2, LineStyle style = LineStyle::Solid, double width = 1) {
        pg_.line(X(x1), Y(y1), X(x2) - X(x1), Y(y2) - Y(y1), style, width);
    }
    // The three lookups go through checked row indices, so a profile, bolt size or profile group
    // outside its table throws `std::out_of_range` in the middle of drawing.
    float P(int c) const { return pg_.P(c); }
    float B(int c) const { return pg_.B(c); }
    float K(int c) const { return pg_.K(c); }
    bool lippedDeep() const { return m_.input.profileIndex >= 7; }
    bool flatLips() const { return m_.input.profileIndex <= 2; }

    void origin() {
        // Moves the section right when the plate overhangs the member face: with `ar2_` 200 and
        // `c11_` 150 the plate starts at x = -50, and the shift of 50 mm brings its left end back
        // to `X0`.
        XS_ = pg_.X0 + std::max(0.0f, (ar2_ - c11_) * s_);
        const float yC = pg_.Y0 + (c12_ + ar2_ + La_) * s_ + 30;
        auto [w, h] = pg_.measure(m_.geometry.captionSectionView, kTitleFont);
        pg_.label(m_.geometry.captionSectionView, kTitleFont, kBlack, 0, XS_ + (c11_ + c12_) * s_, yC, w + 10,
                  h + 5);
        // Leaves the leg's height plus 50 mm between the caption and the slab top, since
        // everything above the slab has negative y.
        YS_ = yC + 8 + (50 + h_) * s_;
    }

    void member() {
        const float w = c11_ + c12_;
        // The frame is white so that no black outline shows beneath an edge that is drawn dashed.
        pg_.rect(X(0), Y(0), w * s_, hm_ * s_, kConcreteGrey, kWhite);
        auto edge = [&](bool present, float x) {
            if (present)
                ln(x, 0, x, hm_, LineStyle::Solid, 2);
            else
                ln(x, 0, x, hm_, LineStyle::Dash, 1);
        };
        edge(m_.input.edgeC11Present == 1, 0);
        edge(m_.input.edgeC12Present == 1, w);
        ln(0, 0, w, 0, LineStyle::Solid, 2);
        ln(0, hm_, w, hm_, LineStyle::Solid, 2);
    }

    void anchor() {
        const float P1 = P(1), P2 = P(2), P6 = P(6), P7 = P(7), P8 = P(8), P9 = P(9);
        const float la = m_.derived.anchorLengthBelowChannelPerProfile[pg_.profile()];
        // The shaft stops `P8` short of the anchor's end. With `P2` 30, `la` 100 and `P8` 10 it
        // ends at 120, widens until 125 and the foot closes at 130, which is `P2 + la`.
        const float y1 = P2 + P9, y2 = P2 + la - P8;
        pg_.rect(X(c11_ - P1 / 2), Y(0), P1 * s_, P2 * s_, kWhite, kWhite);
        ln(c11_ - P7 / 2, P2, c11_ - P6 / 2, y1);
        ln(c11_ - P6 / 2, y1, c11_ + P6 / 2, y1);
        ln(c11_ + P7 / 2, P2, c11_ + P6 / 2, y1);
        ln(c11_ - P6 / 2, y1, c11_ - P6 / 2, y2);
        ln(c11_ + P6 / 2, y1, c11_ + P6 / 2, y2);
        ln(c11_ - P6 / 2, y2, c11_ + P6 / 2, y2);
        ln(c11_ + P6 / 2, y2, c11_ + P7 / 2, y2 + P8 / 2);
        ln(c11_ - P6 / 2, y2, c11_ - P7 / 2, y2 + P8 / 2);
        ln(c11_ - P7 / 2, y2 + P8 / 2, c11_ + P7 / 2, y2 + P8 / 2);
        ln(c11_ + P7 / 2, y2 + P8 / 2, c11_ + P7 / 2, y2 + P8);
        ln(c11_ - P7 / 2, y2 + P8 / 2, c11_ - P7 / 2, y2 + P8);
        ln(c11_ - P7 / 2, y2 + P8, c11_ + P7 / 2, y2 + P8);
    }

    void underside() {
        ln(xR_, -t_, xR_, 0);
        if (!pad_) {
            ln(xL_, 0, xR_, 0);
            return;
        }
        // With a pad the underside rests on the slab only along the pad and from `xk` to the right
        // end, and is lifted by `kPadGap` elsewhere. The steps follow one another as `xL_`, `cp`,
        // `cp + bp`, `xk`, with `cp` counted from the member face.
        const float xk = c11_ - P(1), cp = m_.input.bracketCp, bp = m_.input.bracketBp;
        ln(xk, 0, xR_, 0);
        ln(xk, -kPadGap, xk, 0);
        ln(xL_, -kPadGap, cp, -kPadGap);
        ln(cp, -kPadGap, cp, 0);
        ln(cp, 0, cp + bp, 0);
        ln(cp + bp, -kPadGap, cp + bp, 0);
        ln(cp + bp, -kPadGap, xk, -kPadGap);
    }

    void legAndPlate() {
        // Variant 3 has no upright leg: its height equals the plate's, so the leg's inner line
        // shrinks to length zero and only the plate's outline remains.
        const float hv = v3_ ? t_ : h_;
        // The left edge ends at the lifted underside when there is a pad, to meet the line drawn
        // in `underside`.
        const float dg = pad_ ? kPadGap : 0;
        ln(xL_, -hv, xL_, -dg);
        ln(xL_, -hv, xL_ + t_, -hv);
        ln(xL_ + t_, -hv, xL_ + t_, -t_);
        if (!slot_) {
            ln(xL_ + t_, -t_, xR_, -t_);
        } else {
            // The top line is left open over the slot's length, where `washer` draws its teeth
            // instead.
            ln(xL_ + t_, -t_, c11_ - Lsl_ / 2, -t_);
            ln(c11_ + Lsl_ / 2, -t_, xR_, -t_);
        }
    }

    void washer() {
        const float top = -(t_ + tsw_);
        ln(c11_ - Lsl_ / 2, top, c11_ - Lsl_ / 2, -t_);
        ln(c11_ - Lsl_ / 2, top, c11_ + Lsl_ / 2, top);
        ln(c11_ + Lsl_ / 2, top, c11_ + Lsl_ / 2, -t_);
        const float xw = c11_ - Lsl_ / 2;
        // Each step draws one tooth, 4 mm wide and 1 mm high, from `2 * (i - 1)` to `2 * (i + 1)`
        // along the washer. A length of 20 gives i = 1, 3, 5, 7, 9 and the last tooth ends at 20.
        for (int i = 1; static_cast<float>(i) <= Lsl_ / 2; i += 2) {
            const float fi = static_cast<float>(i);
            ln(xw + 2 * (fi - 1), -t_, xw + 2 * fi, -t_ - 1);
            // The falling flank is left out when the peak already lies on the washer's end: for a
            // length of 10, i = 5 peaks at 10 and a flank would run on to 12.
            if (fi != Lsl_ / 2) ln(xw + 2 * fi, -t_ - 1, xw + 2 * (fi + 1), -t_);
        }
        ln(c11_ - 20, -t_, c11_ - 20, 0);
        ln(c11_ + 20, -t_, c11_ + 20, 0);
    }

    void channel() {
        const float P1 = P(1), P2 = P(2), P10 = P(10), P12 = P(12), P13 = P(13), P14 = P(14);
        // Width of one lip, so `r + u` is the channel's outer side: `P1` 50 and `P12` 20 give 15,
        // and 10 + 15 = 25.
        const float u = (P1 - P12) / 2;
        const int32_t p = m_.input.profileIndex;
        // For profiles 3 to 5 the lip's upper face slopes from depth `P10` at the mouth up to the
        // slab top; for the others it is level at 0.
        const float kl = p >= 3 && p <= 5 ? P10 : 0.0f;
        const float r = c11_ + P12 / 2, l = c11_ - P12 / 2;
        ln(r, kl, r + u - kl, 0);
        ln(c11_ + P1 / 2, 0, c11_ + P1 / 2, P2);
        ln(c11_ - P1 / 2 + kl, 0, l, kl);
        ln(c11_ - P1 / 2, 0, c11_ - P1 / 2, P2);
        ln(c11_ - P1 / 2, P2, c11_ + P1 / 2, P2);
        // Three lip shapes: from profile 7 the lip reaches `P14` at the mouth and `P13` at the
        // wall, up to profile 2 it is level with thickness `P10`, and between them it slants down
        // towards the mouth to `2 * P10`. `bolt` repeats this choice for its shoulder.
        if (lippedDeep()) {
            ln(r, 0, r, P14);
            ln(r, P14, r + u - P10, P13);
            ln(c11_ - P1 / 2 + P10, P13, l, P14);
            ln(l, 0, l, P14);
        } else if (flatLips()) {
            ln(r, 0, r, P10);
            ln(r, P10, r + u - P10, P10);
            ln(c11_ - P1 / 2 + P10, P10, l, P10);
            ln(l, 0, l, P10);
        } else {
            ln(r, P10, r, 2 * P10);
            ln(r, 2 * P10, r + u - P10, P10);
            ln(r, P10, r + u - P10, 0);
            ln(c11_ - P1 / 2 + P10, 0, l, P10);
            ln(c11_ - P1 / 2 + P10, P10, l, 2 * P10);
            ln(l, P10, l, 2 * P10);
        }
        // Depth where the lip's underside meets the inner wall; `hammerHead` starts its head at
        // the same depth.
        const float yi = lippedDeep() ? P13 : P10;
        ln(c11_ + P1 / 2 - P10, yi, c11_ + P1 / 2 - P10, P2 - P10);
        ln(c11_ - P1 / 2 + P10, yi, c11_ - P1 / 2 + P10, P2 - P10);
        ln(c11_ - P1 / 2 + P10, P2 - P10, c11_ + P1 / 2 - P10, P2 - P10);
    }

    // A vertical dimension with its value turned beside it on the left; top < 0 centres the value.
    void vertical(int32_t side, float x, float y, float length, float value, std::optional<float> top) {
        // Position and length are in mm of the section's frame, but a given `top` is already a
        // page coordinate. Without one the value is centred on the line. The text is turned by 90
        // degrees, so its measured width counts as height.
        pg_.d.DrawVerticalDimension(Page2, side, X(x), Y(y), length * s_);
        const std::string text = pg_.lengthText(value);
        auto [w, h] = pg_.measure(text, kFont);
        const float labelTop = top ? *top : Y(y) + length * s_ / 2 - (w + 2) / 2 - 1;
        pg_.label(text, kFont, kBlack, 90, X(x) - (h + 2), labelTop, h + 2, w + 2);
    }

    void dimensions() {
        vertical(1, c11_ + c12_ + 100, 0, hm_, hm_, std::nullopt);
        {
            auto [w, h] = pg_.measure(pg_.lengthText(t_), kFont);
            (void)h;
            // With a washer, its own dimension stands directly above on the same line, so the
            // plate's value moves below the slab top; otherwise it ends 3 above the plate.
            vertical(1, xR_ + 50, -t_, t_, t_, slot_ ? Y(0) + 3 : Y(-t_) - (w + 2) - 3);
        }
        if (slot_) {
            auto [w, h] = pg_.measure(pg_.lengthText(tsw_), kFont);
            (void)h;
            vertical(1, xR_ + 50, -(t_ + tsw_), tsw_, tsw_, Y(-(t_ + tsw_)) - (w + 2) - 3);
        }
        if (!v3_) {
            vertical(0, -(ar2_ + 40), -h_, h_, h_, std::nullopt);
            vertical(0, xL_ - La_, -m_.input.bracketAz, m_.input.bracketAz, m_.input.bracketAz, std::nullopt);
        } else {
            const float ay = m_.input.bracketAy;
            pg_.d.DrawHorizontalDimension(Page2, 0, X(xL_), Y(-50), ay * s_);
            const std::string text = pg_.lengthText(ay);
            auto [w, h] = pg_.measure(text, kFont);
            pg_.label(text, kFont, kBlack, 0, X(xL_ + ay / 2) - (w + 6) / 2, Y(-50) - (h + 2), w + 6, h + 2);
        }
    }

    void loads() {
        const float zo = pg_.loadOffsetZ, yo = pg_.loadOffsetY;
        // Both lengths run from the load point to a fixed far end, `2 * La_` below the slab top or
        // left of the plate. With `La_` 60 and an offset of 25 the vertical arrow spans -25 to
        // 120, which is 145 mm.
        const float LN = (2 * La_ + zo) * s_, LV = (2 * La_ + yo) * s_;
        const float rm = kMomentRadius;
        // N, red.
        if (m_.input.bracketNd >= 0)
            pg_.d.DrawVerticalArrow(Page2, 0, 2, X(xP_), Y(yP_), LN);
        else
            pg_.d.DrawVerticalArrow(Page2, 1, 2, X(xP_), Y(2 * La_), LN);
        const std::string n = pg_.loadText("Nd = ", m_.input.bracketNd, "kN");
        auto [wN, hN] = pg_.measure(n, kFont);
        // In variant 3 the text stands left of the arrow's line, because the moment's text takes
        // the right side; otherwise it is centred on the line.
        const float nLeft = v3_ ? X(xP_) - (hN + 2) : X(xP_) - (hN + 2) / 2;
        // A label on the arrow's line starts 3 beyond the arrow's end, so that the end does not touch it.
        const float nGap = v3_ ? 0.0f : 3.0f;
        pg_.label(n, kFont, kRed, 90, nLeft, Y(2 * La_) + nGap, hN + 2 + 10, wN + 2);
        const float nHeight = wN + 2;
        // M_z, red.
        if (v3_) {
            const bool neg = m_.input.bracketMzd < 0;
            pg_.d.DrawArc(Page2, 2, X(xP_), Y(2 * La_ - 39), rm * s_, neg ? 265.0f : 135.0f,
                          neg ? 405.0f : 275.0f, 10);
            pg_.d.DrawHorizontalArrow(Page2, neg ? 1 : 0, 2, X(xP_), Y(2 * La_ - 26), 2 * rm * s_);
            const std::string mz = pg_.loadText("Mzd = ", m_.input.bracketMzd, "kNm");
            auto [w, h] = pg_.measure(mz, kFont);
            // Its foot level with N_d's, but its top at least 3 below the lower barb of the moment's
            // arrow head (6 below the arrow's line), so that a text longer than N_d's does not touch it.
            const float mzTop =
                std::max(Y(2 * La_) - ((w + 2) - nHeight), Y(2 * La_ - 26) + 0.3f * 20 * s_ + 3);
            pg_.label(mz, kFont, kRed, 90, X(xP_) + 5, mzTop, h + 5, w + 2);
        }
        // V_y, blue.
        const float xV = xL_ - 2 * La_;
        if (m_.input.bracketVyd >= 0)
            pg_.d.DrawHorizontalArrow(Page2, 1, 1, X(xP_), Y(yP_), LV);
        else
            pg_.d.DrawHorizontalArrow(Page2, 0, 1, X(xV), Y(yP_), LV);
        const std::string v = pg_.loadText("Vyd = ", m_.input.bracketVyd, "kN");
        auto [wV, hV] = pg_.measure(v, kFont);
        // Above the arrow; 9 higher without the moment's arc, so that the tick of a dimension line that
        // ends at the arrow's level stays 2 clear of the text.
        const float dv = v3_ ? 2 * rm * s_ : 9.0f;
        pg_.label(v, kFont, kBlue, 0, X(xV) - 15, Y(yP_) - (hV + 5) - dv, wV + 2 + 10, hV + 5);
        // M_y, blue.
        if (v3_) {
            const bool neg = m_.input.bracketMyd < 0;
            // Built like the arc of M_z but along the horizontal arrow: the centre lies 39 from
            // its far end and the vertical arrow 26, so the arrow passes one radius from the
            // centre.
            pg_.d.DrawArc(Page2, 1, X(xV + 39), Y(yP_), rm * s_, neg ? 45.0f : 177.0f, neg ? 185.0f : 335.0f,
                          10);
            pg_.d.DrawVerticalArrow(Page2, neg ? 0 : 1, 1, X(xV + 26), Y(yP_), 2 * rm * s_);
            const std::string my = pg_.loadText("Myd = ", m_.input.bracketMyd, "kNm");
            auto [w, h] = pg_.measure(my, kFont);
            // Two units above the place of two stacked rows, so that a unit lies between its text and V_y's.
            pg_.label(my, kFont, kBlue, 0, X(xV) - 15, Y(yP_) - 2 * rm * s_ - 2 * (h + 2) - 2, w + 2, h + 2);
        }
    }

    void padDimensions() {
        // The anchor's foot ends at `P(2)` plus the anchor length, so the dimensions lie 5 mm
        // below it.
        const float yd = P(2) + m_.derived.anchorLengthBelowChannelPerProfile[pg_.profile()] + 5;
        const float cp = m_.input.bracketCp, bp = m_.input.bracketBp;
        // Both dimensions share one line, so the values go to its outer ends: `bp` to the right of
        // the pad, `cp` to the left of the member face. `leftOf` receives the text width because
        // only the left-hand value needs it.
        auto value = [&](float v, auto leftOf) {
            const std::string text = pg_.lengthText(v);
            auto [w, h] = pg_.measure(text, kFont);
            pg_.label(text, kFont, kBlack, 0, leftOf(w), Y(yd) - (h + 2), w + 2, h + 2);
        };
        pg_.d.DrawHorizontalDimension(Page2, 0, X(cp), Y(yd), bp * s_);
        value(bp, [&](float) { return X(cp + bp) + 3; });
        pg_.d.DrawHorizontalDimension(Page2, 0, X(0), Y(yd), cp * s_);
        value(cp, [&](float w) { return X(0) - (w + 2); });
    }

    void nut() {
        const float B1 = B(1), B3 = B(3), B5 = B(5), B6 = B(6), B7 = B(7);
        // The nut's lower face: on the plate, or on the washer, since `tw_` is zero without a
        // slotted hole.
        const float yn = -(t_ + tw_);
        // Size of the bevel at the nut's corners; `B3` 30 and `B7` 12 give 3 mm, cut equally from
        // width and height.
        const float xr = c11_ + B3 / 2, cn = B3 / 2 - B7;
        ln(xr, yn - cn, xr - cn, yn);
        ln(xr, yn - B1 + cn, xr, yn - cn);
        ln(xr - cn, yn - B1, xr, yn - B1 + cn);
        ln(xr - B3, yn - cn, xr - B3 + cn, yn);
        ln(xr - B3, yn - B1 + cn, xr - B3, yn - cn);
        ln(xr - B3, yn - B1 + cn, xr - B3 + cn, yn - B1);
        ln(xr - B3 + cn, yn - B1, xr - cn, yn - B1);
        for (float xv : {xr - B5, xr - (B5 + B6)}) {
            ln(xv, yn - cn, xv + cn, yn);
            ln(xv, yn - cn, xv - cn, yn);
            ln(xv, yn - B1 + cn, xv, yn - cn);
            ln(xv - cn, yn - B1, xv, yn - B1 + cn);
            ln(xv + cn, yn - B1, xv, yn - B1 + cn);
        }
    }

    void hammerHead() {
        const float yk = lippedDeep() ? P(13) : P(10);
        // Half the head's width, drawn 1 mm narrower on each side: `K(0)` 30 gives 14.
        const float ak = K(0) / 2 - 1, K2 = K(2), K3 = K(3);
        // Column 2 is used differently by group: up to group 2 it is the full depth of a
        // rectangular head, above that the depth and inset of the 45 degree taper below a straight
        // part of depth `K3`.
        if (m_.derived.profileGroup <= 2) {
            ln(c11_ - ak, yk, c11_ - ak, yk + K2);
            ln(c11_ - ak, yk + K2, c11_ + ak, yk + K2);
            ln(c11_ + ak, yk, c11_ + ak, yk + K2);
            return;
        }
        ln(c11_ - ak, yk, c11_ - ak, yk + K3);
        ln(c11_ - ak, yk + K3, c11_ + ak, yk + K3);
        ln(c11_ + ak, yk, c11_ + ak, yk + K3);
        ln(c11_ - ak, yk + K3, c11_ - ak + K2, yk + K3 + K2);
        ln(c11_ - ak + K2, yk + K3 + K2, c11_ + ak - K2, yk + K3 + K2);
        ln(c11_ + ak, yk + K3, c11_ + ak - K2, yk + K3 + K2);
    }

    void bolt() {
        const float P10 = P(10), P12 = P(12), B1 = B(1), B9 = B(9), Lb = m_.input.boltLength;
        // The lip's lowest point at the mouth, where short lines join it to the bolt's shank.
        const float ys = lippedDeep() ? P(14) : flatLips() ? P10 : 2 * P10;
        const float yt = -(t_ + tw_);
        ln(c11_ - P12 / 2, ys, c11_ - B9, ys);
        ln(c11_ - B9, yt, c11_ - B9, ys);
        ln(c11_ + B9, ys, c11_ + P12 / 2, ys);
        ln(c11_ + B9, yt, c11_ + B9, ys);
        // The part of the shank hidden by the nut is dash-dotted; it is solid again from the nut's
        // top to the tip, which lies `Lb` above the slab top.
        ln(c11_ - B9, yt - B1, c11_ - B9, yt, LineStyle::DashDot);
        ln(c11_ + B9, yt - B1, c11_ + B9, yt, LineStyle::DashDot);
        ln(c11_ - B9, -Lb, c11_ - B9, yt - B1);
        ln(c11_ - B9, -Lb, c11_ + B9, -Lb);
        ln(c11_ + B9, -Lb, c11_ + B9, yt - B1);
    }

    BracketPage& pg_;
    ViewInput& m_;
    float s_;
    // The order of these declarations is the order of initialisation and must keep each value
    // after those it is computed from.
    float c11_, c12_, hm_, ar1_, ar2_, h_, t_, La_;
    bool v3_, slot_, pad_;
    float Lsl_, tsw_, xL_, xR_, xP_, yP_, tw_;
    float XS_ = 0, YS_ = 0;
};

} // namespace

void DrawSlabBracketSection(BracketPage& page) {
    // A new object for each call, because the scale and dimensions are copied at construction and
    // `fitViewsOnPage` changes the page's scale between attempts.
    SlabSection(page).draw();
}
