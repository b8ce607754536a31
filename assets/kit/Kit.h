#pragma once

#include "kit/Icons.h"
#include "kit/Package.h"
#include "kit/Pomo.h"
#include "kit/Scenery.h"
#include "kit/Widgets.h"
