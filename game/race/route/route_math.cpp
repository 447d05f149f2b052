/*
 * Turns waypoint positions into cumulative road distances, finds the segment around a given
 * distance and blends a smooth curve through it. The distances come first: the search relies on
 * them never falling and takes their total as its wrap or cap. Its result is four point indices
 * and a parameter, which are what the spline needs. Nothing is kept here between calls; the
 * caller's cursor carries what can be reused.
 */
#include "game/race/route/route_math.h"

#include <algorithm>

#include "platform/math/mathf.h"

using engine::Vector3;
using engine::Mathf::Clamp;

float RouteMath::CachePositionsAndDistances(const std::vector<Vector3>& positions, bool looped,
                                            std::vector<Vector3>& points,
                                            std::vector<float>& distances) {
    points.clear();
    distances.clear();
    const size_t n = positions.size();
    if (n == 0) return 0.0f;
    float sum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        points.push_back(positions[i]);
        distances.push_back(sum);
        // The modulo makes the last pass add the stretch back to the first point. Points at 0, 10
        // and 30 on a line give 0, 10, 30 and, when looped, a closing 60; an open route leaves
        // that 60 out and has length 30.
        sum += Vector3::Distance(positions[i], positions[(i + 1) % n]);
    }
    if (looped) {
        distances.push_back(sum);
        points.push_back(positions[0]);
    }
    return distances.back();
}

namespace {

// True when `k` is the first entry past `d`: the distances only grow along the route, so the
// entries on either side of it settle the question.
bool IsFirstEntryPast(const std::vector<float>& distances, int k, float d) {
    const int entries = static_cast<int>(distances.size());
    if (k < 0 || k > entries) return false;
    if (k > 0 && d < distances[static_cast<size_t>(k - 1)]) return false;
    return k == entries || d < distances[static_cast<size_t>(k)];
}

}  // namespace

RouteSegment RouteMath::FindSegment(const std::vector<float>& distances, int pointEntryCount,
                                    int pointsCount, float length, bool looped, float dist) {
    RouteCursor cursor;
    return FindSegment(distances, pointEntryCount, pointsCount, length, looped, dist, cursor);
}

RouteSegment RouteMath::FindSegment(const std::vector<float>& distances, int pointEntryCount,
                                    int pointsCount, float length, bool looped, float dist,
                                    RouteCursor& cursor) {
    const int n = pointsCount;
    const int entries = static_cast<int>(distances.size());
    float d;
    if (looped) {
        d = dist - length * engine::Mathf::Floor(dist / length);
        d = Clamp(d, 0.0f, length);
    } else {
        // Only the far end is capped. A negative distance gets entry 0, whose segment runs from
        // the last point to the first; its parameter clamps to 1, which is the first waypoint.
        d = engine::Mathf::Min(dist, length);
    }

    // The first entry past d. A racer's samples mostly stay on the entry of the last one or
    // move on by one, so those two are tried before the search.
    const int last = cursor.entry;
    int k = last;
    if (!IsFirstEntryPast(distances, k, d)) {
        ++k;
        if (!IsFirstEntryPast(distances, k, d))
            k = static_cast<int>(std::upper_bound(distances.begin(), distances.end(), d) -
                                 distances.begin());
    }

    // The control points follow from the entry and the route's shape alone.
    if (k != last || cursor.pointsCount != n || cursor.entries != entries ||
        cursor.pointEntryCount != pointEntryCount || cursor.looped != looped) {
        RouteSegment& found = cursor.segment;
        found.P1n = (k + n - 1) % n;
        found.P2n = k % n;
        if (looped) {
            found.P3n = (k + 1) % n;
            found.P0n = (k + n - 2) % n;
        } else {
            found.P0n = engine::Mathf::Max(k - 2, 0) % n;
            found.P3n = engine::Mathf::Min(k + 1, pointEntryCount - 1);
        }
        // Kept apart from P2n for a loop's closing stretch: with entries 0, 10, 30, 60 and d = 45,
        // k is 3, so P2n is point 0 but the end distance is entry 3, and I = (45 - 30) / (60 - 30)
        // = 0.5.
        cursor.endEntry = k % entries;
        cursor.pointEntryCount = pointEntryCount;
        cursor.pointsCount = n;
        cursor.entries = entries;
        cursor.looped = looped;
    }
    cursor.entry = k;

    RouteSegment s = cursor.segment;
    const float a = distances[static_cast<size_t>(s.P1n)];
    const float b = distances[static_cast<size_t>(cursor.endEntry)];
    s.I = a == b ? 0.0f : engine::Mathf::Clamp01((d - a) / (b - a));
    return s;
}

Vector3 RouteMath::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                              const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
