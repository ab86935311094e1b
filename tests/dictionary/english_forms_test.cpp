// The English word forms of the last target word: -ing, past and past
// participle, plural and third person singular, with the context repairs of
// the neighbouring words.
#include "dictionary/english_forms.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/slots.h"

namespace quorva {
namespace {

// Converts to UTF-8 so that expectations can be plain string literals and a failed comparison
// prints readable text, Finnish letters included.
std::string U8(const Text& t) {
    return To_Utf8(t);
}

// The functions under test take no arguments: they read the sentence from shared slots and
// variables and write their result back there. A test therefore lays out target and source slots
// with Put_Target and Put_Source, sets the class, tense and number it needs, calls one Make_
// function and reads the current target slot. What one call leaves is still there for the next
// within a test, so later steps reset by hand whatever must not carry over, above all the
// once-per-word marks.
class EnglishFormsTest : public ::testing::Test {
  protected:
    // The three word tables are copied before they are replaced, so TearDown can put back what was
    // there. The short lists below keep the expected forms independent of whatever tables were
    // loaded before.
    void SetUp() override {
        saved_number_words_ = NumberWords;
        saved_date_words_ = DateWords;
        saved_irregular_verbs_ = IrregularVerbs;
        // Finnish source, English target. Tests that need the other direction set QUORVA_ES
        // themselves, and this line brings the default back for the next test.
        Direction = U"QUORVA_SE";
        Reset_Run_Arrays();
        Reset_After_Split();
        Reset_Sentence_State();
        Reset_Before_First_Word();
        SourceIndex = 1;
        Reset_Word_State();
        KeepSingular = 0;
        KeptSingularWord.clear();
        OriginalWordClass = 1;
        PrevHeadword.clear();
        WordStartTargetPos = 0;
        NumberWords = U" one two three four five six seven eight nine ten hundred thousand million billion ";
        // A blank follows each name, the last one too. The noun cases rely on this list: "monday"
        // stays as it is, and so do "esday" and "y", which are merely the end of a name.
        DateWords =
            U" January February March April May June July August September October November December "
            U"Monday Tuesday Wednesday Thursday Friday Saturday Sunday ";
        // An entry reads *base#past,participle%. Tense 1 takes the form before the comma, tenses 2
        // and 3 the one after it: "outgrow it" gives "outgrew it" for 1 and "outgrown it" for 2
        // and 3.
        IrregularVerbs =
            U"*outgrow#outgrew,outgrown%*knit#knit,knit%*override#overrode,overridden%*eat#ate,eaten%"
            U"*sell#sold,sold%*go#went,gone%";
    }
    // Puts back just the word tables. The other state a test changes stays as it is until the next
    // SetUp resets it.
    void TearDown() override {
        NumberWords = saved_number_words_;
        DateWords = saved_date_words_;
        IrregularVerbs = saved_irregular_verbs_;
    }

    // Target slots from 1 (words and separators); the last one is the current word.
    static void Put_Target(std::initializer_list<Text> slots, TextView codes = U"") {
        // Slots count from 1, hence the increment before the write: words land in odd slots,
        // separators in even ones. Slots past the end of the list are not cleared, so a shorter
        // list leaves older text behind it.
        long i = 0;
        for (const Text& s : slots)
            TargetWords[++i] = s;
        TargetIndex = i;
        // The tests pass two characters for each word before the current one and none for the
        // current word itself. Three words in five slots thus take four characters: in "9505" the
        // "95" belongs to slot 1 and the "05" to slot 3.
        ClassCodes = Text(codes);
    }
    // Source slots from 1; `current` is the current word's slot. The word as
    // written and as copied by the driver are that slot unless a test says
    // otherwise.
    static void Put_Source(std::initializer_list<Text> slots, long current, TextView headword = U"") {
        // Like the target slots, source slots beyond the new list keep their old text. A test that
        // depends on what follows the current word has to write that slot itself.
        long i = 0;
        for (const Text& s : slots)
            SourceWords[++i] = s;
        SourceCount = i;
        SourceIndex = current;
        // SourceWord and SourceToken are separate copies, so changing SourceIndex or a slot
        // afterwards does not update them. A test that moves to another position without calling
        // this again still has the old word in both.
        SourceWord = SourceWords[current];
        SourceToken = SourceWords[current];
        Headword = Text(headword);
    }

