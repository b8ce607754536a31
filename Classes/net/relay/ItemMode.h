#pragma once

namespace pomo {

/// What one device draws or decides for both. The numbers travel as "itemMode".
enum class ItemMode { None, Bomb, Fireworks, Friend, Hypnosis, Copy, Hell, Gold, Hit, ItemShield, HellShield };

} // namespace pomo
