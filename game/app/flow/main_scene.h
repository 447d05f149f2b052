#pragma once

// The persistent main scene's objects, built into the scene being built: the service
// controllers (adverts with their slots from content, analytics and remote settings, consent,
// attribution), the data manager, the opponents' difficulty, the scene helper, the sound
// players, the UI with its screens and the loading screen, and the router wired to them.
void BuildMainScene();

// The splash: the game's name and a bar filling while the main scene loads.
void BuildSplash();
