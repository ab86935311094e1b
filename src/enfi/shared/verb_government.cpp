// The object case that a Finnish verb governs, the English prepositions that
// only mark such an object, and the language names after verbs of speaking
// and learning.
#include "enfi/shared/verb_government.h"

#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

Text GoverningVerbEntry;
Text GoverningVerbHeadword;
long GoverningVerbSourceIndex = 0;
Text GoverningVerbPreposition;
Text GovernedAdjectives = U" ";

namespace {

using enum ObjectCase;

// A name of the Finnish or the English given-name lists.
bool Finnish_Given_Name(const Text& lower) {
    return In_Long_List(lower, MaleNames) || In_Long_List(lower, FemaleNames) ||
           In_Long_List(lower, EnglishMaleNames) || In_Long_List(lower, EnglishFemaleNames);
}

// One verb: its Finnish infinitive; the English headwords it must translate
// (blank-framed, empty for any); the English prepositions that may stand
// between it and its object ("-" for none; empty means none only); the case
// of a noun object and of a personal pronoun object.
struct GovernedVerb {
    // The words compared whole are views of known length, not counted on
    // every comparison.
    TextView finnish;
    const char32_t* english;
    const char32_t* prepositions;
    ObjectCase noun;
    ObjectCase pronoun;
};

constexpr GovernedVerb kGovernedVerbs[] = {
    // The elative: liking and enjoying, caring and dreaming, depending.
    {U"pitää", U" like love ", U"", Elative, Elative},
    {U"tykätä", U"", U"", Elative, Elative},
    {U"nauttia", U"", U"", Elative, Elative},
    {U"välittää", U" care ", U" about for ", Elative, Elative},
    {U"huolehtia", U"", U" - of for about ", Elative, Elative},
    {U"unelmoida", U"", U" - of about ", Elative, Elative},
    {U"haaveilla", U"", U" - of about ", Elative, Elative},
    {U"riippua", U"", U" on upon ", Elative, Elative},
    {U"kieltäytyä", U"", U" - ", Elative, Elative},
    {U"luopua", U"", U" - ", Elative, Elative},
    // The partitive: feelings, help, waiting, seeking, listening, watching,
    // and the verbs of an action that goes on.
    {U"rakastaa", U"", U"", Partitive, Partitive},
    {U"auttaa", U"", U"", Partitive, Partitive},
    {U"odottaa", U"", U" - for ", Partitive, Partitive},
    {U"etsiä", U"", U" - for ", Partitive, Partitive},
    {U"kuunnella", U"", U" - to ", Partitive, Partitive},
    {U"katsoa", U"", U" - at ", Partitive, Partitive},
    {U"katsella", U"", U" - at ", Partitive, Partitive},
    {U"puhua", U" speak ", U"", Partitive, Partitive},
    {U"opiskella", U"", U"", Partitive, Partitive},
    {U"harjoitella", U"", U"", Partitive, Partitive},
    {U"harrastaa", U"", U"", Partitive, Partitive},
    {U"tarvita", U"", U"", Partitive, Partitive},
    {U"kiittää", U"", U"", Partitive, Partitive},
    {U"pelätä", U"", U"", Partitive, Partitive},
    {U"vihata", U"", U"", Partitive, Partitive},
    {U"inhota", U"", U"", Partitive, Partitive},
    {U"ihailla", U"", U"", Partitive, Partitive},
    {U"kunnioittaa", U"", U"", Partitive, Partitive},
    {U"kaivata", U"", U"", Partitive, Partitive},
    {U"ajatella", U"", U" - about of ", Partitive, Partitive},
    {U"halata", U"", U"", Partitive, Partitive},
    {U"suudella", U"", U"", Partitive, Partitive},
    {U"pelata", U"", U"", Partitive, Partitive},
    {U"seurata", U"", U"", Partitive, Partitive},
    {U"tukea", U"", U"", Partitive, Partitive},
    {U"tervehtiä", U"", U"", Partitive, Partitive},
    {U"koskettaa", U"", U"", Partitive, Partitive},
    {U"onnitella", U"", U"", Partitive, Partitive},
    {U"palvella", U"", U"", Partitive, Partitive},
    {U"häiritä", U"", U"", Partitive, Partitive},
    {U"muistuttaa", U" remind ", U"", Partitive, Partitive},
    {U"soittaa", U" play ", U"", Partitive, Partitive},
    // Actions aimed at someone that bring about no end: striking and
    // hurting, blaming, warning and advising, leading and representing.
    {U"lyödä", U"", U"", Partitive, Partitive},
    {U"iskeä", U"", U"", Partitive, Partitive},
    {U"satuttaa", U"", U"", Partitive, Partitive},
    {U"vahingoittaa", U"", U"", Partitive, Partitive},
    {U"kiusata", U"", U"", Partitive, Partitive},
    {U"uhata", U"", U"", Partitive, Partitive},
    {U"uhkailla", U"", U"", Partitive, Partitive},
    {U"arvostella", U"", U"", Partitive, Partitive},
    {U"kritisoida", U"", U"", Partitive, Partitive},
    {U"moittia", U"", U"", Partitive, Partitive},
    {U"kehua", U"", U"", Partitive, Partitive},
    {U"syyttää", U"", U"", Partitive, Partitive},
    {U"varoittaa", U"", U"", Partitive, Partitive},
    {U"neuvoa", U"", U"", Partitive, Partitive},
    {U"opettaa", U"", U"", Partitive, Partitive},
    {U"edustaa", U"", U"", Partitive, Partitive},
    {U"kohdella", U"", U"", Partitive, Partitive},
    {U"jahdata", U"", U"", Partitive, Partitive},
    {U"pilkata", U"", U"", Partitive, Partitive},
    // Understanding a person is partial ("ymmärrän sinua"), a thing whole
    // ("ymmärrän ongelman").
    {U"ymmärtää", U"", U"", Accusative, Partitive},
    // The illative: trust and belief, answers, taking part, getting used.
    {U"luottaa", U"", U" - in on ", Illative, Illative},
    {U"uskoa", U"", U" in ", Illative, Illative},
    {U"uskoa", U"", U"", Partitive, Partitive},
    {U"vastata", U" answer reply respond ", U" - to ", Illative, Allative},
    {U"osallistua", U"", U" - in ", Illative, Illative},
    {U"keskittyä", U"", U" on upon ", Illative, Illative},
    {U"tutustua", U"", U" - ", Illative, Illative},
    {U"tottua", U"", U" to ", Illative, Illative},
    {U"rakastua", U"", U" - with ", Illative, Illative},
    {U"liittyä", U" join ", U"", Illative, Illative},
    {U"koskea", U" touch ", U"", Illative, Illative},
    {U"vaikuttaa", U" affect influence ", U"", Illative, Illative},
    // The allative and ablative: the person one calls, laughs at, tells or
    // asks.
    {U"soittaa", U" call phone ring telephone ", U"", Allative, Allative},
    {U"nauraa", U"", U" at ", Allative, Allative},
    {U"hymyillä", U"", U" at ", Allative, Allative},
    {U"huutaa", U"", U" at ", Allative, Allative},
    {U"kertoa", U" tell ", U"", Accusative, Allative},
    {U"kysyä", U" ask ", U"", Accusative, Ablative},
};

// Words after "for" that make it a span of time ("waited for two hours"),
// which keeps its own case.
constexpr const char32_t* kSpanWords =
    U" two three four five six seven eight nine ten many several few some hours days weeks months years "
    U"minutes "
    U"seconds ages long while moment ever hour day week month year minute second night nights ";

// Units of time that "for" measures a span in.
constexpr const char32_t* kTimeUnits =
    U" second seconds minute minutes hour hours day days night nights week weeks month months year years ";

// Finnish verbs of going and staying whose span is the translative of the
// planned time ("jäivät viikoksi"); after any other verb the span is the
// time that passed ("nukkui kaksi tuntia", "odotin tunnin").
constexpr const char32_t* kPlannedSpanVerbs = U" jäädä lähteä tulla mennä muuttaa matkustaa vuokrata ";

Text First_Word(const Text& text) {
    const long blank = InStr(text, U" ");
    return blank > 0 ? Left(text, blank - 1) : text;
}

bool Row_Fits(const GovernedVerb& row, const Text& finnish, const Text& english, const Text& preposition) {
    if (finnish != row.finnish) return false;
    if (*row.english != U'\0' && !InList(First_Word(english), row.english)) return false;
    const Text mark = preposition.empty() ? Text(U"-") : preposition;
    if (*row.prepositions == U'\0') return mark == U"-";
    return InList(mark, row.prepositions);
}

// A word whose last harmony vowel is a back vowel takes back-vowel endings;
// a word of "e" and "i" alone, or a compound ending in such a part, front
// ones.
bool Takes_Back_Vowels(const Text& word) {
    return !Ends_In_Front_Last_Part(word) && Last_Harmony_Vowel_Back(word);
}

struct PronounForms {
    TextView english;
    const char32_t* forms[6];  // accusative (unused), partitive, elative, illative, allative, ablative
};

constexpr PronounForms kPronouns[] = {
    {U"me", {U"", U"minua", U"minusta", U"minuun", U"minulle", U"minulta"}},
    {U"you", {U"", U"sinua", U"sinusta", U"sinuun", U"sinulle", U"sinulta"}},
    {U"him", {U"", U"häntä", U"hänestä", U"häneen", U"hänelle", U"häneltä"}},
    {U"her", {U"", U"häntä", U"hänestä", U"häneen", U"hänelle", U"häneltä"}},
    {U"it", {U"", U"sitä", U"siitä", U"siihen", U"sille", U"siltä"}},
    {U"us", {U"", U"meitä", U"meistä", U"meihin", U"meille", U"meiltä"}},
    {U"them", {U"", U"heitä", U"heistä", U"heihin", U"heille", U"heiltä"}},
    {U"this", {U"", U"tätä", U"tästä", U"tähän", U"tälle", U"tältä"}},
    {U"that", {U"", U"sitä", U"siitä", U"siihen", U"sille", U"siltä"}},
};

// An English language word: the Finnish language in the partitive, in the
// translative ("in Finnish": suomeksi), and the adjective of the nation
// before a noun ("Finnish food": suomalainen ruoka; empty where none is
// listed).
struct LanguageName {
    TextView english;
    const char32_t* partitive;
    const char32_t* translative;
    const char32_t* adjective;
};

constexpr LanguageName kLanguages[] = {
    {U"finnish", U"suomea", U"suomeksi", U"suomalainen"},
    {U"english", U"englantia", U"englanniksi", U"englantilainen"},
    {U"swedish", U"ruotsia", U"ruotsiksi", U"ruotsalainen"},
    {U"german", U"saksaa", U"saksaksi", U"saksalainen"},
    {U"french", U"ranskaa", U"ranskaksi", U"ranskalainen"},
    {U"spanish", U"espanjaa", U"espanjaksi", U"espanjalainen"},
    {U"russian", U"venäjää", U"venäjäksi", U"venäläinen"},
    {U"italian", U"italiaa", U"italiaksi", U"italialainen"},
    {U"chinese", U"kiinaa", U"kiinaksi", U"kiinalainen"},
    {U"japanese", U"japania", U"japaniksi", U"japanilainen"},
    {U"estonian", U"viroa", U"viroksi", U"virolainen"},
    {U"norwegian", U"norjaa", U"norjaksi", U"norjalainen"},
    {U"danish", U"tanskaa", U"tanskaksi", U"tanskalainen"},
    {U"dutch", U"hollantia", U"hollanniksi", U"hollantilainen"},
    {U"portuguese", U"portugalia", U"portugaliksi", U"portugalilainen"},
    {U"arabic", U"arabiaa", U"arabiaksi", U""},
    {U"greek", U"kreikkaa", U"kreikaksi", U"kreikkalainen"},
    {U"latin", U"latinaa", U"latinaksi", U""},
    {U"polish", U"puolaa", U"puolaksi", U"puolalainen"},
    {U"hungarian", U"unkaria", U"unkariksi", U"unkarilainen"},
    {U"turkish", U"turkkia", U"turkiksi", U"turkkilainen"},
    {U"korean", U"koreaa", U"koreaksi", U"korealainen"},
    {U"icelandic", U"islantia", U"islanniksi", U"islantilainen"},
    {U"hebrew", U"hepreaa", U"hepreaksi", U""},
    {U"hindi", U"hindiä", U"hindiksi", U""},
    {U"ukrainian", U"ukrainaa", U"ukrainaksi", U"ukrainalainen"},
    {U"czech", U"tšekkiä", U"tšekiksi", U"tšekkiläinen"},
    {U"latvian", U"latviaa", U"latviaksi", U"latvialainen"},
    {U"lithuanian", U"liettuaa", U"liettuaksi", U"liettualainen"},
    {U"sami", U"saamea", U"saameksi", U"saamelainen"},
    {U"persian", U"persiaa", U"persiaksi", U""},
    {U"vietnamese", U"vietnamia", U"vietnamiksi", U"vietnamilainen"},
    {U"thai", U"thaita", U"thaiksi", U"thaimaalainen"},
};

const LanguageName* Language_Row(const Text& english) {
    for (const auto& row : kLanguages)
        if (Lower_Is(english, row.english)) return &row;
    return nullptr;
}

// English verbs whose object can be a language: it takes the partitive.
constexpr const char32_t* kLanguageVerbs =
    U" speak speaks spoke spoken speaking learn learns learned learnt learning study studies studied "
    U"studying "
    U"understand understands understood understanding know knows knew known knowing teach teaches taught "
    U"teaching practise practises practised practice practices practiced practising practicing ";

// Words after a language object that leave it the object ("speaks Finnish
// well", "learns English and Swedish").
constexpr const char32_t* kAfterLanguage =
    U" well fluently perfectly badly very quite a bit little now too at in with and or but every each "
    U"since for today yesterday already still again ";

// The last verb met stands a few source words before the current word, in
// this sentence, and the codes show the word as its object.
bool Governing_Verb_Before() {
    if (GoverningVerbSourceIndex <= 0 || GoverningVerbSourceIndex >= SourceIndex) return false;
    if (SourceIndex - GoverningVerbSourceIndex > 10) return false;
    return CodesEnd(U"03") || CodesEnd(U"0301") || CodesEnd(U"0305");
}

}  // namespace

