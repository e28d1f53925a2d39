#include <cstdlib>

#include "drawing/DrawingFixture.h"
#include "drawing/SectionParts.h"

namespace {

using Call = canvas::RecordingCanvas::Call;
using drawing::PieceFrame;

struct Segment {
    int x1, y1, x2, y2;
    canvas::PenStyle style;
    int width;
};

std::vector<Segment> Segments(const canvas::RecordingCanvas& c, bool swap) {
    std::vector<Segment> out;
    for (const Call& call : c.calls()) {
        if (call.op != "line") continue;
        Segment s{call.a, call.b, call.c, call.d, call.pen.style, call.pen.width};
        if (swap) s = {call.b, call.a, call.d, call.c, call.pen.style, call.pen.width};
        out.push_back(s);
    }
    return out;
}

bool Near(const Segment& a, const Segment& b, int tolerance) {
    auto close = [tolerance](int p, int q) { return std::abs(p - q) <= tolerance; };
    if (a.style != b.style || a.width != b.width) return false;
    const bool same = close(a.x1, b.x1) && close(a.y1, b.y1) && close(a.x2, b.x2) && close(a.y2, b.y2);
    const bool reversed = close(a.x1, b.x2) && close(a.y1, b.y2) && close(a.x2, b.x1) && close(a.y2, b.y1);
    return same || reversed;
}

// Every segment of one recording has a partner in the other, within a pixel (arcs are sampled
// from other angles lying, so truncation may fall the other way), in either direction. Exact
// partners are paired first, so that the short segments of a small arc find their own.
void ExpectSameSegments(const std::vector<Segment>& upright, const std::vector<Segment>& lying) {
    ASSERT_EQ(upright.size(), lying.size());
    std::vector<bool> used(lying.size(), false), matched(upright.size(), false);
    for (const int tolerance : {0, 1})
        for (size_t j = 0; j < upright.size(); ++j)
            for (size_t i = 0; i < lying.size() && !matched[j]; ++i)
                if (!used[i] && Near(upright[j], lying[i], tolerance)) used[i] = matched[j] = true;
    for (size_t j = 0; j < upright.size(); ++j) {
        const Segment& u = upright[j];
        EXPECT_TRUE(matched[j]) << "upright segment " << u.x1 << "," << u.y1 << " " << u.x2 << "," << u.y2
                                << " has no lying partner";
    }
}

struct PieceTest : DrawingTest {
    void Use(int profile, int group) {
        m.input.profileIndex = profile;
        m.derived.profileGroup = group;
        m.input.boltSizePerProfile[static_cast<size_t>(profile)] = 3; // M12
        m.derived.anchorLengthBelowChannelPerProfile[static_cast<size_t>(profile)] = 60;
    }
    canvas::RecordingCanvas c;
    std::vector<Call> Lines() const {
        std::vector<Call> out;
        for (const auto& call : c.calls())
            if (call.op == "line") out.push_back(call);
        return out;
    }
    bool HasLine(int x1, int y1, int x2, int y2, canvas::PenStyle style = canvas::PenStyle::Solid) const {
        for (const auto& l : Lines())
            if (l.pen.style == style && ((l.a == x1 && l.b == y1 && l.c == x2 && l.d == y2) ||
                                         (l.a == x2 && l.b == y2 && l.c == x1 && l.d == y1)))
                return true;
        return false;
    }
};

// The lying pieces are the upright ones with x and y exchanged: same origin on both axes, so a
// straight line maps exactly and an arc point within a pixel.
TEST_F(PieceTest, LyingPiecesAreTheUprightOnesExchanged) {
    using Piece = void (*)(const PieceFrame&, const ViewInput&);
    const Piece pieces[] = {drawing::DrawSectionAnchorPiece, drawing::DrawSectionProfilePiece,
                            drawing::DrawSectionProfileRectangularPiece, drawing::DrawNutElevationPiece,
                            drawing::DrawBoltHeadPiece};
    for (const auto& [profile, group] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 5}, {7, 3}, {10, 5}}) {
        Use(profile, group);
        for (const float scale : {1.0f, 2.5f}) {
            view.viewScale = scale;
            for (size_t i = 0; i < std::size(pieces); ++i) {
                SCOPED_TRACE("profile " + std::to_string(profile) + " scale " + std::to_string(scale) +
                             " piece " + std::to_string(i));
                canvas::RecordingCanvas upright, lying;
                pieces[i](PieceFrame(upright, 200.3f, 200.3f, scale, false), Drawn());
                pieces[i](PieceFrame(lying, 200.3f, 200.3f, scale, true), Drawn());
                ExpectSameSegments(Segments(upright, true), Segments(lying, false));
            }
        }
    }
}

