#pragma once
// TermsPanel: the terms pop-up shown over home until the person accepts the terms. A scene component
// on the pop-up's object, owned by it; its accept button is bound in the scene.
//   OnEnable   hides the pop-up again at once when the terms were accepted ("accepted-terms" = 1)
//   AcceptedTermsAndConditions   stores "accepted-terms" = 1 and hides the pop-up

#include "engine/scene/Component.h"

#include <string>

namespace plimmo {

class TermsPanel : public engine::Component {
public:
    std::string termsURL; // set on the scene

    void AcceptedTermsAndConditions();

protected:
    void OnEnable() override;

private:
    bool Accepted() const;
};

} // namespace plimmo