ObjectCase Governed_Case(const Text& finnish, const Text& english, const Text& preposition, bool pronoun) {
    // The English verb is lowered once for all the rows.
    const Text lower = LCase(english);
    for (const auto& row : kGovernedVerbs)
        if (Row_Fits(row, finnish, lower, preposition)) return pronoun ? row.pronoun : row.noun;
    return Accusative;
}

void Forget_Governing_Verb() {
    GoverningVerbEntry.clear();
    GoverningVerbHeadword.clear();
    GoverningVerbSourceIndex = 0;
    GoverningVerbPreposition.clear();
    GovernedAdjectives = U" ";
    Forget_Joined_Object();
}

void Note_Governing_Verb() {
    GoverningVerbEntry = T(0);
    GoverningVerbHeadword = LCase(Headword);
    GoverningVerbSourceIndex = SourceIndex;
    GoverningVerbPreposition.clear();
}

bool Span_Of_Time_After_For() {
    // Right after the verb, or after the verb and an adverb ("lived there").
    if (GoverningVerbSourceIndex == 0 || GoverningVerbSourceIndex < SourceIndex - 4 ||
        GoverningVerbSourceIndex >= SourceIndex)
        return false;
    if (!Lower_Is(SourceWord, U"for") || S(-1) != U" " || S(1) != U" ") return false;
    const bool adverb_between =
        GoverningVerbSourceIndex == SourceIndex - 4 && CodesEnd(U"0388") &&
        (In_List_Lower(S(-2), U" there here home away abroad ") || Ends_With(S(-2), U"ly"));
    if (!(CodesEnd(U"03") && GoverningVerbSourceIndex == SourceIndex - 2) && !adverb_between) return false;
    if (InList(First_Word(GoverningVerbEntry), kPlannedSpanVerbs)) return false;
    const Text count = LCase(S(2));
    const bool counted =
        InList(count, U" a an one two three four five six seven eight nine ten several few many ") ||
        (!count.empty() && count[0] >= U'0' && count[0] <= U'9');
    if (!counted || S(3) != U" " || !In_List_Lower(S(4), kTimeUnits)) return false;
    // The preposition leaves no word: the span is the verb's object, in the
    // accusative of one unit or a count with its partitive.
    GoverningVerbPreposition = U"for a span";
    T(0).clear();
    TargetIndex -= 2;
    return true;
}

