#pragma once

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

class CarPropManager;

// Wrecks a racer on a hard crash: throws the bike up and away, switches it off and puts it
// back on the route 2 s later.
class AICollisionDetect : public engine::Component {
public:
    static constexpr float kRespawnSeconds = 2.0f;

    engine::WeakRef<CarPropManager> carPropManager;
    bool isDead = false;

    // The throw for a crash at `relativeVelocity` from `pos`: |v| kept to 1..6 times the
    // unit direction away from the contact plus world up.
    static engine::Vector3 Throw(const engine::Vector3& pos, const engine::Vector3& racer,
                                 const engine::Vector3& relativeVelocity);

    void TakeDame(const engine::Vector3& pos, const engine::Vector3& realativeVelocity);
    // A soft contact's push, unless wrecked.
    void Collission(const engine::Vector3& forDir);

private:
    engine::Routine RespawnLater();
};
