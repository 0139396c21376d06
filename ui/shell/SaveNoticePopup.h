// Told once at the start of the main game: the save could not be read, where
// its copy was kept, and whether the backup was loaded or a new journey began.
#pragma once

#include <string>

#include "ui/kit/FramedPopup.h"

namespace lingka::ui {

class SaveNoticePopup final : public FramedPopup {
public:
    explicit SaveNoticePopup(std::string message);
};

}  // namespace lingka::ui