  private:
    // Copies by value, filled in SetUp and written back in TearDown. A further table replaced in
    // SetUp needs its own copy here, or the test's short list would outlive the test.
    Text saved_number_words_, saved_date_words_, saved_irregular_verbs_;
};

// ---- -ing form -------------------------------------------------------------------

struct Case {
    // An input and the text it must become. The pointers refer to string literals, so nothing is
    // owned. The auxiliary table test uses the same type for pairs of a "be" form and its perfect.
    const char32_t* word;
    const char32_t* expected;
};

TEST_F(EnglishFormsTest, IngFormOfVerbsAndPhrases) {
    // The rows come in groups: a doubled last consonant ("stop", "forget") against a single one
    // ("visit", "open"), a dropped "e" ("make") against a kept one ("see"), and phrases in which
    // the first word takes the ending ("put on" gives "putting on"). "to be" loses its "to", and
    // "Run" its capital. "have", "be", "was", "ox" and phrases led by "is" or "will" must come
    // back unchanged.
    const Case cases[] = {
        {U"stop", U"stopping"},
        {U"hop", U"hopping"},
        {U"get", U"getting"},
        {U"make", U"making"},
        {U"write", U"writing"},
        {U"see", U"seeing"},
        {U"eat", U"eating"},
        {U"win", U"winning"},
        {U"plan", U"planning"},
        {U"combine", U"combining"},
        {U"open", U"opening"},
        {U"control", U"controlling"},
        {U"forget", U"forgetting"},
        {U"visit", U"visiting"},
        {U"do", U"doing"},
        {U"go", U"going"},
        {U"die", U"dying"},
        {U"run", U"running"},
        {U"Run", U"running"},
        {U"look after", U"looking after"},
        {U"put on", U"putting on"},
        {U"go out", U"going out"},
        {U"open up", U"opening up"},
        {U"be ready", U"being ready"},
        {U"to be", U"being"},
        {U"have to", U"having to"},
        {U"focus", U"focusing"},
        {U"have", U"have"},
        {U"be", U"be"},
        {U"was", U"was"},
        {U"can't", U"can't"},
        {U"is going", U"is going"},
        {U"will go", U"will go"},
        {U"ox", U"ox"},
        {U"listen", U"listening"},
        {U"happen", U"happening"},
    };
    for (const auto& c : cases) {
        Put_Target({c.word});
        Put_Source({U"sana"}, 1);
        // All cases share source slot 1. Without this reset the regular rules would take the
        // second word for one already done and leave it in its base form.
        IngDoneSourcePos = 0;
        // Set again for each case because a call may change them: a slot that holds no plain word
        // ends with WordClass 1 and IngForm 0, which would spoil the cases after it.
        WordClass = 3;
        Tense = 0;
        IngForm = 1;
        Make_Ing_Form();
        EXPECT_EQ(U8(T(0)), U8(c.expected)) << U8(c.word);
    }
}

TEST_F(EnglishFormsTest, IngFormOnlyOncePerSourceWordAndOnlyForPresentVerbs) {
    Put_Target({U"sing"});
    Put_Source({U"laulaa"}, 1);
    WordClass = 3;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "singing");
    // The base form is put back by hand, so an unchanged "sing" after the second call proves that
    // the rules did not run, not that "singing" was left alone.
    T(0) = U"sing";
    Make_Ing_Form();  // same source position: the regular rules do not run again
    EXPECT_EQ(U8(T(0)), "sing");

    // A position not yet marked as done, so the mark from slot 1 cannot be what keeps "sing" here;
    // the past tense is. The step to slot 5 below does the same for the word class.
    SourceIndex = 3;
    Tense = 1;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "sing");

    SourceIndex = 5;
    Tense = 0;
    WordClass = 1;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "sing");
    T(0) = U"focus";  // the special words work for any class
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "focusing");
}

TEST_F(EnglishFormsTest, IngFormOfSomethingNotAWordMakesItANoun) {
    // The slot starts with a digit, so it is no verb to inflect. The text stays, while class 3
    // turns into 1 and the request for an -ing form is withdrawn.
    Put_Target({U"3 cats"});
    WordClass = 3;
    IngForm = 1;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "3 cats");
    EXPECT_EQ(WordClass, 1);
    EXPECT_EQ(IngForm, 0);
}

TEST_F(EnglishFormsTest, IngFormContexts) {
    // After "can" the verb keeps its base form.
    Put_Target({U"can", U" ", U"swim"}, U"95");
    Put_Source({U"osaa", U" ", U"uida"}, 3);
    WordClass = 3;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "swim");
    EXPECT_EQ(WordClass, 8);

    // A degree adverb is joined to the verb in its slot.
    Put_Target({U"still", U" ", U"sing"}, U"05");
    Put_Source({U"yhä", U" ", U"laulaa"}, 3);
    // The word is again in source slot 3, as in the case before, so the mark must be cleared for
    // the rules to run.
    IngDoneSourcePos = 0;
    WordClass = 3;
    Make_Ing_Form();
    // Three slots shrink to one: the verb moves into the adverb's slot and TargetIndex follows
    // from 3 to 1. No word stands before the current one any more, so the adverb's two class
    // characters must go too.
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(U8(TargetWords[1]), "still-singing");
    EXPECT_EQ(U8(ClassCodes), "");

    // "such" before a plural -ing word becomes "this is how".
    Put_Target({U"such", U" ", U"sing"}, U"05");
    Put_Source({U"sellainen", U" ", U"laulaminen"}, 3);
    IngDoneSourcePos = 0;
    WordClass = 3;
    // The plural mark is part of the condition for rewriting "such". It is cleared again before
    // the next case, where the plural has to be worked out from the words.
    Plural = 1;
    Make_Ing_Form();
    EXPECT_EQ(U8(TargetWords[1]), "this is how");
    EXPECT_EQ(U8(T(0)), "singing");

    // "cats and dogs" before the verb: the subject is plural.
    Put_Target({U"cats", U" ", U"and", U" ", U"dogs", U" ", U"run"}, U"018801");
    Put_Source({U"kissat", U" ", U"ja", U" ", U"koirat", U" ", U"juoksevat"}, 7);
    IngDoneSourcePos = 0;
    Plural = 0;
    PrevPlural = 0;
    Make_Ing_Form();
    // PrevPlural went in as 0, so the 1 was set by the call itself, from the two nouns joined by
    // "and" in slots 1 to 5.
    EXPECT_EQ(PrevPlural, 1);

    // "tilata" gets no -ing form.
    Put_Target({U"order"});
    // The Finnish source word makes the exception; the English "order" is an ordinary verb with
    // nothing irregular about it.
    Put_Source({U"tilata"}, 1);
    IngDoneSourcePos = 0;
    WordClass = 3;
    Make_Ing_Form();
    EXPECT_EQ(U8(T(0)), "order");
}

