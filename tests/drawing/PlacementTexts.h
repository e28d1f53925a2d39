#pragma once

// Texts of a drawing as the placement choice takes them, drawn at (left, top) with their length
// along their direction and their thickness across it.

#include "drawing/PlacementChoice.h"

namespace placement_texts {

inline drawing::placement::Text Label(float left, float top, float length, float thickness,
                                      const drawing::LabelPart& part) {
    drawing::placement::Text t;
    t.kind = drawing::placement::Text::Label;
    t.left = left;
    t.top = top;
    t.length = length;
    t.thickness = thickness;
    t.part = part;
    return t;
}

inline drawing::placement::Text Plain(float left, float top, float length, float thickness) {
    drawing::placement::Text t = Label(left, top, length, thickness, {});
    t.kind = drawing::placement::Text::Plain;
    return t;
}

inline drawing::placement::Text Caption(float left, float top, float width, float height) {
    drawing::placement::Text t = Label(left, top, width, height, {drawing::LabelPart::Kind::Caption});
    t.kind = drawing::placement::Text::Caption;
    return t;
}

} // namespace placement_texts