// Profile 1 (b 28, t 2.5, slot 12, r 1.25, R 3.75) at (100, 100), scale 1: the flat lip runs from
// C1.x = 100 + 14 - 3.75 = 110.25 to the slot edge 106 and down t to 102.5; its fillet about
// C1 = (110.25, 103.75) ends at 90 degrees in (110.25, 102.5).
// Profile 3 (b 40, t 2.8, r 1.5, R 4.3, l15 5.3): the inclined lip starts at the 120-degree point
// of the outer circle, (115.7 - 2.15, 104.3 - 3.724) = (113.55, 100.576), and runs 5.3 at 30
// degrees below the horizontal towards the slot to (108.96, 103.23).
// Profile 7 (b 40, slot 18, t14 6, r 1): (120, 100) -> (109, 100) -> (109, 105).
TEST_F(PieceTest, ProfileShapesByProfileNumber) {
    Use(1, 1);
    drawing::DrawBracketSectionProfile(c, Drawn(), 100, 100);
    EXPECT_TRUE(HasLine(110, 100, 106, 100));
    EXPECT_TRUE(HasLine(106, 100, 106, 102));
    EXPECT_TRUE(HasLine(106, 102, 110, 102));
    c.clear();
    Use(3, 3);
    drawing::DrawBracketSectionProfile(c, Drawn(), 100, 100);
    EXPECT_TRUE(HasLine(113, 100, 108, 103));
    EXPECT_FALSE(HasLine(106, 100, 106, 102));
    c.clear();
    Use(7, 3);
    drawing::DrawBracketSectionProfileRectangular(c, Drawn(), 100, 100);
    EXPECT_TRUE(HasLine(120, 100, 109, 100));
    EXPECT_TRUE(HasLine(109, 100, 109, 105));
}

// The shaped head keeps the clearance from the wall: its side lies at x0 -/+ (b/2 - t - c_b), from
// t_L + g11 down to t13 + g3.
TEST_F(PieceTest, ShapedHeadKeepsItsClearanceFromTheWall) {
    struct Case {
        int profile, group;
        int left, right, top, bottom;
    };
    const Case cases[] = {
        // 40/25: 20 - 2.8 - 0.5 = 16.7 -> 83.3 / 116.7; 2.8 + 1.5 = 4.3; 1.5 + 5.7 = 7.2.
        {3, 3, 83, 116, 104, 107},
        // 49/30: 24.5 - 3.3 - 1.5 = 19.7 -> 80.3 / 119.7; 3.3 + 1.5 = 4.8; 1.5 + 7.6 = 9.1.
        {4, 4, 80, 119, 104, 109},
        // 54/33: 27 - 5 - 2.5 = 19.5 -> 80.5 / 119.5; 5 + 1.5 = 6.5; 2.5 + 7.6 = 10.1.
        {5, 4, 80, 119, 106, 110},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.profile);
        c.clear();
        Use(k.profile, k.group);
        drawing::DrawBoltHeadPiece(PieceFrame(c, 100, 100, 1, false), Drawn());
        EXPECT_TRUE(HasLine(k.left, k.top, k.left, k.bottom));
        EXPECT_TRUE(HasLine(k.right, k.top, k.right, k.bottom));
    }
}

// Group 1 (g0 23, g2 4) in profile 1 (t 2.5): the inner lines at 100 -/+ 8.05 from 102.5 to 106.5,
// the left one solid, the right one dotted.
TEST_F(PieceTest, RectangularHeadHasOneHiddenInnerLine) {
    Use(1, 1);
    drawing::DrawBoltHeadPiece(PieceFrame(c, 100, 100, 1, false), Drawn());
    EXPECT_TRUE(HasLine(91, 102, 91, 106, canvas::PenStyle::Solid));
    EXPECT_TRUE(HasLine(108, 102, 108, 106, canvas::PenStyle::Dot));
    EXPECT_FALSE(HasLine(108, 102, 108, 106, canvas::PenStyle::Solid));
}

// Profile 1 with M12 (m_n 12.2, d_n 6), t_fix 10, L_b 60 at (100, 100): the dotted part runs from
// the plate top 90 to the nut top 77.8; with a slotted hole and a 3 mm serrated washer from 87 to
// 74.8. The end stays at 100 - (60 + 2.5 - 2.2) = 39.7 either way.
TEST_F(PieceTest, SlottedHoleLiftsTheShankByTheWasher) {
    Use(1, 1);
    m.input.fixtureThickness = 10;
    m.input.serratedWasherThickness = 3;
    m.input.boltLength = 60;
    for (const auto& [slotted, plate, nutTop] : {std::tuple{0, 90, 77}, {1, 87, 74}}) {
        c.clear();
        m.input.slottedHoleEnabled = slotted;
        drawing::DrawBracketSectionBolt(c, Drawn(), 100, 100);
        EXPECT_TRUE(HasLine(94, plate, 94, nutTop, canvas::PenStyle::Dot)) << slotted;
        EXPECT_TRUE(HasLine(106, 102, 106, plate)) << slotted;
        EXPECT_TRUE(HasLine(94, 40, 106, 40)) << slotted; // across at y_e + j = 39.7 + 0.95
    }
}

// The anchor axis of profile 1 (h_ch 15) starts 1.25 x 15 = 18.75 above the channel back, a
// quarter of the channel height above the face, and ends 1.25 x 60 = 75 below it.
TEST_F(PieceTest, AnchorAxisReachesAQuarterChannelAboveTheFace) {
    Use(1, 1);
    drawing::DrawBracketSectionAnchor(c, Drawn(), 100, 200);
    EXPECT_TRUE(HasLine(100, 181, 100, 275, canvas::PenStyle::DashDot));
    EXPECT_EQ(c.pen().style, canvas::PenStyle::Solid);
}

} // namespace