// ---- past and past participle ------------------------------------------------------------

TEST_F(EnglishFormsTest, PastFormsOfVerbs) {
    // Tense 1 asks for the past, 2 and 3 for the participle: "be" gives "was" for 1 and "been" for
    // 2 and 3.
    struct PastCase {
        const char32_t* word;
        long tense;
        const char32_t* expected;
    };
    // Phrases are inflected at their first word and keep the rest: "carry on" becomes "carried
    // on". "knit" shows that a lone word and a phrase can differ: alone it becomes "knitted",
    // while "knit it" takes the form in the irregular table and stays "knit it". "have eaten"
    // changes its auxiliary alone, giving "had eaten" for tense 1 and 2 alike. Modals, "NATO" and
    // "route 66" are left as they are, and blanks around "sell" are trimmed.
    const PastCase cases[] = {
        {U"look after", 1, U"looked after"},
        {U"stop", 1, U"stopped"},
        {U"plan", 2, U"planned"},
        {U"rob", 1, U"robbed"},
        {U"strip", 1, U"stripped"},
        {U"patrol", 1, U"patrolled"},
        {U"carry", 1, U"carried"},
        {U"cry", 1, U"cried"},
        {U"stay", 1, U"stayed"},
        {U"obey", 1, U"obeyed"},
        {U"fix", 1, U"fixed"},
        {U"allow", 1, U"allowed"},
        {U"relax", 1, U"relaxed"},
        {U"happen", 1, U"happened"},
        {U"admit", 1, U"admitted"},
        {U"omit", 1, U"omited"},
        {U"open", 1, U"opened"},
        {U"rev", 1, U"revved"},
        {U"tug", 1, U"tugged"},
        {U"own", 1, U"owned"},
        {U"ok", 1, U"oked"},
        {U"like", 1, U"liked"},
        {U"visit them", 1, U"visited them"},
        // The rest of a phrase stays behind each kind of ending.
        {U"like it", 1, U"liked it"},
        {U"carry on", 1, U"carried on"},
        {U"stop it", 2, U"stopped it"},
        {U"fix it", 1, U"fixed it"},
        {U"outgrow it", 1, U"outgrew it"},
        {U"outgrow it", 2, U"outgrown it"},
        {U"outgrow it", 3, U"outgrown it"},
        {U"Outgrow", 1, U"outgrew"},
        {U"knit", 1, U"knitted"},
        {U"knit", 2, U"knitted"},
        {U"knit it", 1, U"knit it"},
        {U"can go", 1, U"can go"},
        {U"will see", 1, U"will see"},
        {U"will finish", 1, U"will finish"},
        // A lone modal has no regular past.
        {U"cannot", 1, U"cannot"},
        {U"must", 2, U"must"},
        {U"should", 1, U"should"},
        {U"be", 2, U"been"},
        {U"be", 3, U"been"},
        {U"be", 1, U"was"},
        {U"be sold", 2, U"been sold"},
        {U"go to school", 1, U"went to school"},
        {U"go to school", 2, U"gone to school"},
        {U"have eaten", 1, U"had eaten"},
        {U"have eaten", 2, U"had eaten"},
        {U"have", 1, U"had"},
        {U"has to", 1, U"had to"},
        {U"force-feed", 1, U"force-fed"},
        {U"break", 2, U"broken"},
        {U"control", 1, U"controlled"},
        {U"kidnap", 1, U"kidnapped"},
        {U"deep freeze", 2, U"deep frozen"},
        {U"stride", 1, U"strode"},
        {U"stride", 2, U"stridden"},
        {U"cancel", 1, U"cancelled"},
        {U"travel", 2, U"travelled"},
        {U"panic", 1, U"panicked"},
        {U"equip with", 1, U"equipped with"},
        {U"school", 1, U"schooled"},
        {U"sidestep", 1, U"sidestepped"},
        {U"NATO", 1, U"NATO"},
        {U"route 66", 1, U"route 66"},
        {U"  sell  ", 1, U"sold"},
    };
    for (const auto& c : cases) {
        Put_Target({c.word});
        Put_Source({U"sana"}, 1);
        // The past form has its own once-per-word mark, apart from that of the -ing form. All
        // cases sit in source slot 1, so it has to be cleared for each.
        PastDoneSourcePos = 0;
        WordClass = 3;
        Tense = c.tense;
        PrevPlural = 1;  // keeps "be" phrases away from the singular shortcut
        PluralSubject = 0;
        PendingWord.clear();
        Make_Past_Form();
        // The tense is printed too because some words appear under several tenses, such as
        // "outgrow it" under 1, 2 and 3.
        EXPECT_EQ(U8(T(0)), U8(c.expected)) << U8(c.word) << " tense " << c.tense;
    }
}

