// The present passive built from the past passive, and the weak past stem of
// the first and second persons: every form is a real Finnish form.
#include <gtest/gtest.h>

#include "enfi/shared/third_person_present.h"
#include "runtime/text.h"

namespace quorva {
namespace {

std::string U8(const Text& t) {
    return To_Utf8(t);
}

TEST(PresentPassive, TakesTheConsonantOfItsStem) {
    const struct {
        const char32_t* past;
        bool back;
        const char32_t* present;
    } cases[] = {
        {U"tehtiin", false, U"tehdään"},
        {U"käsiteltiin", false, U"käsitellään"},
        {U"raportoitiin", true, U"raportoidaan"},
        {U"sanottiin", true, U"sanotaan"},
        {U"pidettiin", false, U"pidetään"},
        {U"purettiin", true, U"puretaan"},
        {U"mentiin", false, U"mennään"},
        {U"purtiin", true, U"purraan"},
        {U"pestiin", false, U"pestään"},
        {U"juotiin", true, U"juodaan"},
        // Not a past passive: as it is.
        {U"talo", true, U"talo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U8(Present_Passive(c.past, c.back)), U8(c.present)) << U8(c.past);
}

TEST(PastStemForEnding, ClosedSyllableTakesTheWeakGrade) {
    const struct {
        const char32_t* stem;
        const char32_t* ending;
        const char32_t* form;
    } cases[] = {
        {U"unohti", U"n", U"unohdin"},
        {U"yritti", U"n", U"yritin"},
        {U"menetti", U"mme", U"menetimme"},
        {U"antoi", U"n", U"annoin"},
        {U"nukkui", U"t", U"nukuit"},
        {U"luki", U"mme", U"luimme"},
        {U"teki", U"n", U"tein"},
        {U"piti", U"n", U"pidin"},
        {U"kertoi", U"n", U"kerroin"},
        {U"alkoi", U"n", U"aloin"},
        {U"saapui", U"n", U"saavuin"},
        {U"ampui", U"n", U"ammuin"},
        // No gradation: the stem stays.
        {U"osti", U"n", U"ostin"},
        {U"halusi", U"n", U"halusin"},
        {U"tuli", U"n", U"tulin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U8(Past_Stem_For_Ending(c.stem, c.ending) + c.ending), U8(c.form)) << U8(c.stem);
    // The third persons keep the strong stem.
    EXPECT_EQ(U8(Past_Stem_For_Ending(U"unohti", U"")), "unohti");
    EXPECT_EQ(U8(Past_Stem_For_Ending(U"unohti", U"vat")), "unohti");
}

}  // namespace
}  // namespace quorva