bool Drop_Governed_Preposition() {
    if (GoverningVerbSourceIndex == 0 || GoverningVerbSourceIndex != SourceIndex - 2) return false;
    if (S(-1) != U" " || S(1) != U" " || !CodesEnd(U"03")) return false;
    const Text preposition = LCase(SourceWord);
    if (!InList(preposition, U" for to at in on upon about of with ")) return false;
    const Text finnish = First_Word(GoverningVerbEntry);
    bool governed = false;
    for (const auto& row : kGovernedVerbs)
        if (*row.prepositions != U'\0' && Row_Fits(row, finnish, GoverningVerbHeadword, preposition))
            governed = true;
    if (!governed) return false;
    // "for" before a span of time is the span's own ("waited for two hours");
    // a verb after the preposition is no object.
    const Text after = LCase(S(2));
    if (after.empty()) return false;
    if (preposition == U"for" && (InList(after, kSpanWords) || (after[0] >= U'0' && after[0] <= U'9') ||
                                  (InList(after, U" a an ") && In_List_Lower(S(4), kSpanWords))))
        return false;
    GoverningVerbPreposition = preposition;
    // The preposition leaves no word: the next word takes its slot.
    T(0).clear();
    TargetIndex -= 2;
    return true;
}

namespace {

// The case of the governing verb's noun object at the current word: the
// case the verb governs, and for a verb of the accusative the partitive of
// a partial object, an indefinite amount or the object of a negated verb
// ("juon maitoa", "ostin uusia kirjoja"). "olla" and "tulla" (become)
// have a predicate, no object.
ObjectCase Noun_Object_Case() {
    const Text finnish = First_Word(GoverningVerbEntry);
    const ObjectCase governed =
        Governed_Case(finnish, GoverningVerbHeadword, GoverningVerbPreposition, false);
    if (governed == Accusative && !InList(finnish, U" olla tulla ") && Object_Is_Partial()) return Partitive;
    return governed;
}

}  // namespace

