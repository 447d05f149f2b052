/*
 * Builds a headless race for a benchmark and undoes its process-wide settings afterwards. The
 * RaceBench constructor redirects storage and fixes the random seed before it loads data or builds
 * the scene. The race need not be under way by then: a caller steps the runtime until Started() is
 * true. The decoding flag, data folder, preferences file and current route link are shared by the
 * whole process.
 */
#include "bench/race_bench_scene.h"

#include <cstdlib>
#include <system_error>

#include "game/app/data/data_manager.h"
#include "game/race/core/game_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace bench {

HeadlessSystems::HeadlessSystems(engine::Runtime& runtime) : runtime(runtime) {
    runtime.AddSystem(&ui);
    // As the headless game: nothing hears the sound, so nothing is decoded or mixed for it.
    deferredDecoding = engine::AudioClip::defersDecoding();
    engine::AudioClip::SetDefersDecoding(true);
    audio.SetAudible(false);
}

HeadlessSystems::~HeadlessSystems() {
    engine::AudioClip::SetDefersDecoding(deferredDecoding);
    // The destructor body runs before the members are destroyed, so ui leaves the runtime while it
    // still exists.
    runtime.RemoveSystem(&ui);
}

RaceBench::RaceBench(const std::string& map, const std::string& suffix) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mc-bench-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern itself; if it fails, folder is left empty.
    folder = mkdtemp(pattern.data()) ? pattern : std::string();
    engine::SetDataFolderOverride(folder);
    engine::PlayerPrefs::UseFile(folder / "preferences.json");
    engine::GlobalRandom().InitState(7);
    DataManager& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    engine::Object::DontDestroyOnLoad(&data.gameObject());
    data.LoadData();
    RouteControllerLink::SetCurrent(&router);
    RaceSceneSettings settings;
    settings.map = map;
    settings.suffix = suffix;
    settings.autopilot = true;
    scene = RaceScene::Build(settings);
}

RaceBench::~RaceBench() {
    // router is a member of this object, so the link must let go of it before it is destroyed.
    RouteControllerLink::SetCurrent(nullptr);
    engine::PlayerPrefs::UseFile({});
    engine::SetDataFolderOverride({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

bool RaceBench::Started() const {
    return scene.controller && scene.controller->isRace();
}

}  // namespace bench
