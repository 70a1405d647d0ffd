#pragma once
// What the app root needs of localisation at creation: load the table of a language by name.
// LocalizationManager implements it; it sits on the controller's object.

#include <string>

namespace plimmo {

class LanguageLoader {
public:
    virtual ~LanguageLoader() = default;
    virtual void LoadLocalizedText(const std::string& language) = 0;
};

} // namespace plimmo
