// The middle rule list of sentence preparation: Finnish verb phrases whose
// words stand apart, negation and auxiliaries with a later verb, paired
// conjunctions, clause boundaries that forget remembered words, and the
// surface of single tokens (quotes, parentheses, hyphens, digit groups). The
// rules run in this order on every pass, after the first list.
#include "preparation/prepare_sentence.h"
#include "sentence/number_groups.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva::preparation {

namespace {

// The remembered word takes the current one after a blank; the current token
// is dropped.
void Append_At(long& position) {
    Join_To_Position(position, Slot(position) + U" " + Token());
}

// The remembered word moves onto the current slot, in front of the current
// word; its own slot keeps a blank.
void Move_From(long& position) {
    Token() = Slot(position) + U" " + Token();
    Slot(position) = U" ";
    Clear_Position(position);
}

bool Separator_Is_Comma() {
    return Trimmed(Separator_Before()) == U",";
}

}  // namespace

// Every word that a rule below compares the current token with (the test
// in tests/preparation checks this list against the rules).
constexpr Word_Gate kMiddleListWords{
    U"vetää",       U"pitää",    U"kaataa",       U"vettä",    U"mukaan",     U"olla",        U"käy",
    U"selvityksen", U"for",      U"ja",           U"jättää",   U"päässeet",   U"tekee",       U"tehdä",
    U"pysty",       U"töitä",    U"päästä",       U"pitäisi",  U"välistä",    U"pakoon",      U"of",
    U"väliin",      U"ellei",    U"US",           U"enää",     U"Ei",         U"En",          U"Et",
    U"pelastaa",    U"nostaa",   U"teki",         U"ota",      U"eivät",      U"otti",        U"ottaa",
    U"eKr",         U"etteivät", U"eikä",         U"mihin",    U"pyytämään",  U"lähellä",     U"olevissa",
    U"ottamaan",    U"pääsi",    U"heinä-sirkat", U"ole",      U"sekä",       U"maksaa",      U"että",
    U"pois",        U"syytteen", U"against",      U"huomioon", U"veti",       U"päälle",      U"not",
    U"ylös",        U"hengen",   U"anteeksi",     U"eroon",    U"ollut",      U"kokoon",      U"oltava",
    U"kylään",      U"olisi",    U"suosioon",     U"tahansa",  U"sopimuksen", U"sijaitsevan", U"kimppuun",
    U"mitä",        U"won't",    U"päästiin",     U"is",       U"olen",       U"olet",        U"olemme",
    U"on",          U"eikö"};

// The words of the list's two longest runs of word tests, which most listed
// tokens ("ja", "of", "is") are none of: a run is skipped by one test of its
// own gate. Every rule of such a run fires only when the token is one of
// the run's words, so a token that none of them is changes nothing there.
// The same for the list's first run, the verbs with a later complement.
constexpr Word_Gate kMiddleOpeningWords{U"vetää", U"pitää", U"kaataa", U"vettä", U"mukaan",
                                        U"olla",  U"mitä",  U"won't",  U"käy",   U"selvityksen"};
constexpr Word_Gate kMiddleMarkerWords{
    U"Ei",    U"En",        U"Et",      U"pelastaa", U"jättää",   U"nostaa",   U"teki", U"ota",      U"tehdä",
    U"eivät", U"ja",        U"on",      U"otti",     U"ottaa",    U"pitäisi",  U"eKr",  U"etteivät", U"eikä",
    U"mihin", U"pyytämään", U"lähellä", U"eikö",     U"olevissa", U"ottamaan", U"pääsi"};
constexpr Word_Gate kMiddleJoinWords{
    U"heinä-sirkat", U"ole",      U"sekä",       U"maksaa",      U"enää",   U"että",     U"välistä", U"pois",
    U"syytteen",     U"against",  U"huomioon",   U"veti",        U"vetää",  U"päälle",   U"not",     U"ylös",
    U"hengen",       U"anteeksi", U"eroon",      U"ollut",       U"kokoon", U"oltava",   U"kylään",  U"olisi",
    U"suosioon",     U"tahansa",  U"sopimuksen", U"sijaitsevan", U"mukaan", U"kimppuun", U"olla"};

