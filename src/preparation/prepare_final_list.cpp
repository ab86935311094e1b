// The final rule list of sentence preparation: Finnish negation and fixed
// verb phrases, the verb-and-particle table, English contractions and
// symbols, and the last fixes of the token's surface (punctuation moved into
// the separators, colloquial Finnish forms). The rules run in this order on
// every pass, after the middle list and before the pass writes its separator.
#include "preparation/prepare_sentence.h"
#include "preparation/web_addresses.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva::preparation {

namespace {

// The current token becomes `text`; the remembered word's slot is emptied.
void Move_Onto_Token(long& position, TextView text) {
    Token() = Text(text);
    Empty_Slot(position);
    position = 0;
}

// "eikä" ... X: "ja" ... `text`.
void Move_Onto_Token_After_Eika(TextView text) {
    Token() = Text(text);
    Slot(EikaTokenPos) = U"ja";
    EikaTokenPos = 0;
}

// The last `cut` characters of the token become a word of their own.
void Split_At_End(long cut, TextView word) {
    Split_Token(Left(Token(), Len(Token()) - cut), U" ", word);
}

// The direction's letters are read in place: these run for every token.
bool Target_Is_Finnish() {
    return !Direction.empty() && Direction.back() == U'S';
}
bool Source_Is_English() {
    return Direction.size() >= 8 && Direction[7] == U'E';
}

// The token "'s" standing apart from its word in English text.
bool Is_Detached_Possessive() {
    return Is(U"'s") && Source_Is_English() && SourceCount > 2;
}

// A set of ASCII marks, asked in one step instead of a search of the marks.
class Mark_Set {
  public:
    constexpr explicit Mark_Set(TextView marks) {
        for (Char c : marks) {
            if (c >= 128) throw "a mark set holds ASCII marks only";
            bits_[c >> 6] |= uint64_t{1} << (c & 63);
        }
    }
    bool Has(Char c) const { return c < 128 && ((bits_[c >> 6] >> (c & 63)) & 1); }

  private:
    uint64_t bits_[2] = {0, 0};
};

constexpr Mark_Set kClosingMarks(U".,;?!)}]'\"");
constexpr Mark_Set kOpeningMarks(U".,:;?!({['");
constexpr Mark_Set kLeftOverMarks(U".,:;?!\"");

bool Ends_With_Any_Of(TextView token, const Mark_Set& marks) {
    return !token.empty() && marks.Has(token.back());
}

}  // namespace

// Every word that a rule below compares the current token with (the test
// in tests/preparation checks this list against the rules).
constexpr Word_Gate kFinalListWords{
    U"'s",     U"joudu",    U"ollut",      U"voida",       U"enää",   U"ole",     U"\u2014", U"ei",
    U"on",     U"kannata",  U"aina",       U"asti",        U"asti.",  U"voi",     U"se",     U"näe",
    U"edes",   U"ovat",     U"oli",        U"esimerkiksi", U"be",     U"being",   U"do",     U"he",
    U"ikävää", U"uus",      U"hyökänneen", U"eteenpäin",   U"kiinni", U"olisi",   U"pääse",  U"päästä",
    U"mukaan", U"lainkaan", U"miksei",     U"it's",        U"here's", U"there's", U"kesken", U"ehkä",
    U"hänet",  U"että",     U"saada",      U"sekä",        U"miun",   U"siun",    U"meijän", U"hän"};

// The words of the list's longest run of word tests, the negation and
// auxiliary joins: a listed token that is none of them ("että", "he", "be")
// skips the run by one test of its own gate. Every rule of the run fires
// only when the token is one of these words, so such a token changes nothing
// there.
constexpr Word_Gate kFinalJoinWords{U"ei",   U"ollut",  U"olisi",  U"on",     U"ole",      U"kannata",
                                    U"aina", U"asti",   U"asti.",  U"voi",    U"se",       U"näe",
                                    U"edes", U"pääse",  U"päästä", U"mukaan", U"lainkaan", U"miksei",
                                    U"it's", U"here's", U"there's"};

constexpr Gated_List kModals(U" can should could must ");
constexpr Gated_List kNegativeVerbs(U" ei en et emme ");

