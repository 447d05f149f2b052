/*
 * Checks the visible side of the bike on the test track: the mesh parts hung on a spawned bike and
 * the mesh that draws its skid marks. The bike is dressed first, then driven with throttle and
 * steering, and the rotations of single parts are compared before and after. The skid mark test
 * adds marks by hand and watches the mesh's change counter across frames.
 */
#include "game/bike/bike_model.h"

#include "game/app/shared/game_layers.h"
#include "game/bike/skidmarks.h"
#include "game/bike/skidmarks_view.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/bike/bike_track_fixture.h"

namespace {

using engine::MeshRenderer;
using engine::Quaternion;

// Counts the mesh renderers at and below an object. A null object counts as 0, so a missing
// reference fails the expectation instead of crashing the test.
int Parts(const engine::Transform* t) {
    return t ? static_cast<int>(t->gameObject().GetComponentsInChildren<MeshRenderer>().size()) : 0;
}

// The parts hang on the objects the controller moves, so the wheels turn, the steering yaws
// and the body leans with it; they add nothing the physics could touch.
TEST_F(BikeOnTestTrack, DressedPartsFollowTheMovingObjectsOfTheBike) {
    Tressik& bike = Spawn(20.0f);
    const BikeTuning tuning = BikeTuningLoader::Load(1).tuning;
    // Taken before dressing, to show afterwards that the visible parts brought no colliders with
    // them.
    const size_t collidersBefore =
        bike.gameObject().GetComponentsInChildren<engine::Collider>().size();
    BikeModel::Dress(bike, tuning, engine::Color(0.1f, 0.2f, 0.9f, 1.0f));
    const BikeReferences& refs = bike.bikeReferences;
    EXPECT_GE(Parts(refs.FrontWheel.get()), 3);  // tyre, hub and the shown set's rim
    EXPECT_GE(Parts(refs.RearWheel.get()), 3);
    // The front wheel hangs below the steering, so its parts are taken off to leave those of the
    // steering itself.
    EXPECT_GE(Parts(refs.BikeSteering.get()) - Parts(refs.FrontWheel.get()), 3);
    EXPECT_NE(refs.LeanTransform->Find("Rider"), nullptr);
    EXPECT_EQ(collidersBefore,
              bike.gameObject().GetComponentsInChildren<engine::Collider>().size());
    for (MeshRenderer* part : bike.gameObject().GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_EQ(GameLayers::Bike, part->gameObject().layer()) << part->gameObject().name();
        const auto* filter = part->GetComponent<engine::MeshFilter>();
        // An assertion, because the next line dereferences the mesh. Validate reports problems as
        // text, so an empty string means the mesh is sound.
        ASSERT_TRUE(filter && filter->sharedMesh);
        EXPECT_EQ("", filter->sharedMesh->Validate()) << part->gameObject().name();
    }
    // The bike's own paint on the race set; the shared material keeps its colour for the others.
    const auto* tank =
        refs.LeanTransform->Find("RaceBody/Tank")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(engine::Color(0.1f, 0.2f, 0.9f, 1.0f), tank->sharedMaterial()->color);
    EXPECT_NE(tank->sharedMaterial(), engine::Materials::Load("bike_paint"));

    engine::Transform& spoke = *refs.RearWheel->Find("RaceRim/Rim");
    engine::Transform& fork = *refs.BikeSteering->Find("Fork");
    // Measured relative to the leaning frame, so that the bike's own travel, yaw and lean cancel
    // out and only the wheel's spin remains.
    const Quaternion spokeStart =
        Quaternion::Inverse(refs.LeanTransform->rotation()) * spoke.rotation();
    // Half a second without input, then one second of full throttle and full right steering.
    Run(0.5f);
    bike.SetAccel(1.0f);
    bike.SetSteer(1.0f);
    Run(1.0f);
    const Quaternion spokeNow =
        Quaternion::Inverse(refs.LeanTransform->rotation()) * spoke.rotation();
    // The tyre turns slowly: its spin, worked out in radians, is applied as degrees.
    EXPECT_GT(Quaternion::Angle(spokeStart, spokeNow), 5.0f) << "the wheel did not turn";
    // In the frame of the leaning body an unsteered fork is taken as the identity, so the angle to
    // it is the steering yaw.
    const Quaternion forkInFrame =
        Quaternion::Inverse(refs.LeanTransform->rotation()) * fork.rotation();
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), forkInFrame), 2.0f)
        << "the steering did not yaw";
}

TEST_F(BikeOnTestTrack, SkidMarksAreCopiedForTheRendererOnlyWhenMarksWereAdded) {
    auto* marks = runtime.FindObjectOfType<Quendal::Skidmarks>();
    ASSERT_NE(marks, nullptr);
    auto& view = marks->gameObject().AddComponent<SkidmarksView>();
    // The first step lets the view do its initial work, and the count taken after it is the
    // baseline for a frame without new marks.
    runtime.Step(kFrame);
    const uint64_t quiet = view.mesh()->changeCount();
    runtime.Step(kFrame);
    EXPECT_EQ(quiet, view.mesh()->changeCount());

    // The last argument is the index of the mark to continue from: -1 starts a new strip, and the
    // next two calls link to index 0 and then to the index just returned.
    marks->AddSkidMark({0, 0, 0}, {0, 1, 0}, 1.0f, -1);
    const int last = marks->AddSkidMark({0, 0, 1}, {0, 1, 0}, 1.0f, 0);
    marks->AddSkidMark({0, 0, 2}, {0, 1, 0}, 1.0f, last);
    runtime.Step(kFrame);
    const uint64_t marked = view.mesh()->changeCount();
    EXPECT_GT(marked, quiet);
    EXPECT_EQ(marks->strips().vertices.size(), view.mesh()->vertices().size());
    // Another frame without new marks must leave the counter where it was, so the copy is made
    // once per change and not once per frame.
    runtime.Step(kFrame);
    EXPECT_EQ(marked, view.mesh()->changeCount());
    EXPECT_TRUE(view.mesh()->isDynamic());
    EXPECT_TRUE(marks->GetComponent<MeshRenderer>()->sharedMaterial()->alphaBlend);
}

}  // namespace