TEST_F(EnglishFormsTest, PastFormRunsOncePerSourceWordAndMarksTheForm) {
    Put_Target({U"eat"});
    Put_Source({U"söi"}, 1);
    WordClass = 3;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "ate");
    EXPECT_EQ(PastDoneSourcePos, 1);
    EXPECT_EQ(PastFormTense, 1);
    EXPECT_EQ(U8(TagAt(1)), "pt");

    // With the base form back and another tense asked for, the call must do nothing: the mark is
    // on the source position, whatever the tense. PastFormTense therefore still tells of the first
    // call.
    T(0) = U"eat";
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "eat");
    EXPECT_EQ(PastFormTense, 1);

    // The source moves to slot 3 while the target starts again at slot 1. This shows that the mark
    // follows the source position and the tag the target slot: the "pt" at target slot 1 is
    // replaced by "pp".
    SourceIndex = 3;
    Put_Target({U"sell"});
    Tense = 3;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "sold");
    EXPECT_EQ(U8(TagAt(1)), "pp");
}

TEST_F(EnglishFormsTest, PastFormOfBePhrasesByNumber) {
    // Every "be " is replaced, as a whole word only.
    Put_Target({U"be sure to be there maybe"});
    Put_Source({U"oli"}, 1);
    WordClass = 3;
    Tense = 1;
    PrevPlural = 0;
    Make_Past_Form();
    // Both separate "be" words change, and the "be" that ends "maybe" does not. With PrevPlural 0
    // the form chosen is "was".
    EXPECT_EQ(U8(T(0)), "was sure to was there maybe");

    Put_Target({U"they", U" ", U"be happy"}, U"29");
    Put_Source({U"he", U" ", U"olivat"}, 3);
    PastDoneSourcePos = 0;
    PrevPlural = 1;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "were happy");

    // PrevPlural is not reset after the "they" case, so the word "he" right before the phrase must
    // be enough to give "was".
    Put_Target({U"he", U" ", U"be happy"}, U"29");
    PastDoneSourcePos = 0;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "was happy");

    Put_Target({U"be"});
    Put_Source({U"olivat"}, 1);
    PastDoneSourcePos = 0;
    // For a lone "be" the plural comes from the subject mark. The table of verbs above has
    // PrevPlural 1 but PluralSubject 0, and there "be" becomes "was".
    PluralSubject = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "were");
}

TEST_F(EnglishFormsTest, PastFormRepairsThePerfectAuxiliaryBefore) {
    struct RepairCase {
        const char32_t* before;
        const char32_t* repaired;
    };
    const RepairCase cases[] = {
        {U"I am", U"I have"},
        {U"we are", U"we have"},
        {U"is made", U"has made"},
        {U"am told", U"have told"},
        {U"are said", U"have said"},
        {U"she is", U"she has"},
        {U"is", U"has"},
    };
    for (const auto& c : cases) {
        Put_Target({c.before, U" ", U"eat"}, U"29");
        Put_Source({U"minä", U" ", U"syönyt"}, 3);
        PastDoneSourcePos = 0;
        WordClass = 3;
        Tense = 2;
        PendingWord.clear();
        Make_Past_Form();
        EXPECT_EQ(U8(TargetWords[1]), U8(c.repaired)) << U8(c.before);
        EXPECT_EQ(U8(T(0)), "eaten") << U8(c.before);
    }
}

TEST_F(EnglishFormsTest, PastFormMakesDoAndDontPast) {
    Put_Target({U"he does", U" ", U"go"}, U"29");
    Put_Source({U"hän", U" ", U"meni"}, 3);
    WordClass = 3;
    Tense = 1;
    Make_Past_Form();
    // The past moves to the auxiliary, so the verb must stay in its base form; otherwise both
    // would carry it, as in "he did went".
    EXPECT_EQ(U8(TargetWords[1]), "he did");
    EXPECT_EQ(U8(T(0)), "go");

    // The auxiliary is already past and stands before its subject. Neither slot may change.
    Put_Target({U"did he", U" ", U"go"}, U"29");
    PastDoneSourcePos = 0;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "did he");
    EXPECT_EQ(U8(T(0)), "go");

    // A negated perfect: "I don't" becomes "I didn't" and the verb keeps its base form.
    Put_Target({U"I don't", U" ", U"eat"}, U"29");
    Put_Source({U"en", U" ", U"syönyt"}, 3);
    PastDoneSourcePos = 0;
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "I didn't");
    EXPECT_EQ(U8(T(0)), "eat");
    // Tense goes in as 2 and comes out as 0, because "didn't" now carries the past and nothing is
    // left for the verb to express.
    EXPECT_EQ(Tense, 0);

    // The scan stops at the clause's previous verb.
    Put_Target({U"they don't", U" ", U"say", U" ", U"eat"}, U"2903");
    Put_Source({U"he", U" ", U"sanovat", U" ", U"syönyt"}, 5);
    PastDoneSourcePos = 0;
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "they don't");
}

