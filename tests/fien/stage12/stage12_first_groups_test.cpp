// The first eight rule blocks of stage 12, each on its own: state in (slots,
// codes, tags, flags) to state out, a row per completing, merging, consuming
// and go-on family, and the rows where a wrong result was mended.
#include "stage12_fixture.h"

namespace quorva {
namespace {

// Each row reads in order: name, source words, current position, target slots, code trail, tags,
// setup, then the expected return value, slots, trail, source position and an optional extra
// check. Words sit in odd slots and the separators between them in even ones. True means the block
// completed the word, false that the chain goes on to later rules.
TEST_F(Stage12Test, ProgressivesParticiplesPendingMergesAndQuestions) {
    // Codes and tags both take two characters per word slot, so a word completed in slot 3 ends
    // with a trail of four characters, as when 01 grows to 0103. A merge into slot 1 leaves two
    // characters, while the source position stays where it was: the house room row still ends at
    // 3.
    Run_Rows(
        {
            {"a -massa verb after a plural noun takes are", U"lapset| |leikkimässä|.", 3, U"children| |play",
             U"01", U"",
             [] {
                 WordClass = 3;
                 IngForm = 1;
                 // This flag is what separates the row from the next one: with it set the
                 // auxiliary is are, without it is. The auxiliary shares the verb's slot, so the
                 // trail grows by a single code.
                 PrevPlural = 1;
             },
             true, U"children| |are playing", U"0103", 3, nullptr},
            {"a -massa verb after a singular noun takes is", U"lapsi| |leikkimässä|.", 3, U"child| |play",
             U"01", U"",
             [] {
                 WordClass = 3;
                 IngForm = 1;
             },
             true, U"child| |is playing", U"0103", 3, nullptr},
            {"an -ing verb opening the sentence has no auxiliary", U"leikkimässä|.", 1, U"play", U"", U"",
             [] {
                 WordClass = 3;
                 // The form is requested just as in the rows above, but no word stands before slot
                 // 1, so the result is the bare playing with neither is nor are.
                 IngForm = 1;
             },
             true, U"playing", U"03", 1, nullptr},
            {"an object pronoun goes behind its verb", U"minua| |auta|.", 3, U"me| |help", U"29", U"",
             [] {
                 WordClass = 3;
                 // Slot 1 is emptied rather than removed, so help me stays in slot 3 and the code
                 // 29 still belongs to slot 1. The block returns false, which leaves the verb's
                 // own code to a later rule.
                 Headword = U"auta";
             },
             false, U"| |help me", U"29", 3, [] { EXPECT_EQ(Plural, 1); }},
            {"the same pending word twice joins the two words", U"talossa| |huoneessa|.", 3, U"house| |room",
             U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 // Both held prepositions must be equal for this join. The two nouns then share
                 // slot 1 and its existing code 01, and the preposition itself does not appear in
                 // the slots.
                 PrevPendingWord = U"in";
             },
             true, U"house room", U"01", 3, nullptr},
            {"do in a question before a held-back be is is", U"Onko| |hän| |kotona|?", 1, U"do", U"", U"",
             [] { DeferredVerb = U"be home"; }, true, U"is", U"88", 1,
             [] { EXPECT_EQ(To_Utf8(DeferredVerb), "home"); }},
            {"do in a question before another verb stays", U"Tuleeko| |hän|?", 1, U"do", U"", U"",
             [] { DeferredVerb = U"come"; }, true, U"do", U"88", 1,
             [] { EXPECT_EQ(To_Utf8(DeferredVerb), "come"); }},
            {"a number before prosenttiin takes per cent and passes it over",
             U"hinta| |nousi| |5| |prosenttiin|.", 5, U"price| |rose| |5", U"0103", U"",
             [] { WordClass = 5; }, false, U"price| |rose| |5 per cent", U"0103", 7,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "to"); }},
            {"an empty word is no number before prosenttiin", U"hinta| |nousi| |x| |prosenttiin|.", 5,
             U"price| |rose| |", U"0103", U"", [] { WordClass = 5; }, false, U"price| |rose| |", U"0103", 5,
             nullptr},
            {"have at the first word is has, whole words only", U"pitää| |käyttäytyä|.", 1,
             U"have to behave well", U"", U"", [] { WordClass = 9; }, false, U"has to behave well", U"", 1,
             nullptr},
            {"for before a mark goes, also inside the word but not inside former", U"odota|.", 1,
             U"wait for the former for", U"", U"", [] { WordClass = 9; }, false, U"wait the former", U"", 1,
             nullptr},
            {"kannattaa opening the sentence is worth", U"Kannattaa| |mennä|.", 1, U"support", U"", U"",
             nullptr, true, U"worth", U"88", 1, nullptr},
        },
        Stage12_Progressives_Participles_And_Title_Joins);
}

