#pragma once

#include <vector>

#include "platform/math/vector3.h"

// The four control points and the parameter of one route sample.
struct RouteSegment {
    int P0n = 0;
    int P1n = 0;
    int P2n = 0;
    int P3n = 0;
    float I = 0.0f;
};

// Where one sampler's last route sample was found, so that the next, close by, is found from
// there. What it keeps is worked out again whenever it does not fit the route asked.
struct RouteCursor {
    int entry = -1;        // the first distance entry past the last sample; any value will do
    RouteSegment segment;  // the control points found for that entry (its I aside)
    int endEntry = 0;      // the entry of the segment's far end
    // The route they were found on.
    int pointEntryCount = 0;
    int pointsCount = 0;
    int entries = 0;
    bool looped = false;
};

// The arithmetic of the race route, free of scene objects.
class RouteMath {
public:
    // Fills `points` with the positions in order and `distances` with the cumulative
    // straight-line distance at each; a looped route repeats the first position at the
    // end with the full circuit length. Returns the total length (0 without positions).
    static float CachePositionsAndDistances(const std::vector<engine::Vector3>& positions,
                                            bool looped, std::vector<engine::Vector3>& points,
                                            std::vector<float>& distances);

    // Wraps (looped) or caps (open) the distance, then finds the bounding waypoints and the
    // spline's control points. Needs `pointsCount` >= 2 and `distances` filled for them.
    static RouteSegment FindSegment(const std::vector<float>& distances, int pointEntryCount,
                                    int pointsCount, float length, bool looped, float dist);
    // The same, found from where `cursor` was left, which is then moved to this sample.
    static RouteSegment FindSegment(const std::vector<float>& distances, int pointEntryCount,
                                    int pointsCount, float length, bool looped, float dist,
                                    RouteCursor& cursor);

    // Uniform Catmull-Rom through p1 (t = 0) and p2 (t = 1).
    static engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1,
                                      const engine::Vector3& p2, const engine::Vector3& p3,
                                      float t);
};
