#pragma once

class QScrollBar;

// A tall scroll bar is slow to paint: the raster engine splits every fill taller than about a
// hundred lines over a helper thread and waits for it, several times per bar. A bar whose look
// did not change since its last paint (same size, value, range, state, palette and
// style) is therefore painted from a picture of that look, pixel for pixel the same; the picture
// is made at the second paint of a look, so that a bar being scrolled costs what it did. Bars that
// fade (transient styles), paint translucent pixels or are painted scaled are painted as before.
namespace rememberedscrollbars {

// Lets `bar` be painted from the picture of its last paint (the bar keeps the style it shows).
void remember(QScrollBar* bar);

// For tests: the paints of remembered bars so far that came from their picture, and dropping
// every picture (the next paint of each bar is a paint anew).
long picturePaints();
void forgetPictures();

} // namespace rememberedscrollbars
