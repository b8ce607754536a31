#pragma once

#include "kit/Image.h"

namespace art {

struct SheetFrame {
    Area area;     ///< in the sheet
    int left, top; ///< of that area in the untrimmed picture
};

struct Sheet {
    Image image;
    std::vector<SheetFrame> frames;
};

/// Trims the pictures and packs them on shelves. Pictures that are equal once trimmed share one area.
Sheet pack(const std::vector<Image>& pictures);

} // namespace art
