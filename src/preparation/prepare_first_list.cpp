// The first rule list of sentence preparation: Finnish negation and
// auxiliary joins, verbs with the particle that completes them, English
// prepositions after given words, numbers torn apart by the blank split, a
// few fixed names and the opening quotation mark. The rules run in this
// order on every pass; the order is their priority.
#include "preparation/prepare_sentence.h"
#include "sentence/number_groups.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva::preparation {

// Literals compared with slots are views of known length, not counted on every call.
using namespace std::string_view_literals;

// Every word that a rule below compares the current token with (the test
// in tests/preparation checks this list against the rules).
constexpr Word_Gate kFirstListWords{
    U"YH",      U"enää",      U"ettei",    U"muttei",   U"vaikkei",     U"jottei",  U"on",      U"kuitenkin",
    U"mukaan",  U"500",       U"olevasta", U"olleella", U"sytyttäneet", U"also",    U"about",   U"for",
    U"ollut",   U"takaisin",  U"tuleen",   U"tuleen,",  U"pakko",       U"kiinni",  U"voimaan", U"ole",
    U"be",      U"longer",    U"kimppuun", U"voinut",   U"päästä",      U"He's",    U"he's",    U"lähteä",
    U"liity",   U"puheen",    U"nuku",     U"peri",     U"perittiin",   U"periä",   U"hyökkää", U"kävivät",
    U"jättää",  U"laittaa",   U"laittoi",  U"astuu",    U"ei",          U"kaivata", U"kaivoi",  U"ulos",
    U"ottivat", U"ottanut",   U"välistä",  U"saa",      U"reckon",      U"piti",    U"pitää",   U"ota",
    U"olisi",   U"sytyttivät"};