bool Object_Is_Whole() {
    if (!Governing_Verb_Before()) return false;
    const Text finnish = First_Word(GoverningVerbEntry);
    return !InList(finnish, U" olla tulla ") &&
           Governed_Case(finnish, GoverningVerbHeadword, GoverningVerbPreposition, false) == Accusative &&
           !Object_Is_Partial();
}

ObjectCase Current_Object_Case() {
    if (!Governing_Verb_Before()) return Accusative;
    const Text finnish = First_Word(GoverningVerbEntry);
    // A span of time is no object of the verb's own case.
    if (GoverningVerbPreposition == U"for a span") return Accusative;
    // So is a unit of time right after a verb of waiting: the time waited
    // ("Odota hetki.", "odotti minuutin"), not what is waited for.
    if (InList(finnish, U" odottaa ") && GoverningVerbPreposition.empty() &&
        (InList(LCase(SourceWord), kTimeUnits) || InList(LCase(SourceWord), U" moment moments while ")))
        return Accusative;
    // A verb of need takes the partitive of a mass or an indefinite plural
    // ("tarvitsen apua") but the accusative of one whole thing ("tarvitsen
    // auton"), which English marks with "a".
    if (InList(finnish, U" tarvita "))
        for (long i = GoverningVerbSourceIndex + 2; i < SourceIndex; i += 2)
            if (In_List_Lower(SourceWords[i], U" a an one ")) return Accusative;
    return Noun_Object_Case();
}

