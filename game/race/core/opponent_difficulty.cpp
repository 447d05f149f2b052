/*
 * Gives the rest of the game static access to one set of opponent difficulty values. Reads go to
 * the current instance or, without one, to built-in defaults or neutral results, so callers need
 * no check of their own. Create loads the values and places them in an object that outlives scene
 * changes.
 */
#include "game/race/core/opponent_difficulty.h"

#include "game/race/core/opponent_difficulty_loader.h"
#include "platform/scene/game_object.h"

namespace {

// Has the default ratings but no curves. It backs the reads made without an instance.
const OpponentDifficulty kDefaults;

}  // namespace

void AIGameLevel::Awake() {
    StaticInstance<AIGameLevel>::Awake();
    engine::Object::DontDestroyOnLoad(&gameObject());
    // Counted here because the list is filled before Awake; curves added later are not used until
    // the count is updated.
    realTimeCurveListCount = static_cast<int>(realTimeCurveList.size());
}

float AIGameLevel::scaleUp() {
    return instance() ? instance()->_scaleUp : kDefaults._scaleUp;
}
void AIGameLevel::set_scaleUp(float value) {
    if (instance()) instance()->_scaleUp = value;
}
float AIGameLevel::scaleDown() {
    return instance() ? instance()->_scaleDown : kDefaults._scaleDown;
}
void AIGameLevel::set_scaleDown(float value) {
    if (instance()) instance()->_scaleDown = value;
}
float AIGameLevel::levelPointMin() {
    return instance() ? instance()->_levelPointMin : kDefaults._levelPointMin;
}
void AIGameLevel::set_levelPointMin(float value) {
    if (instance()) instance()->_levelPointMin = value;
}
float AIGameLevel::levelPointMax() {
    return instance() ? instance()->_levelPointMax : kDefaults._levelPointMax;
}
void AIGameLevel::set_levelPointMax(float value) {
    if (instance()) instance()->_levelPointMax = value;
}

void AIGameLevel::SetAILevel(const std::vector<float>& pointRates) {
    // Three rates are needed, so a list of two or fewer changes nothing rather than updating some
    // levels.
    if (!instance() || pointRates.size() <= 2) return;
    instance()->levelHigh.pointRate = pointRates[0];
    instance()->levelMedium.pointRate = pointRates[1];
    instance()->levelLow.pointRate = pointRates[2];
}

float AIGameLevel::GetScaleValue(float playerLevelPoint) {
    const AIGameLevel* level = instance();
    // By default a rating of 1 gives 0.1 + 1 - 0.15 x (1 - 1) = 1.1.
    return level ? level->ScaleValue(playerLevelPoint) : kDefaults.ScaleValue(playerLevelPoint);
}

std::vector<AILevelData> AIGameLevel::GetAIList(float playerLevelPoint, int take) {
    // This path returns exactly the number asked for: 2 gives two entries, where AIList would give
    // three.
    if (!instance()) return NeutralList(take);
    return instance()->AIList(playerLevelPoint, take);
}

float AIGameLevel::GetScaleValueRealTime(int index, float process, float minValue, float maxValue) {
    if (!instance()) return 1.0f;
    return instance()->ScaleValueRealTime(index, process, minValue, maxValue);
}

AIGameLevel& AIGameLevel::Create() {
    return Create(OpponentDifficultyLoader::Load().values);
}

AIGameLevel& AIGameLevel::Create(const OpponentDifficulty& values) {
    engine::GameObject& object = engine::GameObject::Create("AIGameLevel");
    object.SetActive(false);  // the values go in before the creation hook reads them
    auto& level = object.AddComponent<AIGameLevel>();
    // The cast limits the assignment to the difficulty values and leaves the component part of the
    // object untouched.
    static_cast<OpponentDifficulty&>(level) = values;
    object.SetActive(true);
    return level;
}
