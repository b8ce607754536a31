#pragma once

// Everything that a screen needs.

#include "engine/actions/Actions.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Environment.h"
#include "engine/services/Files.h"
#include "engine/services/Notifications.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