void Note_Object_Form(ObjectCase applied) {
    const ObjectCase governed =
        Governed_Case(First_Word(GoverningVerbEntry), GoverningVerbHeadword, GoverningVerbPreposition, false);
    if (governed != Accusative)
        Note_Joined_Object(JoinedObjectForm::Governed, governed);
    else if (applied == Partitive)
        Note_Joined_Object(Object_Verb_Is_Negated() ? JoinedObjectForm::Negated : JoinedObjectForm::Partial,
                           Partitive);
}

namespace {

bool Make_Word_Case(Text& word, ObjectCase objectCase, long plural) {
    Text form;
    if (objectCase == Partitive) {
        Get_Finnish_Endings(1, word);
        if (!Finnish_Form(word, plural > 0 ? 4 : 7, form) || form == word) return false;
        word = form;
        return true;
    }
    Get_Finnish_Endings(1, word);
    if (objectCase == Illative) {
        if (Finnish_Form(word, plural > 0 ? 9 : 8, form) && Len(form) > Len(word) - EndingCut &&
            Right(form, 1) == U"n" && form != word) {
            word = form;
            return true;
        }
        if (plural > 0) return false;
        Text stem;
        if (!Finnish_Form(word, 5, stem) || stem.empty()) return false;
        word = Vowel_Illative(stem);
        return true;
    }
    Text stem;
    if (!Finnish_Form(word, plural > 0 ? 6 : 5, stem) || stem.empty()) return false;
    const bool back = Takes_Back_Vowels(word);
    const Char a = back ? U'a' : U'ä';
    switch (objectCase) {
        case Elative:
            word = stem + U"st" + Text(1, a);
            break;
        case Allative:
            word = stem + U"lle";
            break;
        case Ablative:
            word = stem + U"lt" + Text(1, a);
            break;
        default:
            return false;
    }
    return true;
}

// A given name in a vowel whose table the dictionary does not give as a
// noun's, or a name inside the sentence that the translation keeps as the
// source wrote it ("Anna" is also the verb's "anna"), takes its case on the
// name itself: Annalle, Annasta, Annaa, Annaan. A name in "e" or "i"
// changes its stem (Tampere: Tampereelle, Helsinki: Helsinkiin) and is left
// to the rules that know it.
bool Declinable_Name(const Text& word) {
    if (word.empty() || !Contains(U"aouyäö", Right(word, 1))) return Finnish_Given_Name(LCase(word));
    return (SourceIndex > 1 && word == SourceWord && !Lower_Proof(word)) || Finnish_Given_Name(LCase(word));
}

bool Given_Name_Case(Text& word, ObjectCase objectCase) {
    if (word.empty() || !Contains(U"aouyäö", Right(word, 1)) || !Declinable_Name(word)) return false;
    const Text a = Takes_Back_Vowels(word) ? U"a" : U"ä";
    switch (objectCase) {
        case Elative:
            word += U"st" + a;
            return true;
        case Allative:
            word += U"lle";
            return true;
        case Ablative:
            word += U"lt" + a;
            return true;
        case Partitive:
            word += a;
            return true;
        case Illative:
            word += Right(word, 1) + U"n";
            return true;
        default:
            return false;
    }
}

// A word before the head of the object that keeps its form: a genitive or
// a word with a possessive suffix ("minun", "talon", "äitini"), a number.
// An adjective in "-nen" is a nominative ("turkkilainen").
bool Keeps_Its_Form(const Text& word) {
    if (word.empty() || (word[0] >= U'0' && word[0] <= U'9')) return true;
    if (Ends_With(word, U"n") && !Ends_With(word, U"nen")) return true;
    for (const char32_t* suffix : {U"ni", U"si", U"nsa", U"nsä", U"mme", U"nne"})
        if (Ends_With(word, suffix) && Len(word) > 4) return true;
    return false;
}

}  // namespace

