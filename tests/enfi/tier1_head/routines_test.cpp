// The tier's noun-form, verb-form and question routines, each on a small
// sentence state: the slots, the code trail, the marks and the flag through
// which a routine reports that it completed the word.
#include "tier1_fixture.h"

namespace quorva::tier1_test {

namespace {

struct GenitiveCase {
    const char32_t* word;
    long word_class;
    long plural;
    const char32_t* form;
    const char32_t* tag;
};

// In the word table talo leads to the first row, whose first field is talon and second talojen, so
// Plural picks the field. nopeasti has no entry there: as a noun it just takes an n, and with
// class 5 it comes back unchanged and unmarked.
TEST_F(Tier1Test, GenitiveAtASlotTakesTheNumberAndMarksTheSlot) {
    const GenitiveCase cases[] = {
        {U"talo", 1, 0, U"talon", U"g1"},
        {U"talo", 1, 1, U"talojen", U"pl"},
        // An adverb in -sti has no genitive; as a noun the word is declined.
        {U"nopeasti", 5, 0, U"nopeasti", U"  "},
        {U"nopeasti", 1, 0, U"nopeastin", U"g1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        Lay(U"a| |b| |c", 5, Text(U"x| |") + c.word + U"| |kissa", U"0101");
        WordClass = c.word_class;
        Plural = c.plural;
        // Slot 3 is not the current word, which is kissa in slot 5. The genitive goes to the slot
        // handed in, while the neighbours and the code trail stay as they were.
        long slot = 3;
        Make_Genitive_At(slot);
        EXPECT_EQ(Target_Slots(), Text(U"x| |") + c.form + U"| |kissa");
        EXPECT_EQ(TagAt(3), c.tag);
        EXPECT_EQ(ClassCodes, U"0101");
    }
}

// The tag "ng" on slot 1 marks the -minen noun, and its distance from the current word decides:
// two words back joins slots 3 and 5 into one, one word back codes and tags the current word. The
// third state is laid out like the second but without the tag, so only the form changes.
TEST_F(Tier1Test, MinenGenitiveJoinsOrCodesTheNounAfterAMinenNoun) {
    // The noun after the -minen noun's own noun: one slot, no code.
    Lay(U"a| |b| |c", 5, U"kävelemisen| |x| |koira", U"0101", U"ng");
    Make_Minen_Genitive();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(T(0), U"x koiran");
    EXPECT_EQ(ClassCodes, U"0101");

    // Right after the -minen noun: coded as a noun and marked genitive.
    Lay(U"a| |b", 3, U"kävelemisen| |koira", U"01", U"ng");
    Plural = 1;
    Make_Minen_Genitive();
    EXPECT_EQ(Target_Slots(), U"kävelemisen| |koirien");
    EXPECT_EQ(ClassCodes, U"0101");
    // The tag is "g1" although Plural is 1 and the form is koirien; Make_Genitive_At marks a
    // plural with "pl" instead.
    EXPECT_EQ(TagAt(3), U"g1");

    // No mark: the genitive all the same, nothing else.
    Lay(U"a| |b", 3, U"talo| |koira", U"01");
    Plural = 0;
    Make_Minen_Genitive();
    EXPECT_EQ(Target_Slots(), U"talo| |koiran");
    EXPECT_EQ(ClassCodes, U"01");
}

// Number and capital work independently: "houses" with Plural 1 gives taloja, the fourth field of
// the row, while "House" with Plural 0 only gets its capital. The trail stays "05", so giving the
// word its code is left to the caller.
TEST_F(Tier1Test, PartitivePluralForPluralsAndTheEnglishCapitalForAll) {
    struct Case {
        const char32_t* source;
        long plural;
        const char32_t* form;
    } const cases[] = {
        {U"houses", 1, U"taloja"},
        {U"Houses", 1, U"Taloja"},
        {U"House", 0, U"Talo"},
        {U"house", 0, U"talo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        Lay(Text(U"big| |") + c.source, 3, U"iso| |talo", U"05");
        Plural = c.plural;
        Make_Partitive_Plural();
        EXPECT_EQ(T(0), c.form);
        EXPECT_EQ(ClassCodes, U"05");
    }
}

// Plural belongs to the thing owned: with Plural 1 the owner is still the singular kylällä, while
// talo becomes taloja. In the trail the auxiliary's 95 turns into 88 and the owned word adds
// another 88, so "0195" ends as "018888".
TEST_F(Tier1Test, AdessivePossessionPutsTheOwnerBeforeOnOrOli) {
    struct Case {
        const char32_t* owner;
        const char32_t* aux;
        const char32_t* owned;
        long plural;
        const char32_t* slots;
    } const cases[] = {
        {U"koira", U"has", U"talo", 0, U"koiralla| |on| |talo"},
        {U"koira", U"had", U"talo", 0, U"koiralla| |oli| |talo"},
        {U"kylä", U"have", U"talo", 1, U"kylällä| |on| |taloja"},
        // A thing owned that takes no endings leaves the owner's table empty:
        // the owner's own vowels decide the ending.
        {U"kylä", U"has", U"paljon", 0, U"kylällä| |on| |paljon"},
        {U"talo", U"has", U"paljon", 0, U"talolla| |on| |paljon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(Text(c.owner) + U" " + c.aux + U" " + c.owned));
        Lay(U"a| |b| |c", 5, Text(c.owner) + U"| |" + c.aux + U"| |" + c.owned, U"0195");
        Plural = c.plural;
        Make_Adessive_Possession();
        EXPECT_EQ(Target_Slots(), c.slots);
        EXPECT_EQ(ClassCodes, U"018888");
        EXPECT_EQ(RuleFired, 1);
    }
}

// With 95 in slots 3 and 9, the one nearer the current word is rewritten, and slot 3 keeps both
// its word and its code. The owner is counted from the auxiliary and not from the current word, so
// in the second state koira in slot 1 takes the ending and nyt keeps its 05.
TEST_F(Tier1Test, AdessivePossessionRewritesTheAuxiliaryBeforeTheWordNotAnEarlierOne) {
    // "The dog has a house, the village had a dog": the second "had" is the one found.
    Lay(U"a| |b| |c| |d| |e| |f", 11, U"koira| |has| |talo| |kylä| |had| |koira", U"0195010195");
    Make_Adessive_Possession();
    EXPECT_EQ(Target_Slots(), U"koira| |has| |talo| |kylällä| |oli| |koira");
    EXPECT_EQ(ClassCodes, U"019501018888");

    // An adverb between the auxiliary and the word: the auxiliary one word back.
    Lay(U"a| |b| |c| |d", 7, U"koira| |has| |nyt| |talo", U"019505");
    Make_Adessive_Possession();
    EXPECT_EQ(Target_Slots(), U"koiralla| |on| |nyt| |talo");
    EXPECT_EQ(ClassCodes, U"01880588");
}

// The adjective is cut before its "inen", then "is" and the noun follow: helsinkila + is + mies.
// TargetIndex steps back from 5 to 3 and the adjective's code is dropped, "0190" to "01", because
// the joined word is now the current one and has no code yet.
TEST_F(Tier1Test, LainenCompoundJoinsTheInflectedAdjectiveWithItsNoun) {
    struct Case {
        const char32_t* adjective;
        const char32_t* joined;
    } const cases[] = {
        {U"helsinkilaineniksi", U"helsinkilaismies"},
        {U"ylöjärveläinenissä", U"ylöjärveläismies"},
        {U"turkulainenille", U"turkulaismies"},
        {U"oululäinenille", U"oululäismies"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.adjective));
        Lay(U"a| |b| |c", 5, Text(U"x| |") + c.adjective + U"| |mies", U"0190");
        Join_Lainen_Compound();
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(T(0), c.joined);
        EXPECT_EQ(ClassCodes, U"01");
    }
    // Any other ending: nothing changes.
    Lay(U"a| |b", 3, U"helsinkiläinen| |mies", U"05");
    Join_Lainen_Compound();
    EXPECT_EQ(Target_Slots(), U"helsinkiläinen| |mies");
    EXPECT_EQ(ClassCodes, U"05");
}

// ---- verb forms ------------------------------------------------------------------------

TEST_F(Tier1Test, PassivePresentOverwritesTheAuxiliaryWithTheLongVowelForm) {
    // The fixture's verb table holds the past passives puhuttiin and löydettiin but no present
    // passive, so that form has to be built, ending in -aan or -ään to suit the verb's vowels.
    struct Case {
        const char32_t* verb;
        const char32_t* form;
    } const cases[] = {
        {U"puhua", U"puhutaan"},
        {U"löytää", U"löydetään"},
        {U"puhua suomea", U"puhutaan suomea"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.verb));
        // The verb moves from slot 5 onto "is" in slot 3, so its 03 replaces the 95 in the trail
        // instead of being added after it.
        Lay(U"it| |is| |spoken", 5, Text(U"se| |is| |") + c.verb, U"2995");
        Make_Long_Vowel_Verb();
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(T(0), c.form);
        EXPECT_EQ(ClassCodes, U"2903");
        EXPECT_EQ(RuleFired, 1);
        // The old slot keeps the bare verb.
        EXPECT_EQ(TargetWords[5], Left(c.verb, InStr(Text(c.verb) + U" ", U" ") - 1));
    }
}

TEST_F(Tier1Test, PassivePastLeavesTheFlagAsItWas) {
    Lay(U"it| |was| |found", 5, U"se| |was| |löytää", U"2995");
    // A 2 would be lost if the routine either set or cleared the flag. Make_Long_Vowel_Verb sets
    // it to 1, but after this routine a caller cannot learn from the flag that the verb is done.
    RuleFired = 2;
    Make_Passive_Past_Verb();
    EXPECT_EQ(Target_Slots(), U"se| |löydettiin");
    EXPECT_EQ(ClassCodes, U"2903");
    EXPECT_EQ(RuleFired, 2);
}

// The auxiliary alone picks the participle: subject and Plural are the same in the three cases,
// yet "have" gives puhuneet while "has" and "had" give puhunut. The auxiliary keeps its slot and
// is recoded from 95 to 88.
TEST_F(Tier1Test, PerfectTakesOnOrOliAndTheParticipleOfTheAuxiliary) {
    struct Case {
        const char32_t* aux;
        const char32_t* slots;
    } const cases[] = {
        {U"have", U"he| |on| |puhuneet kanssa"},
        {U"has", U"he| |on| |puhunut kanssa"},
        {U"had", U"he| |oli| |puhunut kanssa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.aux));
        Lay(U"a| |b| |c", 5, Text(U"he| |") + c.aux + U"| |puhua kanssa", U"2995");
        Make_Perfect_Verb();
        EXPECT_EQ(Target_Slots(), c.slots);
        EXPECT_EQ(ClassCodes, U"298803");
        EXPECT_EQ(RuleFired, 1);
    }
}

// The present stem is the field right after the verb in the table, uhua to uhu, with the p in
// front kept. The participle instead takes over the slot of olevan, whose 03 becomes 88, so the
// sentence is one word shorter.
TEST_F(Tier1Test, PresentStemAndVaParticiple) {
    Lay(U"a| |b", 3, U"he| |puhua", U"01");
    Make_Present_Stem_Verb();
    EXPECT_EQ(Target_Slots(), U"he| |puhu");
    EXPECT_EQ(ClassCodes, U"0103");
    EXPECT_EQ(RuleFired, 1);

    struct Case {
        const char32_t* verb;
        const char32_t* form;
    } const cases[] = {{U"puhua", U"puhuvan"}, {U"löytää paljon", U"löydevän paljon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.verb));
        Lay(U"a| |b| |c", 5, Text(U"talo| |olevan| |") + c.verb, U"0103");
        // The present-stem routine above left the flag at 1; clearing it for each case shows that
        // this routine sets it itself.
        RuleFired = 0;
        Make_Va_Participle();
        EXPECT_EQ(Target_Slots(), Text(U"talo| |") + c.form);
        EXPECT_EQ(ClassCodes, U"0188");
        EXPECT_EQ(RuleFired, 1);
    }
}

// A failed lookup does not stop the rest of the work: the perfect still writes on over "have" and
// keeps tänään after the verb.
TEST_F(Tier1Test, AVerbTheTableDoesNotKnowKeepsItsLetters) {
    Lay(U"a| |b", 3, U"he| |xyzzyä", U"01");
    Make_Present_Stem_Verb();
    EXPECT_EQ(T(0), U"xyzzyä");
    Lay(U"a| |b| |c", 5, U"he| |have| |xyzzyä tänään", U"2995");
    Make_Perfect_Verb();
    EXPECT_EQ(Target_Slots(), U"he| |on| |xyzzyä tänään");
}

// ---- questions -----------------------------------------------------------------------------

TEST_F(Tier1Test, DoQuestionPutsTheVerbWithPersonEndingAndSuffixFirst) {
    // The question is stem, person ending and suffix: löydä + n + kö, puhu + mme + ko, and after
    // "Did" löysi + vät + kö. In the first and second person the ending already names the subject,
    // so the pronoun goes and subject_after is empty.
    struct Case {
        const char32_t* first;
        const char32_t* subject;
        const char32_t* verb;
        long tense;
        const char32_t* question;
        const char32_t* subject_after;
    } const cases[] = {
        {U"Do", U"minä", U"löytää", 0, U"löydänkö", U""},
        {U"Do", U"sinä", U"puhua suomea", 0, U"puhutko suomea", U""},
        {U"Do", U"me", U"puhua", 0, U"puhummeko", U""},
        // The third person keeps its pronoun after the question verb, and
        // its present has the long vowel of the strong stem.
        {U"Do", U"he", U"puhua", 0, U"puhuvatko", U"he"},
        {U"Does", U"hän", U"puhua", 0, U"puhuuko", U"hän"},
        {U"Does", U"se", U"löytää", 0, U"löytääkö", U"se"},
        // Any other subject stays; the verb is in the third person.
        {U"Does", U"koira", U"puhua", 0, U"puhuuko", U"koira"},
        // "did", or a past verb: the past stem.
        {U"Did", U"he", U"löytää", 0, U"löysivätkö", U"he"},
        {U"Do", U"sinä", U"puhua", 2, U"puhuitko", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(Text(c.first) + U" " + c.subject + U" " + c.verb));
        Lay(Text(c.first) + U"| |x| |y| |?", 5, Text(U"tehdä| |") + c.subject + U"| |" + c.verb, U"8729");
        Tense = c.tense;
        Make_Do_Question();
        EXPECT_EQ(TargetWords[1], c.question);
        EXPECT_EQ(TargetWords[3], c.subject_after);
        // The verb's own slot is left empty where it stood.
        EXPECT_EQ(TargetIndex, 5);
        EXPECT_EQ(TargetWords[5], U"");
        EXPECT_EQ(ClassCodes, U"872903");
        EXPECT_EQ(RuleFired, 1);
        // Either sign of the past is enough, and the result is 1 in both cases: tense 0 with "Did"
        // and tense 2 with "Do".
        EXPECT_EQ(Tense, c.tense > 0 || Text(c.first) == U"Did" ? 1 : 0);
    }
}

// The verb stands in slot 7 here, not in slot 5, so slots and trail stay. The flag is still
// cleared, from 1 to 0, so a report left by an earlier routine cannot pass for this one's.
TEST_F(Tier1Test, DoQuestionActsOnlyOnTheThirdWord) {
    Lay(U"Do| |you| |really| |speak| |?", 7, U"tehdä| |sinä| |todella| |puhua", U"872905");
    RuleFired = 1;
    Make_Do_Question();
    EXPECT_EQ(Target_Slots(), U"tehdä| |sinä| |todella| |puhua");
    EXPECT_EQ(ClassCodes, U"872905");
    EXPECT_EQ(RuleFired, 0);
}

// The suffix follows the vowels of the modal: voi + ko, pitäisi + kö. täytyä loses its last letter
// first, which gives täytykö.
TEST_F(Tier1Test, ModalQuestionTakesTheSuffix) {
    struct Case {
        const char32_t* modal;
        const char32_t* question;
    } const cases[] = {
        {U"voi", U"voiko"},     {U"pitäisi", U"pitäisikö"}, {U"voisi", U"voisiko"},
        {U"olisi", U"olisiko"}, {U"täytyä", U"täytykö"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.modal));
        Lay(U"a| |b", 3, Text(U"x| |") + c.modal, U"01");
        Make_Modal_Question();
        EXPECT_EQ(T(0), c.question);
        EXPECT_EQ(ClassCodes, U"0103");
        EXPECT_EQ(RuleFired, 1);
    }
    // voida is not one of the forms that take the suffix: the word gets no code, and the flag
    // drops from 2 to 0.
    Lay(U"a| |b", 3, U"x| |voida", U"01");
    RuleFired = 2;
    Make_Modal_Question();
    EXPECT_EQ(T(0), U"voida");
    EXPECT_EQ(ClassCodes, U"01");
    EXPECT_EQ(RuleFired, 0);
}

}  // namespace

}  // namespace quorva::tier1_test
