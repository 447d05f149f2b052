#pragma once

#include <string>
#include <vector>

#include "game/race/ghost/ghost_data.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Records a transform's pose once a physics step, and writes it as a ghost file of the data
// folder, "<name>.txt".
class GhostRecord : public engine::Component {
public:
    std::vector<GhostShot> framesList;
    std::string currentPath;
    float recordTime = 0.0f;  // ms
    engine::WeakRef<engine::Transform> target;
    bool recordingFrame = false;

    void StartRecordingGhost(engine::Transform* _target, const std::string& _fileName);
    void StopRecordingGhost() { recordingFrame = false; }
    // One shot, while recording.
    void RecordFrame();
    // False, logged, when the name is no file name or the file cannot be written.
    bool SaveGhostToFile();
};

// Plays a ghost file back on a ghost object, one shot a physics step.
class GhostReplay : public engine::Component {
public:
    std::vector<GhostShot> lastReplayList;
    float replayTimescale = 1.0f;
    int replayIndex = 0;
    bool playRecording = false;
    float replayTime = 0.0f;  // ms
    engine::WeakRef<engine::GameObject> theGhost;

    // The data folder's "<name>.txt", else the resource "GhostReplays/<name>"; false when
    // neither holds a ghost (logged).
    bool loadFromFile(const std::string& _path);
    bool LoadFromJson(const std::string& a_Json);
    void playGhostRecording(const engine::Template& _prefab);
    void CreateGhost(const engine::Template& _prefab);
    // One step of the replay.
    void MoveGhost();
};

// Records and replays together, each physics step while isPlay.
class GhostManager : public engine::Component {
public:
    engine::WeakRef<GhostRecord> recorder;
    engine::WeakRef<GhostReplay> replay;
    bool isPlay = false;

    void StartRecord(engine::Transform* _target, const std::string& _path);
    void StopRecord();
    void StartReplay(const engine::Template& ghostPrefab, const std::string& _path);

    void FixedUpdate() override;
};
