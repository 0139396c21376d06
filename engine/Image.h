// An image from the asset folder by path ("Textures/Icons/materials/xxx"; the
// extension may be left out), tinted by the node's colour. A missing image
// shows a magenta frame instead, so it is seen at once.
#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

namespace lingka::engine {

class Image : public Node {
public:
    explicit Image(std::string path = {}, std::string name = {});
    const std::string& path() const { return path_; }
    void setPath(std::string path);
    // Fit inside the rectangle keeping the image's proportions.
    void setPreserveAspect(bool p);
    // Nine-slice drawing with these borders (frames, buttons, bars).
    void setSlices(std::optional<Insets> borders);
    // Shows only the left part of the image, 0 to 1 (a progress bar's fill).
    void setFillAmount(float fraction);
    float fillAmount() const { return fill_; }
    void draw(Canvas& canvas, const Frame& frame, float opacity) override;

private:
    std::string path_;
    bool preserveAspect_ = false;
    std::optional<Insets> slices_;
    float fill_ = 1;
};

}  // namespace lingka::engine