TEST_F(EnglishFormsTest, AuxiliaryTablesPairEveryFormOfBeWithItsPerfect) {
    // The pairs cover the bare forms, those with a pronoun, and the negated ones in full and
    // shortened. "am" and "are" pair with "have", "is" with "has".
    const Case pairs[] = {
        {U"am", U"have"},
        {U"are", U"have"},
        {U"is", U"has"},
        {U"I am", U"I have"},
        {U"you are", U"you have"},
        {U"we are", U"we have"},
        {U"they are", U"they have"},
        {U"he is", U"he has"},
        {U"she is", U"she has"},
        {U"it is", U"it has"},
        {U"I am not", U"I have not"},
        {U"you are not", U"you have not"},
        {U"we are not", U"we have not"},
        {U"they are not", U"they have not"},
        {U"he is not", U"he has not"},
        {U"she is not", U"she has not"},
        {U"it is not", U"it has not"},
        {U"I'm not", U"I haven't"},
        {U"your're not", U"you haven't"},
        {U"we're not", U"we haven't"},
        {U"they're not", U"they haven't"},
        {U"he's not", U"he hasn't"},
        {U"she's not", U"she hasn't"},
        {U"it's not", U"it hasn't"},
    };
    for (const auto& p : pairs)
        EXPECT_EQ(U8(Have_Form_Of(p.word)), U8(p.expected)) << U8(p.word);
    // The equal lengths keep the two tables in step: a form found at some place in the first is
    // read at the same place in the second. Whoever edits an entry must pad its partner to match,
    // or the entries after it shift.
    EXPECT_EQ(Len(BeForms), 232);
    EXPECT_EQ(Len(HaveForms), 232);
    // An empty word must give an empty answer; a plain text search would otherwise match at the
    // very start and return the first form.
    EXPECT_EQ(U8(Have_Form_Of(U"")), "");
    // A word holding the mark spans forms and is read where it stands.
    EXPECT_EQ(U8(Have_Form_Of(U"am**")), "have");
    EXPECT_EQ(U8(Have_Form_Of(U"was")), "");
}

TEST_F(EnglishFormsTest, PastParticipleTurnsTheClauseAuxiliaryIntoAPerfect) {
    // The auxiliary two words back, unless punctuation stands between.
    Put_Target({U"he's not", U" ", U"really", U" ", U"eat"}, U"9505");
    Put_Source({U"hän", U" ", U"ei", U" ", U"syönyt"}, 5);
    // The first "95" of the clause is rewritten too, but only from "is", "are", ...
    WordClass = 3;
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "he hasn't");
    EXPECT_EQ(U8(T(0)), "eaten");

    // The slots are as before except for the comma in the separator, so that comma is what keeps
    // "he's not" from changing.
    Put_Target({U"he's not", U", ", U"really", U" ", U"eat"}, U"9505");
    PastDoneSourcePos = 0;
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "he's not");

    // The first auxiliary of the clause: "was" becomes "had", a neutral slot.
    Put_Target({U"was", U" ", U"quickly", U" ", U"sell"}, U"9505");
    Put_Source({U"oli", U" ", U"nopeasti", U" ", U"myynyt"}, 5);
    PastDoneSourcePos = 0;
    Tense = 2;
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "had");
    // The first pair goes from "95" to "88" along with the word. The adverb's "05" keeps its
    // place, so the codes still line up with the slots.
    EXPECT_EQ(U8(ClassCodes), "8805");
    EXPECT_EQ(U8(T(0)), "sold");
}

