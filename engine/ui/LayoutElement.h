#pragma once
// LayoutElement: overrides the sizes layout groups see for this object. Each size below 0 is unset
// (the default) and leaves the say to the other inputs on the object (an Image's or a Text's preferred
// size); a set one wins, being of higher priority (1). ignoreLayout takes the object out of its parent's
// layout group altogether. Owned by its object.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

class LayoutElement : public Component, public LayoutInput {
public:
    LayoutElement() = default;

    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return priority_; }
    void SetLayoutPriority(int priority) { priority_ = priority; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

} // namespace engine
