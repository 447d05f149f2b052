/*
 * Records a transform's pose into a list, saves that list as a ghost file, and plays a loaded list
 * back on a spawned object. GhostManager advances both sides from one FixedUpdate, but only while
 * isPlay is set, and starting a recording or a replay does not set it. Times are in milliseconds;
 * shots carry the recording clock, while the replay clock starts at 0 and is shifted by the first
 * shot's mark.
 */
#include "game/race/ghost/ghost_recorder.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace {

// The ghost file of a name, or none when the name reduces to nothing.
std::optional<std::filesystem::path> GhostFile(const std::string& name) {
    const std::string bare = GhostFileName(name);
    if (bare.empty()) return std::nullopt;
    return engine::DataFolder() / (bare + ".txt");
}

}  // namespace

void GhostRecord::StartRecordingGhost(engine::Transform* _target, const std::string& _fileName) {
    target = _target;
    currentPath = _fileName;
    framesList.clear();
    // Marks start from the current game time, not 0: begun at 12 s with a 0.02 s step, the first
    // shot is marked 12020. Only differences between marks matter to the replay.
    recordTime = engine::Time::time() * 1000.0f;
    recordingFrame = true;
}

void GhostRecord::RecordFrame() {
    if (!recordingFrame) return;
    recordTime += engine::Time::deltaTime() * 1000.0f;
    // With no target, or one that is gone, this component's own transform is recorded.
    const engine::Transform& pose = target ? *target : transform();
    framesList.push_back({recordTime, pose.position(), pose.rotation()});
}

bool GhostRecord::SaveGhostToFile() {
    const auto file = GhostFile(currentPath);
    if (!file) {
        engine::Log::Error("[GhostRecord] \"" + currentPath + "\" is no file name; nothing saved");
        return false;
    }
    engine::Log::Info("File Location: " + file->string());
    GhostData data;
    // Copied, so the recording stays in memory after the save.
    data.ghostShots = framesList;
    if (engine::ReplaceFileAtomically(*file, data.ToJson())) return true;
    engine::Log::Error("[GhostRecord] the ghost could not be written to " + file->string());
    return false;
}

bool GhostReplay::loadFromFile(const std::string& _path) {
    std::optional<std::string> text;
    if (const auto file = GhostFile(_path); file && std::filesystem::exists(*file))
        text = engine::ReadFileText(*file);
    // The resource is the fallback for missing text only: a data folder file that was read but
    // does not parse makes the load fail.
    if (!text) {
        engine::Log::Info("No Ghost Found, read from resource");
        const std::string bare = GhostFileName(_path);
        if (!bare.empty()) text = engine::Resources::LoadText("GhostReplays/" + bare);
    }
    return text && LoadFromJson(*text);
}

bool GhostReplay::LoadFromJson(const std::string& a_Json) {
    std::string why;
    auto data = GhostData::FromJson(a_Json, &why);
    if (!data) {
        engine::Log::Warning("[GhostReplay] the ghost is skipped: " + why);
        return false;
    }
    // Replaced only after a full parse, so a bad ghost leaves the earlier list as it was.
    lastReplayList = std::move(data->ghostShots);
    return true;
}

void GhostReplay::playGhostRecording(const engine::Template& _prefab) {
    if (lastReplayList.empty() || !_prefab) return;
    CreateGhost(_prefab);
    replayIndex = 0;
    replayTime = 0.0f;
    playRecording = true;
}

void GhostReplay::CreateGhost(const engine::Template& _prefab) {
    theGhost = &engine::Instantiate(_prefab, &transform());
}

void GhostReplay::MoveGhost() {
    if (!playRecording || lastReplayList.empty()) return;
    // Advanced before use, so it names the later shot of the pair: the first call blends shots 0
    // and 1. With 3 shots, two calls move the ghost and the third hides it and ends the replay.
    ++replayIndex;
    engine::GameObject* ghost = theGhost.get();
    if (replayIndex >= static_cast<int>(lastReplayList.size()) || !ghost) {
        if (ghost) ghost->SetActive(false);
        playRecording = false;
        return;
    }
    const GhostShot& from = lastReplayList[static_cast<size_t>(replayIndex - 1)];
    const GhostShot& to = lastReplayList[static_cast<size_t>(replayIndex)];
    // The replay clock's place between the two shots' own clock marks.
    const float span = to.timeMark - from.timeMark;
    const float start = lastReplayList.front().timeMark;
    // With a first mark of 1000, a pair marked 1020 and 1040 and replayTime 30, t is (1000 + 30 -
    // 1020) / 20 = 0.5. Equal marks would divide by zero, so they go straight to the later pose.
    const float t = span > 0.0f ? (start + replayTime - from.timeMark) / span : 1.0f;
    // Clamped, so a clock behind or ahead of the pair holds the ghost at one end of it.
    const float blend = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    ghost->transform().SetPosition(engine::Vector3::Lerp(from.posMark, to.posMark, blend));
    ghost->transform().SetRotation(engine::Quaternion::Slerp(from.rotMark, to.rotMark, blend));
    replayTime += engine::Time::deltaTime() * 1000.0f * replayTimescale;
}

void GhostManager::StartRecord(engine::Transform* _target, const std::string& _path) {
    if (GhostRecord* r = recorder.get()) r->StartRecordingGhost(_target, _path);
}

// Recording stops before the save; a failed write shows only in the log, as the result is dropped
// here.
void GhostManager::StopRecord() {
    GhostRecord* r = recorder.get();
    if (!r) return;
    r->StopRecordingGhost();
    r->SaveGhostToFile();
}

void GhostManager::StartReplay(const engine::Template& ghostPrefab, const std::string& _path) {
    GhostReplay* r = replay.get();
    if (r && r->loadFromFile(_path)) r->playGhostRecording(ghostPrefab);
}

void GhostManager::FixedUpdate() {
    if (!isPlay) return;
    if (GhostRecord* r = recorder.get()) r->RecordFrame();
    if (GhostReplay* r = replay.get()) r->MoveGhost();
}
