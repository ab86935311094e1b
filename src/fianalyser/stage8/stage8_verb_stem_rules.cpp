// The last verb-form rules of stage 8: a word that no earlier rule found is
// read as a verb form whose stem the earlier rules never cut to: the present
// third person of the contracted verbs (toteaa: todeta, tähtää: tähdätä),
// the present stem after a negation (ei sovellu: soveltua), the plural past
// in -ivat, the past participle in -nut/-neet and the present participle in
// a case (sijaitsevan, tekevien). Only a verb is taken: a hit of any other
// class is withdrawn.
#include "fianalyser/stage8/stage8_rules.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The case endings of a present participle with its "v", longest first:
// the present stem is what stays.
constexpr TextView kParticipleEndings[] = {
    U"vineen", U"vissa", U"vissä", U"vista", U"vistä", U"villa", U"villä", U"vilta", U"viltä", U"viksi",
    U"vaksi",  U"väksi", U"vassa", U"vässä", U"vasta", U"västä", U"valla", U"vällä", U"valta", U"vältä",
    U"ville",  U"valle", U"välle", U"vien",  U"viin",  U"vaan",  U"vään",  U"vana",  U"vänä",  U"vina",
    U"vinä",   U"vine",  U"vaa",   U"vää",   U"van",   U"vän",   U"via",   U"viä",   U"vat",   U"vät",
};

// The participle ending of W; empty when it has none. The stem before it
// must keep two letters at least.
TextView Participle_Ending() {
    for (TextView ending : kParticipleEndings)
        if (Len(LookupWord) > static_cast<long>(ending.size()) + 2 && W_Ends(ending)) return ending;
    return TextView();
}

// The letters are a verb of the mode's stem after `cut` letters; any other
// hit is taken back.
bool Verb_Of_Stem(long mode, long cut) {
    return Verb_Stem_Probe(mode, cut) && Accept_Class(3);
}

// "sijaitsevan talon": lying, an adjective made from the verb's -ing form,
// as the earlier participle rules make it. A genitive right after a verb, or
// one that no genitive noun or name follows, is the participle of reported
// speech after a verb of saying or thinking ("tuloksen odotetaan olevan
// noin sata": is expected to be about a hundred). The third person plural
// in -vat/-vät is a verb of a plural subject.
bool Present_Participle(const Stage8Word& word) {
    const TextView ending = Participle_Ending();
    if (ending.empty() || !Verb_Of_Stem(1, static_cast<long>(ending.size()))) return false;
    if (ending == U"vat" || ending == U"vät") return Plural_Hit();
    const bool reported = PrevWordClass == 3 || (!Word_Tail_In(S(2), 1, U" n ") && !Capital_Proof(S(2)));
    if ((ending == U"van" || ending == U"vän") && reported) {
        // The verb joins no phrase with the word after it (olevan hyvä is
        // no "ole hyvä").
        Put_Back(word);
        return Pending_Hit(U"to");
    }
    Ing_Form();
    IngForm = 0;
    // The -ing form of "be" is written out: the later stages leave it out
    // where English needs no word ("talossa olevan miehen": of the man in
    // the house).
    if (T(0) == U"be") T(0) = U"being";
    WordClass = 5;
    return true;
}

// The weak grade of the consonants before the last vowel of `stem`
// (tote: tode, tähtä: tähdä, irto: irro); the stem itself when they have
// none. The infinitive of a verb in -ta/-tä has the weak grade where its
// present has the strong one.
Text Weak_Grade(const Text& stem) {
    static constexpr TextView kPairs[][2] = {{U"kk", U"k"},  {U"pp", U"p"},  {U"tt", U"t"},  {U"nt", U"nn"},
                                             {U"lt", U"ll"}, {U"rt", U"rr"}, {U"mp", U"mm"}, {U"nk", U"ng"},
                                             {U"ht", U"hd"}, {U"t", U"d"},   {U"p", U"v"}};
    const TextView body = TextView(stem).substr(0, stem.size() - 1);
    for (const auto& pair : kPairs) {
        if (body.size() > pair[0].size() && body.ends_with(pair[0])) {
            Text weak(body.substr(0, body.size() - pair[0].size()));
            weak.append(pair[1]);
            weak.push_back(stem.back());
            return weak;
        }
    }
    return stem;
}

// The present third person of a verb in -ta/-tä whose stem ends in a long
// vowel (toteaa: todeta, tähtää: tähdätä, jyllää: jyllätä, irtoaa: irrota).
// The infinitive is the stem less its lengthened vowel, in the weak grade,
// with -ta; the candidates are looked up whole, as their first letters may
// differ from the form's.
bool Contracted_Present(const Stage8Word&) {
    if (!Tail_In(2, U" aa ää ")) return false;
    const Text word = LookupWord;
    Text stem = Left(word, Len(word) - 1);
    const Char last = stem.back();
    // -eaa, -oaa: the vowel before the lengthened one closes the stem.
    if (Contains(U"eiouyö", Right(stem, 2).substr(0, 1))) stem.pop_back();
    const Text ending = last == U'a' ? Text(U"ta") : Text(U"tä");
    for (const Text& base : {Weak_Grade(stem), stem}) {
        LookupWord = base + ending;
        if (Probe(0) && Accept_Class(3)) return true;
        LookupWord = word;
    }
    return Verb_Of_Stem(1, 1) || Verb_Of_Stem(1, 0);
}

// The past participle in -nut/-nyt and its plural in -neet, through the
// stem tables of the participle.
bool Past_Participle(const Stage8Word&) {
    if (Tail_In(3, U" nut nyt lut lyt rut ryt sut syt ")) return Verb_Of_Stem(4, 0);
    if (Tail_In(4, U" neet leet reet seet ")) return Verb_Of_Stem(5, 0);
    return false;
}

// The plural past in -ivat/-ivät: the past stem less -vat/-vät.
bool Plural_Past(const Stage8Word&) {
    if (!Tail_In(4, U" ivat ivät ")) return false;
    if (!Verb_Of_Stem(2, 3)) return false;
    Tense = 1;
    return Plural_Hit();
}

// The present stem after a negation: "ei sovellu", "en tiedä".
bool Stem_After_Negation(const Stage8Word&) {
    if (Find_Code(U"78") <= 0 || !Tail_In(1, U" a ä e i o u y ö ")) return false;
    return Verb_Of_Stem(1, 0);
}

}  // namespace

bool Stage8_Verb_Stem_Rules(Stage8Word& word) {
    if (CompoundMode || Len(LookupWord) < 4) return false;
    using Rule = bool (*)(const Stage8Word&);
    for (Rule rule :
         {Stem_After_Negation, Contracted_Present, Plural_Past, Past_Participle, Present_Participle}) {
        Put_Back(word);
        if (rule(word)) return true;
    }
    Put_Back(word);
    return false;
}

}  // namespace quorva
