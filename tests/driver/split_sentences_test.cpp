// Sentence splitting: where the working text of a run is split, what the
// sentences hold and what the layout copy keeps.
#include <gtest/gtest.h>

#include <vector>

#include "driver/glued_marks.h"
#include "driver/translate.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

std::vector<Text> Split(const Text& working, const Text& direction = U"QUORVA_SE") {
    Direction = direction;
    TextBuffers.ReDim(6);
    TextBuffers[1] = working;
    Split_Sentences();
    std::vector<Text> pieces;
    for (long i = 0; i <= LastSentenceIndex; ++i)
        pieces.push_back(SourceSentences[i]);
    return pieces;
}

}  // namespace

TEST(SentenceSplitting, SplitsAtSentenceEnds) {
    struct Case {
        Text working;
        std::vector<Text> sentences;
    };
    const Case cases[] = {
        {U"Kissa on iso.@@", {U"Kissa on iso.", U""}},
        {U"Kissa on iso. Koira on pieni.@@", {U"Kissa on iso.", U" Koira on pieni.", U""}},
        {U"Kissa on iso.\r\nKoira on pieni.@@", {U"Kissa on iso.", U"Koira on pieni.", U""}},
        {U"Kissa on iso\r\n\r\nKoira on pieni@@", {U"Kissa on iso", U"Koira on pieni", U""}},
        {U"Onko kissa iso?@@", {U"Onko kissa iso?", U"", U""}},
        {U"Hei! Moi.@@", {U"Hei!", U" Moi.", U""}},
        // A dot before a small letter and a dot inside a word end no sentence.
        {U"Se on esim. hyvä.@@", {U"Se on esim  hyvä.", U""}},
        {U"Osoite on www.esim.fi tänään.@@", {U"Osoite on www.esim.fi tänään.", U""}},
        // A colon with a blank ends the part before it, which keeps the colon.
        {U"Huom: kissa.@@", {U"Huom:", U" kissa.", U""}},
        {U"@@", {U"", U""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.working), c.sentences) << To_Utf8(c.working);
    // The clause after the colon is told so: its translation goes on the
    // sentence of the part before.
    Split(U"Huom: kissa. Koira.@@");
    EXPECT_EQ(SentenceGoesOn[0], 0);
    EXPECT_EQ(SentenceGoesOn[1], kAfterColon);
    EXPECT_EQ(SentenceGoesOn[2], 0);
}

// The replacements after a step that rewrites marks in place find what the
// step wrote: the dot taken away before a small letter leaves " - ", which
// the dash row turns into a comma, though the text held no "- " before.
TEST(SentenceSplitting, ReplacementsFindWhatTheDotStepWrote) {
    EXPECT_EQ(Split(U"Hän tuli -. ja meni.@@"), (std::vector<Text>{U"Hän tuli,  ja meni.", U""}));
}

TEST(SentenceSplitting, MarksClosingAQuestionStayBetweenSentences) {
    // The quotation marks and brackets after a question or an exclamation
    // belong to neither sentence: the layout keeps them with the blank after
    // them. A sentence that then starts in small letters goes on ("+").
    struct Case {
        Text working;
        std::vector<Text> sentences;
    };
    const Case cases[] = {
        {U"\"Onko se auki?\" kysyi mies.@@", {U"\"Onko se auki?", U"+ kysyi mies.", U""}},
        {U"\"Seis!\" Mies lähti.@@", {U"\"Seis!", U" Mies lähti.", U""}},
        {U"Hän (miksi?), sanoi.@@", {U"Hän (miksi?", U"+ sanoi.", U""}},
        {U"Miksi \u201Dnyt?\u201D ja miten.@@", {U"Miksi \u201Dnyt?", U"+ ja miten.", U""}},
        // No blank after the marks: they stay at the head of the sentence.
        {U"Mitä?\"Ei.@@", {U"Mitä?", U"\"Ei.", U""}},
        {U"Mitä? Ei.@@", {U"Mitä?", U" Ei.", U""}},
    };
    for (const Case& c : cases) {
        std::vector<Text> marked;
        long i = 0;
        for (const Text& sentence : Split(c.working))
            marked.push_back((SentenceGoesOn[i++] > 0 ? U"+" : U"") + sentence);
        EXPECT_EQ(marked, c.sentences) << To_Utf8(c.working);
    }
}

TEST(SentenceSplitting, MarksAndTheLayoutCopy) {
    // Dashes between digits and the plural possessive are marked in both the
    // sentences and the layout copy.
    EXPECT_EQ(Split(U"Vuodet 1995-2000 ja dogs' bones.@@")[0],
              U"Vuodet 1995\u00FB2000 ja dog\uE008\uE008 bones.");
    EXPECT_EQ(TextBuffers[4], U"Vuodet 1995\u00FB2000 ja dog\uE008\uE008 bones.@@");
    // Letters of the text that look like the mark stay letters.
    EXPECT_EQ(Split(U"Maxx ja Exxon.@@")[0], U"Maxx ja Exxon.");
    // An asterisk of the text stays an asterisk, and a ". )" is written the
    // same in the sentence and the layout copy, so the layout finds them.
    EXPECT_EQ(Split(U"* Kissa (iso. ) on.@@")[0], U"* Kissa (iso) on.");
    EXPECT_EQ(TextBuffers[4], U"* Kissa (iso) on.@@");
    // A hyphen before a blank that opens the text opens a line of dialogue
    // or a list item: it is held at the head of the sentence.
    Text dialogue = Split(U"- Kissa on iso.@@")[0];
    Release_Held_Dashes(dialogue);
    EXPECT_EQ(dialogue, U"- Kissa on iso.");
}

// Dashes and dots glued between words get blanks, a control character
// becomes a blank; runs of hyphens or dots that stand between blanks, and
// everything before the first glued one, stay as they are.
TEST(SentenceSplitting, GluedDashesDotsAndControlsAreSpaced) {
    // The spaced dash is held through the split and comes back as written;
    // the replacements after the spacing put a blank after a dot.
    auto layout_text = [] {
        Text text = TextBuffers[4];
        Release_Held_Dashes(text);
        return text;
    };
    Split(U"a -- b ... c.. d---e f\u2014g h...i j\tk --@@");
    EXPECT_EQ(layout_text(), U"a -- b ..  c.  d \u2014 e f \u2014 g h ..  i j k --@@");
    Split(U"\u2014a--");
    EXPECT_EQ(layout_text(), U"\u2014a--");
    Split(U"1--2 x");
    EXPECT_EQ(layout_text(), U"1 \u2014 2 x");
}

// A mark glued between two words takes the blank that the text written with
// one would have (before an opening bracket, on both sides of "_", "@" and a
// small-letter "&"), and a full stop before a small letter the sentence mark
// too; marks inside a number, an abbreviation, a name, an address or before a
// case ending stay glued, and a text with nothing to space is not rewritten.
TEST(SentenceSplitting, GluedMarksBetweenWordsTakeTheirBlank) {
    const struct {
        bool english_source;
        Text glued;
        Text spaced;
    } cases[] = {
        {false, U"Talo.Kissa syö.", U"Talo. Kissa syö."},
        {false, U"Talo on iso.kissa on pieni.", U"Talo on iso.@@ kissa on pieni."},
        {false, U"Kello on 10.30.Kissa syö.", U"Kello on 10.30. Kissa syö."},
        {false, U"Hän oli 25.Hän oli iso.", U"Hän oli 25. Hän oli iso."},
        {false, U"Kissa syö?!Koira syö.", U"Kissa syö?! Koira syö."},
        {false, U"Kissa on talossa:koira on pihalla.", U"Kissa on talossa: koira on pihalla."},
        {false, U"Hän osti talo(kissan).", U"Hän osti talo (kissan)."},
        {false, U"Hän sanoi\"kissa\"eilen.", U"Hän sanoi \"kissa\" eilen."},
        {false, U"Kirjain\"a\"on lyhyt.", U"Kirjain \"a\" on lyhyt."},
        {false, U"Kissa&koira syövät.", U"Kissa & koira syövät."},
        {false, U"Hän on esim.kissa.", U"Hän on esim. kissa."},
        {false, U"Hän on mm.opettaja.", U"Hän on mm. opettaja."},
        {true, U"The cat is here:the dog is there.", U"The cat is here: the dog is there."},
        {true, U"The cat ate?!The dog ate.", U"The cat ate?! The dog ate."},
        {true, U"He said\u201Ccat\u201Dyesterday.", U"He said \u201Ccat\u201D yesterday."},
        {true, U"Cats&dogs are big.", U"Cats & dogs are big."},
        {true, U"The house is big.the cat is small.", U"The house is big.@@ the cat is small."},
    };
    for (const auto& c : cases) {
        Text text = c.glued;
        EXPECT_TRUE(Space_Glued_Marks(text, c.english_source)) << To_Utf8(c.glued);
        EXPECT_EQ(text, c.spaced) << To_Utf8(c.glued);
    }
    const struct {
        bool english_source;
        Text text;
    } kept[] = {
        {false, U"Hinta on 3.5 tai 1,5 euroa 12.8. klo 10.30."},
        {false, U"Luokka 5.A osti 3.MB levyn."},
        {false, U"Maa on U.S.A ja ASP.NET on nimi."},
        {false, U"Hän on ev.lut. pappi, sos.dem. ja Ph.D. ja tapasi J.Virtasen."},
        {false, U"Hän luki Dailymail.comin ja yle.fi:n uutisen."},
        {false, U"Kirjoita info@yle.fi tai avaa my_file.txt nyt."},
        {false, U"Seuraa @yle_uutiset nyt."},
        {false, U"Katso www.yle.fi nyt."},
        {false, U"Kirjaimet A,B,C ovat pieniä."},
        {false, U"Yhtiöt S&P ja AT&T ovat isoja."},
        {false, U"Hän osti kissa(t) ja talo(ssa) kirjan."},
        {false, U"EU:n ja x:ssä ja tv:ssäkin ja cd:nsä."},
        {false, U"O'Brien asui Bordeaux'ssa ja Lille'ssä."},
        {true, U"I don't like rock'n'roll or O'Brien."},
        {true, U"The RS:X and AT&T are names."},
        {true, U"Bring the child(ren) and the word(s)."},
        {true, U"The cat sees e.g. U.S. cars and Ph.D. students at 10.30."},
        {true, U"Write to cat@dog.com now."},
        {true, U"Nothing here is glued, and nothing changes."},
    };
    for (const auto& c : kept) {
        Text text = c.text;
        EXPECT_FALSE(Space_Glued_Marks(text, c.english_source)) << To_Utf8(c.text);
        EXPECT_EQ(text, c.text) << To_Utf8(c.text);
    }
    // After an abbreviation a dot glued to a word in small letters is the
    // abbreviation's own: the sentence goes on.
    const struct {
        bool english_source;
        TextView abbreviation;
    } abbreviations[] = {
        {false, U"esim"}, {false, U"ns"},   {false, U"mm"},    {false, U"vrt"},  {false, U"ks"},
        {false, U"jne"},  {false, U"huom"}, {false, U"klo"},   {false, U"noin"}, {false, U"yms"},
        {false, U"tms"},  {false, U"eli"},  {false, U"ym"},    {true, U"etc"},   {true, U"vs"},
        {true, U"cf"},    {true, U"incl"},  {true, U"approx"},
    };
    for (const auto& a : abbreviations) {
        const Text word(a.abbreviation);
        Text text = U"Kissa " + word + U".koira syö.";
        EXPECT_TRUE(Space_Glued_Marks(text, a.english_source)) << To_Utf8(word);
        EXPECT_EQ(text, U"Kissa " + word + U". koira syö.") << To_Utf8(word);
    }
    // A case ending, with a clitic or not, after an apostrophe that follows a
    // foreign name: the name and its ending are one word.
    const Text endings[] = {
        U"Bordeaux'ssa",     U"Bordeaux'sta",     U"Bordeaux'lla",      U"Bordeaux'lta",
        U"Bordeaux'lle",     U"Bordeaux'ksi",     U"Bordeaux'tta",      U"Bordeaux'hon",
        U"Bordeaux'nakin",   U"Bordeaux'ssakaan", U"Lille'ssä",         U"Lille'stä",
        U"Lille'llä",        U"Lille'ltä",        U"Lille'ttä",         U"Lille'hen",
        U"Lille'stäkään",    U"Shakespeare'iksi", U"Shakespeare'ihin",  U"Shakespeare'ista",
        U"Shakespeare'issa", U"Shakespeare'ille", U"Shakespeare'ineen", U"Versailles'lainen",
        U"Bordeaux'ssahan",  U"Lille'näkin",      U"Lille'äkään",       U"Shakespeare'iakaan",
    };
    for (const Text& word : endings) {
        Text text = U"Hän puhui " + word + U" eilen.";
        const Text written = text;
        EXPECT_FALSE(Space_Glued_Marks(text, false)) << To_Utf8(word);
        EXPECT_EQ(text, written) << To_Utf8(word);
    }
}

TEST(SentenceSplitting, InitialsByTargetLanguage) {
    // With a Finnish target an initial does not end the sentence: before a
    // name its dot is held, else it becomes a comma.
    EXPECT_EQ(Split(U"Mr J. Smith is here.@@", U"QUORVA_ES"),
              (std::vector<Text>{U"Mr J\uE007 Smith is here.", U""}));
    EXPECT_EQ(Split(U"It was J. K. Rowling.@@", U"QUORVA_ES"),
              (std::vector<Text>{U"It was J\uE007 K\uE007 Rowling.", U""}));
    // Dotted capitals of a place are no initials.
    EXPECT_EQ(Split(U"It was the U.S. President.@@", U"QUORVA_ES")[0].find(U'\uE007'), Text::npos);
    EXPECT_EQ(Split(U"So did I. Then he left.@@", U"QUORVA_ES")[0], U"So did I, Then he left.");
    EXPECT_EQ(Split(U"Herra J, Virtanen ja J. Virtanen.@@", U"QUORVA_SE")[0], U"Herra J.");
    EXPECT_EQ(Split(U"We are all set now.@@", U"QUORVA_ES")[0], U"We are ready now.");
}

// `count` words "sana" one blank apart, the last one followed by `end`.
Text Words(long count, TextView end = U".") {
    Text text;
    for (long i = 0; i < count; ++i) {
        if (i > 0) text += U' ';
        text += U"sana";
    }
    return text + Text(end);
}

// A sentence as the number of its words "sana" and the other characters
// than blanks after it, "_" in front when it begins with a blank: "400",
// "1.", "_300?".
std::string Sentence_Shape(const Text& sentence) {
    long words = 0;
    std::string rest;
    for (size_t i = 0; i < sentence.size(); ++i) {
        if (TextView(sentence).substr(i, 4) == U"sana") {
            ++words;
            i += 3;
        } else if (sentence[i] != U' ') {
            rest += To_Utf8(Text(1, sentence[i]));
        }
    }
    const std::string start = !sentence.empty() && sentence[0] == U' ' ? "_" : "";
    return sentence.empty() ? "" : start + std::to_string(words) + rest;
}

TEST(SentenceSplitting, OverLongSentencesGoOnInTheNext) {
    // A blank after every 400th word becomes a sentence mark; a sentence of
    // 400 words or fewer is kept whole, and every sentence mark (a dot, a
    // question mark, a line break, "@@") starts the count again.
    struct Case {
        Text working;
        std::vector<std::string> shapes;
    };
    // A sentence that goes on from the one the split cut before it is shown
    // with a leading "+".
    const Case cases[] = {
        {Words(399) + U"@@", {"399.", ""}},
        {Words(400) + U"@@", {"400.", ""}},
        {Words(401) + U"@@", {"400", "+1.", ""}},
        {Words(1000, U"") + U"@@", {"400", "+400", "+200", ""}},
        // A dot before a small letter ends no sentence; a question mark does.
        {Words(300) + U" " + Words(300) + U"@@", {"400", "+200.", ""}},
        {Words(300, U"?") + U" " + Words(300) + U"@@", {"300?", "_300.", ""}},
        {Words(300, U"\r\n") + Words(300) + U"@@", {"300", "300.", ""}},
        {Words(300, U"@@") + Words(300) + U"@@", {"300", "300.", ""}},
        // Blanks that follow no word count no word.
        {U"  " + Words(399, U"   ") + U"@@", {"_399", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shapes;
        long i = 0;
        for (const Text& sentence : Split(c.working))
            shapes.push_back((SentenceGoesOn[i++] > 0 ? "+" : "") + Sentence_Shape(sentence));
        EXPECT_EQ(shapes, c.shapes) << c.working.size() << " characters";
    }
}

// The shortest words a sentence can be over-long in: one letter and a blank
// each, so that the 400th blank stands at the 800th character between two
// marks (a lone "@" is a letter of a word, not a mark).
TEST(SentenceSplitting, OverLongSentencesOfOneLetterWords) {
    const auto letters = [](long count) {
        Text text;
        for (long i = 0; i < count; ++i)
            text += U"a ";
        return text;
    };
    for (const Text& head : {Text(), Text(U"Alku.@@"), Text(U"@")}) {
        const Text at_most = head + letters(399) + U"b@@";
        EXPECT_EQ(Split(at_most).size(), head.size() == 7 ? 3u : 2u) << To_Utf8(head);
        const Text over = head + letters(400) + U"b@@";
        const std::vector<Text> pieces = Split(over);
        ASSERT_EQ(pieces.size(), head.size() == 7 ? 4u : 3u) << To_Utf8(head);
        EXPECT_EQ(pieces[pieces.size() - 2], U"b") << To_Utf8(head);
        EXPECT_EQ(SentenceGoesOn[static_cast<long>(pieces.size()) - 2], 1) << To_Utf8(head);
    }
}

}  // namespace quorva
