/*
 * Draws a bracket connection seen from above onto the second report page. The title goes in first,
 * then the page's origin moves down and the shared coordinates are computed: member corner,
 * channel axis, plate edges and load point. The drawing steps read those coordinates, so they must
 * run after that setup. Lengths stay in model units until multiplied by the scale, while label
 * margins and a few other allowances are plain report units. Counts outside their range raise an
 * exception part way through, leaving what was drawn before on the page.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "model/Document.h"
#include "report/BracketPage.h"
#include "report/ReportDrawing.h"

using namespace printdoc;

namespace {

constexpr int32_t kFont = 8;
constexpr int32_t kTitleFont = kFont + 3;
constexpr int32_t kBoltNumberFont = kFont - 2;
constexpr Color kTeal = 0x808000;
constexpr Color kLime = 0x00FF00;

// A corner in the plate's own axes, in unscaled model units: u runs right from the plate's left
// edge, v runs up the page from the base line chosen in compressionZone.
struct Point {
    float u, v;
};

// The plan of the member with channel, anchors, plate, bolts, loads and sliding range.
class TopView {
public:
    explicit TopView(BracketPage& pg)
        : pg_(pg), m_(pg.m), s_(pg.s), c11_(m_.input.edgeDistanceC11), c12_(m_.input.edgeDistanceC12),
          c21_(m_.input.edgeDistanceC21), c22_(m_.input.edgeDistanceC22), L_(m_.input.channelLength),
          b_(m_.input.bracketB), ar1_(m_.input.bracketAr1), ar2_(m_.input.bracketAr2) {}

    void draw() {
        title();
        // The title above needs the old Y0, so this follows it. The shift puts the plate's top
        // edge 18 + 90 * s below the old Y0 whatever c12 and ar1 are. With c12 = 100, ar1 = 60 and
        // s = 0.5, Y0 moves by 43 and the plate starts another 20 lower, at 63. The page keeps the
        // new Y0 after drawing.
        pg_.Y0 += 8 + 10 + (90 - c12_ + ar1_) * s_;
        X0_ = pg_.X0;
        Y0_ = pg_.Y0;
        yAx_ = Y0_ + c12_ * s_;
        // Distance from the member's left edge to the plate's: bolt 1 sits at the first load
        // position, and bracketBoltX[1] is its distance from the plate's left edge.
        u_ = c21_ + m_.input.loadX[1] - m_.input.bracketBoltX[1];
        xPl_ = X0_ + u_ * s_;
        xC_ = X0_ + (u_ + b_ / 2) * s_;
        yPl_ = Y0_ + (c12_ - ar1_) * s_;
        // The half widths cancel, so loadOffsetX counts from the plate's left edge; loadOffsetY
        // below counts upwards from the plate's lower edge.
        xL_ = xC_ + (pg_.loadOffsetX - b_ / 2) * s_;
        yL_ = yAx_ + (ar2_ - pg_.loadOffsetY) * s_;
        memberAndChannel();
        plate();
        if (m_.design.results.bracketConcreteStress[pg_.boltSize()] != 0) compressionZone();
        plateDimensions();
        bolts();
        loads();
        slidingRange();
    }

private:
    void title() {
        auto [w, h] = pg_.measure(m_.geometry.captionTopView, kTitleFont);
        // Widened before it is placed, so the title's box ends exactly at X0, in the margin left
        // of the member.
        w += 10;
        h += 5;
        pg_.label(m_.geometry.captionTopView, kTitleFont, kBlack, 0, pg_.X0 - w, pg_.Y0, w, h);
    }

    void memberAndChannel() {
        const float W = (c21_ + L_ + c22_) * s_, H = (c12_ + c11_) * s_;
        pg_.rect(X0_, Y0_, W, H, kConcreteGrey, kWhite);
        pg_.edge(m_.input.edgeC11Present == 1, X0_, Y0_ + H, W, 0);
        pg_.edge(m_.input.edgeC12Present == 1, X0_, Y0_, W, 0);
        for (auto [present, x] : {std::pair{m_.input.edgeC21Present == 1, X0_},
                                  std::pair{m_.input.edgeC22Present == 1, X0_ + W}}) {
            // A present end edge reaches 1 unit past the member's upper and lower edges; an absent
            // one stops at the corners.
            if (present)
                pg_.edge(true, x, Y0_ - 1, 0, H + 2);
            else
                pg_.edge(false, x, Y0_, 0, H);
        }
        const float wCh = pg_.P(1), wSl = pg_.P(12), eA = pg_.P(3), dA = pg_.P(7);
        const float xCh = X0_ + c21_ * s_;
        pg_.rect(xCh, yAx_ - wCh / 2 * s_, L_ * s_, wCh * s_, kChannelLight);
        pg_.line(xCh, yAx_ - wSl / 2 * s_, L_ * s_, 0);
        pg_.line(xCh, yAx_ + wSl / 2 * s_, L_ * s_, 0);
        const int32_t n = m_.input.anchorCountPerProfile[pg_.profile()];
        if (n < 0 || n > kMaxLoads) throw std::out_of_range("bracket page: anchor count");
        // Truncation keeps the radius whole: a dA of 14 gives 3.5, drawn as 3.
        const float r = std::trunc(dA / 4); // report units, not scaled
        const float spacing = m_.derived.anchorSpacingPerProfile[pg_.profile()];
        for (int32_t i = 1; i <= n; ++i) {
            // Anchor 1 stands eA from the channel's start and the others follow at equal spacing:
            // with eA = 25 and spacing 250, anchor 3 is 525 along the channel.
            const float x = X0_ + (c21_ + eA) * s_ + static_cast<float>(i - 1) * spacing * s_;
            pg_.ellipse(x - r, yAx_ - r, 2 * r, 2 * r, kMedGray);
        }
        pg_.line(xCh, yAx_, L_ * s_, 0, LineStyle::DashDot);
    }

    void plate() {
        const float height = (ar1_ + ar2_) * s_;
        const float t = m_.input.fixtureThickness;
        pg_.rect(xPl_, yPl_, b_ * s_, height, kTeal);
        if (m_.input.bracketVariant == 1) pg_.line(xPl_, Y0_ + (c12_ + ar2_ - t) * s_, b_ * s_, 0);
        // Two upright parts of thickness t, with a measured between their centre lines. For b =
        // 200, a = 100 and t = 10 their faces lie at 45 and 55, and at 145 and 155, from the
        // plate's left edge.
        if (m_.input.bracketVariant == 2) {
            const float a = m_.input.bracketA;
            const float left = X0_ + (u_ + b_ / 2 - a / 2 - t / 2) * s_;
            const float right = X0_ + (u_ + b_ / 2 + a / 2 - t / 2) * s_;
            for (float x : {left, left + t * s_, right, right + t * s_})
                pg_.line(x, yPl_, 0, height);
        }
        const float y = yPl_ - 80 * s_;
        pg_.d.DrawHorizontalDimension(Page2, 0, xPl_, y, b_ * s_);
        horizontalValue(pg_.lengthText(b_), xPl_ + b_ / 2 * s_, y, 0);
    }

    // A dimension value centred at x above the line at y (width + 6, height + 2), moved by dx.
    void horizontalValue(const std::string& text, float xCentre, float y, float dx) {
        auto [w, h] = pg_.measure(text, kFont);
        w += 6;
        h += 2;
        pg_.label(text, kFont, kBlack, 0, xCentre - w / 2 + dx, y - h, w, h);
    }

    // The outline of the compressed area under the plate, from the analysis of the bolt size.
    void compressionZone() {
        const size_t k = pg_.boltSize();
        const auto& V = m_.design.results.bracketCornerValues[k];
        const float yB = Y0_ + (c12_ + ar2_ - m_.design.results.bracketOverhangC11) * s_;
        float cL = 0, cR = 0;
        // Here the plate may overhang the member's ends, where there is no concrete to press on,
        // so cL and cR cut those strips off. With x = -150 and c21 = 100, cL is 50; with x = 200,
        // b = 200, L = 300 and c22 = 50, cR is 50.
        if (m_.input.bracketVariant == 3) {
            const float x = m_.input.bracketX;
            if (x < 0 && std::fabs(x) > c21_) cL = std::fabs(x) - c21_;
            cR = std::max(0.0f, b_ - (L_ + c22_ - x));
        }
        const float D = m_.design.results.bracketBearingWidth;
        // Entry 0 is a filler that keeps the indices in step with V, which is read from 1. Entries
        // 1 to 8 run once round the outline, up the left side, across, down the right side and
        // back, so joining them in order gives a closed shape; reordering them would cross its
        // lines.
        const std::array<Point, 9> candidates = {Point{0, 0},     {cL, 0},        {cL, V[2]},
                                                 {cL, D},         {V[4] + cL, D}, {b_ - cR, D},
                                                 {b_ - cR, V[6]}, {b_ - cR, 0},   {V[8] + cL, 0}};
        bool any = false;
        Point first{}, last{};
        auto page = [&](Point p) { return std::pair{xPl_ + p.u * s_, yB - p.v * s_}; };
        auto join = [&](Point a, Point b) {
            const auto [x1, y1] = page(a);
            const auto [x2, y2] = page(b);
            pg_.line(x1, y1, x2 - x1, y2 - y1, LineStyle::Dot, 1, kRed);
        };
        for (size_t j = 1; j <= 8; ++j) {
            // A zero marks a corner that is not part of the outline. The even entries of V serve
            // both as this mark and as the corner's distance along its side. With just 1, 3, 5 and
            // 7 set, the result is a plain rectangle of height D.
            if (V[j] == 0) continue;
            if (any)
                join(last, candidates[j]);
            else
                first = candidates[j];
            any = true;
            last = candidates[j];
        }
        if (any) join(last, first);
    }

    // A vertical dimension at the plate's left with its value turned by 90 degrees.
    void verticalDimension(const std::string& text, float x, float y, float len) {
        pg_.d.DrawVerticalDimension(Page2, 0, x, y, len);
        auto [w, h] = pg_.measure(text, kFont);
        h += 2;
        // Turned by 90 degrees, the text's height becomes the box's width and its width the box's
        // height. The box ends at the dimension line, and the extra 2 lengthens it downwards.
        pg_.label(text, kFont, kBlack, 90, x - h, y + len / 2 - w / 2, h, w + 2);
    }

    void plateDimensions() {
        // Two columns: the plate's dimensions 50 left of it, the member's edge distances 100 left.
        // In both, the upper and lower dimension meet at the channel axis.
        verticalDimension(pg_.lengthText(ar1_), xPl_ - 50 * s_, yPl_, ar1_ * s_);
        verticalDimension(pg_.lengthText(ar2_), xPl_ - 50 * s_, yAx_, ar2_ * s_);
        if (m_.input.edgeC12Present == 1) verticalDimension(pg_.c12Label, xPl_ - 100 * s_, Y0_, c12_ * s_);
        if (m_.input.edgeC11Present == 1) verticalDimension(pg_.c11Label, xPl_ - 100 * s_, yAx_, c11_ * s_);
    }

    void bolts() {
        const float B2 = pg_.B(2) * s_, B3 = pg_.B(3) * s_, B5 = pg_.B(5) * s_, B6 = pg_.B(6) * s_;
        const float B7 = pg_.B(7) * s_, B9 = pg_.B(9) * s_;
        const int32_t n = m_.input.bracketBoltCount;
        // Bolt i is drawn at loadX[i], so this limit also keeps the index ii + 1 used for the
        // spacings within kMaxLoads.
        if (n < 0 || n > kMaxLoads) throw std::out_of_range("bracket page: bolt count");
        const float yDim = yAx_ - (ar1_ + 40) * s_;
        for (int32_t i = 1; i <= n; ++i) {
            const size_t ii = static_cast<size_t>(i);
            const float xb = X0_ + (c21_ + m_.input.loadX[ii]) * s_;
            // Each pass draws one half of the six-sided nut, from its top corner down to its
            // bottom one. The sides meet only if column 3 equals column 6 plus twice column 5, for
            // example 20 = 10 + 2 * 5.
            for (float o : {1.0f, -1.0f}) {
                pg_.line(xb, yAx_ - B3 / 2, o * B2 / 2, B5);
                pg_.line(xb + o * B2 / 2, yAx_ - B6 / 2, 0, B6);
                pg_.line(xb + o * B2 / 2, yAx_ + B6 / 2, -o * B2 / 2, B5);
            }
            pg_.ellipse(xb - B7, yAx_ - B7, 2 * B7, 2 * B7, std::nullopt);
            pg_.ellipse(xb - B9, yAx_ - B9, 2 * B9, 2 * B9, std::nullopt);
            const float bx1 = m_.input.bracketBoltX[1];
            // Dimensions the gap from the plate's left edge to the first bolt, and is left out
            // when the bolt is on that edge or beyond it.
            if (i == 1 && bx1 > 0) {
                pg_.d.DrawHorizontalDimension(Page2, 0, xb - bx1 * s_, yDim, bx1 * s_);
                horizontalValue(pg_.lengthText(bx1), xb - bx1 / 2 * s_, yDim, 3);
            }
            if (i < n) {
                const float step = m_.input.loadX[ii + 1] - m_.input.loadX[ii];
                pg_.d.DrawHorizontalDimension(Page2, 0, xb, yDim, step * s_);
                horizontalValue(pg_.lengthText(step), xb + step / 2 * s_, yDim, 0);
            }
            const std::string number = std::to_string(i);
            auto [w, h] = pg_.measure(number, kBoltNumberFont);
            w += 2;
            h += 2;
            // Above the nut's top corner (or the washer, where that reaches higher).
            const float reach = std::max({B3 / 2, B7, B9});
            pg_.label(number, kBoltNumberFont, kBlack, 0, xb - w / 2, yAx_ - reach - h, w, h);
        }
    }

    void loads() {
        const float lF = m_.geometry.loadArrowLength;
        // Adding loadOffsetY cancels the load point's height, so the arrow ends 1.3 * lF below the
        // plate's lower edge wherever the load acts. The dimension of ax crosses at 0.7 * lF: for
        // lF = 50 they lie 65 and 35 below the plate.
        const float lY = (1.3f * lF + pg_.loadOffsetY) * s_;
        if (m_.input.bracketVyd >= 0)
            pg_.d.DrawVerticalArrow(Page2, 0, 1, xL_, yL_, lY);
        else
            pg_.d.DrawVerticalArrow(Page2, 1, 1, xL_, yL_ + lY, lY);

        const float ax = pg_.loadOffsetX;
        const float yAxDim = yAx_ + (0.7f * lF + ar2_) * s_;
        pg_.d.DrawHorizontalDimension(Page2, 1, xL_ - ax * s_, yAxDim, ax * s_);
        horizontalValue(pg_.lengthText(ax), xL_ - ax / 2 * s_, yAxDim, 0);

        // Ends 25 + lF beyond the plate's right edge whatever ax is; the label below starts 5
        // further right.
        const float lX = (b_ - ax + 25 + lF) * s_;
        if (m_.input.bracketVxd >= 0)
            pg_.d.DrawHorizontalArrow(Page2, 0, 0, xL_, yL_, lX);
        else
            pg_.d.DrawHorizontalArrow(Page2, 1, 0, xL_ + lX, yL_, lX);
        const std::string vx = pg_.loadText("Vxd = ", m_.input.bracketVxd, "kN");
        auto [w, h] = pg_.measure(vx, kFont);
        w += 6;
        // Right of the arrow's head; a label that would straddle the member's right edge starts
        // beyond it, so that the edge does not run through the text.
        float left = xC_ + (b_ / 2 + lF + 30) * s_;
        const float memberRight = X0_ + (c21_ + L_ + c22_) * s_;
        // With the member's edge at 300 and a label 60 wide, a start at 250 moves to 304, while
        // one at 200 ends at 260 and stays inside the member.
        if (left < memberRight + 4 && left + w > memberRight - 4) left = memberRight + 4;
        // With a moment to show as well, the force's label sits above the arrow's line to leave
        // room for the moment's label under it.
        const float top = m_.input.bracketVariant == 3 ? yL_ - h : yL_ - h / 2;
        pg_.label(vx, kFont, kLoadGreen, 0, left, top, w, h);

        if (m_.input.bracketVariant == 3) {
            const std::string mx = pg_.loadText("Mxd = ", m_.input.bracketMxd, "kNm");
            auto [w2, h2] = pg_.measure(mx, kFont);
            w2 += 6;
            pg_.label(mx, kFont, kLoadGreen, 0, left, top + h2 + 2, w2, h2);
            const float r = 13 * s_;
            const float xm = xL_ + lX - 2 * r;
            const bool negative = m_.input.bracketMxd < 0;
            // Both sweeps have an end within 5 degrees of 180, and the arrow on the next line is
            // placed at that side, xm - r.
            pg_.d.DrawArc(Page2, 0, xm, yL_, r, negative ? 177.0f : 45.0f, negative ? 335.0f : 185.0f, 10);
            pg_.d.DrawVerticalArrow(Page2, negative ? 1 : 0, 0, xm - r, yL_, 2 * r);
        }
        pg_.ellipse(xL_ - 5 * s_, yL_ - 5 * s_, 10 * s_, 10 * s_, kLime);
    }

    void slidingRange() {
        const size_t p = pg_.profile();
        const float yS = Y0_ + (pg_.P(1) / 2 + c12_ + 4) * s_;
        const float tick = 15 * s_;
        const int32_t last = m_.input.loadCount;
        // The range hangs on the first and last load, so zero loads is an error here, whereas the
        // channel sketch just skips its range.
        if (last < 1 || last > kMaxLoads) throw std::out_of_range("bracket page: load count");
        const float xN = m_.input.loadX[static_cast<size_t>(last)];
        float r0 = pg_.P(3), r1 = L_ - pg_.P(3);
        if (m_.input.displacementRangeEnabled == 1) {
            r0 = m_.derived.slidingRangeStart[p];
            // Half the range's full length is added beyond the last load: a range from 40 to 100
            // with the last load at 250 ends at 280.
            r1 = (m_.derived.slidingRangeEnd[p] - m_.derived.slidingRangeStart[p]) / 2 + xN;
        }
        auto x = [&](float along) { return X0_ + (c21_ + along) * s_; };
        auto blue = [&](float left, float top, float width, float height) {
            pg_.line(left, top, width, height, LineStyle::Solid, 1, kBlue);
        };
        blue(x(r0), yS, 0, tick);
        blue(x(r0), yS + 7.5f * s_, x(m_.input.loadX[1]) - x(r0), 0);
        blue(x(m_.input.loadX[1]), yS, 0, tick);
        blue(x(r1), yS, 0, tick);
        blue(x(xN), yS + 7.5f * s_, x(r1) - x(xN), 0);
        blue(x(xN), yS, 0, tick);
    }

    // Members initialise in the order declared here, so pg_ and m_ must stay ahead of the values
    // read through them. Those are copies taken at construction, and the coordinates stay zero
    // until draw() sets them.
    BracketPage& pg_;
    ViewInput& m_;
    float s_;
    float c11_, c12_, c21_, c22_, L_, b_, ar1_, ar2_;
    float X0_ = 0, Y0_ = 0, yAx_ = 0, u_ = 0, xPl_ = 0, xC_ = 0, yPl_ = 0, xL_ = 0, yL_ = 0;
};

} // namespace

// A second call on the same page would start from the Y0 the first one left and draw further down
// or up accordingly.
void DrawBracketTopView(BracketPage& page) {
    TopView(page).draw();
}
