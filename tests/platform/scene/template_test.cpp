/*
 * Creates objects from a template and checks that they are complete and in place when they wake.
 * The chassis records in Awake what it can see at that moment, so a wrong order shows as a missing
 * wheel or a wrong position. The second test covers lookup by name.
 */
#include "platform/scene/template.h"

#include <gtest/gtest.h>

#include "platform/loop/runtime.h"
#include "platform/scene/component.h"

using namespace engine;

namespace {

// Reads its partner and its pose in Awake, the way game components cache them.
struct Wheel : Component {};
struct Chassis : Component {
    Wheel* wheel = nullptr;
    Vector3 awakePosition;
    void Awake() override {
        wheel = GetComponentInChildren<Wheel>();
        awakePosition = transform().position();
    }
};

Template BikeTemplate() {
    return Template{"Bike", []() -> GameObject& {
                        GameObject& root = GameObject::Create("Bike");
                        // The chassis is added before its wheel exists, so its Awake has to wait
                        // until the builder is done, or the wheel pointer would stay null.
                        root.AddComponent<Chassis>();
                        GameObject::Create("Wheel", &root.transform()).AddComponent<Wheel>();
                        return root;
                    }};
}

TEST(TemplateTest, InstancesAwakeCompleteAndInPlace) {
    Runtime runtime;
    Transform& grid = GameObject::Create("grid").transform();
    grid.SetPosition(Vector3(0, 0, 100));
    // The position is a world position: under a grid at z = 100 it takes a local (5, 1, -100) to
    // read (5, 1, 0).
    GameObject& bike = Instantiate(BikeTemplate(), Vector3(5, 1, 0), Quaternion::identity(), &grid);
    auto* chassis = bike.GetComponent<Chassis>();
    ASSERT_NE(chassis, nullptr);
    EXPECT_NE(chassis->wheel, nullptr);
    EXPECT_EQ(chassis->awakePosition, Vector3(5, 1, 0));
    EXPECT_EQ(bike.transform().parent(), &grid);

    GameObject& second = Instantiate(BikeTemplate(), &grid);
    EXPECT_EQ(second.transform().localPosition(), Vector3::zero());
    EXPECT_NE(second.GetComponent<Chassis>()->wheel, chassis->wheel);
}

TEST(TemplateTest, RegistryFindsByName) {
    Templates::Register(BikeTemplate());
    EXPECT_TRUE(Templates::Find("Bike"));
    EXPECT_FALSE(Templates::Find("Truck"));
    // The registry is static, so an entry left here would be visible to later tests.
    Templates::Clear();
    EXPECT_FALSE(Templates::Find("Bike"));
}

}  // namespace
