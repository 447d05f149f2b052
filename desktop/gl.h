#pragma once

// OpenGL 3.3 core: the core profile's declarations only, linked from the system's libGL.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