// Several rows here fold two slots into one, and the expected trail shows what becomes of the
// first word's code: the of and postposition joins replace 01 with 88, while the 's joins keep
// 0101. The last two rows show that codes are matched on two-character boundaries: 0195 holds 95
// as its second code, but in 0958 those digits straddle two codes and must not match.
TEST_F(Stage12Test, GenitiveJoinsPostpositionsAndPassives) {
    Run_Rows(
        {
            {"a noun under the subject's possessive becomes the X of Y", U"talo| |katto|.", 3,
             U"house| |roof", U"01", U"",
             [] {
                 WordClass = 1;
                 // The possessive is not in any slot, it is held from the previous word. It turns
                 // house, roof into the single slot the roof of house, and the replaced trail is
                 // 88 rather than 0188 because one word slot is left.
                 PrevPendingWord = U"its";
             },
             true, U"the roof of house", U"88", 3, nullptr},
            {"a postposition goes in front of its noun with the", U"talon| |alla|.", 3, U"house| |under",
             U"01", U"", [] { WordClass = 81; }, true, U"under the house", U"88", 3, nullptr},
            {"a postposition before a capitalised noun takes no the", U"Helsingin| |alla|.", 3,
             U"Helsinki| |under", U"01", U"", [] { WordClass = 81; }, true, U"under Helsinki", U"88", 3,
             nullptr},
            {"a genitive, a noun: 's, and the tag keeps its second character", U"iso| |pojan| |koira|.", 5,
             U"big| |boy| |dog", U"0101", U"  g1", [] { WordClass = 1; }, true, U"big| |boy's dog", U"0101",
             5, [] { EXPECT_EQ(Tag_Of(3), " 1"); }},
            {"a plural genitive, a noun: '", U"iso| |poikien| |koira|.", 5, U"big| |boys| |dog", U"0101",
             U"  g1",
             [] {
                 WordClass = 1;
                 // With a plural owner the ending is a bare apostrophe: boys gives boys' dog,
                 // where the row above gives boy's dog from boy. The words join in slot 3, so the
                 // five source positions end in two coded slots.
                 PrevPlural = 1;
             },
             true, U"big| |boys' dog", U"0101", 5, nullptr},
            {"jo after a pending was goes with it and is passed over", U"hän| |lähtenyt| |jo|.", 3,
             U"he| |left", U"29", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
                 // The auxiliary waits outside the target slots, so the expected slots still read
                 // he, left and the extra check has to look at the pending word. The source
                 // position moves from 3 to 5 so that jo is not translated again as a word of its
                 // own.
                 PendingWord = U"was";
             },
             false, U"he| |left", U"29", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), "was already"); }},
            {"a past third word of a question turns do into did", U"Mitä| |sinä| |söit|?", 5,
             U"what do| |you| |ate", U"0129", U"",
             [] {
                 WordClass = 3;
                 // The past moves into the question's auxiliary in slot 1, and the extra check
                 // expects the tense back at 0 afterwards.
                 Tense = 1;
             },
             false, U"what did| |you| |ate", U"0129", 5, [] { EXPECT_EQ(Tense, 0); }},
            {"an auxiliary on the grid before a mark is neutral", U"a| |b| |c|.", 5, U"x| |y| |z", U"0195",
             U"", [] { WordClass = 1; }, false, U"x| |y| |z", U"0188", 5, nullptr},
            {"a 95 across two codes is not an auxiliary", U"a| |b| |c|.", 5, U"x| |y| |z", U"0958", U"",
             [] { WordClass = 1; }, false, U"x| |y| |z", U"0958", 5, nullptr},
        },
        Stage12_Genitive_Joins_Postpositions_And_Passives);
}

