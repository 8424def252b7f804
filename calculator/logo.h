#pragma once

#include "framework/desktop/picture.h"

// The maker's logo for the canvas. Loaded from the program's resources once, as long as the load
// gives a picture; after a load that gave nothing, the next call tries again.
framework::Ref<framework::Picture> logo_ovrik200();
