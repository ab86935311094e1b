// The last verb-form rules of stage 8: a word that no earlier rule found is
// read as a verb form whose stem the earlier rules never cut to: the present
// third person of the contracted verbs (toteaa: todeta, tähtää: tähdätä),
// the present stem after a negation (ei sovellu: soveltua), the plural past
// in -ivat, the past participle in -nut/-neet, the passive participles
// (annetut, käytettävien) and the present participle in a case
// (sijaitsevan, tekevien). Only a verb is taken: a hit of any other
// class is withdrawn.
#include <algorithm>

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
    // Every ending begins with the participle's "v", three to six letters
    // from the end of W: a word without a "v" there has none of them.
    const TextView w = LookupWord;
    bool v_in_reach = false;
    for (size_t from_end = 3; from_end <= 6 && from_end <= w.size(); ++from_end)
        if (w[w.size() - from_end] == U'v') v_in_reach = true;
    if (!v_in_reach) return TextView();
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
// in -vat/-vät is a verb of a plural subject where the sentence shows one
// may stand, and the participle otherwise (kävelevät miehet: walking men).
bool Present_Participle(const Stage8Word& word) {
    const TextView ending = Participle_Ending();
    if (ending.empty()) return false;
    // The head of the sentence is no sign of a plural subject, as for the
    // plural verbs of stage 7.
    const bool plural_subject_sign = SourceIndex >= 3;
    if (!Verb_Of_Stem(1, static_cast<long>(ending.size()))) return false;
    if ((ending == U"vat" || ending == U"vät") && plural_subject_sign) return Plural_Hit();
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

// The letters of W less its last `cut` letters, with `ending`.
Text Cut_With(long cut, TextView ending) {
    Text c = Left(LookupWord, Len(LookupWord) - cut);
    c.append(ending);
    return c;
}

// The strong grade of the consonants that end `body` (ann: ant, kohdenn:
// kohdent, ed: et); `body` itself when they have none.
Text Strong_Grade(const Text& body) {
    static constexpr TextView kPairs[][2] = {{U"nn", U"nt"}, {U"ll", U"lt"}, {U"rr", U"rt"}, {U"mm", U"mp"},
                                             {U"ng", U"nk"}, {U"hd", U"ht"}, {U"d", U"t"},   {U"v", U"p"}};
    for (const auto& pair : kPairs) {
        if (body.size() > pair[0].size() && Ends_With(TextView(body), pair[0]))
            return Text(TextView(body).substr(0, body.size() - pair[0].size())) + Text(pair[1]);
    }
    // A single t, k or p after a vowel is the weak grade of a double one.
    const Char last = body.back();
    if (body.size() > 2 && Contains(U"tkp", Text(1, last)) &&
        Contains(U"aeiouyäö", Text(1, body[body.size() - 2])))
        return body + Text(1, last);
    return body;
}

// The word takes the back vowels a, o, u in its endings.
bool Back_Vowel_Word(TextView word) {
    return word.find_first_of(U"aou") != TextView::npos;
}

// A passive participle found as its verb through the past passive's stem
// table (`passive`: annettiin, käytettiin, tehtiin) reads as the English past
// participle, an adjective: "annettavan avun": of the help given,
// "annetut lupaukset": the given promises.
bool Passive_Participle_Of(const Text& passive) {
    const Text word = LookupWord;
    LookupWord = passive;
    bool found = Verb_Of_Stem(6, 0);
    // A verb in -aa/-ää whose consonants the passive weakened (annettiin:
    // antaa, kohdennettiin: kohdentaa): the candidates are looked up whole,
    // as their first letters may differ from the form's.
    if (!found && Ends_With(passive, U"ettiin") && Len(passive) > 8) {
        const Text body = Left(passive, Len(passive) - 6);
        const Text ending = Back_Vowel_Word(word) ? Text(U"aa") : Text(U"ää");
        LookupWord = Strong_Grade(body) + ending;
        found = Probe(0) && Accept_Class(3);
    }
    if (!found) {
        LookupWord = word;
        return false;
    }
    PendingWord.clear();
    Past_Form(2);
    WordClass = 5;
    return true;
}

// The present passive participle in a case: -ttavan, -ttävien, -tavia
// (the passive stem before -tava/-tävä, with -tiin). Tried after the active
// participle, whose -ttava is a verb's own (esittävien: showing).
bool Present_Passive_Participle(const Stage8Word&) {
    const TextView ending = Participle_Ending();
    if (ending.empty() || ending == U"vat" || ending == U"vät") return false;
    const long cut = static_cast<long>(ending.size()) + 2;
    if (Len(LookupWord) <= cut + 2) return false;
    const Char vowel = Char_At(LookupWord, Len(LookupWord) - cut + 2);
    if (Char_At(LookupWord, Len(LookupWord) - cut + 1) != U't' || (vowel != U'a' && vowel != U'ä'))
        return false;
    return Passive_Participle_Of(Cut_With(cut, U"tiin"));
}

// The past passive participle and its case forms: annettu, annetut,
// annettuun, tehdyn. The passive past has -ttiin where the participle has
// -ttu, and -tiin after the weak grade's single t or d.
bool Past_Passive_Participle(const Stage8Word&) {
    static constexpr TextView kEndings[] = {U"ihin", U"issa", U"issä", U"ista", U"istä", U"illa", U"illä",
                                            U"ille", U"ilta", U"iltä", U"iksi", U"jen",  U"ssa",  U"ssä",
                                            U"sta",  U"stä",  U"lla",  U"llä",  U"lle",  U"lta",  U"ltä",
                                            U"ksi",  U"ina",  U"inä",  U"ja",   U"jä",   U"na",   U"nä",
                                            U"un",   U"yn",   U"n",    U"t",    U"a",    U"ä",    U""};
    // The participle's "u" or "y" stands before an ending of four letters
    // at most: a word with neither among its last five letters has no form
    // here, and no ending need be tried.
    const TextView w = LookupWord;
    const TextView last = w.substr(w.size() - std::min<size_t>(w.size(), 5));
    if (last.find_first_of(U"uy") == TextView::npos) return false;
    for (TextView ending : kEndings) {
        if (!W_Ends(ending)) continue;
        // W less the ending, read in place: most words try several endings.
        const TextView core = TextView(LookupWord).substr(0, LookupWord.size() - ending.size());
        const long n = Len(core);
        if (n < 5) continue;
        const TextView two = core.substr(static_cast<size_t>(n - 2));
        if (two != U"tu" && two != U"ty" && two != U"du" && two != U"dy") continue;
        const Char before = core[static_cast<size_t>(n - 3)];
        const TextView stem = core.substr(0, static_cast<size_t>(n - 2));
        Text passive(stem);
        // annettu: annett-iin; annetu(t): anne-ttiin; tehty, tehdy(n): teh-tiin.
        if (two[0] == U't' && before == U't')
            passive = Text(core.substr(0, static_cast<size_t>(n - 1))) + U"iin";
        else if (two[0] == U't' && Contains(U"aeiouyäö", Text(1, before)))
            passive += U"ttiin";
        else
            passive += U"tiin";
        return Passive_Participle_Of(passive);
    }
    return false;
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
        if (body.size() > pair[0].size() && Ends_With(body, pair[0])) {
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
    for (Rule rule : {Stem_After_Negation, Contracted_Present, Plural_Past, Past_Participle,
                      Past_Passive_Participle, Present_Participle, Present_Passive_Participle}) {
        Put_Back(word);
        if (rule(word)) return true;
    }
    Put_Back(word);
    return false;
}

}  // namespace quorva
