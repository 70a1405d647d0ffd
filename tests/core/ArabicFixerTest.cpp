#include "core/ArabicFixer.h"

#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

struct Case {
    const char* what;
    std::string logical;
    std::string visual;
};

void ExpectFixed(const Case& c, bool useHinduNumbers = false) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ArabicFixer::Fix(c.logical, useHinduNumbers), c.visual);
}

TEST(ArabicFixerTest, TheWordArabicComesOutJoinedAndReversed) {
    ExpectFixed({"golden", "العربية", "ﺔﻴﺑﺮﻌﻟﺍ"});
}

TEST(ArabicFixerTest, LamFollowedByAnAlefBecomesOneLigatureInTheRightForm) {
    const Case cases[] = {
        {"lam alef alone", "لا", "\uFEFB"},
        {"lam alef with hamza above", "لأ", "\uFEF7"},
        {"lam alef after a joining letter is final", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"lam alef after a non-joining alef is isolated", "الآن", "\uFEE5\uFEF5\uFE8D"},
        {"a mark on the lam stays after the ligature", "لَا", "\uFEFB\u064E"},
        {"lam before another letter is no ligature", "لم", "\uFEE2\uFEDF"},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

TEST(ArabicFixerTest, LettersTakeTheirFormFromTheirNeighbours) {
    const Case cases[] = {
        {"a lone letter is isolated", "ب", "\uFE8F"},
        {"marks do not break a join and stay after their letter", "كَتَبَ",
         "\uFE90\u064E\uFE98\u064E\uFEDB\u064E"},
        {"tatweel joins the letter before it", "بـ", "\u0640\uFE91"},
        {"a space breaks the join", "ب ب", "\uFE8F \uFE8F"},
        {"a right-joining letter ends the join", "مرحبا", "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"letters of the Persian extension", "پگ", "\uFB93\uFB58"},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

TEST(ArabicFixerTest, NumbersAndLatinWordsKeepTheirOwnOrderInsideArabic) {
    const Case cases[] = {
        {"digits between words", "لديك 25 عملة", "\uFE94\uFEE0\uFEE4\uFECB 25 \uFEDA\uFEF3\uFEAA\uFEDF"},
        {"a decimal number", "السعر 2.5", "2.5 \uFEAE\uFECC\uFEB4\uFEDF\uFE8D"},
        {"a latin word with a number", "مرحبا Plimmo 2", "Plimmo 2 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        {"brackets are mirrored", "(سلام)", "(\uFEE1\uFEFC\uFEB3)"},
        {"a trailing space ends the line at its left", "سلام ", " \uFEE1\uFEFC\uFEB3"},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

TEST(ArabicFixerTest, HinduNumbersReplaceTheDigitsAndKeepTheirOrder) {
    ExpectFixed({"digits between words", "لديك 25 عملة",
                 "\uFE94\uFEE0\uFEE4\uFECB \u0662\u0665 \uFEDA\uFEF3\uFEAA\uFEDF"},
                true);
    ExpectFixed({"a clock", "12:05", "\u0661\u0662:\u0660\u0665"}, true);
}

TEST(ArabicFixerTest, TextWithoutArabicLettersIsLeftAsItIs) {
    const Case cases[] = {
        {"a word", "OK", "OK"},
        {"a clock", "12:05", "12:05"},
        {"brackets", "Hello (world)", "Hello (world)"},
        {"empty", "", ""},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

TEST(ArabicFixerTest, LinesComeOutLastFirstEachInDisplayOrder) {
    const Case cases[] = {
        {"two lines", "سلام\nالآن", "\uFEE5\uFEF5\uFE8D\n\uFEE1\uFEFC\uFEB3"},
        {"carriage returns belong to the break", "سلام\r\nOK", "OK\n\uFEE1\uFEFC\uFEB3"},
        {"an empty line keeps its place", "لا\n\nب", "\uFE8F\n\n\uFEFB"},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

TEST(ArabicFixerTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const Case cases[] = {
        {"a stray byte",
         "\xFF"
         "ب",
         "\uFE8F\uFFFD"},
        {"a cut-off sequence", "ب\xD8", "\uFFFD\uFE8F"},
        {"an overlong slash", "\xC0\xAF", "\uFFFD"},
    };
    for (const Case& c : cases)
        ExpectFixed(c);
}

} // namespace
} // namespace plimmo
