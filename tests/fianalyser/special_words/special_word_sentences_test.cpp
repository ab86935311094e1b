// Whole Finnish sentences through the headless main window and the built
// dictionary: the special word must come out in English, with the words
// the routine consumed gone from the output.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {
namespace {

class SpecialWordSentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(SpecialWordSentenceTest, SpecialWordsComeOutInEnglish) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // must occur in the translation
        Text finnish_part;  // must not
    } cases[] = {
        {U"Hän on 5-vuotias.", U"5-y", U"vuotias"},
        {U"Hän tuli 1990-luvulla.", U"in 1990s", U"luvu"},
        {U"Laki muuttui 1990-luvun alussa.", U"1990s", U"luvu"},
        {U"Hän asuu EU:ssa.", U"in the EU", U"ssa"},
        {U"YK:n kokous alkoi.", U"UN", U"YK"},
        // "SE" in capitals is the Finnish record ("se" is the pronoun).
        {U"Hän juoksi SE:n.", U"Finnish Record", U"SE:n"},
        {U"Hän lähti kotiin autotta.", U"without the car", U"autotta"},
        {U"Kokous päättyy kello 14:een.", U"to 14:00", U"een"},
        {U"Kokous alkaa kello 14.30 tänään.", U"14", U"kello"},
        // A number's case ending is its preposition, short numbers and
        // spaced thousands alike; a number with an ending is never glued
        // to the next one.
        {U"Hinta nousi 5:stä 10:een.", U"from 5 to 10", U"stä"},
        {U"Määrä kasvoi 200:sta 300:aan.", U"from 200 to 300", U"aan"},
        {U"Katsojia oli 20 000:sta 500 000:een.", U"from 20000 to 500000", U"sta"},
        // "percent" after a number has no plural.
        {U"Vero nousi 15 prosentista 20 prosenttiin.", U"from 15 percent to 20 percent", U"percents"},
        // A name whose second part the analyser writes as the whole token is
        // written once; two names found apart share one slot as one
        // hyphenated name.
        {U"Hän on Akaa-Volleyn tähti.", U"of Akaa-Volley", U"Akaa Akaa"},
        {U"Helsinki-Vantaan lentoasema on iso.", U"Helsinki-Vantaa", U"Helsinki Helsinki"},
        // The necessive: "on" and a participle in -ttava are "must" and the verb.
        {U"Minun on pelastettava hänet.", U"I must save him", U"pelast"},
        // A participle of more than eight letters after "on": the "is" slot
        // is emptied and the verb takes "must".
        {U"Meidän on myönnettävä se.", U"We must admit it", U"myönn"},
        // A participle in -va typed where "täytyy" wants its infinitive: the
        // slot "must" stands in takes the verb, not an -ing form.
        {U"Meidän täytyy kirjoittava.", U"We must write.", U"kirjoit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.finnish));
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Contains(english, c.english_part)) << To_Utf8(english);
        EXPECT_FALSE(Contains(LCase(english), LCase(c.finnish_part))) << To_Utf8(english);
    }
}

// A verb in "-vat" right after a plural noun is the finite verb, not its
// participle ("help", not "helpful").
TEST_F(SpecialWordSentenceTest, PluralVerbAfterAPluralNounIsTheVerb) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english;
    } cases[] = {
        {U"Naapurit auttavat meitä.", U"Neighbours help us."},
        {U"Kengät sopivat hyvin.", U"Shoes fit well."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.finnish));
        EXPECT_EQ(To_Utf8(Trim(Headless_Translate(c.finnish, false))), To_Utf8(c.english));
    }
}

}  // namespace
}  // namespace quorva