// The first row joins three slots and returns false with an empty trail: the joined phrase has no
// code yet, which the trail check permits because it sets an upper limit and not an exact length.
// The 000 rows differ in the word before: 5 is in digits and gives 5000, five is spelled out and
// stays apart.
TEST_F(Stage12Test, GenitivePhrasesInfinitivesAndNumbers) {
    Run_Rows(
        {
            {"genitive, adjective, noun is reordered and goes on", U"talon| |iso| |ovi|.", 5,
             U"house| |big| |door", U"0105", U"g1  ",
             [] {
                 WordClass = 1;
                 // The genitive is marked twice, by this flag and by the g1 tag given for slot 1.
                 // The block must reset the tag's side after the join, which the extra check reads
                 // through Gen(0).
                 GenitiveFlags[1] = 1;
             },
             false, U"big door of the house", U"", 5, [] { EXPECT_EQ(Gen(0), 0); }},
            {"olevaa after a noun is passed over", U"talo| |olevaa| |x|.", 1, U"house", U"", U"",
             [] { WordClass = 1; }, false, U"house", U"", 3, nullptr},
            {"000 joins the number before it", U"5| |000| |euroa|.", 3, U"5| |000", U"05", U"",
             [] { WordClass = 5; }, true, U"5000", U"05", 3, nullptr},
            {"000 after a word stays apart", U"viisi| |000| |euroa|.", 3, U"five| |000", U"05", U"",
             [] { WordClass = 5; }, false, U"five| |000", U"05", 3, nullptr},
            {"is after a plural subject is are, whole words only", U"ne| |ovat|.", 3, U"they| |is this one",
             U"29", U"",
             [] {
                 WordClass = 9;
                 // The target word is is this one, so a plain text replacement would also hit the
                 // end of this. Matching whole words gives are this one.
                 PrevPlural = 1;
             },
             false, U"they| |are this one", U"29", 3, nullptr},
            {"a target ending in by is a participle", U"x| |y|.", 3, U"house| |built by", U"01", U"", nullptr,
             true, U"house| |built by", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
        },
        Stage12_Genitive_Phrases_Infinitives_And_Word_Senses);
}

// Rows come in pairs where a near miss matters: an empty slot before per cent must not pass for a
// number, and carry must find pois in the source sentence, not in the target slots.
TEST_F(Stage12Test, NamesPendingPrepositionsAndFixedPhrases) {
    Run_Rows(
        {
            {"more after other countries is more than, in their slot", U"maita| |enemmän|.", 3,
             U"other countries| |more", U"01", U"", [] { WordClass = 9; }, true, U"more than other countries",
             U"01", 3, nullptr},
            {"a number per cent before nousussa is up N percent", U"5| |prosenttia| |nousussa|.", 3,
             U"5| |per cent", U"05", U"", [] { WordClass = 1; }, true, U"up 5 percent", U"05", 5, nullptr},
            {"an empty slot is no number before per cent", U"x| |prosenttia| |nousussa|.", 3, U"| |per cent",
             U"05", U"", [] { WordClass = 1; }, false, U"| |per cent", U"05", 3, nullptr},
            {"a simple past verb takes its past form and pt", U"hän| |käveli|.", 3, U"he| |walk", U"29", U"",
             [] {
                 WordClass = 3;
                 // This tense value selects the past form: walk becomes walked, 03 is added behind
                 // 29, and slot 3 is tagged pt.
                 Tense = 1;
             },
             true, U"he| |walked", U"2903", 3, [] { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"carry with the sentence's last word pois is carry away", U"kanna| |laatikko| |pois|.", 1,
             U"carry", U"", U"", [] { WordClass = 3; }, false, U"carry away", U"", 1,
             [] { EXPECT_EQ(To_Utf8(SourceWords[5]), ""); }},
            {"carry never reads a target slot of an earlier sentence", U"kanna| |laatikko|.", 1, U"carry",
             U"", U"",
             [] {
                 WordClass = 3;
                 // Slot 4 lies beyond the current slot 1, so its content is a leftover and no part
                 // of this sentence. The source has no pois, so carry must stay as it is and the
                 // leftover must be neither used nor cleared.
                 TargetWords[4] = U"pois";
             },
             false, U"carry", U"", 1, [] { EXPECT_EQ(To_Utf8(TargetWords[4]), "pois"); }},
            {"as before a day is on, whole words only", U"x| |maanantaipäivänä|.", 3, U"as was said| |Monday",
             U"05", U"",
             [] {
                 WordClass = 1;
                 // The word is changed in two places, at the start of slot 1 and in the pending
                 // word. The was in slot 1 also contains as and must survive: as was said becomes
                 // on was said.
                 PendingWord = U"as";
             },
             false, U"on was said| |Monday", U"05", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "on"); }},
        },
        Stage12_Names_Pending_Prepositions_And_Verb_Codes);
}