bool Make_Object_Case(Text& word, ObjectCase objectCase, long plural) {
    if (objectCase == Accusative || word.empty()) return false;
    // A name or an abbreviation that the dictionary does not know stands as
    // the source wrote it; its endings are left to the rules that know names.
    // A given name that Finnish declines as its own word ("Anna": soitin
    // Annalle, pidän Annasta) takes the case like a noun.
    if (Contains(word, U":") || Contains(word, U"'") ||
        (Capital_Proof(SourceWord) && Lower_Is(SourceWord, LCase(word)) && !Declinable_Name(word)))
        return false;
    // The head is the last word; the adjectives before it agree with it. A
    // head with a possessive suffix ("vaimonsa") is left as it is.
    const long blank = InStrRev(word, U" ");
    const Text head_word = Mid(word, blank + 1);
    // ("tilanne" ends so by itself: "-nne" is left out.)
    for (const char32_t* suffix : {U"nsa", U"nsä", U"mme"})
        if (Ends_With(head_word, suffix) && Len(head_word) > 4) return false;
    if (blank == 0) return Make_Word_Case(word, objectCase, plural) || Given_Name_Case(word, objectCase);
    // A name of several words ("Special Agent Aaron Hotchner") is left whole.
    for (long i = 1; i <= Len(word); ++i)
        if ((i == 1 || word[i - 2] == U' ') && LCase_Char(word[i - 1]) != word[i - 1]) return false;
    Text head = Mid(word, blank + 1);
    if (!Make_Word_Case(head, objectCase, plural)) return false;
    Text before = Left(word, blank - 1);
    Text result;
    long start = 1;
    while (start <= Len(before)) {
        long next = InStr(start, before, U" ");
        if (next == 0) next = Len(before) + 1;
        Text part = Mid(before, start, next - start);
        if (!Keeps_Its_Form(part) && !InList(part, GovernedAdjectives))
            Make_Word_Case(part, objectCase, plural);
        result += part + U" ";
        start = next + 1;
    }
    word = result + head;
    return true;
}

ObjectCase Governed_Pronoun_Case() {
    if (!Governing_Verb_Before()) return Accusative;
    // "her", "this" and "that" before a noun are determiners of the object.
    if (In_List_Lower(SourceWord, U" her this that ") && S(1) == U" " && !In_List_Lower(S(2), kAfterLanguage))
        return Accusative;
    const ObjectCase objectCase =
        Governed_Case(First_Word(GoverningVerbEntry), GoverningVerbHeadword, GoverningVerbPreposition, true);
    // "asked him to come", "told them to go": a request, not a question or
    // news told to someone.
    if ((objectCase == Allative || objectCase == Ablative) && Lower_Is(S(2), U"to")) return Accusative;
    return objectCase;
}

Text Pronoun_In_Case(const Text& english, ObjectCase objectCase) {
    if (objectCase == Accusative) return Text();
    const Text lower = LCase(english);
    for (const auto& row : kPronouns)
        if (lower == row.english) return row.forms[static_cast<int>(objectCase)];
    return Text();
}

Text Language_Object(const Text& english, const Text& verb) {
    if (!In_List_Lower(verb, kLanguageVerbs)) return Text();
    const LanguageName* row = Language_Row(english);
    return row != nullptr ? Text(row->partitive) : Text();
}

