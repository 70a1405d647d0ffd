#pragma once
// ProgramPicture: a screenshot the program saved, read back, and the question a person asks of it:
// does the middle of the picture show a slime of this colour? Lit and shaded parts of a slime keep
// the colour's proportions; highlights, backgrounds and screens over the slime do not.

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <optional>

namespace plimmo::test {

class ProgramPicture {
public:
    // None when the file is missing or is no picture.
    static std::optional<ProgramPicture> Load(const std::filesystem::path& file);

    // At least 7 of 9 points around the centre, 6 pixels apart, are of `colour`.
    bool CentreIsOfColour(const engine::Color& colour) const;
    static bool IsOfColour(engine::Color32 pixel, const engine::Color& colour);
    const engine::Texture2D& texture() const { return texture_; }

private:
    engine::Texture2D texture_;
};

} // namespace plimmo::test
