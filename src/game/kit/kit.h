// Everything that a screen's layout is built from. Include it in layout files only.
#pragma once

#include "game/kit/arrange.h"
#include "game/kit/buttons.h"
#include "game/kit/cells.h"
#include "game/kit/controls.h"
#include "game/kit/indicators.h"
#include "game/kit/labels.h"
#include "game/kit/motion.h"
#include "game/kit/particles.h"
#include "game/kit/pictures.h"
#include "game/kit/popup.h"
#include "game/kit/screen.h"
#include "game/kit/theme.h"
