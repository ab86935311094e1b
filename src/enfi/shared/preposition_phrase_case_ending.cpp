// The case ending of the preposition, fitted to the current word: the
// illative after a genitive, vowel harmony, the allative's special forms,
// agreement with the case of the word before, and words in -ainen/-äinen.
#include "enfi/declension/case_ending.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

long IntoSourceIndex = 0;

namespace {

// English verbs of going, bringing and sending somewhere, and the nouns of
// such a going: a name after their "to" is where to.
constexpr TextView kGoingWordsBeforeTo =
    U" come comes came coming go goes went going gone return returns returned returning move moves moved "
    U"moving travel travels travelled traveled travelling traveling fly flies flew flying flown drive "
    U"drives drove driving driven walk walks walked walking run runs ran running head heads headed heading "
    U"sail sails sailed sailing flee flees fled fleeing emigrate emigrated emigrating relocate relocated "
    U"relocating send sends sent sending bring brings brought bringing deport deported extradite "
    U"extradited trip trips journey journeys flight flights visit visits voyage route road welcome ";
// Words that may stand between such a word and its "to": "went back to",
// "sent him to".
constexpr TextView kBetweenGoingAndTo = U" back home again straight directly me you him her us them it ";

// The name of the current word, after "to", names a place where someone or
// something goes ("She went to Washington.": Washingtoniin, "a trip to
// Chicago": Chicagoon), not a person whom something is given or said
// (Marylle): a verb or noun of going stands before the "to", and the name is
// no given name nor one that this text reads as a person's.
bool Place_Name_After_Going_To() {
    // A word in capitals ("EU", "UN") is left to its own rules.
    if (Len(SourceWord) < 2 || !Capital_First(SourceWord) || !Is_Lower(SourceWord[1])) return false;
    long k = SourceIndex;
    // The first word of a name of several words ("New York").
    while (k > 2 && SourceWords[k - 1] == U" " && Capital_First(SourceWords[k - 2]) &&
           SourceWords[k - 2] != U"to")
        k -= 2;
    if (k <= 4 || SourceWords[k - 1] != U" " || SourceWords[k - 2] != U"to" || SourceWords[k - 3] != U" ")
        return false;
    long before = k - 4;
    if (before > 2 && In_List_Lower(SourceWords[before], kBetweenGoingAndTo) &&
        SourceWords[before - 1] == U" ")
        before -= 2;
    // "from Tampere to Oulu": the place gone from stands before the "to".
    const bool from_place = before > 2 && Capital_First(SourceWords[before]) &&
                            SourceWords[before - 1] == U" " && Lower_Is(SourceWords[before - 2], U"from");
    if (!from_place && !In_List_Lower(SourceWords[before], kGoingWordsBeforeTo)) return false;
    for (long i = k; i <= SourceIndex; i += 2) {
        const Text lower = LCase(SourceWords[i]);
        if (In_Long_List(lower, MaleNames) || In_Long_List(lower, FemaleNames) ||
            In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames) ||
            NamesOfText.count(lower) > 0)
            return false;
    }
    return true;
}

// The preposition of the phrase is an English "into": a "to" at the source
// slot the analysis noted, a few words before the current one, or a "to" of
// going before the name of a place.
bool Into_Before_Current(const PrepositionPhrase& phrase) {
    if (TargetWords[phrase.PrepSlot] != U"to") return false;
    return (IntoSourceIndex > 0 && IntoSourceIndex < SourceIndex && SourceIndex - IntoSourceIndex <= 8 &&
            SourceWords[IntoSourceIndex] == U"to") ||
           Place_Name_After_Going_To();
}