// The trailing preposition rows change the slot before the current word and return false, so the
// current word is still uncoded. The joining rows return true, and their trail must then cover the
// slots that remain.
TEST_F(Stage12Test, NounPhraseJoinsNumbersAndTrailingPrepositions) {
    Run_Rows(
        {
            {"genitive, adjective, noun is one neutral slot", U"talon| |punainen| |katto|.", 5,
             U"house| |red| |roof", U"0105", U"g1  ", [] { WordClass = 1; }, true, U"red roof of the house",
             U"88", 5, nullptr},
            {"two nouns are one compound", U"auto| |talli|.", 3, U"car| |garage", U"01", U"",
             [] { WordClass = 1; }, true, U"car garage", U"01", 3, nullptr},
            {"a decade is a noun", U"1990-luvulla|.", 1, U"1990s", U"", U"", nullptr, true, U"1990s", U"01",
             1, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"a number in digits is a number word", U"talo| |2020| |x|.", 3, U"house| |2020", U"01", U"",
             [] { WordClass = 5; }, true, U"house| |2020", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a listed number word too", U"talo| |kaksikymmentä| |x|.", 3, U"house| |twenty", U"01", U"",
             [] { WordClass = 5; }, true, U"house| |twenty", U"0105", 3, nullptr},
            {"only the final for before an infinitive goes", U"x| |y|.", 3, U"look forward for| |see", U"03",
             U"",
             [] {
                 WordClass = 3;
                 // The phrase holds for twice, once inside forward. Cutting the last word alone
                 // gives look forward; cutting the first match would damage forward.
                 PendingWord = U"to";
             },
             false, U"look forward| |see", U"03", 3, nullptr},
            {"only the final of before a verb goes", U"x| |y|.", 3, U"an office of| |be", U"01", U"",
             [] { WordClass = 3; }, false, U"an office| |be", U"01", 3, nullptr},
            {"their before to have is them", U"x| |y|.", 3, U"their| |to have a car", U"98", U"",
             [] { WordClass = 1; }, false, U"them| |to have a car", U"98", 3, nullptr},
            {"a determiner and its noun under a case preposition", U"hänen| |talossaan|.", 3, U"his| |house",
             U"98", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 // The pending preposition, the determiner and the flagged noun end in one slot,
                 // so 98 gives way to 88 and the pr tag is looked up at slot 1, not at the noun's
                 // old slot 3.
                 GenitiveFlags[3] = 1;
             },
             true, U"in his house", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Stage12_Noun_Phrase_Joins_Numbers_And_Verb_Group);
}

// The first row starts with the trail 0505, four characters where slot 1 has room for two. The
// expected 01 shows that the code for a first word replaces the trail; appending would break the
// grid check.
TEST_F(Stage12Test, FirstWordsGenitiveArticlesAndPastVerbs) {
    Run_Rows(
        {
            {"the first noun's code is the whole trail", U"Talo| |on|.", 1, U"house", U"0505", U"",
             [] { WordClass = 1; }, true, U"House", U"01", 1, nullptr},
            {"a first genitive is tagged", U"talon| |katto|.", 1, U"house", U"", U"",
             [] {
                 WordClass = 1;
                 // The flag is turned into the g1 tag on slot 1 while the word also gets its
                 // ordinary code 01.
                 GenitiveFlags[1] = 1;
             },
             true, U"house", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"a first adjective", U"iso| |talo|.", 1, U"big", U"", U"", [] { WordClass = 5; }, true, U"big",
             U"05", 1, nullptr},
            {"a past verb goes in front of its to phrase", U"kouluun| |käveli|.", 3, U"to school| |walk",
             U"01", U"",
             [] {
                 WordClass = 3;
                 // The verb arrives in slot 3 but is put in front of the phrase in slot 1. The
                 // merged slot keeps the code 01 it already had, so no 03 is added.
                 Tense = 1;
             },
             true, U"walked to school", U"01", 3, nullptr},
            {"a genitive and a genitive adjective join with 's and go on", U"työntekijän| |oma| |x|.", 3,
             U"the worker| |own", U"01", U"",
             [] {
                 WordClass = 5;
                 GenitiveFlags[1] = 1;
                 // Both words have to be flagged here, the owner in slot 1 and the adjective in
                 // slot 3. The join clears the trail and goes on, leaving the code of the worker's
                 // own to a later rule.
                 GenitiveFlags[3] = 1;
             },
             false, U"the worker's own", U"", 3, nullptr},
            {"yhä two words on goes with the pending word", U"hän| |on| |kotona| |yhä|.", 3, U"he| |is",
             U"29", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"at";
             },
             false, U"he| |is", U"29", 3,
             [] {
                 EXPECT_EQ(To_Utf8(PendingWord), "at still");
                 // The adverb stands at source slot 7, four slots past the current 3. Once it is
                 // held in the pending word its source slot must be blanked, or it would come out
                 // a second time.
                 EXPECT_EQ(To_Utf8(SourceWords[7]), "");
             }},
        },
        Stage12_First_Words_Genitive_Articles_And_Modal_Participles);
}

