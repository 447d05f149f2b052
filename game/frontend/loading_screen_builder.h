#pragma once

class UILoading;

// The main scene's loading screen on a canvas of its own, drawn over every screen and popup:
// a background picture taken in turn, the bar with its percent, and a tip under it. Put away
// until shown. Call inside a BuildScope.
UILoading& BuildLoadingScreen();