void Apply_Final_Token_Rules() {
    // The current token and the gate's answer for it, taken again wherever a
    // rule may have changed the token or moved the current slot: a token
    // that no rule changes is asked a few times, not before every run of
    // word tests. The tests between the runs read the token through `token`,
    // so its slot is not looked up again for every test.
    const Text* token = &Token();
    const auto ask = [&token] {
        token = &Token();
        return kFinalListWords.May_Be(*token);
    };
    bool listed = ask();
    if (listed) {
        // Negation and auxiliaries with a later verb.
        if (Is(U"joudu") && EivatPos > 0) Move_Onto_Token(EivatPos, U"eivät joudu");
        if (Is(U"ollut") && OnPos > 0) Join_To_Position(OnPos, U"on ollut");
        if (Is(U"voida") && EiPos > 0) Join_To_Position(EiPos, U"ei voida");
        if (Is(U"enää") && EikaTokenPos > 0) Move_Onto_Token_After_Eika(U"ei enää");
        // "eivät" opening the sentence is not joined with a later "ole".
        if (Is(U"ole") && EivatPos == 1) EivatPos = 0;
        if (Is(U"ole") && EivatPos > 0) Join_To_Position(EivatPos, U"eivät ole");

        // A lone em dash is a hyphen.
        if (Is(U"\u2014")) Token() = U"-";

        // "ei ole" side by side.
        if (Is(U"ole") && EiPos > 0 && EiPos == SourceCount - 2) {
            Join_To_Position(EiPos, U"ei ole");
            EiOlePos = SourceCount;
        }
        listed = ask();
    }

    // Punctuation before the word ends the "sekä ... että" pair.
    if (SekaTokenPos > 0 && !Trimmed(Separator_Before()).empty()) SekaTokenPos = 0;

    // "they're", "I'm".
    if (Ends_With(*token, U"'re")) {
        Split_At_End(3, U"are");
        listed = ask();
    }
    if (Ends_With(*token, U"'m")) {
        Split_At_End(2, U"am");
        listed = ask();
    }

    if (listed && kFinalJoinWords.May_Be(*token)) {
        if (Is(U"ei")) Remember_Position(EiPos);
        if (Is(U"ollut")) Remember_Position(OllutPos);

        if (Lower_Is(Token(), U"olisi") && EiPos > 0) Move_Onto_Token(EiPos, U"ei olisi");

        // "ollut" ... "on": "on ollut" in the place of "on".
        if (Is(U"on") && OllutPos > 0) {
            Empty_Slot(OllutPos);
            Split_Token(U"on", U" ", U"ollut");
            OllutPos = 0;
        }

        // "ei" ... "ole" further on.
        if (Is(U"ole") && EiPos > 0) {
            Move_Onto_Token(EiPos, U"ei ole");
            EiOlePos = SourceCount;
        }
        if (Is(U"kannata") && EiPos > 0) Move_Onto_Token(EiPos, U"ei kannata");

        // "aina ... asti".
        if (Is(U"aina")) Remember_Position(AinaPos);
        if ((Is(U"asti") || Is(U"asti.")) && AinaPos > 0) Join_To_Position(AinaPos, U"aina asti");

        // "ei" ... "voi", "eivät" ... "voi".
        if (Is(U"voi") && EiPos > 0) {
            Move_Onto_Token(EiPos, U"ei voi");
            EiVoiPos = SourceCount;
        }
        if (Is(U"voi") && EivatPos2 > 0) Move_Onto_Token(EivatPos2, U"ei voi");

        // "ei se" is written "se ei".
        if (Is(U"se") && EiPos > 0 && EiPos == SourceCount - 2) {
            Slot(EiPos) = U"se";
            Token() = U"ei";
            EiPos = 0;
        }

        if (Is(U"näe") && EiPos > 0) Join_To_Position(EiPos, U"ei näe");

        // "edes ei" is "ei edes".
        if (Is(U"edes")) Remember_Position(EdesPos);
        if (Is(U"ei") && EdesPos > 0) Join_To_Position(EdesPos, U"ei edes");

        // "pääse"/"päästä" ... "mukaan", written with capitals too.
        if (Lower_Is(Token(), U"pääse") || Lower_Is(Token(), U"päästä")) Remember_Position(PaasePos);
        if (Lower_Is(Token(), U"mukaan") && PaasePos > 0)
            Join_To_Position(PaasePos, Slot(PaasePos) + U" mukaan");

        if (Lower_Is(Token(), U"lainkaan") && EikaTokenPos > 0) Move_Onto_Token_After_Eika(U"ei lainkaan");

        if (Lower_Is(Token(), U"miksei")) Split_Token(U"miksi", U" ", U"ei");

        // English contractions with "is" and "has".
        if (Lower_Is(Token(), U"it's")) Split_Token(U"it", U" ", U"is");
        if (Lower_Is(Token(), U"here's")) Split_Token(U"here", U" ", U"is");
        if (Lower_Is(Token(), U"there's")) Split_Token(U"there", U" ", U"has");
        listed = ask();
    }

    // A carriage return that a lone line break left in front of a word.
    if (!token->empty() && (*token)[0] == U'\r') {
        size_t keep = Token().find_first_not_of(U"\r\n");
        Token().erase(0, keep == Text::npos ? Token().size() : keep);
        listed = ask();
    }

    if (listed) {
        // "ovat" ... "kesken".
        if (Is(U"ovat")) Remember_Position(OvatPos);
        if (Lower_Is(Token(), U"kesken") && OvatPos > 0) Move_Onto_Token(OvatPos, U"ovat kesken");

        if (Lower_Is(Token(), U"ole") && EikaTokenPos > 0) Move_Onto_Token_After_Eika(U"ei ole");
        listed = ask();
    }

    // An English modal waits for a later "do".
    if (In_Words(*token, kModals)) Remember_Position(ModalPos);

    if (listed) {
        // "ei ehkä" is "ehkä ei".
        if (Lower_Is(Token(), U"ehkä") && SourceCount > 2 && Previous_Word() == U"ei") {
            Token() = U"ei";
            Previous_Word() = U"ehkä";
            EiPos = SourceCount;
        }

        // "tuli ei" is a fire, "on hänet" is "hän on".
        if (Is(U"ei") && SourceCount > 2 && Previous_Word() == U"tuli") Previous_Word() = U"tulipalo";
        if (Lower_Is(Token(), U"hänet") && SourceCount > 2 && Previous_Word() == U"on") {
            Token() = U"on";
            Previous_Word() = U"hän";
        }

        // "Sekä" ... "että" written with capitals.
        if (Lower_Is(Token(), U"että") && SekaTokenPos > 0) {
            Slot(SekaTokenPos) = U"molempi";
            Token() = U"ja";
            SekaTokenPos = 0;
        }
        listed = ask();
    }

    if (Join_Phrase_Particle()) listed = ask();

    if (listed) {
        if (Is(U"oli")) Remember_Position(OliPos);

        // "ei esimerkiksi" is "esimerkiksi ei".
        if (Is(U"esimerkiksi") && SourceCount > 2 && Previous_Word() == U"ei") {
            EiPos = SourceCount;
            Token() = U"ei";
            Previous_Word() = U"esimerkiksi";
        }

        // "will not be", "is not being": "not will be".
        if (Is(U"be") && SourceCount > 6 && Slot(SourceCount - 4) == U"will" && Previous_Word() == U"not") {
            Slot(SourceCount - 4) = U"not";
            Previous_Word() = U"will";
        }
        if (Is(U"being") && SourceCount > 6 && In_Words(Slot(SourceCount - 4), U" is are am ") &&
            Previous_Word() == U"not") {
            Slot(SourceCount - 4) = U"not";
            Previous_Word() = U"will";
            Token() = U"be";
        }
        listed = ask();
    }

    // "I've", "she'd".
    if (Ends_With(*token, U"'ve")) {
        Split_At_End(3, U"have");
        listed = ask();
    }
    if (Ends_With(*token, U"'d")) {
        Split_At_End(2, U"had");
        listed = ask();
    }

    // A closing mark goes into the separator after the word.
    if (Ends_With(*token, U"?\"")) {
        PassSeparator = U"?";
        Token() = Left(Token(), Len(Token()) - 2);
        listed = ask();
    }
    if (Ends_With_Any_Of(*token, kClosingMarks)) {
        PassSeparator = Text(1, Token().back()) + U" ";
        Token().pop_back();
        listed = ask();
    }

    if (listed) {
        // "can I ... do": the modal joins "do".
        if (Is(U"do") && ModalPos > 0) {
            Token() = Slot(ModalPos) + U" do";
            Empty_Slot(ModalPos);
            ModalPos = 0;
        }
        listed = ask();
    }

    // An opening mark goes into the separator before the word. A detached
    // "'s" of English text keeps its apostrophe: it rejoins its word below.
    if (!token->empty() && SourceCount > 1 && kOpeningMarks.Has((*token)[0]) && !Is_Detached_Possessive()) {
        Separator_Before() = Text(U" ") + Token()[0];
        Token().erase(0, 1);
        listed = ask();
    }

    if (listed) {
        // The subject pronoun gives the sentence its possessive. A Finnish
        // pronoun counts with the capital of the sentence start too ("He
        // sanoivat ...": their), and "hän" is a person: "his", unless a
        // person's "his" or "her" is in force already ("Hän sanoi
        // pesseensä auton": he had washed).
        const bool finnish = !Source_Is_English();
        if (Is(U"he") || (finnish && Lower_Is(Token(), U"he"))) PossessivePronoun = U"their";
        if (Is(U"se") || (finnish && Lower_Is(Token(), U"se"))) PossessivePronoun = U"its";
        if (finnish && Lower_Is(Token(), U"hän") && PossessivePronoun != U"his" &&
            PossessivePronoun != U"her")
            PossessivePronoun = U"his";

        if (Is(U"on")) Remember_Position(OnPos);
        if (Lower_Is(Token(), U"ei")) Remember_Position(EiPos);
        if (Is(U"ikävää") && OnPos > 0) Join_To_Position(OnPos, Slot(OnPos) + U" ikävää");
        listed = ask();
    }

    // "en", "ole", "ollut": one token.
    if (In_Words(*token, kNegativeVerbs)) Remember_Position(NegVerbPos);
    if (listed) {
        if (Is(U"ole") && NegVerbPos > 0 && EiOlePos == 0 && !Ends_With(Slot(NegVerbPos), U" ole")) {
            Slot(NegVerbPos) += U" ole";
            Drop_Token();
        }
        if (Is(U"ollut") && NegVerbPos > 0 && EiOlePos == 0)
            Join_To_Position(NegVerbPos, Slot(NegVerbPos) + U" ollut");
        listed = ask();
    }

    // "what's", "that's" ... into Finnish.
    // (Every word of the list has an apostrophe.)
    if (Target_Is_Finnish() && Holds_Char(*token, U'\'') &&
        In_Words(LCase(Token()), U" how's who's what's when's why's that's there's where's ")) {
        Split_At_End(2, U"is");
        listed = ask();
    }

    if (listed) {
        if (Lower_Is(Token(), U"saada")) Remember_Position(SaadaPos);
        if (Lower_Is(Token(), U"sekä")) Remember_Position(SekaTokenPos);

        // "siitä, että" is "että".
        if (Lower_Is(Token(), U"että") && SourceCount > 2 && Previous_Word() == U"siitä") {
            Drop_Token();
            Token() = U"että";
        }

        if (Lower_Is(Token(), U"olisi") && EikaTokenPos > 0) Move_Onto_Token_After_Eika(U"ei olisi");

        // Colloquial Finnish.
        if (Is(U"uus")) Token() = U"uusi";
        listed = ask();
    }

    // A mark still left at the end of the word goes.
    if (Ends_With_Any_Of(*token, kLeftOverMarks)) {
        Token().pop_back();
        listed = ask();
    }

    // Remembering a verb changes no token; only a moved particle does.
    Remember_Phrase_Verb();
    if (Move_Phrase_Particle()) listed = ask();

    if (listed) {
        if (Is(U"hyökänneen")) Remember_Position(HyokkaaPos);
        if (Is(U"eteenpäin") && PaastiinPos > 0) Join_To_Position(PaastiinPos, U"päästiin eteenpäin");
        if (Is(U"kiinni") && SaadaPos > 0) Join_To_Position(SaadaPos, U"saada kiinni");
        listed = ask();
    }

    // The window's events that a yield handles never touch the sentence.
    Yield_To_Window();

    // English source: "%" is "per cent", a detached "'s" rejoins its word.
    // A closing bracket still on the token ("66%)") goes with the words, to
    // come off them as it comes off any word.
    if (Source_Is_English() && Holds_Char(*token, U'%')) {
        const size_t sign = token->find_last_not_of(U")]");
        if (sign != Text::npos && (*token)[sign] == U'%' && (sign > 0 || sign + 1 == token->size())) {
            const long closing = static_cast<long>(token->size() - sign - 1);
            Split_At_End(closing + 1, U"per cent" + Right(*token, closing));
            listed = ask();
        }
    }
    if (token->size() == 2 && Is_Detached_Possessive()) {
        Drop_Token();
        Token() += U"'s";
        listed = ask();
    }

    // "either/or": a word with "/" inside is split at it; an address keeps
    // its path. Most words hold no "/", and then the address is not asked.
    size_t slash = Find_Char(*token, U'/');
    if (slash != Text::npos && Is_Web_Or_Mail_Address(*token)) slash = Text::npos;
    if (long p = slash == Text::npos ? 0 : static_cast<long>(slash) + 1; p > 1 && p < Len(Token())) {
        Text before = Left(Token(), p - 1);
        Text after = Mid(Token(), p + 1);
        Split_Token(before, U" / ", after);
        listed = ask();
    }

    // A token beginning with a backslash (a code) stays in its word slot: the
    // word loop copies it through untranslated.

    if (listed) {
        // Colloquial Finnish pronouns.
        if (Lower_Is(Token(), U"miun")) Token() = U"minun";
        if (Lower_Is(Token(), U"siun")) Token() = U"sinun";
        if (Lower_Is(Token(), U"meijän")) Token() = U"meidän";
    }
}

}  // namespace quorva::preparation
