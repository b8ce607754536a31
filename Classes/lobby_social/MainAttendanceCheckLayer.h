#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// The seven days' rewards, with a stamp on each day attended. Only its OK button closes it.
class MainAttendanceCheckLayer final : public CommPopup {
public:
    /// 1000 to 1006 stand for day 1 to day 7; any other number stamps nothing.
    explicit MainAttendanceCheckLayer(int attendance);
    static Ref<MainAttendanceCheckLayer> create(int attendance) { return make<MainAttendanceCheckLayer>(attendance); }

    void onClickBackKey() override { setKeyboardEventEnable(true); }

private:
    void viewRewardSpr();
    void checkAttendance(int days);
    void removeAttendance();
};

} // namespace pomo
