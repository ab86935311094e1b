// The token rules of sentence preparation by family: sentences in, source
// slots out ("|" between slots), in both directions of translation.
#include <gtest/gtest.h>

#include "prepare_fixture.h"

namespace quorva {

TEST(PrepareRules, FinnishNegationAndAuxiliaryJoins) {
    const PrepareCase cases[] = {
        // "ei" ... "enää": the pass of "enää" ends at once, "tule" takes its slot.
        {U"ei hän enää tule", U"ei enää| |hän| |tule|."},
        {U"ettei hän enää tule", U"että| |ei enää| |hän| |tule|."},
        // Written with a capital "Ettei" is not split; a later "enää" still divides it.
        {U"Ettei hän enää tule", U"että| |hän| |ei enää| |tule|."},
        {U"hän olisi voinut päästä kotiin", U"hän| |olisi voinut päästä| |kotiin|."},
        {U"minun on pakko mennä", U"minun| || |on pakko| |mennä|."},
        {U"ei hän saa sitä", U"ei saa| |hän| |sitä|."},
        // A comma between the negation and the verb keeps them apart.
        {U"ei hän, saa sitä", U"ei| |hän|, |saa| |sitä|."},
        {U"se ei ole ollut hyvä", U"se| |ei ole ollut| |hyvä|."},
        {U"hän ei koskaan ole ollut täällä", U"hän| |ei ole ollut| |koskaan| |täällä|."},
        {U"eikä hän pysty siihen", U"ja| |hän| |ei pysty| |siihen|."},
        {U"sekä hän että se", U"molemmat| |hän| |ja| |se|."},
        {U"ja hän sekä se", U"ja| |hän| |myös| |se|."},
        {U"ei olisi hyvä", U"ei olisi| |hyvä|."},
        {U"ei ellei olisi hyvä", U"ei| |ellei| |olisi| |hyvä|."},
        {U"ei se toimi", U"se| |ei| |toimi|."},
        {U"ei hän se toimi", U"ei| |hän| |se| |toimi|."},
        // "ei" ... "voi" moves onto the verb; a later "enää" joins it.
        {U"ei hän voi enää tulla", U"| |hän| |ei voi enää| |tulla|."},
        {U"edes ei tullut", U"ei edes| |tullut|."},
        {U"he eivät ole täällä", U"he| |eivät ole| |täällä|."},
        {U"ollut hän on nyt", U"| |hän| |on| |ollut| |nyt|."},
        {U"on se oltava nyt", U"on oltava| |se| |nyt|."},
        {U"on se, oltava nyt", U"on| |se|, |oltava| |nyt|."},
        {U"mikä se on?", U"mikä| |on| |se| ||?"},
        {U"miksei hän tule", U"miksi| |ei| |hän| |tule|."},
        // The full stop goes with the dropped "asti.".
        {U"aina kotiin asti.", U"aina asti| |kotiin|"},
        {U"se on hänet nyt", U"se| |hän| |on| |nyt|."},
        {U"tuli ei sammunut", U"tulipalo| |ei| |sammunut|."},
        {U"siitä että hän tuli", U"että| |hän| |tuli|."},
        {U"etteivät he tule", U"että| |ei| |he| |tule|."},
    };
    Expect_Prepared_Both_Ways(cases);

    // A Finnish negative verb that opens a clause gets its subject pronoun
    // back; an inverted one names it after itself. English text keeps its
    // tokens.
    const PrepareCase negative_verbs[] = {
        {U"en ole ollut siellä", U"minä| |en ole ollut| |siellä|."},
        {U"Emme ole siellä", U"Me| |emme ole| |siellä|."},
        {U"Hän tiesi, että et tule", U"Hän| |tiesi|, |että| |sinä| |et| |tule|."},
        {U"en minä tiedä", U"en| |minä| |tiedä|."},
        {U"tulimme ja emme lähteneet", U"tulimme| |ja| |me| |emme| |lähteneet|."},
        {U"et al. kirjoitti", U"et| |al|. |kirjoitti|."},
    };
    const PrepareCase negative_verbs_in_english[] = {
        {U"en ole ollut siellä", U"en ole ollut| |siellä|."},
        {U"Emme ole siellä", U"Emme ole| |siellä|."},
    };
    Expect_Prepared(negative_verbs, Way::FiEn);
    Expect_Prepared(negative_verbs_in_english, Way::EnFi);
}

TEST(PrepareRules, VerbAndParticleJoins) {
    const PrepareCase cases[] = {
        {U"kaivoi aarteen ulos maasta", U"kaivoi ulos| |aarteen| |maasta|."},
        // The particle moves between the verb and its object.
        {U"ottivat hänet kiinni eilen", U"ottivat| | kiinni| |hänet| |eilen|."},
        {U"laittoi oven kiinni nopeasti", U"laittaa kiinni| |oven| |nopeasti|."},
        {U"piti hyvän puheen tänään", U"piti puheen| |hyvän| |tänään|."},
        {U"pitää hyvän puheen tänään", U"pitää puheen| |hyvän| |tänään|."},
        {U"laki astuu huomenna voimaan nyt", U"laki| |astuu voimaan| |huomenna| |nyt|."},
        {U"kävivät hänen kimppuun eilen", U"kävivät kimppuun| |hänen| |eilen|."},
        {U"he sytyttivät talon tuleen ja tuleen nyt", U"he| |sytyttivät| |talon| |ja| |nyt|."},
        // The verb-and-particle table: joined when the particle comes bare ...
        {U"ottaa hänet vastaan huomenna", U"ottaa vastaan| |hänet| |huomenna|."},
        {U"saada se aikaan nyt", U"saada aikaan| |se| |nyt|."},
        {U"Ottaa hänet kiinni nyt", U"Ottaa kiinni| |hänet| |nyt|."},
        {U"he eivät enää tule", U"he| |eivät enää| |tule|."},
        // ... moved next to the verb when it ends the sentence with its mark ...
        {U"ottaa hänet vastaan.", U"ottaa| |vastaan| |hänet|."},
        // ... and left alone when written otherwise, after a comma, or when an
        // earlier word of the clause holds the verb position.
        {U"saada se Aikaan nyt", U"saada| |se| |Aikaan| |nyt|."},
        {U"saada se, aikaan nyt", U"saada| |se|, |aikaan| |nyt|."},
        {U"on pakko saada aikaan jotain", U"| |on pakko| |saada| |aikaan| |jotain|."},
        // A first "eivät" holds the verb position, and the table joins "ole".
        {U"eivät he ole täällä", U"eivät ole| |he| |täällä|."},
        {U"hän ei pääse mukaan tänään", U"hän| |ei| |päästä mukaan| |tänään|."},
    };
    Expect_Prepared_Both_Ways(cases);
    Prepare(U"ottivat hänet kiinni eilen");
    EXPECT_EQ(KiinniTokenPos, 5);
}

TEST(PrepareRules, PhraseJoins) {
    const PrepareCase cases[] = {
        {U"veti hänet päälle nyt", U"veti päälle| |hänet| |nyt|."},
        {U"kaataa vettä ja vettä nyt", U"kaataa vettä| |ja| |vettä| |nyt|."},
        {U"vetää kaataa vettä mukaan nyt", U"vetää mukaan| |kaataa vettä| |nyt|."},
        {U"tekee töitä ja töitä nyt", U"tekee töitä| |ja| |töitä| |nyt|."},
        {U"ota huomioon tämä", U"ottaa huomioon| |tämä|."},
        {U"ota se against nyt", U"ottaa vastaan| |se| |nyt|."},
        {U"jättää se väliin nyt", U"jättää väliin| |se| |nyt|."},
        {U"päässeet he pakoon nyt", U"päässeet pakoon| |he| |nyt|."},
        {U"päässeet he eroon nyt", U"päästä eroon| |he| |nyt|."},
        {U"ottaa ne mukaan nyt", U"ottaa mukaan| |ne| |nyt|."},
        {U"teki ne sopimuksen nyt", U" | |ne| |teki sopimuksen| |nyt|."},
        {U"mihin tahansa menet", U"mihin tahansa| || |menet|."},
        {U"hyökätä kimppuun ja kimppuun nyt", U"hyökätä| |ja| |nyt|."},
        {U"kutsu hänet kylään nyt", U"kutsu| |hänet| |vierailla| |nyt|."},
        {U"pyytää hänet selvityksen nyt", U"pyytää| |selvityksen| |hänet| |nyt|."},
        {U"pyytää hänet ne selvityksen nyt", U"pyytää| |hänet| |ne| |selvityksen| |nyt|."},
        {U"Mitä täällä käy nyt", U"mitä käy| |täällä| |nyt|."},
        // "näyttää" X "-lta/-ltä": the word in -lta or -ltä comes right
        // after the verb; a word shorter than the ending, or with another
        // ending, stays where it is.
        {U"näyttää hän hyvältä nyt", U"näyttää| |hyvältä| |hän| |nyt|."},
        {U"näytti se pahalta nyt", U"näytti| |pahalta| |se| |nyt|."},
        {U"näyttää se lta nyt", U"näyttää| |lta| |se| |nyt|."},
        {U"näyttää se ta nyt", U"näyttää| |se| |ta| |nyt|."},
        {U"näyttää se hyvä nyt", U"näyttää| |se| |hyvä| |nyt|."},
        {U"hän näyttää hyvältä", U"hän| |näyttää| |hyvältä|."},
    };
    Expect_Prepared_Both_Ways(cases);
}

TEST(PrepareRules, NumbersAndQuotes) {
    const PrepareCase cases[] = {
        {U"10 000 euroa", U"10000| |euroa|."},
        {U"hinta oli 10 000.", U"hinta| |oli| |10000|."},
        {U"S&P 500 nousi", U"S&P 500| |nousi|."},
        // A digit glued to a lower-case word is spaced off everywhere in the
        // sentence; the pieces of a number come together again.
        {U"auto9 vuonna 1995 oli", U"auto| |9| |vuonna| |1995| |oli|."},
        {U"AUTO9 on", U"AUTO9| |on|."},
        {U"kohta a)5 on", U"kohta| |a|) |5| |on|."},
        {U"kohta 3)a on", U"kohta| |3)a| |on|."},
        {U"se (sana) on", U"se| (|sana|) |on|."},
        {U"kesä- ja talviloma", U"kesä|- |ja| |talviloma|."},
        {U"sana -ja toinen", U"sana| -|ja| |toinen|."},
        {U"von der Leyen sanoi", U"Von der Leyen| |sanoi|."},
        {U"von der leyen sanoi", U"von| |der| |leyen| |sanoi|."},
        // Quotation marks go into the separators beside the word; the first
        // word just loses them.
        {U"\"kyllä\" hän sanoi", U"kyllä| |hän| |sanoi|."},
        {U"hän sanoi \"kyllä\" eilen", U"hän| |sanoi| \"|kyllä|\" |eilen|."},
        {U"hän sanoi kyllä \"", U"hän| |sanoi| |kyllä|\"."},
        {U"\u201CKissa\u201D juoksee", U"Kissa\u201D| |juoksee|."},
        {U"YH vuokralle", U"yksiö| |vuokralle|."},
        {U"yh vuokralle", U"yh| |vuokralle|."},
        {U"olevasta talosta", U"talosta|."},
        {U"US army", U"United States| |army|."},
        {U"vuonna 50 eKr nyt", U"vuonna| |50| |BC| |nyt|."},
    };
    Expect_Prepared_Both_Ways(cases);
}

TEST(PrepareRules, EnglishContractionsAndSymbols) {
    const PrepareCase both_ways[] = {
        {U"they're here", U"they| |are| |here|."},
        {U"I've seen it", U"I| |have| |seen| |it|."},
        {U"she'd gone", U"she| |had| |gone|."},
        {U"It's fine", U"it| |is| |fine|."},
        {U"There's time", U"there| |has| |time|."},
        {U"I'm here", U"i| |am| |here|."},
        {U"I don't know", U"I| |do| |not| |know|."},
        {U"I can't go", U"I| |cannot| |go|."},
        {U"I WON'T go", U"I| |will not| |go|."},
        {U"I'll go", U"I| |go|."},
        {U"He's here", U"He is| |here|."},
        {U"we do have it", U"we| |have| |it|."},
        {U"what can I do", U"what| || |I| |can do|."},
        {U"it will not be here", U"it| |not| |will| |be| |here|."},
        {U"it will not be", U"it| |will| |not| |be|."},
        {U"it is not being here", U"it| |not| |will| |be| |here|."},
        {U"Is it not here", U"it| |is| |not| |here|."},
        {U"Is it really not here", U"Is| |it| |really| |not| |here|."},
        {U"they're, here", U"they're|, |here|."},
        {U"either/or choice", U"either| / |or| |choice|."},
        {U"/start now", U"/start| |now|."},
        {U"an attack on the city", U"an| |attack| |to| |the| |city|."},
        {U"I heard about it", U"I| |heard| |from| |it|."},
        {U"speaking about it", U"speaking| |from| |it|."},
        {U"a discussion on it", U"a| |discussion| |from| |it|."},
        {U"support for it", U"support| |to| |it|."},
        {U"some of them", U"some| |from| |them|."},
        {U"Some of them", U"Some| |of| |them|."},
        {U"I reckon so", U"I| |believe| |so|."},
        {U"can also go", U"also| |can| |go|."},
    };
    Expect_Prepared_Both_Ways(both_ways);

    // Rules that read the direction.
    const PrepareCase into_finnish[] = {
        {U"what's that", U"what| |is| |that|."}, {U"50% more", U"50| |per cent| |more|."},
        {U"John 's car", U"John's| |car|."},     {U"no comments on this", U"no| |comments| |on| |this|."},
        {U"a \u2014 b", U"a| -|| |b|."},
    };
    const PrepareCase into_english[] = {
        {U"what's that", U"what's| |that|."},
        {U"50% more", U"50%| |more|."},
        {U"no comments on this", U"no| |comments| |from| |this|."},
        {U"a \u2014 b", U"a| |-| |b|."},
    };
    Expect_Prepared(into_finnish, Way::EnFi);
    Expect_Prepared(into_english, Way::FiEn);
}

TEST(PrepareRules, LastTokenFixes) {
    const PrepareCase cases[] = {
        {U"talo.", U"talo|."},
        {U"sana, toinen", U"sana|, |toinen|."},
        {U"mitä?\" hän kysyi", U"mitä|?|hän| |kysyi|."},
        {U"sana: toinen", U"sana| |toinen|."},
        {U"sana..", U"sana|."},
        {U"se 'sana' on", U"se| '|sana|' |on|."},
        {U"Miun uus auto", U"minun| |uusi| |auto|."},
        {U"siun meijän talo", U"sinun| |meidän| |talo|."},
        // A code after a backslash stays in its word slot for the word loop.
        {U"sana \\abc toinen", U"sana| |\\abc| |toinen|."},
        {U"sana \rtoinen", U"sana| |toinen|."},
    };
    Expect_Prepared_Both_Ways(cases);

    // The subject pronoun gives the sentence its possessive; the last one counts.
    PossessivePronoun = U"her";
    Prepare(U"se ja he");
    EXPECT_EQ(PossessivePronoun, U"their");
    Prepare(U"he ja se");
    EXPECT_EQ(PossessivePronoun, U"its");
    PossessivePronoun = U"her";
    Prepare(U"kissa juoksee");
    EXPECT_EQ(PossessivePronoun, U"her");
    // A "se" that the negation swap turned into "ei" does not count.
    Prepare(U"ei se toimi");
    EXPECT_EQ(PossessivePronoun, U"her");

    // A Finnish pronoun counts with the capital of the sentence start, and
    // "hän" is a person: "his", unless a person's "his" or "her" holds.
    const struct {
        const char32_t* before;
        const char32_t* sentence;
        const char32_t* after;
    } pronouns[] = {
        {U"her", U"He tulivat", U"their"}, {U"her", U"Se toimii", U"its"}, {U"its", U"Hän tuli", U"his"},
        {U"their", U"hän tuli", U"his"},   {U"her", U"Hän tuli", U"her"},  {U"its", U"Hän ja se", U"its"},
    };
    for (const auto& c : pronouns) {
        PossessivePronoun = c.before;
        Prepare(c.sentence);
        EXPECT_EQ(To_Utf8(PossessivePronoun), To_Utf8(c.after)) << To_Utf8(c.sentence);
    }
    // English text keeps the exact comparison: "He" is the English pronoun.
    PossessivePronoun = U"its";
    Prepare(U"He came", Way::EnFi);
    EXPECT_EQ(PossessivePronoun, U"its");
}

// One sentence that the three lists act on in turn: the first list joins
// "mukaan" with the "pääse" that the final list remembered (as the fixed
// phrase, where the final list would keep "pääse"); the middle list makes
// "ota" the verb "ottaa" before the final list remembers it from the
// verb-and-particle table; the final list strips the full stop from "vastaan"
// and then moves it next to the verb. The comma ends the first clause.
TEST(PrepareRules, TheThreeListsRunInOrder) {
    const PrepareCase cases[] = {
        {U"Hän ei pääse mukaan nyt, ota se vastaan.",
         U"Hän| |ei| |päästä mukaan| |nyt|, |ottaa| |vastaan| |se|."},
    };
    Expect_Prepared_Both_Ways(cases);
}

// The abbreviations of the large numbers after a figure are written out in
// Finnish text: the partitive, the nominative after 1, the genitive before a
// genitive, the dot kept only where it also ends the sentence. Without a
// figure before them, and in English text, they stay as written.
TEST(PrepareRules, NumberAbbreviationsAfterAFigureAreWrittenOut) {
    const PrepareCase finnish[] = {
        {U"maksoi 20 milj. euroa", U"maksoi| |20| |miljoonaa| |euroa|."},
        {U"maksoi 1 milj. euroa", U"maksoi| |1| |miljoona| |euroa|."},
        {U"teki 15 milj. euron voiton", U"teki| |15| |miljoonan| |euron| |voiton|."},
        {U"maksaa 3 mrd. euroa", U"maksaa| |3| |miljardia| |euroa|."},
        {U"on 50 tuh. asukasta", U"on| |50| |tuhatta| |asukasta|."},
        {U"voitto oli 5 milj.", U"voitto| |oli| |5| |miljoonaa|."},
        {U"milj. euroa", U"milj|. |euroa|."},
    };
    const PrepareCase english[] = {
        {U"cost 20 milj. euros", U"cost| |20| |milj|. |euros|."},
    };
    Expect_Prepared(finnish, Way::FiEn);
    Expect_Prepared(english, Way::EnFi);
}

}  // namespace quorva
