// Whole translations through the headless main window over the fixture
// dictionary: sentence splitting, the layout back into the text, unknown
// words, user databases, interrupts, and state that must not leak from one
// sentence or run into the next.
#include <algorithm>

#include "driver_fixture.h"
#include "sentence/private_marks.h"

namespace quorva {

TEST_F(TranslationTest, TranslatesWordForWordInBothDirections) {
    struct Case {
        bool english_to_finnish;
        Text source;
        Text translation;
    };
    const Case cases[] = {
        {false, U"Kissa syö.", U"The cat eats."},
        {false, U"Iso kissa syö. Pieni koira syö.", U"The big cat eats. The small dog eats."},
        {false, U"Iso kissa? Pieni koira! Hyvä auto.", U"The big cat? The small dog! The good car."},
        // Without a final mark the sentence still ends with a dot.
        {false, U"Hyvä auto", U"The good car."},
        {true, U"The big cat eats. The small dog eats.", U"Iso kissa syö. Pieni koira syö."},
        {true, U"A cat eats.", U"Kissa syö."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Headless_Translate(c.source, c.english_to_finnish), c.translation) << To_Utf8(c.source);
    }
    // A clock time or a decimal number does not end a sentence.
    Fi_En(U"Kello 10.30 syö 3.5 kissaa.");
    EXPECT_EQ(LastSentenceIndex, 1);
}

// A character of the private-use area that the text itself holds is none of
// the marks that the run writes: wherever it stands (the text is read four
// characters a step, the last few one by one) it comes out as the
// replacement character, and no private character reaches the translation.
TEST_F(TranslationTest, PrivateCharactersOfTheTextAreNoMarks) {
    const Text source = U"Kissa syö. Koira syö.";
    for (const size_t at : {size_t{0}, size_t{5}, size_t{8}, size_t{11}, size_t{19}, source.size()}) {
        for (const Char mark : {U'\uE000', U'\uE001', U'\uE002', U'\uF8FF'}) {
            Text text = source;
            text.insert(at, 1, mark);
            const Text translation = Fi_En(text);
            EXPECT_EQ(std::count(translation.begin(), translation.end(), U'\uFFFD'), 1)
                << To_Utf8(translation);
            EXPECT_TRUE(std::none_of(translation.begin(), translation.end(), Is_Private_Mark))
                << To_Utf8(translation);
        }
    }
}

// A sentence of one word keeps the dot its source ends with; a word given
// alone, without one, gets none.
TEST_F(TranslationTest, OneWordSentenceKeepsItsDot) {
    struct Case {
        bool english_to_finnish;
        Text source;
        Text translation;
    };
    const Case cases[] = {
        {true, U"Today.", U"Tänään."},
        {true, U"Today", U"Tänään"},
        {true, U"Good. Today.", U"Hyvä. Tänään."},
        {false, U"Tänään.", U"Today."},
        {false, U"Tänään", U"Today"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Headless_Translate(c.source, c.english_to_finnish), c.translation) << To_Utf8(c.source);
    }
}

TEST_F(TranslationTest, LaysTranslationsIntoTheTextWithItsLineBreaks) {
    EXPECT_EQ(Fi_En(U"Kissa syö.\r\nKoira syö.\r\n\r\nIso talo"),
              U"The cat eats.\r\nThe dog eats.\r\n\r\nThe big house.");
    // Line feeds alone are line breaks too; a blank line stays a paragraph gap.
    EXPECT_EQ(Fi_En(U"Kissa syö.\n\nHyvä auto.\n"), U"The cat eats.\r\n\r\nThe good car.\r\n");
    // A sentence that occurs twice is translated at both places.
    EXPECT_EQ(Fi_En(U"Kissa syö. Koira syö. Kissa syö."), U"The cat eats. The dog eats. The cat eats.");
}

// Sentences that splitting or preparation rewrote are still found in the
// text, and a short sentence never lands inside an earlier translation.
TEST_F(TranslationTest, LayoutFindsRewrittenAndShortSentences) {
    EXPECT_EQ(Fi_En(U"- Kissa syö."), U"- The cat eats.");
    EXPECT_EQ(Fi_En(U"Kissa   syö."), U"The cat eats.");
    for (const Text& source : {Text(U"* Kissa syö.\r\n* Koira syö."), Text(U"(Kissa syö. ) Koira syö."),
                               Text(U"Kissa ^syö^. Koira syö."), Text(U"\"Kissa syö\": koira syö.")}) {
        Text translation = Fi_En(source);
        EXPECT_EQ(InStr(translation, U"Kissa"), 0) << To_Utf8(translation);
        EXPECT_EQ(InStr(LCase(translation), U"koira"), 0) << To_Utf8(translation);
    }
    // The lone dot is found after the first translation, not at its end.
    EXPECT_EQ(Left(Fi_En(U"Kissa syö. . Koira syö."), 14), U"The cat eats. ");
}

TEST_F(TranslationTest, UnknownWordsAreListedOnceInLowerCase) {
    // (The English-to-Finnish rules lower-case a word and give it back only
    // its first capital.)
    EXPECT_EQ(En_Fi(U"The cat sees grobble. Grobble eats. The dog sees GROBBLE."),
              U"Kissa sees grobble. Grobble syö. Koira sees Grobble.");
    EXPECT_EQ(Unknown_Words(), (std::vector<Text>{U"sees", U"grobble"}));
    EXPECT_EQ(Form1.Combo1.ListIndex(), 0);

    // Finnish to English: long unknown words are listed; a token that begins
    // with a digit is copied through but not listed.
    EXPECT_EQ(Fi_En(U"Kissa kummitushirviö. Koira Kummitushirviö 3x."),
              U"The cat kummitushirviö. The dog Kummitushirviö 3x.");
    EXPECT_EQ(Unknown_Words(), (std::vector<Text>{U"kummitushirviö"}));
}

TEST_F(TranslationTest, UserDatabaseWinsOverTheDictionary) {
    Write_File(U"Finnish.oma", "\r\nkissa{1}kitty\r\n");
    Write_File(U"English.oma", "dog{1}hauva\r\n");  // without its opening line break
    EXPECT_EQ(Fi_En(U"Kissa syö."), U"The kitty eats.");
    EXPECT_EQ(En_Fi(U"The dog eats."), U"Hauva syö.");
    EXPECT_TRUE(File_Exists(U"Finnish.oma"));
}

TEST_F(TranslationTest, EmptyUserDatabaseIsDeletedOnlyWhenItHoldsNoEntry) {
    Write_File(U"Finnish.oma", "\r\n");
    Fi_En(U"Kissa syö.");
    EXPECT_FALSE(File_Exists(U"Finnish.oma"));
    Write_File(U"Finnish.oma", "\r\na{1}b");
    Fi_En(U"Kissa syö.");
    EXPECT_TRUE(File_Exists(U"Finnish.oma"));
}

namespace {
long g_running_seen = 0;
void Interrupt_At_Second_Sentence() {
    g_running_seen = std::max(g_running_seen, TranslationRunning);
    if (SentenceIndex >= 1) InterruptRequest = 1;
}
}  // namespace

TEST_F(TranslationTest, InterruptStopsAfterTheCurrentSentence) {
    g_running_seen = 0;
    Set_Yield_Handler(Interrupt_At_Second_Sentence);
    // Only what was translated is shown: the source of the sentences not
    // reached would read as translation.
    TranslationStopped = false;
    EXPECT_EQ(En_Fi(U"The cat sees grobble. The dog eats. The car eats."), U"Kissa sees grobble.");
    EXPECT_TRUE(TranslationStopped);
    EXPECT_EQ(g_running_seen, 1);
    EXPECT_EQ(TranslationRunning, 0);
    // The unknown words found so far stay listed.
    EXPECT_EQ(Unknown_Words(), (std::vector<Text>{U"sees", U"grobble"}));
    Set_Yield_Handler(nullptr);
    EXPECT_EQ(En_Fi(U"The small dog eats."), U"Pieni koira syö.");
}

// Marks glued to the first word and an article at the end of a sentence:
// every word and the final mark come through.
TEST_F(TranslationTest, MarksAtTheStartAndArticlesAtTheEndLoseNothing) {
    const struct {
        Text source;
        Text translation;
    } cases[] = {
        {U".,Kissa syö.", U".,Cat eats."},
        {U".'Kissa syö.", U".'Cat eats."},
        {U"Kissa syö. ...Koira syö.", U"The cat eats. .Dog eats."},
        {U"Kissa a.", U"The cat a."},
        {U"Kissa syö a.", U"The cat eats a."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fi_En(c.source), c.translation) << To_Utf8(c.source);
}

// Separators glued to words (a dash written without blanks, a control
// character, a backslash code) never take a word of the input with them.
TEST_F(TranslationTest, GluedSeparatorsLoseNoWord) {
    const struct {
        Text source;
        Text translation;
    } cases[] = {
        // A glued dash is spaced, and a spaced dash is kept.
        {U"Talo--on iso.", U"The house \u2014 is big."},
        {U"Kissa--koira syö.", U"The cat \u2014 dog eats."},
        {U"Talo\u2014kissa syö.", U"The house \u2014 cat eats."},
        {U"Talo\fon iso.", U"The house is big."},
        {U"Talo\ton iso.", U"The house is big."},
        {U"Kissa 3ab\\Zp on iso.", U"The cat 3ab\\Zp is big."},
        {U"Kissa\\Zp syö.", U"The cat\\Zp eats."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fi_En(c.source), c.translation) << To_Utf8(c.source);
}

// A mark glued between two words reads as if a blank followed it (before an
// opening bracket), in both directions: the row translates as the same text
// written with the blank does, and neither word is cut or left untranslated.
// Numbers, clock times, dates, abbreviations, addresses, case endings after a
// colon and inner apostrophes keep their marks, each beside a glued mark that
// its row mends.
TEST_F(TranslationTest, MarksGluedBetweenWordsReadAsIfABlankFollowed) {
    const struct {
        bool english_to_finnish;
        Text glued;
        Text spaced;
        Text translation;  // where the fixture's words give a plain one
    } cases[] = {
        {false, U"Kissa syö.Koira syö.", U"Kissa syö. Koira syö.", U"The cat eats. The dog eats."},
        {false, U"Kissa syö!Koira syö?", U"Kissa syö! Koira syö?", U"The cat eats! The dog eats?"},
        {false, U"Iso kissa syö,koira syö.", U"Iso kissa syö, koira syö.", U""},
        {false, U"Kissa syö;koira syö.", U"Kissa syö; koira syö.", U""},
        {false, U"Talo(kissa) on iso.", U"Talo (kissa) on iso.", U""},
        {false, U"Talo:kissa on iso.", U"Talo: kissa on iso.", U""},
        {false, U"Talo°kissa on iso.", U"Talo° kissa on iso.", U""},
        {false, U"Talo'kissa on iso.", U"Talo' kissa on iso.", U""},
        {false, U"Talo\u2026kissa on iso.", U"Talo\u2026 kissa on iso.", U""},
        {false, U"Kissa syö 3.5 kissaa,koira syö.", U"Kissa syö 3.5 kissaa, koira syö.", U""},
        {false, U"Kissa syö 1,5 kissaa;koira syö.", U"Kissa syö 1,5 kissaa; koira syö.", U""},
        {false, U"Iso kissa,koira syö kello 10.30.", U"Iso kissa, koira syö kello 10.30.", U""},
        {false, U"Kissa syö 12.8. kissan,koira syö.", U"Kissa syö 12.8. kissan, koira syö.", U""},
        {false, U"Kissa syö esim. kissan,koira syö.", U"Kissa syö esim. kissan, koira syö.", U""},
        {false, U"Kissa näkee www.kissa.fi ja koira,kissa syö.",
         U"Kissa näkee www.kissa.fi ja koira, kissa syö.", U""},
        {false, U"Kissa näkee kissa@koira.fi ja koira,kissa syö.",
         U"Kissa näkee kissa@koira.fi ja koira, kissa syö.", U""},
        {false, U"Kissa näkee EU:n,koira syö.", U"Kissa näkee EU:n, koira syö.", U""},
        {false, U"Kissa näkee Jack'n koiran,koira syö.", U"Kissa näkee Jack'n koiran, koira syö.", U""},
        {true, U"The cat eats.The dog eats.", U"The cat eats. The dog eats.", U"Kissa syö. Koira syö."},
        {true, U"The house is big;the car is small.", U"The house is big; the car is small.",
         U"Talo on iso; auto on pieni."},
        {true, U"A big cat eats,a dog eats.", U"A big cat eats, a dog eats.", U""},
        {true, U"The cat sees e.g. U.S. cars,the dog eats.", U"The cat sees e.g. U.S. cars, the dog eats.",
         U""},
        {true, U"The cat sees 3.5 cars,the dog eats.", U"The cat sees 3.5 cars, the dog eats.", U""},
        {true, U"The cat sees Ph.D. cars,the dog eats.", U"The cat sees Ph.D. cars, the dog eats.", U""},
        {true, U"The cat sees don't,the dog eats.", U"The cat sees don't, the dog eats.", U""},
        {true, U"The cat sees Jack's car,the dog eats.", U"The cat sees Jack's car, the dog eats.", U""},
        {true, U"The cat sees cat@dog.com and a dog,the dog eats.",
         U"The cat sees cat@dog.com and a dog, the dog eats.", U""},
    };
    for (const auto& c : cases) {
        const Text glued = Headless_Translate(c.glued, c.english_to_finnish);
        EXPECT_EQ(glued, Headless_Translate(c.spaced, c.english_to_finnish)) << To_Utf8(c.glued);
        if (!c.translation.empty()) {
            EXPECT_EQ(glued, c.translation) << To_Utf8(c.glued);
        }
    }
}

// A sentence too long for the slots of one sentence is translated in parts,
// but comes out as one sentence: every word, no added dot or capital.
TEST_F(TranslationTest, OverLongSentenceComesOutAsOneSentence) {
    Text source = U"Kissa syö";
    for (int i = 0; i < 300; ++i)
        source += U" ja koira syö";
    const Text translation = Fi_En(source + U".");
    EXPECT_TRUE(Starts_With(translation, U"The cat eats and dog eats")) << To_Utf8(Left(translation, 80));
    EXPECT_TRUE(Ends_With(translation, U"and dog eats.")) << To_Utf8(Right(translation, 80));
    EXPECT_EQ(Len(translation) - Len(Replace(translation, U"dog", U"")), 3 * 300);
    EXPECT_EQ(InStr(translation, U"."), Len(translation));
    EXPECT_EQ(InStr(translation, U"Dog"), 0);
}

// The work of a long word grows in proportion to its length, whatever the
// word is made of: no step tries every cut of the word with its whole parts.
// The work is counted as the characters given to the dictionary lookups.
TEST_F(TranslationTest, LongWordCostsWorkInProportionToItsLength) {
    for (const bool english_to_finnish : {false, true}) {
        for (const Text piece : {U"a", U"talo", U"talo'", U"kissa-", U"-a", U"talo--", U"koira\\", U"Cat-"}) {
            auto work = [&](size_t length) {
                Text word;
                while (word.size() < length)
                    word += piece;
                const long long before = LookupWorkDone.characters;
                Headless_Translate(U"Big " + word + U" eats.", english_to_finnish);
                return LookupWorkDone.characters - before;
            };
            const long long short_word = work(2000);
            const long long long_word = work(16000);
            EXPECT_GT(long_word, 0) << To_Utf8(piece);
            // Eight times the length: at most about eight times the work.
            EXPECT_LT(long_word, 10 * short_word + 100000) << To_Utf8(piece) << " " << english_to_finnish;
        }
    }
}

TEST_F(TranslationTest, NothingLeaksIntoTheNextSentence) {
    // The second sentence is shorter: a look-ahead of its possession rule
    // ("minulla" ... "on") must not read the first sentence's "on".
    EXPECT_TRUE(Ends_With(Fi_En(U"Koira kissa on iso. Minulla talo."), U"house."));
    EXPECT_EQ(SourceWords[3], U"talo");
    for (long i = SourceCount + 1; i <= kSlotCount; ++i)
        ASSERT_EQ(SourceWords[i], U"") << i;
    // The codes start afresh with every sentence: two words, two codes at most.
    EXPECT_LE(Len(ClassCodes), 4);
}

// The slots are emptied only as far as earlier sentences wrote them: a long
// sentence, a short one and a long one again leave nothing stale above the
// last sentence, whatever the order.
TEST_F(TranslationTest, NoStaleSlotAfterLongerSentences) {
    Text long_sentence = U"Iso kissa syö";
    for (int i = 0; i < 40; ++i)
        long_sentence += U" ja pieni koira syö";
    long_sentence += U".";
    const struct {
        Text source;
        Text last_sentence;
    } orders[] = {
        {long_sentence + U" Kissa syö.", U" The cat eats."},
        {long_sentence + U" Kissa syö. " + long_sentence + U" Koira.", U" The dog."},
        {U"Kissa syö. " + long_sentence + U" " + long_sentence + U" Koira syö.", U" The dog eats."},
    };
    for (const auto& order : orders) {
        const Text out = Fi_En(order.source);
        EXPECT_TRUE(Ends_With(out, order.last_sentence))
            << To_Utf8(order.last_sentence) << " in " << To_Utf8(Right(out, 40));
        for (long i = SourceCount + 1; i <= kSlotCount; ++i)
            ASSERT_EQ(SourceWords[i], U"") << i;
    }
}

// A run lays each sentence into the result as soon as it is translated and
// keeps no copy of the text once the translation is shown; the layout is the
// same as when every sentence was laid at the end.
TEST_F(TranslationTest, RunKeepsNoCopyOfTheTextAfterTheLayout) {
    EXPECT_EQ(Fi_En(U"Kissa syö.\r\nKoira syö. Kissa syö.\r\n\r\nIso talo"),
              U"The cat eats.\r\nThe dog eats. The cat eats.\r\n\r\nThe big house.");
    EXPECT_TRUE(SourceText.empty());
    EXPECT_TRUE(TextBuffers[1].empty());
    EXPECT_TRUE(TextBuffers[4].empty());
    for (long i = 0; i <= LastSentenceIndex; ++i) {
        EXPECT_TRUE(SourceSentences[i].empty()) << i;
        EXPECT_TRUE(LayoutSentences[i].empty()) << i;
        EXPECT_TRUE(Translations[i].empty()) << i;
    }
    // The next run starts its layout afresh.
    EXPECT_EQ(En_Fi(U"The small dog eats. A cat eats."), U"Pieni koira syö. Kissa syö.");
}

TEST_F(TranslationTest, NothingLeaksIntoTheNextRun) {
    // A sentence ending in a comma lowers the next sentence's first letter,
    // within a run only.
    PrevSentenceLastChar = U",";
    EXPECT_EQ(Fi_En(U"Kissa syö."), U"The cat eats.");
    // Unknown words of the previous run are listed again.
    En_Fi(U"The cat sees grobble.");
    En_Fi(U"The dog sees grobble.");
    EXPECT_EQ(Unknown_Words(), (std::vector<Text>{U"sees", U"grobble"}));
    // The postpositions of a run are added once, however many runs there are.
    Fi_En(U"Kissa.");
    Fi_En(U"Koira.");
    EXPECT_EQ(InStr(Postpositions, U" sisään "), InStrRev(Postpositions, U" sisään "));
    EXPECT_GT(InStr(Postpositions, U" rinnalle "), 0);
    EXPECT_EQ(PossessivePronoun, U"its");
    EXPECT_EQ(UnsetSlotFlags.UBound(), kUnsetSlotFlagsSize);
}

// The dictionary window looks one word up through the driver: the run stops
// before the rule chain, keeps the window's direction and the unknown words.
TEST_F(TranslationTest, SingleWordModeLooksUpOneWord) {
    En_Fi(U"The cat sees grobble.");
    Direction = U"QUORVA_SE";
    SingleWordMode = 1;
    SourceText = U"koira";
    Translate_Text();
    SingleWordMode = 0;
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetWords[TargetIndex], U"dog");
    EXPECT_EQ(ClassCodes, U"");
    EXPECT_EQ(Direction, U"QUORVA_SE");
    EXPECT_EQ(Unknown_Words(), (std::vector<Text>{U"sees", U"grobble"}));
    EXPECT_EQ(TranslationRunning, 0);
}

}  // namespace quorva
