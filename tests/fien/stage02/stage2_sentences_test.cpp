// Whole Finnish sentences through the headless main window with stage 2 in
// the chain: what the stage decides shows in the English, and the code trail
// keeps one code per word slot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage2HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage2HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // A perfect after a negation: "has not" and the participle, and the
        // noun that ends the clause after the verb takes "the".
        {U"Hän ei ole syönyt omenaa.", U"has not eaten the apple"},
        // A plural negated perfect: "have not".
        {U"He eivät ole syöneet.", U"they have not eaten"},
        {U"Me emme ole syöneet.", U"we have not eaten"},
        // "am not" before a participle with a word after it: "have not".
        {U"Minä en ole nähnyt häntä.", U"i have not seen him"},
        // The subject of a question after its verb takes its article.
        {U"Syökö poika omenan?", U"the boy"},
        // A -minen noun after its genitive: one phrase, the object after the
        // noun with "the".
        {U"Nyt talon rakentaminen alkaa.", U"building the house"},
        // "tells" is complete as a verb, so the object after it takes "the".
        {U"Hän kertoo tarinan.", U"he tells the story"},
        // "is still not" before a passive participle is "has not yet been".
        {U"Ovea ei ole vielä avattu.", U"has not yet been opened"},
        // "välillä" after two nouns joined by "ja" is "between" them.
        {U"Kaupungin ja kylän välillä on joki.", U"between the city and village"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// "olla" with an active participle is the perfect whatever the subject: a
// plural noun, a person form, a joined negation, the past; a negative verb
// with a participle and no "ole" is the simple past; the person of the
// subject, written or only in the negative verb, gives "do" or "does".
TEST_F(Stage2HeadlessTest, PerfectsAndNegationsAgreeWithTheirSubject) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;
        Text not_expected;
    } cases[] = {
        {U"Lapset ovat syöneet.", U"children have eaten", U"are eaten"},
        {U"Opettajat ovat lukeneet kirjan.", U"teachers have read", U"are read"},
        {U"Pojat olivat juosseet kotiin.", U"boys had run", U"were run"},
        {U"Hinnat eivät olleet nousseet.", U"prices had not risen", U"was not"},
        {U"Te ette ole syöneet.", U"you have not eaten", U"does"},
        {U"Ette ole olleet kotona.", U"you have not been home", U"no to"},
        {U"Hän oli syönyt.", U"he had eaten", U"was eaten"},
        {U"Minä en ollut syönyt.", U"i had not eaten", U"was not"},
        {U"Emme olleet syöneet.", U"we had not eaten", U"no been"},
        {U"En ole syönyt.", U"i have not eaten", U"am not"},
        {U"Me emme tiedä.", U"we do not know", U"does"},
        {U"Sinä et syö.", U"you do not eat", U"does"},
        {U"Hän ei juonut kahvia.", U"he did not drink", U"has not"},
        {U"He eivät tulleet.", U"they did not come", U"have not"},
        {U"Hän soitti, mutta en vastannut.", U"but i did not answer", U"has not"},
        {U"Minä en voi tulla.", U"i cannot come", U"to cannot"},
        // A relative "jotka ovat" is the auxiliary (after persons "who"),
        // and "naiset" "women".
        {U"Lapset, jotka ovat syöneet, leikkivät.", U"who have eaten", U"take"},
        {U"Naiset olivat tulleet kotiin.", U"women had come", U"womans"},
        // An adverb or the subject of a question may stand between them.
        {U"Lapset ovat jo syöneet.", U"children have already eaten", U"are already"},
        {U"Ovatko lapset syöneet?", U"have children eaten?", U"are children"},
        {U"Sinä et voi tulla.", U"you cannot come", U"oh"},
        // "koskaan" in a negated perfect is "never".
        {U"He eivät ole koskaan nähneet sitä.", U"they have never seen it", U"has not"},
        {U"En ole koskaan nähnyt sitä.", U"i have never seen it", U"not ever"},
        // "syntynyt" keeps "be": "born" is no perfect of "bear".
        {U"Lapset ovat syntyneet kesällä.", U"born", U"have born"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(LCase(english).find(c.not_expected), Text::npos);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
