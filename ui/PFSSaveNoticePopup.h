// Told once at the start of the main game: the save could not be read, where
// its copy was kept, and whether the backup was loaded or a new journey began.
#pragma once

#include <string>

#include "ui/FramedPopup.h"

namespace lingka::ui {

class PFSSaveNoticePopup final : public FramedPopup {
public:
    explicit PFSSaveNoticePopup(std::string message);
};

}  // namespace lingka::ui
