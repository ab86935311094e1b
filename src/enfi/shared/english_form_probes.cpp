// The English word-form probes of the affix analysis: plural nouns, past
// forms of verbs, comparison and adverbs, -ing forms. Each looks the base
// form up and reports only through the lookup results.
#include "enfi/shared/english_form_probes.h"

#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

bool Probe_Hit() {
    return LookupFound > 0;
}

bool Word_Probe(long cut, TextView ending) {
    Look_Up_Word(cut, ending);
    return Probe_Hit();
}

bool Verb_Probe(long cut, TextView ending) {
    Look_Up_Word(cut, ending);
    if (Probe_Hit() && WordClass != 3) Withdraw_Probe_Hit();
    return Probe_Hit();
}

void Withdraw_Probe_Hit() {
    LookupFound = 0;
    TargetIndex -= 1;
}

void Try_English_Plural() {
    Text& word = LookupWord;
    Plural = 1;
    word = Trim(word);
    const bool number_before = SourceIndex > 2 && English_Leading_Number(S(-2)) != 0;
    const bool plain_s = Ends_With(word, U"s") && !Ends_With(word, U"'s");

    // "-s" on its own: an adjective is no plural, except after a number
    // ("3 reds" is left to the later probe).
    if (plain_s && !number_before) {
        Look_Up_Word(1);
        if (Probe_Hit() && WordClass == 5) Withdraw_Probe_Hit();
        if (Probe_Hit()) return;
    }
    if (Ends_With(word, U"ies") && Word_Probe(3, U"y")) return;
    if (Ends_With(word, U"ves") && (Word_Probe(3, U"f") || Word_Probe(3, U"fe") || Word_Probe(1))) return;
    if (plain_s) {
        if (!Word_Probe(1)) Word_Probe(2);
        // "its" is no plural of "it".
        if (Probe_Hit() && WordClass == 9) Withdraw_Probe_Hit();
        if (Probe_Hit()) return;
    }
    // The irregular plurals stay plural whether or not the base is found.
    if (Ends_With(word, U"men")) {
        Look_Up_Word(2, U"an");
        return;
    }
    if (Ends_With(word, U"ice")) {
        Look_Up_Word(3, U"ouse");
        return;
    }
    if (Ends_With(word, U"ren")) {
        Look_Up_Word(3);
        return;
    }
    Plural = 0;
}

void Try_English_Past_Form() {
    Text& word = LookupWord;

    // Regular past: walked, stopped, carried, baked.
    if (Ends_With(word, U"ed")) {
        Tense = 1;
        if (!Verb_Probe(1) && !Verb_Probe(2) && !Verb_Probe(3, U"y")) Verb_Probe(3);
        Tense = 0;
        if (Probe_Hit()) {
            Tense = 1;
            return;
        }
    }

    // over- before a verb (overeat, overate): " liikka" follows the verb's
    // translation. Without a hit the word goes on to the irregular verbs
    // without "over".
    Tense = 0;
    bool over = false;
    if (Target_Letter() == U'S' && Starts_With(word, U"over")) {
        over = true;
        word = Mid(word, 5);
        if (Word_Probe(0)) {
            T(0) += U" liikka";
            return;
        }
    }

    // Irregular verbs, "*base#past,participle%": a form that is both counts
    // as the simple past.
    long found = Irregular_Past_At(word);
    if (found > 0) {
        Tense = 1;
    } else {
        found = Irregular_Participle_At(word);
        if (found == 0) return;
        Tense = 2;
    }
    const long star = InStrRev(IrregularVerbs, U"*", found);
    const long hash = InStr(star + 1, IrregularVerbs, U"#");
    const Text base = hash > star ? Mid(IrregularVerbs, star + 1, hash - star - 1) : Text();

    // The source token takes the base form so that later rules see the verb;
    // when the base is not found either, the token is given back as written,
    // so that the word is copied and listed as the user wrote it.
    const Text token = S(0);
    word = base;
    S(0) = base;
    LookupFound = 0;

    if (Target_Letter() == U'S' && (base == U"go" || base == U"do")) {
        Add_Target_Slot(base == U"go" ? U"mennä" : U"tehdä");
        LookupFound = 1;
        WordClass = 3;
        Headword = base;
    } else {
        Word_Probe(0);
    }
    Yield_To_Window();
    if (!Probe_Hit()) {
        S(0) = token;
        return;
    }
    if (over) T(0) += U" liikka";
}