TEST_F(EnglishFormsTest, PastFormNamesPossessivesAndNeighbours) {
    // The surname that reads like a past verb stays a name.
    Put_Target({U"rowed"});
    // The capital in the source word marks a name. The translation "rowed" is thrown away for the
    // Finnish word, and class and tense change with it so that the name is not inflected.
    Put_Source({U"Souti"}, 1);
    WordClass = 3;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "Souti");
    EXPECT_EQ(WordClass, 1);
    EXPECT_EQ(Tense, 0);

    // A capitalised phrase is a proper name.
    Put_Target({U"New York"});
    Put_Source({U"sana"}, 1);
    PastDoneSourcePos = 0;
    WordClass = 3;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "New York");
    EXPECT_EQ(WordClass, 2);

    // A possessive at the head moves into PendingWord.
    Put_Target({U"his car"});
    // No past is made although Tense is 1: the word is a noun, class 1. Clearing PendingWord first
    // proves that "his" came from this call.
    PastDoneSourcePos = 0;
    WordClass = 1;
    Tense = 1;
    PendingWord.clear();
    Make_Past_Form();
    EXPECT_EQ(U8(PendingWord), "his");
    EXPECT_EQ(U8(T(0)), "car");

    // "will" becomes "will be" before a passive participle.
    Put_Target({U"will", U" ", U"sell"}, U"95");
    Put_Source({U"tullaan", U" ", U"myymään"}, 3);
    PastDoneSourcePos = 0;
    WordClass = 3;
    // Tense 3 asks for the passive, so "will" and "sell" must end as "will be sold".
    Tense = 3;
    PendingWord.clear();
    Make_Past_Form();
    EXPECT_EQ(U8(TargetWords[1]), "will be");
    EXPECT_EQ(U8(T(0)), "sold");

    // A closing bracket becomes the separator after the word.
    Put_Target({U"sell)"});
    // The empty second slot matters: the case before left a blank there, and Put_Source clears
    // nothing by itself.
    Put_Source({U"myi", U""}, 1);
    PastDoneSourcePos = 0;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "sold");
    EXPECT_EQ(U8(S(1)), ") ");

    // "lie" is "lied" only for "valehdella".
    Put_Target({U"lie"});
    // The headword passed here settles which "lie" is meant, since the English word alone cannot
    // tell.
    Put_Source({U"valehteli"}, 1, U"valehdella");
    PastDoneSourcePos = 0;
    Tense = 1;
    Make_Past_Form();
    EXPECT_EQ(U8(T(0)), "lied");
}

// ---- plural and third person singular --------------------------------------------------------

TEST_F(EnglishFormsTest, PluralOfNouns) {
    // Words in "f" go both ways: "wolf" and "thief" take "ves", "chief", "belief" and "golf" just
    // "s". Compounds change their last word ("old man"), but "passer-by" its first and "person to
    // person" both. "german" does not follow "man", "the cat" loses its article, and words already
    // plural or without a plural come back unchanged.
    const Case cases[] = {
        {U"box", U"boxes"},
        {U"bus", U"buses"},
        {U"church", U"churches"},
        {U"dish", U"dishes"},
        {U"class", U"classes"},
        {U"city", U"cities"},
        {U"boy", U"boys"},
        {U"wolf", U"wolves"},
        {U"half", U"halves"},
        {U"wife", U"wives"},
        {U"knife", U"knives"},
        {U"woman", U"women"},
        {U"foot", U"feet"},
        {U"postman", U"postmen"},
        {U"policewoman", U"policewomen"},
        {U"thief", U"thieves"},
        {U"chief", U"chiefs"},
        {U"belief", U"beliefs"},
        {U"mouse", U"mice"},
        {U"louse", U"lice"},
        {U"field mouse", U"field mice"},
        {U"old man", U"old men"},
        {U"tooth", U"teeth"},
        {U"wisdom tooth", U"wisdom teeth"},
        {U"goose", U"geese"},
        {U"gas", U"gases"},
        {U"golf", U"golfs"},
        {U"child", U"children"},
        {U"Child", U"children"},
        {U"foster child", U"foster children"},
        {U"salesperson", U"salespersons"},
        {U"person to person", U"persons to persons"},
        {U"personal person", U"personal persons"},
        {U"passer-by", U"passers-by"},
        {U"ally", U"allies"},
        {U"country", U"countries"},
        {U"decade", U"decades"},
        {U"it firm", U"IT firms"},
        {U"brief", U"briefs"},
        {U"the cat", U"cats"},
        {U"  cat ", U"cats"},
        {U"sheep", U"sheep"},
        {U"people", U"people"},
        {U"information", U"information"},
        {U"late 1990s", U"late 1990s"},
        {U"s", U"s"},
        {U"years", U"years"},
        {U"german", U"german"},
        // A date word, or the end of one, stays; the names of the units of time do not.
        {U"monday", U"monday"},
        {U"esday", U"esday"},
        {U"y", U"y"},
        {U"day", U"days"},
        {U"", U""},
    };
    for (const auto& c : cases) {
        Put_Target({c.word});
        // The Finnish word must differ from its headword: a source equal to its base form would
        // keep the English noun singular, whatever the rule being tested.
        Put_Source({U"sanat"}, 1, U"sana");
        // Two marks guard against a second plural, one for the current word and one as a list of
        // positions. Both are cleared, "*" being the empty list, because all cases use slot 1.
        PluralDoneSourcePos = 0;
        PluralisedPositions = U"*";
        WordStartTargetPos = 0;
        WordClass = 1;
        Plural = 1;
        Make_Plural_Form();
        EXPECT_EQ(U8(T(0)), U8(c.expected)) << U8(c.word);
    }
}