// The even rows show how far the source position moves: 5 and 000 take it from 1 to 5, a lone 5
// takes it to 3, and a closing mark leaves it at 1. The number is copied from the source into the
// slot, so the words passed over are not lost.
TEST_F(Stage12Test, CapitalsHyphenJoinsAndAgentParticiples) {
    Run_Rows(
        {
            {"words across a hyphen join and go on without a code", U"itä| - |suomen|.", 3,
             U"east| - |finland", U"01", U"",
             [] {
                 WordClass = 1;
                 // The separator in slot 2 is a spaced hyphen, not a blank, and it is kept in the
                 // joined text. The trail is emptied because the joined word has not been given a
                 // code.
                 PendingWord = U"in";
             },
             false, U"east - finland", U"", 3, nullptr},
            {"an illative participle after a genitive takes by", U"koiran| |maalaamaan| |taloon|.", 3,
             U"dog| |paint", U"01", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
                 // The genitive flag marks dog as the one who acts, which is why the participle
                 // becomes painted by, with the tag pp and the code 03 added.
                 GenitiveFlags[1] = 1;
             },
             true, U"dog| |painted by", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"he is she for a female subject, whole words only", U"hän| |näki|.", 1, U"he saw the house", U"",
             U"",
             [] {
                 WordClass = 9;
                 // The stored possessive tells the rule that the subject is female. In he saw the
                 // house the letters he also end the, so the match must be on whole words.
                 PossessivePronoun = U"her";
             },
             false, U"she saw the house", U"", 1, nullptr},
            {"his is her for a female subject, whole words only", U"hänen|.", 1, U"his this time", U"", U"",
             [] {
                 WordClass = 9;
                 // The same stored value drives his to her, and this must keep the his it
                 // contains.
                 PossessivePronoun = U"her";
             },
             false, U"her this time", U"", 1, nullptr},
            {"been from ollutta leaves the sentence", U"x| |ollutta|.", 3, U"house| |been", U"01", U"",
             nullptr, true, U"house", U"01", 3, nullptr},
            {"even before a number in thousands", U"jopa| |5| |000| |euroa|.", 1, U"even", U"", U"",
             [] { WordClass = 9; }, false, U"even 5000", U"", 5, nullptr},
            {"even before a number is as much as", U"jopa| |5| |euroa|.", 1, U"even", U"", U"",
             [] { WordClass = 9; }, false, U"as much as 5", U"", 3, nullptr},
            {"even at the sentence end takes nothing", U"jopa|.", 1, U"even", U"", U"", [] { WordClass = 9; },
             false, U"even", U"", 1, nullptr},
        },
        Stage12_Capitals_Hyphen_Joins_And_Agent_Participles);
}

