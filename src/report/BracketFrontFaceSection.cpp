/*
 * Draws the section of a bracket on a slab's front face as lines, fills and labels on a
 * BracketPage. draw() first turns the inputs into page positions kept in the fields (front face,
 * channel axis, bracket top, load point), and the part methods then only read them, so none of
 * them may run before that. The filled concrete comes first and the outlines follow, with the nut
 * and bolt last. The page is shared with the caller: its drawing bottom is extended and its origin
 * is moved at the end.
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

// The section of a bracket at the slab's front face: x from outside into the member (the front
// face at x_F), y down the page across the channel (edge C1,2 above the axis, C1,1 below); report
// units throughout.
class FrontFaceSection {
public:
    // Keeps references to the page and its inputs, so both must outlive this object, but copies
    // the scale: a later change of the page's scale is not seen here.
    explicit FrontFaceSection(BracketPage& pg) : pg_(pg), m_(pg.m), s_(pg.s) {}

    void draw() {
        const float c11 = m_.input.edgeDistanceC11, c12 = m_.input.edgeDistanceC12, h = m_.input.bracketH,
                    La = m_.geometry.loadArrowLength;
        // Leaves the bracket's full depth h to the left of the front face, so the bracket's outer
        // end falls on X0.
        xF_ = pg_.X0 + h * s_;
        const float yC = pg_.Y0 + (c12 + m_.input.bracketAr2 + La) * s_ + 30;
        yS_ = yC + 8 + (30 + h) * s_;
        yA_ = yS_ + c12 * s_;
        // The bracket starts bracketAr1 above the channel axis and, being Ar1 + Ar2 high, ends
        // bracketAr2 below it. With C1,2 = 150, Ar1 = 40 and Ar2 = 60, the axis lies 150 below the
        // member's top and the bracket spans 110 to 210.
        yB_ = yS_ + (c12 - m_.input.bracketAr1) * s_;
        Hp_ = (m_.input.bracketAr1 + m_.input.bracketAr2) * s_;
        T_ = m_.input.memberThickness * s_;
        D_ = (c11 + c12) * s_;
        tFix_ = m_.input.fixtureThickness;
        // Zero without a slotted hole, so that nut() and shank() can add it in either case and the
        // nut then sits directly on the plate.
        tw_ = m_.input.slottedHoleEnabled == 1 ? m_.input.serratedWasherThickness : 0.0f;
        // The load point lies bracketAz outside the front face and bracketAy below the bracket's
        // top edge; both load arrows and the round mark are placed from it.
        xP_ = xF_ - m_.input.bracketAz * s_;
        yP_ = yB_ + m_.input.bracketAy * s_;

        // Right of the member's far face, clear of the end of the thickness dimension's line below
        // it (a descender of the caption would reach that line).
        const float overshoot = 0.3f * m_.geometry.dimExtLineLength * pg_.d.sketchScale;
        auto [w, th] = pg_.measure(m_.geometry.captionSectionView, kTitleFont);
        pg_.label(m_.geometry.captionSectionView, kTitleFont, kBlack, 0, xF_ + T_ + overshoot + 1, yC, w + 10,
                  th + 5);
        member();
        anchor();
        bracket();
        channel();
        dimensions();
        loads();
        pg_.ellipse(xP_ - 5 * s_, yP_ - 5 * s_, 10 * s_, 10 * s_, kLime);
        nut();
        boltHead();
        shank();
        // Hands the member's top front corner to the caller as the new origin. This has to stay
        // last: xF_ and yS_ were derived from the old origin, and a second draw() on the same page
        // would start from the moved one.
        pg_.X0 = xF_;
        pg_.Y0 = yS_;
    }

private:
    float P(int c) const { return pg_.P(c); }
    float B(int c) const { return pg_.B(c); }
    float K(int c) const { return pg_.K(c); }
    void ln(float x1, float y1, float x2, float y2, LineStyle style = LineStyle::Solid, double width = 1) {
        pg_.lineTo(x1, y1, x2, y2, style, width);
    }

    void member() {
        pg_.rect(xF_, yS_, T_, D_, kConcreteGrey, kWhite);
        pg_.edge(m_.input.edgeC11Present == 1, xF_, yS_ + D_, T_, 0);
        pg_.edge(m_.input.edgeC12Present == 1, xF_, yS_, T_, 0);
        ln(xF_, yS_, xF_, yS_ + D_, LineStyle::Solid, 2);
        ln(xF_ + T_, yS_, xF_ + T_, yS_ + D_, LineStyle::Solid, 2);
        // Blanks the channel's opening, P(1) high about the axis and P(2) deep, out of the
        // concrete and the front face line. It must come after both, and before channel() draws
        // the outline around it.
        pg_.rect(xF_, yA_ - P(1) / 2 * s_, P(2) * s_, P(1) * s_, kWhite, kWhite);
    }

    // Runs from the channel's back into the member: a piece of length P(9) narrowing from r7 to
    // r6, a straight shank, then a head of length P(8) that widens over its first half. The shank
    // takes what is left of A, so the whole ends A behind the channel: with A = 100, P(9) = 10 and
    // P(8) = 20 the shank is 70 long and the head spans 80 to 100. A must be at least P(9) + P(8),
    // or the shank would run backwards.
    void anchor() {
        const float A = m_.derived.anchorLengthBelowChannelPerProfile[pg_.profile()];
        const float x1 = xF_ + P(2) * s_, x2 = x1 + P(9) * s_, x3 = x2 + (A - P(9) - P(8)) * s_;
        const float x4 = x3 + P(8) / 2 * s_, x5 = x3 + P(8) * s_;
        const float r6 = P(6) / 2 * s_, r7 = P(7) / 2 * s_, y = yA_;
        ln(x1, y - r7, x2, y - r6);
        ln(x2, y - r6, x2, y + r6);
        ln(x1, y + r7, x2, y + r6);
        ln(x2, y - r6, x3, y - r6);
        ln(x2, y + r6, x3, y + r6);
        ln(x3, y - r6, x3, y + r6);
        ln(x3, y + r6, x4, y + r7);
        ln(x3, y - r6, x4, y - r7);
        ln(x4, y - r7, x4, y + r7);
        ln(x4, y + r7, x5, y + r7);
        ln(x4, y - r7, x5, y - r7);
        ln(x5, y - r7, x5, y + r7);
    }

    void bracket() {
        const float h = m_.input.bracketH * s_, t = tFix_ * s_;
        ln(xF_ - t, yB_, xF_, yB_);
        ln(xF_, yB_, xF_, yB_ + Hp_);
        ln(xF_ - h, yB_, xF_, yB_);
        ln(xF_ - h, yB_, xF_ - h, yB_ + Hp_);
        ln(xF_ - h, yB_ + Hp_, xF_, yB_ + Hp_);
        const float x0 = xF_ - t;
        // Without a slot the plate's outer face is one unbroken line and there is no washer to
        // draw. Otherwise the face is left open over the slot's length and the washer and its
        // teeth fill the gap.
        if (m_.input.slottedHoleEnabled != 1) {
            ln(x0, yB_, x0, yB_ + Hp_);
            return;
        }
        const float half = m_.input.slottedHoleLength / 2 * s_;
        ln(x0, yB_, x0, yA_ - half);
        ln(x0, yA_ + half, x0, yB_ + Hp_);
        const float xw = xF_ - (tFix_ + m_.input.serratedWasherThickness) * s_,
                    tsw = m_.input.serratedWasherThickness * s_;
        ln(xw, yA_ - half, xw + tsw, yA_ - half);
        ln(xw, yA_ - half, xw, yA_ + half);
        ln(xw, yA_ + half, xw + tsw, yA_ + half);
        const float y0 = yA_ - half, Lhalf = m_.input.slottedHoleLength / 2;
        // Each pass draws one tooth, 1 deep and 4 long: 2 down going out, 2 down coming back. A
        // slot of 20 gives i = 1 to 9 and ends exactly at 20. For a slot of 18, i = 9 equals
        // Lhalf, the outward stroke already ends at 18, and the return stroke is left out because
        // it would run past the slot to 20.
        for (int i = 1; static_cast<float>(i) <= Lhalf; i += 2) {
            const float fi = static_cast<float>(i);
            ln(x0, y0 + 2 * (fi - 1) * s_, x0 - s_, y0 + 2 * fi * s_);
            if (fi != Lhalf) ln(x0 - s_, y0 + 2 * fi * s_, x0, y0 + 2 * (fi + 1) * s_);
        }
        // These two lines across the plate stay 20 from the axis whatever the slot's length.
        ln(x0, yA_ - 20 * s_, xF_, yA_ - 20 * s_);
        ln(x0, yA_ + 20 * s_, xF_, yA_ + 20 * s_);
    }

    void channel() {
        const int32_t p = m_.input.profileIndex;
        const float v = P(10) * s_, q = P(12) / 2 * s_, u = P(1) / 2 * s_, P2 = P(2) * s_;
        // Profiles 3 to 5 get a slanted front edge on each lip; with w = 0 the same two lines
        // become vertical and lie on the front face.
        const float w = p >= 3 && p <= 5 ? v : 0.0f;
        const float x = xF_, y = yA_;
        ln(x + w, y + q, x, y + u - w);
        ln(x, y + u, x + P2, y + u);
        ln(x, y - u + w, x + w, y - q);
        ln(x, y - u, x + P2, y - u);
        ln(x + P2, y - u, x + P2, y + u);
        const float P13 = P(13) * s_, P14 = P(14) * s_;
        // The inner side of the lips depends on the profile: from 7 up it slants from depth P(14)
        // at the opening to P(13), up to 2 it is square at depth v, and otherwise it slants from
        // 2v to v. boltHead() and shank() repeat these depths and must be changed along with them.
        if (p >= 7) {
            ln(x, y + q, x + P14, y + q);
            ln(x + P14, y + q, x + P13, y + u - v);
            ln(x + P13, y - u + v, x + P14, y - q);
            ln(x, y - q, x + P14, y - q);
        } else if (p <= 2) {
            ln(x, y + q, x + v, y + q);
            ln(x + v, y + q, x + v, y + u - v);
            ln(x + v, y - u + v, x + v, y - q);
            ln(x, y - q, x + v, y - q);
        } else {
            ln(x + v, y + q, x + 2 * v, y + q);
            ln(x + 2 * v, y + q, x + v, y + u - v);
            ln(x + v, y - u + v, x + 2 * v, y - q);
            ln(x + v, y - q, x + 2 * v, y - q);
        }
        // The inner walls begin where the lip's inner side ends, P(13) or v, so that the outline
        // closes.
        const float e = p >= 7 ? P13 : v;
        ln(x + e, y + u - v, x + P2 - v, y + u - v);
        ln(x + e, y - u + v, x + P2 - v, y - u + v);
        ln(x + P2 - v, y - u + v, x + P2 - v, y + u - v);
    }

    // `length` is the distance on the page and `value` the unscaled number printed. The label is
    // centred if it fits: a text 20 wide gives W = 25 and needs a length of at least 23, otherwise
    // it moves to the left of the line.
    void horizontal(float x, float y, float length, float value, bool alwaysCentred) {
        pg_.d.DrawHorizontalDimension(Page2, 0, x, y, length);
        const std::string text = pg_.lengthText(value);
        auto [w, h] = pg_.measure(text, kFont);
        const float W = w + 5, H = h + 2;
        const bool centred = alwaysCentred || !(W - 2 > length);
        const float left = centred ? x + length / 2 - W / 2 : x - W + 1;
        // Beside a dimension too short for it, the label ends over the line's left end dot: 2 higher,
        // its glyphs stand 2 clear of the dot.
        pg_.label(text, kFont, kBlack, 0, left, centred ? y - H : y - H - 2, W, H);
    }

    void dimensions() {
        const float h = m_.input.bracketH, az = m_.input.bracketAz, ay = m_.input.bracketAy;
        // Always centred, since a label moved left would land on the bracket's depth dimension,
        // which ends at the front face at the same height.
        horizontal(xF_, yS_ - 60 * s_, T_, m_.input.memberThickness, true);
        horizontal(xF_ - h * s_, yS_ - 60 * s_, h * s_, h, false);
        horizontal(xF_ - tFix_ * s_, yS_ - 100 * s_, tFix_ * s_, tFix_, false);
        horizontal(xF_ - az * s_, yS_ - 30 * s_, az * s_, az, false);
        const float x = xF_ - (h + 50) * s_;
        pg_.d.DrawVerticalDimension(Page2, 0, x, yB_, ay * s_);
        const std::string text = pg_.lengthText(ay);
        auto [w, th] = pg_.measure(text, kFont);
        const float W = w + 5, H = th + 5;
        // The text is turned by 90 degrees, so W is its extent down the page. With W = 25 and a
        // span of 40 it starts 7.5 below the bracket's top; with a span of 20 it ends 2 above the
        // top instead.
        const float top = W < ay * s_ ? yB_ + ay * s_ / 2 - W / 2 : yB_ - W - 2;
        pg_.label(text, kFont, kBlack, 90, x - H, top, H, W);
    }

    void loads() {
        const float La = m_.geometry.loadArrowLength, ayp = pg_.loadOffsetY;
        const float lv = (2 * La + ayp) * s_;
        // The sign selects the direction flag and the anchor point: a negative load is anchored at
        // the far end of the arrow, any other, zero included, at the load point. The horizontal
        // arrow below uses the same scheme.
        if (m_.input.bracketVyd < 0)
            pg_.d.DrawVerticalArrow(Page2, 1, 1, xP_, yP_ + lv, lv);
        else
            pg_.d.DrawVerticalArrow(Page2, 0, 1, xP_, yP_, lv);
        const std::string v = pg_.loadText("Vyd = ", m_.input.bracketVyd, "kN");
        auto [wv, hv] = pg_.measure(v, kFont);
        pg_.label(v, kFont, kBlue, 90, xP_ - (hv + 5) - 3, yP_ + ayp * s_ - 2, hv + 5, wv + 5);
        // Takes the lower of arrow and label, and keeps the page's earlier value if that lies
        // lower still.
        pg_.drawingBottom = std::max({pg_.drawingBottom, yP_ + lv, yP_ + ayp * s_ - 2 + wv + 5});

        // Reaches two arrow lengths past the bracket's outer end: with bracketH = 200, bracketAz =
        // 120 and La = 40 the arrow is 160 long, 80 of it beyond the bracket.
        const float ln_ = (2 * La + m_.input.bracketH - m_.input.bracketAz) * s_;
        if (m_.input.bracketNd < 0)
            pg_.d.DrawHorizontalArrow(Page2, 0, 2, xP_ - ln_, yP_, ln_);
        else
            pg_.d.DrawHorizontalArrow(Page2, 1, 2, xP_, yP_, ln_);
        const std::string n = pg_.loadText("Nd = ", m_.input.bracketNd, "kN");
        auto [wn, hn] = pg_.measure(n, kFont);
        // 11 below the arrow: 2 clear of the end of the load offset's dimension line at the arrow.
        pg_.label(n, kFont, kRed, 0, xP_ - ln_, yP_ + 11, wn + 5, hn + 10);
    }

    // Built from the corner nearest the plate at the bottom, going outwards and up, with corners
    // cut by c. The side at xN gets no line here, because bracket() has drawn the plate's or
    // washer's face there.
    void nut() {
        const float xN = xF_ - (tFix_ + tw_) * s_, yN = yA_ + B(3) / 2 * s_;
        const float c = (B(3) / 2 - B(7)) * s_, n = B(1) * s_, E = B(3) * s_;
        ln(xN - c, yN, xN, yN - c);
        ln(xN - n + c, yN, xN - c, yN);
        ln(xN - n, yN - c, xN - n + c, yN);
        ln(xN - c, yN - E, xN, yN - E + c);
        ln(xN - n + c, yN - E, xN - c, yN - E);
        ln(xN - n + c, yN - E, xN - n, yN - E + c);
        ln(xN - n, yN - E + c, xN - n, yN - c);
        // The two inner edges between the nut's visible faces, measured up from its bottom, each
        // with the corner cuts on both sides.
        for (float d : {B(5) * s_, (B(5) + B(6)) * s_}) {
            ln(xN - c, yN - d, xN, yN - d + c);
            ln(xN - c, yN - d, xN, yN - d - c);
            ln(xN - n + c, yN - d, xN - c, yN - d);
            ln(xN - n, yN - d - c, xN - n + c, yN - d);
            ln(xN - n, yN - d + c, xN - n + c, yN - d);
        }
    }

    void boltHead() {
        // The head rests against the inside of the lips, at the depth where channel() starts the
        // inner walls.
        const float xK = xF_ + (m_.input.profileIndex >= 7 ? P(13) : P(10)) * s_;
        const float k = (K(0) / 2 - 1) * s_, K2 = K(2) * s_, K3 = K(3) * s_, y = yA_;
        if (m_.derived.profileGroup <= 2) {
            ln(xK, y - k, xK + K2, y - k);
            ln(xK + K2, y - k, xK + K2, y + k);
            ln(xK, y + k, xK + K2, y + k);
            return;
        }
        // A block K3 deep followed by a 45 degree taper K2 deep. With K(0) = 30, K(3) = 5 and K(2)
        // = 4 the half height is 14 down to depth 5 and 10 at depth 9.
        ln(xK, y - k, xK + K3, y - k);
        ln(xK + K3, y - k, xK + K3, y + k);
        ln(xK, y + k, xK + K3, y + k);
        ln(xK + K3, y - k, xK + K3 + K2, y - k + K2);
        ln(xK + K3 + K2, y - k + K2, xK + K3 + K2, y + k - K2);
        ln(xK + K3, y + k, xK + K3 + K2, y + k - K2);
    }

    void shank() {
        const int32_t p = m_.input.profileIndex;
        const float r = B(9) * s_, q = P(12) / 2 * s_, tF = (tFix_ + tw_) * s_;
        const float xO = xF_ - tF - B(1) * s_;
        // Depth of the lip's inner corner at the opening, as drawn by channel(); short lines join
        // that corner to the shank.
        const float eb = (p <= 2 ? P(10) : p >= 7 ? P(14) : 2 * P(10)) * s_;
        // The bolt's length counts outwards from the front face, so it has to exceed plate, washer
        // and nut together for the end to stand out beyond xO.
        const float y = yA_, xEnd = xF_ - m_.input.boltLength * s_;
        ln(xF_ + eb, y - q, xF_ + eb, y - r);
        ln(xF_ - tF, y - r, xF_ + eb, y - r);
        ln(xF_ + eb, y + r, xF_ + eb, y + q);
        ln(xF_ - tF, y + r, xF_ + eb, y + r);
        // Inside the nut the shank is hidden and drawn dash-dotted; outside it the lines are
        // solid.
        ln(xO, y - r, xF_ - tF, y - r, LineStyle::DashDot);
        ln(xO, y + r, xF_ - tF, y + r, LineStyle::DashDot);
        ln(xEnd, y - r, xO, y - r);
        ln(xEnd, y - r, xEnd, y + r);
        ln(xEnd, y + r, xO, y + r);
    }

    BracketPage& pg_;
    ViewInput& m_;
    float s_;
    // Page positions and scaled sizes, valid once draw() has set them. tFix_ and tw_ are the
    // exception: they stay unscaled and are multiplied by s_ where used, as the thickness label
    // prints the plain value.
    float xF_ = 0, yS_ = 0, yA_ = 0, yB_ = 0, Hp_ = 0, T_ = 0, D_ = 0, tFix_ = 0, tw_ = 0, xP_ = 0, yP_ = 0;
};

} // namespace

void DrawFrontFaceBracketSection(BracketPage& page) {
    FrontFaceSection(page).draw();
}