TEST_F(EnglishFormsTest, ThirdPersonSingularOfVerbs) {
    // The ending goes on the first word of a phrase: "wash up" becomes "washes up". "have" alone
    // stays while "have to" becomes "has to", and "be able" becomes "are able".
    const Case cases[] = {
        {U"speak", U"speaks"},
        {U"watch", U"watches"},
        {U"carry", U"carries"},
        {U"play", U"plays"},
        {U"look after", U"looks after"},
        {U"wash up", U"washes up"},
        {U"carry away", U"carries away"},
        {U"take off", U"takes off"},
        {U"go", U"goes"},
        {U"do it", U"does it"},
        {U"go home", U"goes home"},
        {U"have to", U"has to"},
        {U"be able", U"are able"},
        {U"can", U"can"},
        {U"have", U"have"},
        {U"Fix", U"fixes"},
    };
    for (const auto& c : cases) {
        Put_Target({c.word});
        Put_Source({U"puhuu"}, 1, U"puhua");
        OriginalWordClass = 3;
        WordStartTargetPos = 0;
        WordClass = 3;
        Tense = 0;
        Make_Plural_Form();
        EXPECT_EQ(U8(T(0)), U8(c.expected)) << U8(c.word);
    }

    // A Finnish verb form that is no third person singular keeps the verb.
    Put_Target({U"speak"});
    // Compared with the "speak" row above, just the Finnish form differs: "puhui" in place of
    // "puhuu". That alone must keep the "s" away.
    Put_Source({U"puhui"}, 1, U"puhua");
    WordStartTargetPos = 0;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "speak");
}

TEST_F(EnglishFormsTest, PluralOfVerbsInContext) {
    // A question word and "he" before the verb: the verb stays in a question only.
    for (const char32_t* last : {U"?", U"."}) {
        Put_Target({U"how", U" ", U"he", U" ", U"speak"}, U"0929");
        // The sentence's last mark is in slot 7, after an empty separator. It is the one thing
        // that changes between the two rounds, so it alone decides between "speak" and "speaks".
        Put_Source({U"miten", U" ", U"hän", U" ", U"puhuu", U"", last}, 5, U"puhua");
        WordStartTargetPos = 0;
        WordClass = 3;
        OriginalWordClass = 3;
        Make_Plural_Form();
        EXPECT_EQ(U8(T(0)), Text(last) == U"?" ? "speak" : "speaks");
    }

    // A verb right after another verb is its infinitive.
    Put_Target({U"want", U" ", U"swim"}, U"03");
    Put_Source({U"haluaa", U" ", U"uida"}, 3, U"uida");
    WordStartTargetPos = 0;
    PendingWord = U"when";
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "to swim");

    // A Finnish -miset noun: an "s" whatever the word.
    Put_Target({U"doing"});
    Put_Source({U"tekemiset"}, 1, U"tekeminen");
    PendingWord.clear();
    WordClass = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "doings");
}

TEST_F(EnglishFormsTest, PluralKeepsWordsThatStaySingular) {
    // Kept singular once, the word stays singular later too.
    Put_Target({U"Anna"});
    Put_Source({U"Annat"}, 1, U"Anna");
    KeepSingular = 1;
    WordClass = 2;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "Anna");
    EXPECT_EQ(U8(KeptSingularWord), "Anna");
    // The request to keep the singular is withdrawn and the class changed, yet "Anna" must stay,
    // since the first call stored it in KeptSingularWord.
    KeepSingular = 0;
    WordClass = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "Anna");

    // The Finnish word in its base form or as a partitive singular.
    struct SingularCase {
        const char32_t* source;
        const char32_t* headword;
    };
    // The partitive is recognised as the headword plus an ending: "talo" and "a", "maa" and "ta",
    // "kevät" and "tä". "Taloa" shows that a capital does not hinder the match.
    const SingularCase singular[] = {
        {U"talo", U"talo"}, {U"taloa", U"talo"},    {U"Taloa", U"talo"},
        {U"maata", U"maa"}, {U"kevättä", U"kevät"},
    };
    for (const auto& c : singular) {
        Put_Target({U"house"});
        Put_Source({c.source}, 1, c.headword);
        PluralDoneSourcePos = 0;
        WordClass = 1;
        PluralNounPos = 0;
        Make_Plural_Form();
        EXPECT_EQ(U8(T(0)), "house") << U8(c.source);
        // The noun's position is recorded even though the word keeps its singular form.
        EXPECT_EQ(PluralNounPos, 1) << U8(c.source);
    }

    // The target language is Finnish.
    Direction = U"QUORVA_ES";
    Put_Target({U"house"});
    // "talot" is neither the base form nor a partitive singular, so the direction is what keeps
    // "house" here.
    Put_Source({U"talot"}, 1, U"talo");
    PluralDoneSourcePos = 0;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "house");
}