bool Language_And_Nationality_Words() {
    const LanguageName* row = Language_Row(SourceWord);
    if (row == nullptr || !Capital_Proof(SourceWord)) return false;
    const bool phrase_ends = S(1) != U" " || In_List_Lower(S(2), kAfterLanguage);
    // "in Finnish" at the end of its phrase: "suomeksi".
    if (phrase_ends && CodesEnd(U"90") && T(-2) == U"in" && S(-1) == U" ") {
        T(-2) = row->translative;
        T(0).clear();
        TargetIndex -= 2;
        Set_Code_At(TargetIndex, U"88");
        WordClass = 8;
        return true;
    }
    // Before a noun: the adjective of the nation, a language object aside.
    const Text next = S(2);
    if (phrase_ends || *row->adjective == U'\0' || next.empty() || !Lower_Proof(next)) return false;
    if (!Language_Object(SourceWord, GoverningVerbHeadword).empty() &&
        GoverningVerbSourceIndex == SourceIndex - 2)
        return false;
    // Mid-sentence it is an adjective in lower case (the source word no
    // longer reads as a name's capital); the first word of the translation
    // keeps its class.
    T(0) = row->adjective;
    if (ClassCodes.empty()) {
        Upper_Char(T(0), 1);
    } else {
        S(0) = LCase(S(0));
        SourceWord = S(0);
        WordClass = 5;
    }
    return false;
}

bool Governed_Adjective() {
    if (!Governing_Verb_Before() || !CodesEnd(U"03")) return false;
    const ObjectCase objectCase = Current_Object_Case();
    if (objectCase == Accusative) return false;
    // The English noun after the adjective says the number.
    const Text noun = LCase(S(2));
    const long plural =
        S(1) == U" " && Right(noun, 1) == U"s" && !InList(Right(noun, 2), U" ss us is ") ? 1 : 0;
    if (!Make_Object_Case(T(0), objectCase, plural)) return false;
    GovernedAdjectives += T(0) + U" ";
    Note_Object_Form(objectCase);
    return true;
}

// The current word is a noun or an adjective after "and" or "or" that
// joins it to a governed object ("pidän kissoista ja koirista").
bool Governed_Word_After_Conjunction() {
    if (WordClass != 5 && WordClass >= 3) return false;
    if (GovernedAdjectives == U" " || GoverningVerbSourceIndex == 0) return false;
    if (SourceIndex <= GoverningVerbSourceIndex || SourceIndex - GoverningVerbSourceIndex > 14) return false;
    if (!In_List_Lower(S(-2), U" and or ") || !InList(T(-2), U" ja tai ") || S(-1) != U" " || S(-3) != U" ")
        return false;
    const long blank = InStrRev(T(-4), U" ");
    if (!InList(blank > 0 ? Mid(T(-4), blank + 1) : T(-4), GovernedAdjectives)) return false;
    const ObjectCase objectCase = Noun_Object_Case();
    if (objectCase == Accusative) return false;
    long plural = Plural;
    if (WordClass == 5) {
        const Text noun = LCase(S(2));
        plural = S(1) == U" " && Right(noun, 1) == U"s" && !InList(Right(noun, 2), U" ss us is ") ? 1 : 0;
    }
    if (!Make_Object_Case(T(0), objectCase, plural)) return false;
    GovernedAdjectives += T(0) + U" ";
    Note_Object_Form(objectCase);
    return Complete(WordClass == 5 ? U"05" : U"01");
}

bool Governed_Words_After_Adjective() {
    if (Governed_Word_After_Conjunction()) return true;
    // After an adjective a second adjective or the noun; after a noun only a
    // second noun ("hyvää musiikkia": an adjective the lookup read as a noun).
    if (WordClass > 5 || WordClass == 3 || WordClass == 4) return false;
    if (!CodesEnd(U"05") && !(CodesEnd(U"01") && WordClass < 3)) return false;
    // Only within one phrase: no comma between, no possessor.
    if (S(-1) != U" " || Ends_With_Lower(SourceWord, U"'s") || Ends_With_Lower(S(-2), U"'s")) return false;
    // The word before took the governed case in this sentence: the verb
    // stands before it.
    if (GovernedAdjectives == U" " || GoverningVerbSourceIndex == 0 ||
        SourceIndex <= GoverningVerbSourceIndex || SourceIndex - GoverningVerbSourceIndex > 16)
        return false;
    const long blank = InStrRev(T(-2), U" ");
    if (!InList(blank > 0 ? Mid(T(-2), blank + 1) : T(-2), GovernedAdjectives)) return false;
    const ObjectCase objectCase = Noun_Object_Case();
    if (objectCase == Accusative) return false;
    Text word = T(0);
    if (WordClass == 5) {
        // A second adjective takes the number of the first one's noun.
        const Text noun = LCase(S(2));
        const long noun_plural =
            S(1) == U" " && Right(noun, 1) == U"s" && !InList(Right(noun, 2), U" ss us is ") ? 1 : 0;
        if (!Make_Object_Case(word, objectCase, noun_plural)) return false;
        GovernedAdjectives += word + U" ";
        Merge_Back(2, T(-2) + U" " + word);
        Set_Code_At(TargetIndex, U"05");
        Note_Object_Form(objectCase);
        return true;
    }
    if (!Make_Object_Case(word, objectCase, Plural)) return false;
    GovernedAdjectives += word + U" ";
    Merge_Back(2, T(-2) + U" " + word);
    Set_Code_At(TargetIndex, U"01");
    Note_Object_Form(objectCase);
    return true;
}

