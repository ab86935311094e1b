// The English affix analysis over the fixture dictionary: which base each
// inflected or derived word finds, with its translation, class and form
// flags, and what a word that is not recognised leaves behind.
#include "affixes_fixture.h"
#include "enfi/shared/strip_english_affixes.h"

namespace quorva::affixes_test {
namespace {

TEST_F(AffixTest, InflectionsFindTheirBaseWithTheirFormFlags) {
    Run_Table(Strip_English_Affixes, {
                                         {U"with", 1, U"[with] c90 found"},
                                         {U"walking", 1, U"[kävellä] c3 found ing"},
                                         {U"making", 1, U"[tehdä] c3 found ing"},
                                         {U"running", 1, U"[juosta] c3 found ing"},
                                         // A noun is no -ing form.
                                         {U"parking", 1, U"[] c1 w=parking"},
                                         {U"wolves", 1, U"[susi] c1 found plural"},
                                         {U"knives", 1, U"[veitsi] c1 found plural"},
                                         {U"ladies", 1, U"[nainen] c1 found plural"},
                                         {U"organisations", 1, U"[organisaatio] c1 found plural"},
                                         {U"walked", 1, U"[kävellä] c3 found tense1"},
                                         {U"carried", 1, U"[kantaa] c3 found tense1"},
                                         {U"found", 1, U"[löytää] c3 found tense1"},
                                         {U"freed", 1, U"[vapaa] c5 found tense1"},
                                         // A noun is no past form.
                                         {U"parked", 1, U"[] c1 w=parked"},
                                         {U"does", 1, U"[tehdä] c3 found"},
                                         {U"walketh", 1, U"[kävellä] c3 found"},
                                     });
}

TEST_F(AffixTest, PossessivesMarkTheGenitive) {
    Run_Table(Strip_English_Affixes, {
                                         {U"dog's", 1, U"[koira] c1 found gen1"},
                                         {U"men's", 1, U"[mies] c1 found plural gen1"},
                                         {U"dogs'", 1, U"[koira] c71 found plural gen1"},
                                         // The apostrophe split off as the separator: the mark goes on the
                                         // word's slot and the separator becomes a blank.
                                         {U"ladies|' |hats", 1, U"[nainen] c1 found plural S2=  gen1"},
                                         // The mark stays on the slot the word would take.
                                         {U"xyzzy's", 1, U"[] c0 w=xyzzy's gen1"},
                                     });
}

TEST_F(AffixTest, DerivationsBuildTheFinnishWordFromTheBase) {
    Run_Table(Strip_English_Affixes, {
                                         {U"careless", 1, U"[ilman hoito] c9 found"},
                                         {U"overload", 1, U"[yli-kuorma] c1 found"},
                                         {U"childlike", 1, U"[lapsimainen] c5 found"},
                                         {U"dog-like", 1, U"[koiramainen] c5 found"},
                                         {U"eye-like", 1, U"[silmämäinen] c5 found"},
                                         {U"non-smoker", 1, U"[ei tupakoitsija] c1 found"},
                                         {U"unhappy", 1, U"[ei-onnellinen] c5 found"},
                                         {U"unused", 1, U"[ei-käyttää] c3 found tense3"},
                                         {U"dishonest", 1, U"[epärehellinen] c5 found"},
                                         {U"inactive", 1, U"[epäaktiivinen] c5 found"},
                                         {U"rebuild", 1, U"[rakentaa uudestaan] c3 found"},
                                         {U"hopeful", 1, U"[toivo täynnä] c5 found"},
                                         // -ful takes only a noun.
                                         {U"helpful", 1, U"[] c3 w=helpful"},
                                         {U"organisation", 1, U"[organisaatio] c1 found"},
                                         {U"musical", 1, U"[musiikki] c1 found"},
                                         // An adjective's adverb is the Finnish adverb.
                                         {U"quickly", 1, U"[nopeasti] c9 found"},
                                         {U"happily", 1, U"[onnellisesti] c9 found"},
                                     });
}

TEST_F(AffixTest, NumbersAndInsertedSlots) {
    Run_Table(Strip_English_Affixes,
              {
                  {U"1990", 1, U"[1990] c2 found"},
                  {U"3rd", 1, U"[3.] c2 found"},
                  {U"1990s", 1, U"[1990-luku] c1 found"},
                  {U"5-year", 1, U"[5| |vuosi] c1 found S1=year codes=01"},
                  // The number and the blank stay when the rest is not found.
                  {U"5-xyzzy", 1, U"[5| ] c0 w=5-xyzzy S1=xyzzy codes=01"},
                  {U"re-entering", 1, U"[uudestaan| |astua] c3 found ing S1=entering codes=99"},
                  {U"re-xyzzy", 1, U"[uudestaan| ] c0 w=re-xyzzy S1=xyzzy codes=99"},
                  // A word in -ed gets no "uudestaan".
                  {U"re-elected", 1, U"[] c0 w=re-elected"},
                  // The codes of the earlier words keep their slots.
                  {U"the| |5-year", 3, U"[5| |vuosi] c1 found S3=year codes=8801", U"88"},
              });
    Prepare({U"1990"});
    Strip_English_Affixes();
    EXPECT_EQ(LookupFound, 9);
}

TEST_F(AffixTest, StreetNamesConsumeTheStreetWord) {
    Run_Table(Strip_English_Affixes, {
                                         {U"Abbey| |road| |is", 1, U"[Abbey tie] c2 found s3"},
                                         {U"Abbey| |street", 1, U"[Abbey tie] c2 found s3"},
                                         {U"Abbey| |Road", 1, U"[] c0 w=abbey"},
                                         {U"abbey| |road", 1, U"[] c0 w=abbey"},
                                         {U"Abbey", 1, U"[] c0 w=abbey"},
                                     });
}

TEST_F(AffixTest, AnEmptyWordIsLeftAlone) {
    Prepare({U""});
    Strip_English_Affixes();
    EXPECT_EQ(To_Utf8(Outcome()), "[] c0 w=");
}

TEST_F(AffixTest, AnEdWordThatIsPartOfATokenGivesWayToTheWholeToken) {
    // The hyphenated-word translation hands over one part of its token.
    Prepare({U"Xyz-parked"});
    LookupWord = U"parked";
    Strip_English_Affixes();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "xyz-parked");
    EXPECT_EQ(TargetIndex, 0);
}

TEST_F(AffixTest, LessWithoutATranslationOfWithoutIsStillAHit) {
    // The base's translation stays as the word's translation, marked with
    // "-"; the word is reported found so that no caller copies it as well.
    Serve_Dictionary({U"without"});
    Prepare({U"careless"});
    Strip_English_Affixes();
    EXPECT_EQ(To_Utf8(Outcome()), "[-hoito] c1 found");
    EXPECT_EQ(LookupFound, 1);
}

TEST_F(AffixTest, AnUnknownIrregularPastKeepsItsSourceToken) {
    // "sang" is listed as the past of "sing", which the dictionary lacks:
    // the token stays as written for the copy and the unknown-word list.
    Prepare({U"they| |sang"});
    SourceIndex = 3;
    TargetIndex = 2;
    LookupWord = U"sang";
    Strip_English_Affixes();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(To_Utf8(SourceWords[3]), "sang");
    EXPECT_EQ(To_Utf8(LookupWord), "sang");
    EXPECT_EQ(TargetIndex, 2);
}

}  // namespace
}  // namespace quorva::affixes_test
