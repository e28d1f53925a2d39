// Coordinates are computed in single precision in the order written, the values that the file
// holds in double precision in double; this file is compiled without floating-point contraction,
// so every compiler gives the same bytes.
#include "drawing/DxfExport.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "model/Document.h"
#include "model/RulesIndex.h"
#include "platform/ui/Host.h"

namespace drawing {

namespace {

// Builds the whole file text in memory as pairs of a group code line and a value line. Code 0
// opens an entity and the pairs after it belong to that entity until the next code 0, so head has
// to run before the coordinates of a shape are added.
class DxfWriter {
public:
    // Both lines of a pair end in CR LF here, which is why ExportDxf opens its stream in binary
    // mode: a text stream may translate line ends on some platforms.
    void item(int code, const std::string& value) {
        text_ += std::to_string(code);
        text_ += "\r\n";
        text_ += value;
        text_ += "\r\n";
    }
    void integer(int code, int value) { item(code, std::to_string(value)); }
    // Rounding to the file's six significant digits happens here and not in the geometry code:
    // 1234.567 goes out as 1234.57.
    void real(int code, double value) { item(code, DxfReal(value)); }

    void line(int colour, double x1, double y1, double x2, double y2) {
        head("LINE", colour);
        real(10, x1);
        real(20, y1);
        real(11, x2);
        real(21, y2);
    }
    void circle(int colour, float x, float y, float r) {
        head("CIRCLE", colour);
        real(10, x);
        real(20, y);
        integer(30, 0);
        real(40, r);
    }
    // Angles are in degrees and a DXF arc runs counterclockwise from `from` to `to`, so swapping
    // the two would draw the rest of the circle instead.
    void arc(int colour, float x, float y, float r, float from, float to) {
        head("ARC", colour);
        real(10, x);
        real(20, y);
        integer(30, 0);
        real(40, r);
        real(50, from);
        real(51, to);
    }
    // Moves the text out, so it has to be the last call on a writer.
    std::string take() { return std::move(text_); }

private:
    // The handle is raised before it is written, so the entities are numbered 1, 2, 3 in drawing
    // order and no two in a file share a handle. Everything goes on layer 0; the colour is set per
    // entity.
    void head(const char* entity, int colour) {
        item(0, entity);
        integer(5, ++handle_);
        integer(8, 0);
        integer(62, colour);
    }
    std::string text_;
    int handle_ = 0;
};

using ProfileRow = std::array<float, kProfileTableColumns>;

// A v of the anchor outline: most are single precision, those at the head's cone double.
struct Depth {
    double v;
    // Tells Offset in which precision to add. `v` is stored as double either way, which holds a
    // float exactly.
    bool isDouble;
};
Depth Single(float v) {
    return {v, false};
}
// origin + v, in the precision of v.
double Offset(float origin, Depth d) {
    // A float depth is added in float and the sum rounded to float before widening. Adding in
    // double throughout could change the last digit written and so the bytes of the file.
    return d.isDouble ? static_cast<double>(origin) + d.v
                      : static_cast<double>(origin + static_cast<float>(d.v));
}

// Numbers of the DXF colour index, written under group code 62: 5 is blue, 3 green, 1 red.
constexpr int kMember = 5, kChannel = 3, kAnchorCircle = 1;

// Writes a TABLES section with a single VPORT table, whose *ACTIVE entry sets the view a CAD
// program opens with. The numbers are constants, so that view does not follow the size of the
// drawing.
void WriteTables(DxfWriter& w) {
    w.item(0, "SECTION");
    w.item(2, "TABLES");
    w.item(0, "TABLE");
    w.item(2, "VPORT");
    w.integer(70, 4);
    w.item(0, "VPORT");
    w.item(2, "*ACTIVE");
    w.integer(70, 0);
    // The codes share a double array with their values; they are small whole numbers, so the cast
    // back to int is exact. The values still pass through DxfReal: 148.8390212418176 is written as
    // 148.839.
    const double reals[][2] = {{10, 0},
                               {20, 0},
                               {11, 1},
                               {21, 1},
                               {12, 210},
                               {22, 148.8390212418176},
                               {13, 0},
                               {23, 0},
                               {14, 10},
                               {24, 10},
                               {15, 10},
                               {25, 10},
                               {16, 0},
                               {26, 0},
                               {36, 1},
                               {17, 0},
                               {27, 0},
                               {37, 0},
                               {40, 301.0276665437856},
                               {41, 1.764378478664192},
                               {42, 50},
                               {43, 0},
                               {44, 0},
                               {50, 0},
                               {51, 0}};
    for (const auto& [code, value] : reals)
        w.real(static_cast<int>(code), value);
    for (const auto& [code, value] :
         {std::pair{71, 0}, {72, 1000}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}})
        w.integer(code, value);
    w.item(0, "ENDTAB");
    w.item(0, "ENDSEC");
}

// The anchor outline in (u across the axis, v from the member face); place maps it to the drawing.
template <class Place> void WriteAnchor(const ProfileRow& T, float a, Place place) {
    const float t2 = T[2], t6 = T[6], t7 = T[7], t8 = T[8], t9 = T[9];
    // Depths grow from the channel back at t2 to the anchor's end at t2 + a. With t2 = 30, a =
    // 100, t8 = 10 and t9 = 5 the neck is at 35, the shaft ends at 120, the cone ends at 125.5 and
    // the anchor at 130.
    const double cone = static_cast<double>(t2) + static_cast<double>(a) - 0.45 * static_cast<double>(t8);
    const float neck = t2 + t9;
    // On paper this is t2 + a - t8, but in float the shorter form can round differently, so the
    // order of the terms is part of the result.
    const float shaftEnd = t2 + t9 + (a - t8 - t9);
    const float end = t2 + a;
    const Depth c{cone, true}, nk = Single(neck), se = Single(shaftEnd), e = Single(end), top = Single(t2);
    // At the channel back the outline is t7 wide and narrows to the shaft width t6 at the neck;
    // the shaft sides follow.
    place(-t7 / 2, top, -t6 / 2, nk);
    place(-t6 / 2, nk, t6 / 2, nk);
    place(t7 / 2, top, t6 / 2, nk);
    place(-t6 / 2, nk, -t6 / 2, se);
    place(t6 / 2, nk, t6 / 2, se);
    // The head is a box t7 wide between the cone depth and the end; the last three lines taper it
    // from the cone depth back to the shaft end.
    place(-t7 / 2, e, t7 / 2, e);
    place(t7 / 2, e, t7 / 2, c);
    place(t7 / 2, c, -t7 / 2, c);
    place(-t7 / 2, c, -t7 / 2, e);
    place(-t7 / 2, c, -t6 / 2, se);
    place(-t6 / 2, se, t6 / 2, se);
    place(t6 / 2, se, t7 / 2, c);
}

void WriteProfileSection(DxfWriter& w, const ProjectInput& input, const ProfileRow& T, float xQ, float yA) {
    const double rad = kPi / 180;
    // Local (d depth, c across) at (xQ + d, yA + c).
    auto line = [&](float d1, float c1, float d2, float c2) {
        w.line(kChannel, xQ + d1, yA + c1, xQ + d2, yA + c2);
    };
    auto arc = [&](float d, float c, float r, float from, float to) {
        w.arc(kChannel, xQ + d, yA + c, r, from, to);
    };
    const float t1 = T[1], t2 = T[2], t10 = T[10], t12 = T[12], t13 = T[13], t14 = T[14], t15 = T[15],
                t16 = T[16];
    // Profiles 7 and above have lips with a 45 degree flank and return early; the code after this
    // block handles 1 to 6.
    if (input.profileIndex > 6) {
        // M is how far the rounded inner corners' centres lie from the axis. With t1 = 50, t10 = 3
        // and t16 = 4 it is 18, so the arc reaches 22, the inner face of the side wall.
        const float r = t16, M = t1 / 2 - t10 - t16;
        const double c45 = std::cos(45 * rad), s45 = std::sin(45 * rad);
        line(0, -t1 / 2, 0, -t12 / 2);
        line(0, -t12 / 2, t14 - r, -t12 / 2);
        arc(t14 - r, -(t12 / 2 + r), r, -45, 90);
        arc(t13 + r, -M, r, 135, 270);
        // The flank joins the two arcs where they end: at 135 degrees on the arc about t13 + r and
        // at -45 degrees on the lip arc. A change to those angles has to be made here as well.
        line(static_cast<float>(t13 + r - c45 * r), static_cast<float>(-M + s45 * r),
             static_cast<float>(t14 - r + c45 * r), static_cast<float>(-(t12 / 2 + r) - s45 * r));
        line(t13 + r, -(t1 / 2 - t10), t2 - t10 - r, -(t1 / 2 - t10));
        arc(t2 - t10 - r, -M, r, -90, 0);
        line(t2 - t10, -M, t2 - t10, M);
        line(0, -t1 / 2, t2, -t1 / 2);
        line(t2, -t1 / 2, t2, t1 / 2);
        line(0, t1 / 2, 0, t12 / 2);
        line(0, t12 / 2, t14 - r, t12 / 2);
        // The upper half mirrors the lower one about the axis, so the arc angles change sign and
        // swap places: -45 to 90 becomes -90 to 45, and 135 to 270 becomes 90 to 225.
        arc(t14 - r, t12 / 2 + r, r, -90, 45);
        arc(t13 + r, M, r, 90, 225);
        line(static_cast<float>(t13 + r - c45 * r), static_cast<float>(M - s45 * r),
             static_cast<float>(t14 - r + c45 * r), static_cast<float>(t12 / 2 + r + s45 * r));
        line(t13 + r, t1 / 2 - t10, t2 - t10 - r, t1 / 2 - t10);
        arc(t2 - t10 - r, M, r, 0, 90);
        line(0, t1 / 2, t2, t1 / 2);
        return;
    }
    // Inner and outer corner arcs share their centres, at depths F and G and K off the axis. With
    // t2 = 30, t10 = 3 and t16 = 4, R1 is 7 and G is 23, so the outer arc ends exactly at the
    // back, 30.
    const float R0 = t16, R1 = t16 + t10, K = t1 / 2 - t16 - t10, F = t16 + t10, G = t2 - t16 - t10;
    const bool flat = input.profileIndex <= 2;
    const double c30 = std::cos(30 * rad), s30 = std::sin(30 * rad);
    const double c60 = std::cos(60 * rad), s60 = std::sin(60 * rad);
    // One side: q = -1 the lower half (S1..S9), +1 the upper (S10..S18).
    for (const float q : {-1.0f, 1.0f}) {
        // Flat lips run straight from the corner to the slot edge at t12 / 2 and are closed there
        // across the thickness t10.
        if (flat) {
            line(0, q * K, 0, q * t12 / 2);
            line(0, q * t12 / 2, t10, q * t12 / 2);
            line(t10, q * t12 / 2, t10, q * K);
        } else {
            // Bent lips start where the front arcs end, 30 degrees past the flat position, and
            // continue along the tangent for t15. `po` and `pi` are the start points on the outer
            // and inner arc, `eo` and `ei` the tips that the third line joins.
            const float po = static_cast<float>(F - c30 * R1), pov = static_cast<float>(q * K - q * s30 * R1);
            const float pi = static_cast<float>(F - c30 * R0), piv = static_cast<float>(q * K - q * s30 * R0);
            const float eo = static_cast<float>(po + c60 * t15);
            const float eov = static_cast<float>(pov - q * s60 * t15);
            const float ei = static_cast<float>(pi + c60 * t15);
            const float eiv = static_cast<float>(piv - q * s60 * t15);
            line(po, pov, eo, eov);
            line(pi, piv, ei, eiv);
            line(eo, eov, ei, eiv);
        }
        // The front arc covers 90 degrees for flat lips and 120 for bent ones: 180 or 150 to 270
        // in the lower half, 90 to 180 or 210 in the upper.
        const float front1 = q < 0 ? (flat ? 180.0f : 150.0f) : 90.0f;
        const float front2 = q < 0 ? 270.0f : (flat ? 180.0f : 210.0f);
        const float back1 = q < 0 ? 270.0f : 0.0f, back2 = q < 0 ? 360.0f : 90.0f;
        for (const float r : {R0, R1}) {
            arc(F, q * K, r, front1, front2);
            arc(G, q * K, r, back1, back2);
            line(G, q * K + q * r, F, q * K + q * r);
        }
    }
    line(t2 - t10, K, t2 - t10, -(K + 1));
    line(t2, K, t2, -(K + 1));
}

} // namespace

