#pragma once

// The object layers the game's scenes use, named in one place.
struct GameLayers {
    static constexpr int Ground = 8;  // terrain around the track
    static constexpr int Road = 9;
    static constexpr int Fence = 10;
    static constexpr int Bike = 11;
    static constexpr int Ragdoll = 12;  // a crash's loose bike and the limp rider's bodies
    static constexpr int Rider = 13;    // the thrown rider walking back to his bike

    // Names the layers in the engine's layer table and, in the current physics world, keeps
    // the crash ragdolls off the live bikes and off each other; safe to call more than once.
    static void Register();

    // What a wheel stands on.
    static constexpr int DrivableMask() { return (1 << Ground) | (1 << Road); }
    static constexpr int FenceMask() { return 1 << Fence; }
};