// The essive of `word` (singular or plural by Plural) from its illative in
// the current table: the illative's stem less its ending ("-Vn", "-hVn",
// "-seen"; "-in", "-hin", "-siin" in the plural) and the essive ending. False
// when the table gives no illative of that shape.
bool Essive_Form(const Text& word, const Text& ending, Text& essive) {
    Text illative;
    if (!Finnish_Form(word, Illative_Slot(), illative) || Len(illative) <= Len(word) - EndingCut ||
        !Ends_With(illative, U"n"))
        return false;
    long cut = 2;
    if (Plural == 0) {
        if (Ends_With(illative, U"seen"))
            cut = 4;
        else if (Len(illative) > 3 && illative[Len(illative) - 3] == U'h')
            cut = 3;
    } else {
        if (Ends_With(illative, U"siin"))
            cut = 4;
        else if (Ends_With(illative, U"hin"))
            cut = 3;
    }
    const Text stem = Left(illative, Len(illative) - cut);
    if (stem.empty() || !Contains(U"aeiouyäö", Right(stem, 1))) return false;
    if (Plural > 0 && Right(stem, 1) != U"i") return false;
    // Gradation changes only the end of the word: a stem that departs from
    // the word before its last three letters comes from a table that does
    // not fit the word.
    const long keep = Len(word) - 3;
    if (keep > 0 && Left(stem, keep) != Left(word, keep)) return false;
    essive = stem + ending;
    return true;
}

}  // namespace