// Rows that return false here can still change the state later rules depend on, such as the word
// class, so the extra checks look at it as well as at the slots.
TEST_F(Stage12Test, IntensifiersQuantitiesAndSourceSenses) {
    Run_Rows(
        {
            {"an intensifier and a participle become one adjective and go on",
             U"talo| |todella| |maalattuun|.", 5, U"house| |really| |paint", U"0105", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
                 // The participle in slot 5 moves into slot 3 behind really, so the trail drops
                 // from 0105 to 01 and the new adjective waits for its code.
                 PendingWord = U"in";
             },
             false, U"house| |really painted", U"01", 5,
             [] {
                 // The word came in with class 3. It must leave with class 5, since the block
                 // returns false and the rules after it go by the class to treat it as an
                 // adjective.
                 EXPECT_EQ(WordClass, 5);
                 EXPECT_EQ(Tag_Of(3), "g1");
                 // The tag belongs to the joined slot 3; slot 1 must keep its two blanks, which
                 // would catch a tag written one word too early.
                 EXPECT_EQ(Tag_Of(1), "  ");
             }},
            {"asti after from leaves the sentence", U"Helsingistä| |asti|.", 3, U"from Helsinki| |until",
             U"01", U"", [] { PrevPendingWord = U"from"; }, true, U"from Helsinki", U"01", 3, nullptr},
            {"vastaa before a noun: the noun is responsible", U"vastaa| |lapsi|.", 3, U"respond| |child",
             U"03", U"",
             [] {
                 WordClass = 1;
                 // The order of the two words is reversed in the result: respond, child becomes
                 // child is responsible in one slot, with 88 in place of the verb's 03.
                 Headword = U"lapsi";
             },
             true, U"child is responsible", U"88", 3, nullptr},
            {"a given name that is also a noun stays a name", U"Veli| |tuli|.", 1, U"brother", U"", U"",
             nullptr, false, U"Veli", U"", 1, [] { EXPECT_EQ(WordClass, 2); }},
            {"load before a noun takes of once", U"x| |y|.", 3, U"load| |sand", U"01", U"",
             [] { WordClass = 1; }, false, U"load of| |sand", U"01", 3, nullptr},
        },
        Stage12_Intensifiers_Quantities_And_Source_Senses);
}

}  // namespace
}  // namespace quorva