TEST_F(EnglishFormsTest, PluralOncePerSourceWord) {
    // Without "-" in the Finnish word: the per-word mark.
    Put_Target({U"cat"});
    Put_Source({U"kissat"}, 1, U"kissa");
    WordClass = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "cats");
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "cats");

    // With "-": the list of positions made plural.
    Put_Target({U"cat"});
    Put_Source({U"ja", U" ", U"kissa-eläimet"}, 3, U"kissa-eläin");
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "cats");
    EXPECT_TRUE(Contains(PluralisedPositions, U"*3*"));
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "cats");

    // A position of several digits is marked whole, once: a word already
    // plural at 12 keeps its form there, and 120 is a position of its own.
    PluralisedPositions = U"*";
    const struct {
        // The stars on both sides keep 12 from being found inside 120. Traced: "*" becomes "*12*",
        // then "*12*120*"; the third case finds "*12*" and adds nothing.
        long position;
        Text word, expected;
    } cases[] = {{12, U"cat", U"cats"}, {120, U"cat", U"cats"}, {12, U"cats", U"cats"}};
    for (const auto& c : cases) {
        Put_Target({c.word});
        Put_Source({U"ja"}, 1, U"kissa-eläin");
        SourceIndex = c.position;
        // Put_Source has just filled slot 1 and copied "ja" from it, so the slot at the position
        // tested and both copies of the word are set here by hand.
        SourceWords[c.position] = SourceWord = SourceToken = U"kissa-eläimet";
        Make_Plural_Form();
        EXPECT_EQ(U8(T(0)), U8(c.expected)) << c.position;
    }
    EXPECT_EQ(U8(PluralisedPositions), "*12*120*");
}

TEST_F(EnglishFormsTest, PluralOfAHyphenatedFinnishWordSkipsTheHyphenlessRules) {
    Put_Target({U"golf"});
    Put_Source({U"mini-golfit"}, 1, U"mini-golf");
    WordClass = 1;
    Make_Plural_Form();
    // With the hyphenless source "sanat" the same word gives "golfs" in the noun cases; the hyphen
    // in the Finnish word is what leads to the general "f" rule.
    EXPECT_EQ(U8(T(0)), "golves");

    Direction = U"QUORVA_ES";
    Put_Target({U"cat"});
    Put_Source({U"ja", U" ", U"kissa-eläimet"}, 3, U"kissa-eläin");
    Make_Plural_Form();
    // With this direction a hyphenless source left "house" singular, whereas the hyphenated word
    // still gets its plural.
    EXPECT_EQ(U8(T(0)), "cats");
}

TEST_F(EnglishFormsTest, PluralVerbAfterANounIsAPresentProgressive) {
    Put_Target({U"not", U" ", U"dog", U" ", U"run"}, U"7801");
    Put_Source({U"ei", U" ", U"koira", U" ", U"juoksi"}, 5, U"juosta");
    // The word as written gets a hyphen while its slot keeps "juoksi", so the two sources of the
    // word differ on purpose in this test.
    SourceWord = U"koira-juoksi";
    WordClass = 3;
    PrevPlural = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "are not running");
    // "not" moves from its own slot into the verb's, between "are" and the -ing form, so the old
    // slot has to be emptied or the negation would appear twice. PrevPlural 1 gives "are"; the
    // case below, with 0, gives "is".
    EXPECT_EQ(U8(TargetWords[1]), "");
    EXPECT_EQ(IngForm, 1);

    Put_Target({U"dog", U" ", U"run"}, U"01");
    SourceIndex = 3;
    IngDoneSourcePos = 0;
    PrevPlural = 0;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "is running");
}

TEST_F(EnglishFormsTest, PluralNegatedVerbTakesDoesNot) {
    Put_Target({U"he", U" ", U"not", U" ", U"get"}, U"2978");
    Put_Source({U"hän", U" ", U"ei", U" ", U"saa"}, 5, U"saa");
    WordClass = 3;
    OriginalWordClass = 3;
    PrevPlural = 0;
    Make_Plural_Form();
    EXPECT_EQ(U8(T(0)), "does not get");
    EXPECT_EQ(U8(TargetWords[3]), "");
    // The emptied slot keeps its pair of characters but turns from "78" to "88", so that later
    // steps do not find a negation there. The pair of "he" is untouched.
    EXPECT_EQ(U8(ClassCodes), "2988");
}

TEST_F(EnglishFormsTest, PluralRepairsTheWordsBefore) {
    // "much" becomes "many".
    Put_Target({U"much", U" ", U"car"}, U"09");
    Put_Source({U"paljon", U" ", U"autoja"}, 3, U"auto");
    WordClass = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(TargetWords[1]), "many");
    EXPECT_EQ(U8(T(0)), "cars");

    // An adjective loses its singular article.
    Put_Target({U"a big", U" ", U"house"}, U"05");
    Put_Source({U"isot", U" ", U"talot"}, 3, U"talo");
    PluralDoneSourcePos = 0;
    WordStartTargetPos = 0;
    WordClass = 1;
    Make_Plural_Form();
    EXPECT_EQ(U8(TargetWords[1]), "big");
    EXPECT_EQ(U8(T(0)), "houses");

    // A number before the word is tagged as one.
    Put_Target({U"3", U" ", U"house"}, U"05");
    // "taloa" is a partitive singular, which by itself keeps "house" singular. The number before
    // it overrules that, as Finnish uses this form after numbers where English has the plural.
    Put_Source({U"3", U" ", U"taloa"}, 3, U"talo");
    PluralDoneSourcePos = 0;
    WordStartTargetPos = 0;
    Make_Plural_Form();
    EXPECT_EQ(U8(TagAt(1)), "Nu");
    EXPECT_EQ(U8(T(0)), "houses");
}
}  // namespace
}  // namespace quorva