bool Phrase_Illative_After_Genitive(PrepositionPhrase& phrase) {
    Get_Finnish_Endings(1, T(0));
    phrase.SavedCut = EndingCut;

    // "to" with a noun in -n before the word: the word takes the illative
    // and joins that noun ("pääkaupunkiin"). A genitive stays apart.
    if (CodesEnd(U"9001") && TargetWords[phrase.PrepSlot] == U"to" && Ends_With(T(-2), U"n") &&
        TagAt(TargetIndex - 2) != U"g1") {
        // The illative a vowel makes by itself fits a singular word in a
        // vowel; a plural or a word in a consonant takes that of its table
        // ("uusiin korkeuksiin", not "korkeussn").
        Text form;
        if ((Plural > 0 || T(0).empty() || !Is_Vowel(T(0).back())) &&
            !FinnishEndings[Illative_Slot()].empty() && Finnish_Form(T(0), Illative_Slot(), form))
            T(0) = form;
        else
            T(0) = Vowel_Illative(T(0));
        Join_Into_Previous();
        RuleFired = 1;
        return true;
    }
    if (T(-2) == U"to" && Ends_With(T(0), U"ne")) {
        // The illative of the word's paradigm (huone: huoneeseen); the stem
        // with its last vowel doubled only where the table has none.
        if (!FinnishEndings[Illative_Slot()].empty()) {
            Take_Form(T(0), Illative_Slot());
        } else {
            Take_Form(T(0), Stem_Slot());
            T(0) = T(0) + Right(T(0), 1) + U"n";
        }
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    return false;
}

namespace {

// No a, o or u in the word: it takes front-vowel endings.
bool No_Back_Vowel(const Text& word) {
    const Text lower = LCase(word);
    return !Contains(lower, U"a") && !Contains(lower, U"o") && !Contains(lower, U"u");
}

}  // namespace

void Phrase_Fit_Case_Ending(PrepositionPhrase& phrase) {
    // A name is declined in the singular; so is a noun counted by a number
    // ("yhdeksässä kaupungissa"), which stands in the same slot or the one
    // before.
    if (Capital_First(SourceWord)) Plural = 0;
    const long blank = InStrRev(T(0), U" ");
    if ((blank > 1 && Ends_In_Count_In_Any_Case(Left(T(0), blank - 1))) || Ends_In_Count_In_Any_Case(T(-2)))
        Plural = 0;
    Text unused_suffix;
    Get_Case_Ending(T(0), phrase.CaseEnding, phrase.PrepSlot, unused_suffix);
    Text& ending = phrase.CaseEnding;

    // Vowel harmony of the ending by the word's last letter; a word with no
    // back vowel at all takes the front vowel whatever its last letter
    // (Helsinki: Helsingissä, Berliini: Berliinissä).
    const Text last = Right(T(0), 1);
    // A word that ends in a consonant, "e" or "i" follows its last vowel that
    // has a harmony: the last part of a compound decides
    // (kansanäänestyksessä, paperilla).
    if (Contains(U"bcdfghjklmnpqrstvwxzei", LCase(last)))
        ending = Last_Harmony_Vowel_Back(T(0)) && !Ends_In_Front_Last_Part(T(0))
                     ? Replace(ending, U"ä", U"a")
                     : Replace(ending, U"a", U"ä");
    if (Contains(U"äö", last)) ending = Replace(ending, U"a", U"ä");
    // A word ending in a back vowel takes the back vowel (kirkolta, not kirkoltä).
    if (Contains(U"aou", last)) ending = Replace(ending, U"ä", U"a");
    if (No_Back_Vowel(T(0))) ending = Replace(ending, U"a", U"ä");

    // An adverb in -sti takes no ending.
    if (Ends_With(T(0), U"sti") && WordClass == 5) {
        ending.clear();
        FinnishEndings[Stem_Slot()].clear();
    }
    // A genitive attribute that its table leaves as it is ("keski-iän")
    // takes no ending of its own: the noun after it carries the case
    // (keski-iän haikeudella), and a case ending after its genitive would
    // make no word ("keski-iänllä"). Standing alone it is the noun, whose
    // genitive is its stem and "n": the ending replaces the "n" (keski-iällä).
    if (WordClass == 5 && Ends_With(T(0), U"n") && !Ends_With(T(0), U"nen") && FinnishEndings[1].empty() &&
        phrase.SavedCut == 0) {
        if (Phrase_Ends_Here()) {
            phrase.SavedCut = 1;
        } else {
            ending.clear();
            FinnishEndings[Stem_Slot()].clear();
        }
    }
    EndingCut = phrase.SavedCut;
    phrase.PrevAllative.clear();

    // "into": the illative of the word's paradigm (taloon, taloihin), which
    // the allative column only approximates.
    if (Into_Before_Current(phrase) && !ending.empty()) {
        Text illative;
        // A word whose table gives none, a name as a rule, lengthens its
        // last vowel (Lontooseen aside: Pariisiin, Osloon).
        if (!(Finnish_Form(T(0), Illative_Slot(), illative) && Ends_With(illative, U"n") &&
              Len(illative) > Len(T(0))) &&
            Plural == 0 && Contains(U"aeiouyäö", LCase(Right(T(0), 1))))
            illative = Vowel_Illative(T(0));
        if (Ends_With(illative, U"n") && Len(illative) > Len(T(0))) {
            T(0) = illative;
            ending.clear();
            EndingCut = 0;
            FinnishEndings[Stem_Slot()].clear();
            phrase.IllativeFormed = true;
        }
    }
    // The essive ("as"): the strong grade of the illative's stem (kokkina,
    // kokkeina, poikina), where the stem slot has the weak grade of the other
    // local cases (kokissa, kokeissa, pojissa).
    // A name that passes through as written ("as Putin") is left to the
    // rules of names.
    if ((ending == U"na" || ending == U"nä") && !Contains(T(0), U" ") && !Contains(T(0), U":") &&
        !Same_Lower(T(0), SourceWord)) {
        Text essive;
        if (Essive_Form(T(0), ending, essive)) {
            T(0) = essive;
            ending.clear();
            EndingCut = 0;
            FinnishEndings[Stem_Slot()].clear();
            phrase.IllativeFormed = true;
        }
    }
    // "onto" keeps the plain allative: none of the shapes below, which stand
    // for the illative where English says "to", applies.
    const bool allative = TargetWords[phrase.PrepSlot] == U"onto";

    // Any other name after "to" in a vowel other than "i" is whom something
    // is given or said, in the allative: "antoi sen Marialle", "puhui
    // Obamalle". The name takes the ending as it stands, and the phrase
    // treats it as a word that carries its case already, as an illative (the
    // rule of names in a consonant adds its "i" later: Jacksonille).
    if (!allative && !phrase.IllativeFormed && ending == U"lle" && Len(SourceWord) >= 2 &&
        Capital_First(SourceWord) && Is_Lower(SourceWord[1]) && Capital_First(T(0)) &&
        !Contains(T(0), U" ") && Is_Vowel(LCase(Right(T(0), 1))[0]) && !Lower_Is(Right(T(0), 1), U"i") &&
        Plural == 0) {
        T(0) += U"lle";
        ending.clear();
        EndingCut = 0;
        FinnishEndings[Stem_Slot()].clear();
        phrase.IllativeFormed = true;
    }

    if (!allative && ending == U"lle" && T(-2) != U"in" && Ends_With(T(-2), U"n")) {
        const Text& stem = FinnishEndings[Stem_Slot()];
        ending = stem + Right(stem, 1) + U"n";
    }
    if (TargetIndex > 2 && Ends_With(T(-2), U"lle")) phrase.PrevAllative = U"lle";
    if (ending == U"sta" && TagAt(phrase.PrepSlot) == U"lt") ending = U"lta";

    // The illative where English says "to".
    if (!allative && ending == U"lle" && Contains(T(0), U"in ")) {
        ending = U"in";
        EndingCut = 0;
    }
    if (!allative && ending == U"lle" && Ends_With(T(0), U"va")) ending = U"an";
    if (!allative && ending == U"lle" && Ends_With(T(0), U"vä")) ending = U"än";
    if (!allative && phrase.PrevAllative != U"lle" && ending == U"lle" && Ends_With(T(0), U"i") &&
        !Ends_With(T(0), U"mpi")) {
        // A common noun in the singular takes the illative of its paradigm
        // (järvi: järveen, kivi: kiveen); a name, or a word whose paradigm
        // gives no illative, takes "-in" (Helsinkiin, taksiin).
        Text illative;
        const bool capital = UCase(Left(T(0), 1)) == Left(T(0), 1);
        if (Plural == 0 && !capital && Finnish_Form(T(0), 8, illative) && Ends_With(illative, U"n") &&
            Len(illative) > Len(T(0)))
            T(0) = illative;
        else
            T(0) += U"in";
        ending.clear();
        EndingCut = 0;
        FinnishEndings[Stem_Slot()].clear();
        phrase.IllativeFormed = true;
    }
    // A plural stem in -oi/-öi; a stem of the single letter "i" (a foreign
    // name: Tomi-lle) is none.
    if (!allative && ending == U"lle" && InList(Right(FinnishEndings[Stem_Slot()], 2), U" oi öi ")) {
        ending = U"hin";
        EndingCut = 0;
    }
    Text& stem = FinnishEndings[Stem_Slot()];
    if (!allative && ending == U"lle" && (Ends_With(stem, U"kse") || Ends_With(stem, U"ksi"))) {
        stem = stem + Right(stem, 1) + U"n";
        ending.clear();
    }

    // Front-vowel words, words with no back vowel at all and compounds whose
    // last part holds only "e" and "i" take "ä" in the ending that the stem
    // slot holds.
    if (Contains(U"äöy", Right(T(0), 1)) || No_Back_Vowel(T(0)))
        stem = Replace(stem, U"a", U"ä");
    else if (Ends_In_Front_Last_Part(T(0)))
        stem = Left(stem, Len(stem) - 3) + Replace(Right(stem, 3), U"a", U"ä");
    // A word ending in a back vowel takes the back vowel in the ending that
    // the stem slot holds (kirkolta, not kirkoltä).
    else if (Contains(U"aou", Right(T(0), 1)))
        stem = Replace(stem, U"ä", U"a");
    // A word ending in a consonant, "e" or "i" follows its last vowel that
    // has a harmony, as the ending above does (kansanäänestyksessä,
    // paperilla). Only the ending, the last three letters of the slot,
    // turns: the stem before it keeps its letters.
    else
        stem =
            Left(stem, Len(stem) - 3) + (Last_Harmony_Vowel_Back(T(0)) ? Replace(Right(stem, 3), U"ä", U"a")
                                                                       : Replace(Right(stem, 3), U"a", U"ä"));

    // An ablative after an elative word becomes an elative too.
    if (Word_Of(Right(T(-2), 3), U" sta stä ") && Word_Of(ending, U" lta ltä "))
        ending = U"s" + Mid(ending, 2);
    if (Word_Of(Right(T(-2), 5), U" staan stään ") && Word_Of(ending, U" lta ltä "))
        ending = U"s" + Mid(ending, 2);
}

bool Phrase_Ainen_Words(PrepositionPhrase& phrase) {
    if (!Ends_With(T(0), U"ainen") && !Ends_With(T(0), U"äinen")) return false;
    // "nainen" with "sta" gives "naisesta", in the plural "naisista".
    phrase.CaseEnding = (Plural == 0 ? U"se" : U"si") + phrase.CaseEnding;
    T(0) = Left(T(0), Len(T(0)) - 3) + phrase.CaseEnding;
    if (CodesEnd(U"90")) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
    } else {
        Join_Into_Previous();
    }
    RuleFired = 2;
    return true;
}

}  // namespace quorva