// The Finnish comparative of an adjective: its genitive stem and "mpi"
// (isompi, suurempi, kauniimpi, onnellisempi), a two-syllable stem in "a"
// or "ä" turning that vowel into "e" (vanhempi, halvempi, kylmempi).
Text Finnish_Comparative(Text adjective) {
    const Text lower = LCase(adjective);
    if (lower == U"hyvä") return U"parempi";
    if (lower == U"pitkä") return U"pidempi";
    if (Contains(adjective, U" ") || Ends_With(lower, U"mpi")) return adjective;
    Get_Finnish_Endings(1, adjective);
    Text genitive;
    if (!Finnish_Form(adjective, 1, genitive) || !Ends_With(genitive, U"n") || Len(genitive) < 3)
        return adjective;
    Text stem = Left(genitive, Len(genitive) - 1);
    long syllables = 0;
    for (size_t i = 0; i < stem.size(); ++i)
        if (Is_Vowel(stem[i]) && (i == 0 || !Is_Vowel(stem[i - 1]))) ++syllables;
    const Char last = stem.back();
    if (syllables == 2 && (last == U'a' || last == U'ä') && !Is_Vowel(stem[stem.size() - 2]))
        stem.back() = U'e';
    return stem + U"mpi";
}

// The Finnish superlative of an adjective: its genitive stem less a closing
// "a", "ä" or "e" and then "in" (vanhin, halvin, tärkein, nuorin, onnellisin),
// a long closing vowel shortened ("ii" to "e": rikkain, kaunein), a closing
// "i" turned into "e" (kiltein), "in" after any other vowel (isoin, helpoin).
Text Finnish_Superlative(Text adjective) {
    const Text lower = LCase(adjective);
    if (lower == U"hyvä") return U"paras";
    if (lower == U"pitkä") return U"pisin";
    if (lower == U"uusi") return U"uusin";
    if (lower == U"lämmin") return U"lämpimin";
    if (Contains(adjective, U" ") || Ends_With(lower, U"mpi")) return adjective;
    Get_Finnish_Endings(1, adjective);
    Text genitive;
    if (!Finnish_Form(adjective, 1, genitive) || !Ends_With(genitive, U"n") || Len(genitive) < 4)
        return adjective;
    Text stem = Left(genitive, Len(genitive) - 1);
    const Char last = stem.back(), before = stem[stem.size() - 2];
    if (last == before && Is_Vowel(last)) {
        stem.pop_back();
        if (last == U'i') stem.back() = U'e';
    } else if (last == U'a' || last == U'ä' || last == U'e') {
        stem.pop_back();
    } else if (last == U'i') {
        stem.back() = U'e';
    } else if (!Is_Vowel(last)) {
        return adjective;
    }
    return stem + U"in";
}

namespace {

// The adjective group of the word less `cut` characters and then `ending`,
// or the first group of a class above 5; true on a hit. The word stays as
// written, as after the other probes.
bool Adjective_Probe(long cut, TextView ending) {
    const Text word = LookupWord;
    LookupWord = Left(word, Len(word) - cut) + Text(ending);
    LookupFound = 0;
    Find_English_Base_Form(U":5");
    LookupWord = word;
    return Probe_Hit();
}

}  // namespace

