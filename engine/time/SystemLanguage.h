#pragma once
// The name of the user's language ("English", "Arabic", "French", ...) from the locale the
// environment gives: the first set of LC_ALL, LC_MESSAGES and LANG. "C", "POSIX" and no locale at
// all read as "English"; a language the table does not know reads as "Unknown".
//
//   std::string language = engine::SystemLanguage::Name(engine::Environment::Process());
//
// Stateless: every function is static.

#include "engine/base/Environment.h"

#include <string>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    static std::string Name(const Environment& env);
    // A locale such as "ar_EG.UTF-8", "pt_BR", "zh_TW.UTF-8", "sr@latin", "C".
    static std::string FromLocale(std::string_view locale);
};

} // namespace engine