bool Governed_Object() {
    if (!Governing_Verb_Before()) return false;
    // A possessor ("the man's dogs") is a genitive; its head is the object.
    const Text english = LCase(SourceWord);
    if (Ends_With(english, U"'s") || Ends_With(english, U"\u2019s") || Ends_With(english, U"s'"))
        return false;
    // A language word, unless a noun follows it ("Finnish literature" is
    // literature): the phrase ends, or an adverb or a joining word comes next.
    if (S(1) != U" " || In_List_Lower(S(2), kAfterLanguage)) {
        const Text language = Language_Object(SourceWord, GoverningVerbHeadword);
        if (!language.empty()) {
            T(0) = language;
            return true;
        }
    }
    // Otherwise a language word is the adjective of a nationality, which the
    // dictionary's sense does not put right by a case.
    if (!Language_Object(SourceWord, U"speak").empty()) return false;
    // An adjective that the lookup read as a noun takes the number of the
    // noun after it ("punaisia omenoja").
    long plural = Plural;
    const Text noun = LCase(S(2));
    if (plural == 0 && S(1) == U" " && Right(noun, 1) == U"s" && !InList(Right(noun, 2), U" ss us is ") &&
        Contains(Finnish_Headword_Classes(LCase(T(0))), U"5"))
        plural = 1;
    const ObjectCase objectCase = Current_Object_Case();
    if (!Make_Object_Case(T(0), objectCase, plural)) return false;
    GovernedAdjectives += T(0) + U" ";
    Note_Object_Form(objectCase);
    return true;
}

namespace {

// The English verbs whose first object is the receiver: the telling ones
// always ("tell him": kerro hänelle), the giving and showing ones before a
// second object or a word that is no particle ("give me time", but "give it
// back", "show him out"), the sending ones only before a determiner ("send
// me the file", but "send him home"), the asking ones in the ablative
// unless a request follows ("ask him": kysy häneltä, "ask him to come").
constexpr const char32_t* kTellingVerbs = U" tell tells told telling ";
constexpr const char32_t* kGivingVerbs =
    U" give gives gave given giving show shows showed shown showing offer offers offered offering ";
constexpr const char32_t* kSendingVerbs =
    U" send sends sent sending bring brings brought bringing lend lends lent hand hands handed buy "
    U"buys bought pay pays paid email emails emailed mail mails mailed ";
constexpr const char32_t* kAskingVerbs = U" ask asks asked asking ";
constexpr const char32_t* kDeterminers =
    U" the a an my your his her our their this that these those some any every no ";
constexpr const char32_t* kParticles =
    U" to back away up down in out off on over into for from at with by about around and or but "
    U"it them this that ";

}  // namespace

ObjectCase Receiver_Case(const Text& english) {
    if (!InList(english, U" me you him her us them ")) return ObjectCase::Accusative;
    const Text verb = LCase(S(-2));
    const Text next = LCase(S(2));
    const bool determiner_next = S(1) == U" " && InList(next, kDeterminers);
    const bool word_next = S(1) == U" " && !next.empty() && !InList(next, kParticles) && Is_Lower(S(2)[0]);
    if (InList(verb, kTellingVerbs)) return ObjectCase::Allative;
    // "them" and "her" before a word may be an object and a determiner
    // ("give them time", but "show her house").
    if (InList(verb, kGivingVerbs) && (determiner_next || (word_next && !InList(english, U" them her "))))
        return ObjectCase::Allative;
    if (InList(verb, kSendingVerbs) && determiner_next) return ObjectCase::Allative;
    // "ask him to come" is a request of its own (pyydä häntä).
    if (InList(verb, kAskingVerbs) && !InList(next, U" to for out ")) return ObjectCase::Ablative;
    return ObjectCase::Accusative;
}

}  // namespace quorva