void Apply_Middle_Token_Rules() {
    // The current token and the gate's answer for it, taken again wherever a
    // rule may have changed the token or moved the current slot: a token
    // that no rule changes is asked once, not before every run of word
    // tests. The tests between the runs read the token through `token`, so
    // its slot is not looked up again for every test.
    const Text* token = &Token();
    const auto ask = [&token] {
        token = &Token();
        return kMiddleListWords.May_Be(*token);
    };
    bool listed = ask();
    if (listed && kMiddleOpeningWords.May_Be(*token)) {
        // "vetää" ... "mukaan", "pitää" ... "olla", "kaataa" ... "vettä".
        if (Is(U"vetää")) Remember_Position(VetaaPos);
        if (Is(U"pitää")) Remember_Position(PitaaTokenPos);
        if (Is(U"kaataa")) Remember_Position(KaataaPos);
        if (Is(U"vettä") && KaataaPos > 0) Join_To_Position(KaataaPos, U"kaataa vettä");
        if (Is(U"mukaan") && VetaaPos > 0) Join_To_Position(VetaaPos, U"vetää mukaan");
        if (Is(U"olla") && PitaaTokenPos > 0) Join_To_Position(PitaaTokenPos, U"pitää olla");

        if (Lower_Is(Token(), U"mitä")) Remember_Position(MitaPos);

        // "won't" in capitals, which the whole-sentence replacements let pass.
        if (Lower_Is(Token(), U"won't")) Token() = U"will not";

        if (Is(U"käy") && MitaPos > 0) Join_To_Position(MitaPos, U"mitä käy");

        // "pyytää" X "selvityksen": the verb and its object stand side by side.
        if (Is(U"selvityksen") && SourceCount > 4 && Slot(SourceCount - 4) == U"pyytää") Swap_With_Previous();
        listed = ask();
    }

    // A leading hyphen goes into the separator before the word.
    if (Starts_With(*token, U"-") && SourceCount > 2) {
        Token() = Replace(Token(), U"-", U"");
        Separator_Before() = U" -";
        listed = ask();
    }

    if (listed) {
        if (Is(U"for") && SourceCount > 2 && Previous_Word() == U"support") Token() = U"to";

        // "kesä- ja talviloma": the hyphen of the first word goes into the separator.
        if (Is(U"ja") && SourceCount > 2 && Ends_With(Previous_Word(), U"-")) {
            Separator_Before() = U"- ";
            Previous_Word().pop_back();
        }
        listed = ask();
    }

    // A closing quotation mark goes into the separator after the word.
    if (Ends_With(*token, U"\"") && SourceCount > 2) {
        Slot(SourceCount + 1) = U"\" ";
        Token().pop_back();
        listed = ask();
    }

    // The first word of the sentence loses its quotation marks.
    if (Starts_With(*token, U"\"") && SourceCount == 1) {
        Token() = Replace(Token(), U"\"", U"");
        listed = ask();
    }

    if (listed) {
        if (Is(U"jättää")) Remember_Position(JattaaPos);
        if (Is(U"päässeet")) Remember_Position(PaastaPos);
        if (Is(U"tekee") || Is(U"tehdä")) Remember_Position(TekeePos);

        // "eikä" ... "pysty": "ja" ... "ei pysty".
        if (Is(U"pysty") && EikaTokenPos > 0) {
            Token() = U"ei pysty";
            Slot(EikaTokenPos) = U"ja";
            Clear_Position(EikaTokenPos);
        }
        listed = ask();
    }

    // A digit group after a bare number ("10 000") joins it; after a comma
    // it is the next number of a list.
    if (Starts_With(*token, U"000") && SourceCount > 2 && Separator_Before() == TextView(U" ") &&
        Continues_In_Thousands(Previous_Word(), *token) && Numeric_Value(Previous_Word()) > 0) {
        Merge_Into_Previous(Previous_Word() + Token());
        listed = ask();
    }

    if (listed) {
        if (Is(U"töitä") && TekeePos > 0) Append_At(TekeePos);
        if (Is(U"päästä")) Remember_Position(PaastaPos);
        if (Is(U"pitäisi") && EiPos > 0) Append_At(EiPos);
        if (Is(U"välistä") && JattaaPos > 0) Append_At(JattaaPos);
        if (Is(U"pakoon") && PaastaPos > 0) Append_At(PaastaPos);

        if (Is(U"of") && SourceCount > 2 && (Previous_Word() == U"some" || Previous_Word() == U"any"))
            Token() = U"from";

        if (Is(U"väliin") && JattaaPos > 0) Append_At(JattaaPos);
        listed = ask();
    }

    // A question "mikä ... on?": "on" moves next to the question word.
    if (SourceCount == 1 && !SplitTokens.empty() && SplitTokens.back() == U"on?" &&
        In_Words(LowerCaseWord(Token()), U" mitä mikä missä miksi milloin kuinka ")) {
        SplitTokens.back() = U"?";
        Append_Token(U" ");
        Append_Token(U"on");
        QuestionVerbMoved = true;
        listed = ask();
    }

    // Parentheses stuck to words go into the separators.
    if (SourceCount > 2) {
        if (Starts_With(*token, U"(")) {
            Separator_Before() = U" (";
            Token() = Replace(Token(), U"(", U"");
            listed = ask();
        }
        if (Ends_With(Previous_Word(), U")")) {
            Separator_Before() = U") ";
            Previous_Word() = Replace(Previous_Word(), U")", U"");
        }
    }

    if (listed) {
        // "ellei" begins a new clause.
        if (Is(U"ellei")) {
            Clear_Position(EiPos);
            Clear_Position(PhraseVerbPos);
            Clear_Position(NegVerbPos);
        }
        listed = ask();
    }

    // A comma before the word ends the clause: no word after it joins one
    // before it.
    if (SourceCount > 2 && Separator_Is_Comma()) {
        for (long* position :
             {&EiPos,     &EiOlePos, &EiVoiPos,   &EikaTokenPos, &SekaTokenPos,  &EikoPos,    &EivatPos,
              &EivatPos2, &OnPos,    &PitaisiPos, &HyokkaaPos,   &PhraseVerbPos, &NegVerbPos, &PaasePos,
              &AinaPos,   &SaadaPos, &OliPos,     &ModalPos,     &OvatPos,       &EdesPos}) {
            Clear_Position(*position);
        }
    }

    // A numbered item "a)5": the ")" and a blank become the separator.
    const size_t paren = Find_Char(*token, U')');
    ParenPos = paren == Text::npos ? 0 : static_cast<long>(paren) + 1;
    if (ParenPos > 0 && ParenPos < Len(Token()) && Is_Digit(Char_At(Token(), ParenPos + 1))) {
        Text before = Left(Token(), ParenPos - 1);
        Text after = Mid(Token(), ParenPos + 1);
        Split_Token(before, U") ", after);
        listed = ask();
    }

    if (listed) {
        if (Is(U"US")) Token() = U"United States";
        listed = ask();
    }
    // The same with a mark after it, which comes off the word later ("in the
    // US.").
    if (token->size() == 3 && Starts_With(*token, U"US") &&
        TextView(U".,;:!?)").find((*token)[2]) != TextView::npos) {
        Token().replace(0, 2, U"United States");
        listed = ask();
    }

    if (Starts_With(*token, U"kutsu")) Remember_Position(KutsuPos);

    // An opening quotation mark goes into the separator before the word.
    if (Starts_With(*token, U"\"") && SourceCount > 1) {
        Token() = Replace(Token(), U"\"", U"");
        Separator_Before() = U" \"";
        listed = ask();
    }

    if (listed) {
        // "ei ole" ... "enää".
        if (Is(U"enää") && EiOlePos > 0) {
            Join_To_Position(EiOlePos, U"ei ole enää");
            Clear_Position(EiPos);
        }
        listed = ask();
    }

    if (Starts_With(*token, U"hyökä")) Remember_Position(HyokkaaPos);
    if (listed) {
        if (Lower_Is(Token(), U"päästiin")) Remember_Position(PaastiinPos);

        // English "is" X "not", Finnish "olen"/"olet"/"olemme" ... "ollut".
        if (Lower_Is(Token(), U"is")) Remember_Position(IsPos);
        if (Lower_Is(Token(), U"olen") || Lower_Is(Token(), U"olet") || Lower_Is(Token(), U"olemme"))
            Remember_Position(OlenPos);
        listed = ask();
    }

    if (Starts_With(*token, U"kirjata")) Remember_Position(KirjataPos);

    if (listed && kMiddleMarkerWords.May_Be(*token)) {
        // The negative verb at the start of a sentence is written in lower case.
        if (Is(U"Ei")) Token() = U"ei";
        if (Is(U"En")) Token() = U"en";
        if (Is(U"Et")) Token() = U"et";

        if (Is(U"pelastaa")) Remember_Position(PelastaaPos);
        if (Is(U"jättää")) Remember_Position(JattaaPos2);
        if (Is(U"nostaa")) Remember_Position(NostaaPos);
        if (Is(U"teki")) Remember_Position(TekiPos);
        // "ota" is looked up as "ottaa".
        if (Is(U"ota")) {
            Remember_Position(OtaPos);
            Token() = U"ottaa";
        }
        if (Is(U"tehdä")) Remember_Position(TekiPos);
        if (Is(U"eivät")) Remember_Position(EivatPos2);
        if (Is(U"ja")) Remember_Position(JaPos);
        if (Lower_Is(Token(), U"on")) Remember_Position(OnPos);
        if (Is(U"otti")) Remember_Position(OttiPos);
        if (Is(U"ottaa")) Remember_Position(OttaaPos);
        if (Is(U"pitäisi")) Remember_Position(PitaisiPos);

        if (Is(U"eKr")) Token() = U"BC";

        if (Is(U"etteivät")) Split_Token(U"että", U" ", U"ei");

        if (Is(U"eikä")) Remember_Position(EikaTokenPos);
        if (Is(U"mihin")) Remember_Position(MihinPos);
        if (Is(U"pyytämään")) Remember_Position(PyytamaanPos);
        if (Is(U"lähellä")) Remember_Position(LahellaPos);
        if (Lower_Is(Token(), U"eikö")) Remember_Position(EikoPos);

        if (Is(U"olevissa")) Drop_Token();

        if (Is(U"ottamaan")) Remember_Position(OtaPos);
        if (Is(U"eivät")) Remember_Position(EivatPos);
        if (Is(U"pääsi")) Remember_Position(PaasiPos);
        listed = ask();
    }

    // Any punctuation before the word ends the negation and the auxiliary.
    if (SourceCount > 2 && !Trimmed(Separator_Before()).empty()) {
        Clear_Position(EiPos);
        Clear_Position(OnPos);
        Clear_Position(PhraseVerbPos);
    }

    if (listed && kMiddleJoinWords.May_Be(*token)) {
        if (Is(U"heinä-sirkat")) Token() = U"heinäsirkat";

        // "ja ole", "tai ole" begin a new clause.
        if (Is(U"ole") && SourceCount > 2 && (Previous_Word() == U"ja" || Previous_Word() == U"tai")) {
            Clear_Position(EivatPos);
            Clear_Position(EiPos);
            Clear_Position(OnPos);
            Clear_Position(PhraseVerbPos);
        }

        if (Is(U"sekä")) Remember_Position(SekaTokenPos);
        if (Is(U"maksaa")) Remember_Position(MaksaaPos);

        if (Is(U"enää") && EiVoiPos > 0) Join_To_Position(EiVoiPos, U"ei voi enää");

        // "sekä" ... "että": "molemmat" ... "ja".
        if (Is(U"että") && SekaTokenPos > 0) {
            Slot(SekaTokenPos) = U"molemmat";
            Token() = U"ja";
            Clear_Position(SekaTokenPos);
        }

        if (Is(U"välistä") && JattaaPos2 > 0) Join_To_Position(JattaaPos2, U"jättää välistä");
        if (Is(U"pois") && MaksaaPos > 0) Append_At(MaksaaPos);
        if (Is(U"syytteen") && NostaaPos > 0) Join_To_Position(NostaaPos, U"nostaa syytteen");
        if (Is(U"against") && OtaPos > 0) Join_To_Position(OtaPos, U"ottaa vastaan");
        if (Is(U"huomioon") && OtaPos > 0) Append_At(OtaPos);
        if (Is(U"veti") || Is(U"vetää")) Remember_Position(VetiPos);
        if (Is(U"päälle") && VetiPos > 0) Append_At(VetiPos);

        // "Is it not": the subject goes first, "it is not".
        if (Is(U"not") && IsPos > 0 && SourceCount == IsPos + 4) {
            Slot(IsPos) = Slot(IsPos + 2);
            Slot(IsPos + 2) = U"is";
            Clear_Position(IsPos);
        }

        if (Is(U"ylös") && KirjataPos > 0) Append_At(KirjataPos);
        if (Is(U"hengen") && PelastaaPos > 0) Join_To_Position(PelastaaPos, U"pelastaa hengen");
        if (Is(U"anteeksi") && PyytamaanPos > 0) Append_At(PyytamaanPos);
        if (Is(U"eroon") && PaastaPos > 0) Join_To_Position(PaastaPos, U"päästä eroon");
        if (Is(U"ollut") && OlenPos > 0) Append_At(OlenPos);
        if (Is(U"kokoon") && KutsuPos > 0) Append_At(KutsuPos);
        if (Is(U"oltava") && OnPos > 0) Join_To_Position(OnPos, U"on oltava");

        // Inviting someone "kylään" is visiting.
        if (Is(U"kylään") && KutsuPos > 0) {
            Token() = U"vierailla";
            Clear_Position(KutsuPos);
        }

        if (Is(U"olisi") && EiPos > 0) Join_To_Position(EiPos, U"ei olisi");
        if (Is(U"suosioon") && PaasiPos > 0) Append_At(PaasiPos);

        // "mihin tahansa": the current slot stays, empty.
        if (Is(U"tahansa") && MihinPos > 0) {
            Slot(MihinPos) = U"mihin tahansa";
            Empty_Slot(SourceCount);
            Clear_Position(MihinPos);
        }

        // "ja ... sekä" is "ja ... myös".
        if (Is(U"sekä") && JaPos > 0) {
            Token() = U"myös";
            Clear_Position(JaPos);
        }

        if (Is(U"sopimuksen") && TekiPos > 0) Move_From(TekiPos);
        if (Is(U"sijaitsevan") && LahellaPos > 0) Move_From(LahellaPos);
        if (Is(U"mukaan") && OttiPos > 0) Join_To_Position(OttiPos, U"otti mukaan");
        if (Is(U"mukaan") && OttaaPos > 0) Join_To_Position(OttaaPos, U"ottaa mukaan");
        if (Is(U"ollut") && EiOlePos > 0) Join_To_Position(EiOlePos, U"ei ole ollut");

        // "hyökätä kimppuun": the particle is left out, for every later one too.
        if (Is(U"kimppuun") && HyokkaaPos > 0) Drop_Token();

        if (Is(U"ole") && EikoPos > 0) Append_At(EikoPos);
        if (Is(U"olla") && PitaisiPos > 0) Append_At(PitaisiPos);
    }
}

}  // namespace quorva::preparation
