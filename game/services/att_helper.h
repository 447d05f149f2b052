#pragma once

#include "platform/loop/routine.h"
#include "platform/scene/component.h"

// Starts the attribution service's advert-revenue module, at most once per run.
class ATTHelper : public engine::Component {
public:
    bool checkOnAwake = true;  // start the module when the component is created

    static inline bool isAppsFlyerAdRevenueStarted = false;

    void Awake() override;
    static engine::Routine DOCheckATT();
};
