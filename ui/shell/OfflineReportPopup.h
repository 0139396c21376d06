// The report a returning player sees: how long they were away and the
// cultivation (and energy) that time brought.
#pragma once

#include <string>

#include "core/RunData.h"
#include "ui/kit/FramedPopup.h"

namespace lingka::ui {

class OfflineReportPopup final : public FramedPopup {
public:
    OfflineReportPopup();
    void setOfflineContent(const OfflineReport& report);

private:
    engine::Text* content_;
};

}  // namespace lingka::ui