void Try_English_Adjective_Base() {
    const Text& word = LookupWord;

    // Comparatives are taken only from adjectives: larger, taller, happier,
    // bigger (the doubled consonant goes with "-er").
    // The adjective reading is asked for, so that a word read first as a
    // noun or a verb is still found ("younger": young, "calmer": calm).
    if (Ends_With(word, U"er")) {
        if (!Adjective_Probe(1, U"") && !Adjective_Probe(2, U"") && !Adjective_Probe(3, U"y") &&
            Len(word) > 5 && Mid(word, Len(word) - 2, 1) == Mid(word, Len(word) - 3, 1))
            Adjective_Probe(3, U"");
        if (Probe_Hit() && WordClass != 5) Withdraw_Probe_Hit();
        if (Probe_Hit()) return;
    }
    // Superlatives of adjectives: largest, tallest, biggest, cleanest (by the
    // adjective reading of a word that is a verb first). A probe that finds
    // no adjective goes on to the next ("longest" is no form of "longe").
    if (Ends_With(word, U"est")) {
        const std::pair<long, const char32_t*> probes[] = {{3, U""}, {2, U""}, {4, U""}, {4, U"y"}};
        for (auto [cut, ending] : probes) {
            if (cut == 4 && *ending == 0 && Mid(word, Len(word) - 3, 1) != Mid(word, Len(word) - 4, 1))
                continue;
            if (!Adjective_Probe(cut, ending)) continue;
            if (WordClass == 5) return;
            Withdraw_Probe_Hit();
        }
    }
    // Adverbs of adjectives: quickly, happily, probably, wholly, basically.
    // The caller makes the Finnish adverb of the adjective found.
    if (Ends_With(word, U"ly")) {
        const std::pair<long, const char32_t*> probes[] = {
            {2, U""}, {3, U"y"}, {1, U"e"}, {2, U"e"}, {4, U""}};
        for (auto [cut, ending] : probes) {
            if (cut == 4 && !Ends_With(word, U"cally")) continue;
            if (!Adjective_Probe(cut, ending)) continue;
            if (WordClass == 5) return;
            Withdraw_Probe_Hit();
        }
        // Another word in -ly than an adjective's adverb is taken as the
        // dictionary gives its base.
        if (Word_Probe(2)) return;
        if (Ends_With(word, U"cally")) Word_Probe(4);
    }
}

void Try_English_Adverb() {
    if (!Ends_With(LookupWord, U"ly")) return;
    Try_English_Adjective_Base();
    if (Probe_Hit() && WordClass == 5) {
        T(0) = Finnish_Adverb(T(0));
        WordClass = 9;
    }
}

// The Finnish adverb of an adjective: its genitive stem and "sti" (nopeasti,
// kauniisti, onnellisesti, kiistattomasti); hyvä by name.
Text Finnish_Adverb(Text adjective) {
    const Text lower = LCase(adjective);
    if (lower == U"hyvä") return U"hyvin";
    if (Contains(adjective, U" ") || Ends_With(lower, U"sti")) return adjective;
    // Adjectives in -inen take "ise" (onnellisesti), those in -ton/-tön the
    // strong "tt" and "m" (avuttomasti), as their case forms do.
    if (Ends_With(lower, U"inen") && Len(lower) > 5) return Left(adjective, Len(adjective) - 4) + U"isesti";
    if (Ends_With(lower, U"ton") && Len(lower) > 4) return Left(adjective, Len(adjective) - 3) + U"ttomasti";
    if (Ends_With(lower, U"tön") && Len(lower) > 4) return Left(adjective, Len(adjective) - 3) + U"ttömästi";
    // The genitive's stem, or the singular stem where the table gives no
    // genitive of its own.
    Get_Finnish_Endings(1, adjective);
    Text genitive, stem;
    if (Finnish_Form(adjective, 1, genitive) && genitive != adjective && Ends_With(genitive, U"n") &&
        Len(genitive) > 2)
        return Left(genitive, Len(genitive) - 1) + U"sti";
    if (Finnish_Form(adjective, 5, stem) && stem != adjective && Len(stem) > 2 && Is_Vowel(stem.back()))
        return stem + U"sti";
    return adjective;
}

void Try_English_Ing_Form() {
    const Text& word = LookupWord;
    if (!Ends_With(word, U"ing")) return;
    // making, walking, running.
    IngForm = 1;
    if (!Verb_Probe(3, U"e") && !Verb_Probe(3)) Verb_Probe(4);
    if (!Probe_Hit()) IngForm = 0;
}

}  // namespace quorva
