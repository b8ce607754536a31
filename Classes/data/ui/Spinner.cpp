/*
 * Builds a sprite that plays frames 0 to 10 and then 9 back to 1 forever, so neither end shows
 * twice in a row.
 */
#include "data/ui/Spinner.h"

#include "data/Ui.h"

namespace pomo {

Ref<Sprite> makeSpinner()
{
    constexpr char kFolder[] = "intro/";
    auto spinner = makePicture(kFolder, "loading_00.png");
    // Both directions keep one pace: 0.231 over 11 frames and 0.189 over 9 each give 0.021.
    spinner->run(forever(sequence(CommUtil::AnimationMakeFromFile(kFolder, "loa", "ding", 0, 10, 0.231f),
                                  CommUtil::ReverseAnimationMakeFromFile(kFolder, "loa", "ding", 9, 1, 0.189f))));
    return spinner;
}

} // namespace pomo
