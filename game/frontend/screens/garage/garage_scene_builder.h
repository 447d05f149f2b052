#pragma once

// The garage scene "2_Garage": a lit workshop with a turntable stand in the middle, the orbit
// camera rig round it, the camera poses of the customise tabs and the garage rider.
void BuildGarageScene();
