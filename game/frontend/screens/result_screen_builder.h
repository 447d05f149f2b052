#pragma once

namespace engine {
class Transform;
}

class UIComplete;

// The race result screen under the UI root: place badge and stars, the finishing order, the
// reward panel with the multiplier bar, and the home and continue buttons. Laid out for the
// 1280 x 720 reference canvas and kept inside 1108 units of width for 4:3 screens. Call
// inside a BuildScope; the screen is active until put away.
UIComplete& BuildResultScreen(engine::Transform& root);
