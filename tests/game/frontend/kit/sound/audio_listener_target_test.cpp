/*
 * Checks how the one audio listener is made from a template and moved between targets, and how a
 * volume listener keeps its source in step with the sound manager. The listener, the templates and
 * the effects volume are all reached through static calls, so each test starts with its own
 * SoundScene and clears templates or destroys objects by hand where it matters.
 */
#include "game/frontend/kit/sound/audio_listener_target.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/frontend/kit/sound/sound_manager.h"
#include "game/frontend/kit/sound/sound_volume_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "tests/game/frontend/kit/sound/sound_scene.h"

using namespace sound_testing;

namespace {

TEST(AudioListenerTarget, WithoutItsTemplateLookTargetRaisesAndIsExistLogs) {
    SoundScene scene;
    // Removes templates that other tests may have registered, since any of them could let the
    // lookup succeed.
    engine::Templates::Clear();
    engine::LogCapture log;
    EXPECT_FALSE(AudioListenerTarget::IsExist());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AudioListenerTarget]"));
    engine::Transform& camera = engine::GameObject::Create("camera").transform();
    try {
        AudioListenerTarget::LookTarget(&camera, false);
        // Reached only when LookTarget returns normally, so a missing exception fails the test
        // instead of passing unnoticed.
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Could not find the AudioListenerTarget prefab");
    }
}

TEST(AudioListenerTarget, TheListenerIsMadeOnceAndHangsUnderEachTarget) {
    SoundScene scene;
    RegisterAudioListenerTemplate();
    engine::Transform& router = engine::GameObject::Create("router").transform();
    engine::Transform& camera = engine::GameObject::Create("camera").transform();
    // Away from the origin, so the position check below cannot pass for a listener that never
    // moved.
    camera.SetPosition(engine::Vector3(3.0f, 2.0f, 1.0f));
    engine::Component& kernel = router.gameObject().AddComponent<engine::AudioSource>();

    AudioListenerTarget::LookTarget(&router, true);
    AudioListenerTarget* listener = AudioListenerTarget::instance();
    ASSERT_NE(listener, nullptr);
    // Can only be set now, because the listener does not exist before the first LookTarget. The
    // later calls show the flag at work: false disables the kernel, true enables it again.
    listener->kernel = &kernel;
    AudioListenerTarget::LookTarget(&camera, false);
    EXPECT_EQ(AudioListenerTarget::instance(), listener) << "made once";
    EXPECT_EQ(listener->transform().parent(), &camera);
    EXPECT_EQ(listener->transform().position(), camera.position());
    EXPECT_FALSE(kernel.enabled()) << "no visualiser in races";
    AudioListenerTarget::LookTarget(&router, true);
    EXPECT_TRUE(kernel.enabled());
    // Templates are static, so the registered one would otherwise stay for later tests.
    engine::Templates::Clear();
}

TEST(SoundVolumeListener, KeepsItsSourceAtAFractionOfTheEffectsVolume) {
    SoundScene scene;
    engine::GameObject& managerObject = engine::GameObject::Create("SoundManager");
    managerObject.AddComponent<SoundManager>();
    scene.Frame();
    SoundManager::Volume(0.8f);
    engine::GameObject& ambience = engine::GameObject::Create("ambience");
    engine::AudioSource& source = ambience.AddComponent<engine::AudioSource>();
    ambience.AddComponent<SoundVolumeListener>();
    // The fraction is one half: 0.8 gives 0.4 here, and 0.5 gives 0.25 below.
    EXPECT_FLOAT_EQ(source.volume, 0.4f) << "applied when created";
    SoundManager::Volume(0.5f);
    EXPECT_FLOAT_EQ(source.volume, 0.25f);
    ambience.SetActive(false);
    // A source that still followed would now be at 0.5; the inactive one keeps 0.25.
    SoundManager::Volume(1.0f);
    EXPECT_FLOAT_EQ(source.volume, 0.25f) << "only while enabled";
    engine::Object::DestroyImmediate(&managerObject);
    ambience.SetActive(true);  // no manager: nothing to follow, and nothing breaks
    engine::Object::DestroyImmediate(&ambience);
}

}  // namespace