bool Apply_First_Token_Rules() {
    // The current token and the gate's answer for it, taken again wherever a
    // rule may have changed the token or moved the current slot: a token
    // that no rule changes is asked once, not before every run of word
    // tests. The tests between the runs read the token through `token`, so
    // its slot is not looked up again for every test.
    const Text* token = &Token();
    const auto ask = [&token] {
        token = &Token();
        return kFirstListWords.May_Be(*token);
    };
    bool listed = ask();
    if (listed) {
        // Housing ads: "YH" is a one-room flat.
        if (Is(U"YH")) Token() = U"yksiö";

        // "ei" ... "enää": the negation takes "enää" and the pass ends here.
        if (Is(U"enää") && EiPos > 0) {
            Slot(EiPos) = U"ei enää";
            EiPos = 0;
            Skip_To_Next_Element();
            return false;
        }

        // "ettei" is "että" and "ei", and so the other conjunctions that
        // take the negation into them.
        if (Is(U"ettei")) Split_Token(U"että", U" ", U"ei");
        if (Is(U"muttei")) Split_Token(U"mutta", U" ", U"ei");
        if (Is(U"vaikkei")) Split_Token(U"vaikka", U" ", U"ei");
        if (Is(U"jottei")) Split_Token(U"jotta", U" ", U"ei");

        // "attack on", "attacks on": "on" becomes "to".
        if (Is(U"on") && SourceCount > 2 && Previous_Word() == U"attack") Token() = U"to";
        if (Is(U"on") && SourceCount > 2 && Previous_Word() == U"attacks") Token() = U"to";

        // "on kuitenkin" is written "kuitenkin on".
        if (Is(U"kuitenkin") && SourceCount > 2 && Previous_Word() == U"on") {
            Swap_With_Previous();
            OnPos2 = 0;
        }

        // "pääse"/"päästä" ... "mukaan".
        if (Is(U"mukaan") && PaasePos > 0) Join_To_Position(PaasePos, U"päästä mukaan");

        // "Ettei" ... "enää": "että" and "ei enää".
        if (Is(U"enää") && EtteiPos > 0) {
            Slot(EtteiPos) = U"että";
            Token() = U"ei enää";
            EtteiPos = 0;
        }

        // "jolla on".
        if (Is(U"on") && SourceCount > 2 && Previous_Word() == U"jolla") Merge_Into_Previous(U"jolla on");

        // The stock index "S&P 500".
        if (Is(U"500") && SourceCount > 2 && Previous_Word() == U"S&P") Merge_Into_Previous(U"S&P 500");

        // Participles of "olla" that add nothing to the translation are left out.
        if (Is(U"olevasta")) Drop_Token();
        if (Is(U"olleella")) Drop_Token();

        // Verbs whose particle may follow later in the clause.
        if (Is(U"sytyttäneet")) Remember_Position(SytyttaaPos);
        if (Lower_Is(Token(), U"peri") || Lower_Is(Token(), U"perittiin") || Lower_Is(Token(), U"periä"))
            Remember_Position(PeriPos);
        if (Lower_Is(Token(), U"kiinni")) KiinniTokenPos = SourceCount;
        if (Lower_Is(Token(), U"hyökkää")) Remember_Position(HyokkaaPos);
        if (Lower_Is(Token(), U"kävivät")) Remember_Position(KavivatPos);
        if (Lower_Is(Token(), U"jättää")) Remember_Position(JattaaPos3);
        if (Lower_Is(Token(), U"laittaa")) Remember_Position(LaittaaPos);
        if (Lower_Is(Token(), U"laittoi")) Remember_Position(LaittaaPos);

        // "on" as an auxiliary.
        if (Lower_Is(Token(), U"on")) Remember_Position(OnPos);

        if (Lower_Is(Token(), U"astuu")) Remember_Position(AstuuPos);

        // The negative verb.
        if (Lower_Is(Token(), U"ei")) Remember_Position(EiPos);
        listed = ask();
    }

    // A comma ends the clause for the negation and the auxiliary.
    if (SourceCount > 2 && Separator_Before() == U", "sv) {
        OnPos = 0;
        EiPos = 0;
        OnPos2 = 0;
    }

    if (listed) {
        // "also" goes before the auxiliary: "can also" is "also can".
        if (Is(U"also") && SourceCount > 2 &&
            In_Words(Previous_Word(), U" could would should can be was were is must "))
            Swap_With_Previous();

        // "kaivata"/"kaivoi" ... "ulos".
        if (Lower_Is(Token(), U"kaivata")) Remember_Position(KaivataPos);
        if (Lower_Is(Token(), U"kaivoi")) Remember_Position(KaivataPos);
        if (Lower_Is(Token(), U"ulos") && KaivataPos > 0) {
            Slot(KaivataPos) += U" ulos";
            KaivataPos = 0;
            Drop_Token();
        }

        // "ottivat"/"ottanut" X "kiinni": the particle moves next to the verb.
        if (Lower_Is(Token(), U"ottivat")) Remember_Position(OttaaPos);
        if (Lower_Is(Token(), U"ottanut")) Remember_Position(OttaaPos);
        if (Lower_Is(Token(), U"kiinni") && OttaaPos > 0 && SourceCount - 4 == OttaaPos) {
            Token() = Previous_Word();
            Previous_Word() = U" kiinni";
            OttaaPos = 0;
        }

        // "jättää" ... "välistä".
        if (Lower_Is(Token(), U"välistä") && JattaaPos3 > 0) {
            Slot(JattaaPos3) += U" välistä";
            JattaaPos3 = 0;
            Drop_Token();
        }

        // "ei" ... "saa".
        if (Lower_Is(Token(), U"saa") && EiPos > 0) {
            Slot(EiPos) = U"ei saa";
            Drop_Token();
            EiPos = 0;
        }

        // "discussion on" is "discussion from".
        if (Lower_Is(Token(), U"on") && SourceCount > 2 && Lower_Is(Previous_Word(), U"discussion"))
            Token() = U"from";

        // Hearing, knowing and telling "about" or "for" something is "from".
        if (Is(U"about") && SourceCount > 2 &&
            In_Words(
                Previous_Word(),
                U" hear heard know knew known apologise apologised tell tells told telling talk talked talks "
                U"talking speak speaks spoke spoken speaking seaking inform informs informed informing "))
            Token() = U"from";
        if (Is(U"for") && SourceCount > 2 &&
            In_Words(
                Previous_Word(),
                U" know knew known apologise apologised  tell tells told telling talk talked talks talking "
                U"speak speaks spoke spoken speaking seaking inform informs informed informing "))
            Token() = U"from";

        if (Lower_Is(Token(), U"reckon")) Token() = U"believe";

        // "piti"/"pitää" ... "puheen", "ota" ... "vastaan".
        if (Lower_Is(Token(), U"piti")) Remember_Position(PitiPos);
        if (Lower_Is(Token(), U"pitää")) Remember_Position(PitaaPos);
        if (Lower_Is(Token(), U"ota")) Remember_Position(OtaPos);

        // "olisi" ... "voinut", "Ettei" written with a capital.
        if (Lower_Is(Token(), U"olisi")) Remember_Position(OlisiPos);
        if (Lower_Is(Token(), U"ettei")) Remember_Position(EtteiPos);

        if (Lower_Is(Token(), U"sytyttivät")) Remember_Position(SytyttaaPos);

        // "ei ole" "ollut".
        if (Is(U"ollut") && SourceCount > 2 && Previous_Word() == U"ei ole")
            Merge_Into_Previous(U"ei ole ollut");
        listed = ask();
    }

    // "näyttää" X "-lta": the word in -lta/-ltä moves next to the verb.
    if ((Ends_With(*token, U"lta") || Ends_With(*token, U"ltä")) && SourceCount > 4 &&
        Starts_With(Slot(SourceCount - 4), U"näyt")) {
        Swap_With_Previous();
        listed = ask();
    }

    if (listed) {
        if (Is(U"on")) Remember_Position(OnPos2);

        // "peri" ... "takaisin".
        if (Is(U"takaisin") && PeriPos > 0) Join_To_Position(PeriPos, Slot(PeriPos) + U" takaisin");

        // "sytyttäneet"/"sytyttivät" ... "tuleen": the particle is left out.
        if (Is(U"tuleen") && SytyttaaPos > 0) Drop_Token();
        if (Is(U"tuleen,") && SytyttaaPos > 0) Drop_Token();

        // "on" ... "pakko".
        if (Is(U"pakko") && OnPos2 > 0) {
            Token() = U"on pakko";
            Empty_Slot(OnPos2);
            OnPos2 = 0;
        }

        if (Is(U"ollut") && OliPos > 0) Join_To_Position(OliPos, U"oli ollut");
        if (Is(U"kiinni") && LaittaaPos > 0) Join_To_Position(LaittaaPos, U"laittaa kiinni");
        if (Is(U"voimaan") && AstuuPos > 0) Join_To_Position(AstuuPos, U"astuu voimaan");

        // "ei" followed by "on" is no negation of a later verb.
        if (Is(U"on") && EiPos > 0) EiPos = 0;

        // "Ettei" ... "ole" further on: "että" and "ei ole".
        if (Is(U"ole") && EtteiPos > 0 && SourceCount != EtteiPos + 2) {
            Slot(EtteiPos) = U"että";
            Token() = U"ei ole";
            EtteiPos = 0;
        }

        // English auxiliary phrases.
        if (Is(U"be") && SourceCount > 2 && Previous_Word() == U"will") Merge_Into_Previous(U"will be");
        if (Is(U"be") && SourceCount > 2 && Previous_Word() == U"to") Merge_Into_Previous(U"to be");

        if (Is(U"on") && SourceCount > 2 && Previous_Word() == U"focus") Token() = U"to";
        listed = ask();
    }

    // A number written with a blank between its thousands ("10 000") is one
    // number; the numbers of a list stay apart.
    if (Ends_In_Digit(*token) && SourceCount > 2 && Separator_Before() == U" "sv &&
        Continues_In_Thousands(Previous_Word(), *token)) {
        Merge_Into_Previous(Previous_Word() + Token());
        listed = ask();
    }

    // A final "'ll" is cut off.
    if (Ends_With(*token, U"'ll")) {
        Token() = Left(Token(), Len(Token()) - 3);
        listed = ask();
    }

    if (listed) {
        if (Is(U"longer") && SourceCount > 2 && Previous_Word() == U"no") Merge_Into_Previous(U"no longer");

        if (Is(U"kimppuun") && KavivatPos > 0) Join_To_Position(KavivatPos, U"kävivät kimppuun");

        // "ei" ... "ollut", "on" ... "ollut".
        if (Is(U"ollut") && EiPos > 0) Join_To_Position(EiPos, U"ei ollut");
        if (Is(U"ollut") && OnPos2 > 0) Join_To_Position(OnPos2, U"on ollut");

        // "olisi voinut" ... "päästä".
        if (Is(U"voinut") && OlisiPos > 0) {
            Join_To_Position(OlisiPos, U"olisi voinut");
            OlisiVoinutPos = SourceCount;
        }
        if (Is(U"päästä") && OlisiVoinutPos > 0) Join_To_Position(OlisiVoinutPos, U"olisi voinut päästä");

        // "eikä" ... "ole": "ja" ... "ei ole".
        if (Is(U"ole") && EikaTokenPos > 0) {
            Token() = U"ei ole";
            Slot(EikaTokenPos) = U"ja";
            EikaTokenPos = 0;
        }
        listed = ask();
    }

    // Hundreds and thousands after a number. The number before must be bare:
    // "20000:sta 500 000:een" keeps its case ending and its own word.
    if (Ends_With(*token, U"00") && SourceCount > 2 && Separator_Before() == U" "sv &&
        Continues_In_Thousands(Previous_Word(), *token) && Numeric_Value(Previous_Word()) > 0) {
        Merge_Into_Previous(Previous_Word() + Token());
        listed = ask();
    }

    if (listed) {
        if (Is(U"He's")) Token() = U"He is";
        if (Is(U"he's")) Token() = U"he is";
        listed = ask();
    }

    // An opening quotation mark goes into the separator before the word.
    if (Starts_With(*token, U"\"") && SourceCount > 2) {
        Separator_Before() = U" \"";
        Token().erase(0, 1);
        listed = ask();
    }

    if (listed) {
        // "ei kannata" ... "lähteä".
        if (Is(U"lähteä") && SourceCount > 4 && Slot(SourceCount - 4) == U"ei kannata") {
            Slot(SourceCount - 4) += U" lähteä";
            Drop_Token();
        }

        // Lying "about" something is "from".
        if (Is(U"about") && SourceCount > 2 && In_Words(Previous_Word(), U" lie lied lying "))
            Token() = U"from";

        if (Is(U"liity") && EiPos > 0) Join_To_Position(EiPos, U"ei liity");
        if (Is(U"puheen") && PitiPos > 0) Join_To_Position(PitiPos, U"piti puheen");
        if (Is(U"puheen") && PitaaPos > 0) Join_To_Position(PitaaPos, U"pitää puheen");

        // "ei" ... "nuku": the negation moves onto the verb.
        if (Is(U"nuku") && EiPos > 0) {
            Empty_Slot(EiPos);
            Token() = U"ei nuku";
            EiPos = 0;
        }

        // "comments on" is "comments from" in an English translation.
        if (Is(U"on") && SourceCount > 2 && Right(Direction, 1) == U"E" &&
            Lower_Is(Previous_Word(), U"comments"))
            Token() = U"from";
    }

    // "von der" and a name written with a capital are one name.
    if (SourceCount > 3 && Slot(SourceCount - 4) == U"von"sv && Previous_Word() == U"der"sv &&
        Is_Capitalised(Token())) {
        Slot(SourceCount - 4) = U"Von der " + Token();
        SourceCount -= 4;
    }
    return true;
}

}  // namespace quorva::preparation