std::string DxfReal(double value) {
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, hence the string built from the
    // pointer range. The longest result, such as -1.23457e-308, is far shorter than the buffer, so
    // the conversion cannot run out of room.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

std::string DxfText(const Document& m, float leftMargin) {
    // The per-profile arrays are read by slot, while WriteProfileSection picks the shape from the
    // profile index itself.
    const size_t p = ProfileSlot(m.input.profileIndex);
    const auto& T = m.catalog.profileTable[p];
    const float x0 = leftMargin;
    const float c21 = m.input.edgeDistanceC21, c22 = m.input.edgeDistanceC22, c12 = m.input.edgeDistanceC12,
                c11 = m.input.edgeDistanceC11;
    const float h = m.input.memberThickness, L = m.input.channelLength;
    const int n = m.input.anchorCountPerProfile[p];
    const float s = m.derived.anchorSpacingPerProfile[p], a = m.derived.anchorLengthBelowChannelPerProfile[p];

    const float W = c21 + L + c22;
    const float B = c12 + c11;
    // Y runs upwards: the top view fills 0 to h and the front view stands 200 mm above it. With h
    // = 200, c12 = 100 and c11 = 150, yT is 650, yB is 400 and the channel axis yA is 550.
    const float yT = h + 200 + B;
    const float yB = yT - B;
    const float xR = x0 + W;
    const float xS = x0 + c21;
    const float xE = xS + L;
    const float yA = yT - c12;
    // The section stands 200 mm to the right of the front view and shares its heights, so yA
    // serves both views.
    const float xQ = x0 + c21 + L + c22 + 200;
    // Anchors count from 1: with T[3] = 25 and s = 100 they stand 25, 125 and 225 mm from the
    // channel's start.
    auto xC = [&](int i) { return xS + T[3] + static_cast<float>(i - 1) * s; };

    DxfWriter w;
    WriteTables(w);
    w.item(0, "SECTION");
    w.item(2, "ENTITIES");

    auto outline = [&](float left, float top, float right, float bottom) {
        w.line(kMember, left, top, right, top);
        w.line(kMember, right, top, right, bottom);
        w.line(kMember, right, bottom, left, bottom);
        w.line(kMember, left, bottom, left, top);
    };
    // Front view.
    outline(x0, yT, xR, yB);
    const float t1 = T[1], t11 = T[11];
    w.line(kChannel, xS, yA - t1 / 2, xE, yA - t1 / 2);
    w.line(kChannel, xE, yA - t1 / 2, xE, yA + t1 / 2);
    w.line(kChannel, xE, yA + t1 / 2, xS, yA + t1 / 2);
    w.line(kChannel, xS, yA + t1 / 2, xS, yA - t1 / 2);
    w.line(kChannel, xS, yA + t1 / 2 - t11, xE, yA + t1 / 2 - t11);
    w.line(kChannel, xS, yA - t1 / 2 + t11, xE, yA - t1 / 2 + t11);
    for (int i = 1; i <= n; ++i)
        w.circle(kAnchorCircle, xC(i), yA, T[7] / 2);

    // Top view: y from the member face (0) to its back (h).
    outline(x0, h, xR, 0);
    w.line(kChannel, xS, 0, xE, 0);
    w.line(kChannel, xE, 0, xE, T[2]);
    w.line(kChannel, xE, T[2], xS, T[2]);
    w.line(kChannel, xS, T[2], xS, 0);
    for (int i = 1; i <= n; ++i) {
        const float xc = xC(i);
        // Here the anchor hangs on its own axis: u goes along x from xc, and depth becomes y from
        // the member face at 0.
        WriteAnchor(T, a, [&](float u1, Depth v1, float u2, Depth v2) {
            w.line(kChannel, xc + u1, Offset(0, v1), xc + u2, Offset(0, v2));
        });
    }

    // Section view: depth along +x from the face at xQ.
    outline(xQ, yT, xQ + h, yB);
    // The same outline turned by a quarter: depth goes along x from the face at xQ, u along y from
    // the axis. One anchor is enough, since in this view they stand behind one another.
    WriteAnchor(T, a, [&](float u1, Depth v1, float u2, Depth v2) {
        w.line(kChannel, Offset(xQ, v1), yA + u1, Offset(xQ, v2), yA + u2);
    });
    WriteProfileSection(w, m.input, T, xQ, yA);

    w.item(0, "ENDSEC");
    w.item(0, "EOF");
    return w.take();
}

std::optional<std::string> ExportDxf(const Document& m, float leftMargin, const std::string& path,
                                     DxfFiles files, const std::string& programFolder) {
    // `files` is a copy, but its members are references, so these lines change the caller's
    // strings. They run before any writing and therefore stay changed when the export fails.
    files.folder = programFolder;
    files.lastFile = path;
    const std::string text = DxfText(m, leftMargin);
    // The temporary file sits in the target's folder, so the rename stays within one file system;
    // the process id keeps two running programs from sharing a name.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return std::string(std::strerror(errno));
        out << text;
        // Flushing forces buffered text out now, so a full disk shows in the stream's state while
        // the old target is still in place.
        out.flush();
        if (!out) {
            // The reason is read before std::remove, which may overwrite errno.
            const std::string reason = errno != 0 ? std::strerror(errno) : "";
            std::remove(tmp.c_str());
            return reason;
        }
    }
    // On POSIX systems rename replaces an existing target in one step, so a reader finds either
    // the old file or the complete new one.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(tmp.c_str());
        return reason;
    }
    return std::nullopt;
}

void ExportDxfWithDialog(const Document& m, float leftMargin, ui::Host& host, DxfFiles files,
                         const std::string& programFolder, const ExportFailureTexts& failure) {
    ui::FileDialogOptions options;
    options.initialDir = files.folder;
    options.filters = {{"DXF", "*.dxf"}};
    options.defaultExt = "dxf";
    const auto path = host.saveFileName(options);
    // A cancel returns before ExportDxf, so the folder and last file keep their values.
    if (!path) return;
    const auto reason = ExportDxf(m, leftMargin, *path, files, programFolder);
    if (!reason) return;
    // Replaces the first %1 only and does not look at the inserted text again, so a path that
    // itself contains %1 comes out unchanged. A pattern without %1 is returned as it is.
    const auto filled = [](std::string pattern, const std::string& value) {
        if (const auto at = pattern.find("%1"); at != std::string::npos) pattern.replace(at, 2, value);
        return pattern;
    };
    std::string message = filled(failure.notWritten, *path);
    if (!reason->empty()) message += "\n\n" + filled(failure.details, *reason);
    host.messageBox(message, "Qorvane", ui::MessageIcon::Error, ui::mbOk);
}

} // namespace drawing
