/*
 * Checks how a locale string becomes a language name and which environment variable supplies that
 * string. The environment is built from a map, so the machine's own locale has no say in the
 * result.
 */
#include "engine/time/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguage, NamesTheLanguageOfALocale) {
    // Encoding, modifier and letter case make no difference; the region decides for Chinese, where
    // TW and HK give the traditional script. An empty locale counts as English, but an unlisted
    // code is Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "English"},
        {"ar_EG.UTF-8", "Arabic"},
        {"fr_FR", "French"},
        {"de", "German"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"ES_es", "Spanish"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases)
        EXPECT_EQ(SystemLanguage::FromLocale(locale), name) << locale;
}

TEST(SystemLanguage, ReadsTheFirstSetOfLcAllLcMessagesAndLang) {
    EXPECT_EQ(SystemLanguage::Name(Environment::FromMap({})), "English");
    EXPECT_EQ(SystemLanguage::Name(Environment::FromMap({{"LANG", "ar_SA.UTF-8"}})), "Arabic");
    // The lower-ranked variables stay set, so only precedence can explain the answer.
    EXPECT_EQ(SystemLanguage::Name(Environment::FromMap({{"LANG", "ar_SA"}, {"LC_MESSAGES", "ja_JP"}})),
              "Japanese");
    EXPECT_EQ(SystemLanguage::Name(
                  Environment::FromMap({{"LANG", "ar_SA"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "it_IT"}})),
              "Italian");
    // An empty variable counts as unset.
    EXPECT_EQ(SystemLanguage::Name(Environment::FromMap({{"LC_ALL", ""}, {"LANG", "tr_TR"}})), "Turkish");
}

} // namespace
} // namespace engine
