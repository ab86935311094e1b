// The case that a verb or an adjective governs takes the governor's own
// English preposition, or none, in place of the case's plain one: the
// elative after "kertoa" is "about" ("kertoi uutisesta": told about the
// news), after "kiittää" "for", after "ylpeä" "of"; the ablative after
// "välttyä" is the object ("välttyi riidalta": escaped a quarrel), the
// illative after "uskoa" takes "in". The table below is the one list of
// such governors; the governor stands in the same clause as the governed
// word, before it or right after it ("Asiasta kertoi").
// "pitää" with an elative ("pidän kirjasta": I like the book) keeps the
// case's preposition here: the rules read "liked from" and the sentence
// polish makes it "liked".
#include <cstdint>
#include <iterator>
#include <vector>

#include "dictionary/finnish_form_readings.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The cases a governor can take, by their endings, with the plain English
// prepositions that the word's analysis gives them.
enum class Governed_Case { Elative, Ablative, Allative, Illative };

struct Case_Endings {
    Governed_Case name;
    RuleList endings;  // the case's endings, framed by blanks, tested on the word's last letters
    RuleList plain;    // the prepositions the analysis gives the case
};

// clang-format off
constexpr Case_Endings kCases[] = {
    {Governed_Case::Elative, U" sta stä ", U" from about of out "},
    {Governed_Case::Ablative, U" lta ltä ", U" from "},
    {Governed_Case::Allative, U" lle ", U" to for "},
    {Governed_Case::Illative, U" aan ään een iin oon uun yyn seen siin hin hen han hon hön ", U" to into in "},
};
// clang-format on

struct Governor_Row {
    // The beginnings of the governor's forms, every grade of its stem
    // ("kerto" and "kerro" for "kertoa"), framed by blanks. A form is any
    // word that begins with one of them.
    RuleList stems;
    Governed_Case governed;
    TextView preposition;  // the governor's own, or empty for a direct object
    bool next_to = false;  // only a governed word right after the governor
    // The governed word is the verb's complement: an adjective or a noun
    // stands bare, a pronoun takes "like" ("näyttää siltä": looks like it).
    bool complement = false;
};

// The governors, verbs and the adjectives and nouns made from them
// ("kertomus": story, "kiinnostunut": interested).
// clang-format off
constexpr Governor_Row kGovernors[] = {
    // Telling, speaking, knowing, asking, writing and hearing about a thing.
    {U" kerto kerro kerrottiin ", Governed_Case::Elative, U"about"},
    {U" puhu ", Governed_Case::Elative, U"about"},
    {U" tiedä tiedän tiedät tiedämme tiedätte tiesi tiedet tietää tietävät tietäisi tiennyt tienneet tietäny tietäne ",
     Governed_Case::Elative, U"about"},
    {U" kysy kysel ", Governed_Case::Elative, U"about"},
    {U" keskustel ", Governed_Case::Elative, U"about"},
    {U" kirjoit ", Governed_Case::Elative, U"about"},
    {U" kuuli kuulin kuulit kuulimme kuulitte kuulivat kuulla kuulen kuulet kuulee kuulemme kuulette kuulevat "
     U"kuullut kuulleet kuultu kuulisi kuulemaan ", Governed_Case::Elative, U"about"},
    {U" muistut ", Governed_Case::Elative, U"of"},
    {U" varoit ", Governed_Case::Elative, U"about"},
    {U" valitti valitan valitat valittaa valittavat valittivat valittanut valittaneet valitettu valittamaan "
     U"valitus valituksen ", Governed_Case::Elative, U"about"},
    {U" huolissaan huolestu ", Governed_Case::Elative, U"about"},
    {U" välitä välitän välität välitämme välitätte välittää välittävät välitti välittivät välittänyt "
     U"välittäneet ", Governed_Case::Elative, U"about"},
    {U" unelmoi haaveil ", Governed_Case::Elative, U"of"},
    {U" neuvottel neuvotel väittel väitel kiistel ", Governed_Case::Elative, U"about"},
    {U" tiedott tiedotta tiedotti ", Governed_Case::Elative, U"about"},
    {U" huolehti huolehdi ", Governed_Case::Elative, U"of"},
    // Thanking, paying, blaming and punishing for a thing.
    {U" kiit ", Governed_Case::Elative, U"for"},
    {U" maksa maksoi ", Governed_Case::Elative, U"for", true},
    {U" vastuussa vastuullinen vastaa vastasi vastaava vastaavan vastaavat vastannut vastanneet vastaamaan ",
     Governed_Case::Elative, U"for"},
    {U" kiitollinen kiitollisia kiitollisena ", Governed_Case::Elative, U"for"},
    {U" syyt ", Governed_Case::Elative, U"of"},
    {U" rangais rankais rangaist ", Governed_Case::Elative, U"for"},
    // Giving a thing up takes it straight.
    {U" luopu luovu ", Governed_Case::Elative, U""},
    // A feeling or a state towards a thing.
    {U" ylpe ", Governed_Case::Elative, U"of"},
    {U" kiinnostu ", Governed_Case::Elative, U"in"},
    {U" innostu innoissaan ", Governed_Case::Elative, U"about"},
    {U" kyllästy ", Governed_Case::Elative, U"of"},
    {U" tietoinen tietoisia tietoisena ", Governed_Case::Elative, U"of"},
    {U" riippuvai riippuvais ", Governed_Case::Elative, U"on"},
    {U" iloi pahoillaan ", Governed_Case::Elative, U"about"},
    {U" vakuuttunut vakuuttuneita vakuuttuneena varma varmoja varmana ", Governed_Case::Elative, U"of"},
    // Escaping a thing and asking a person take their object straight; the
    // person asked stands right after the verb ("kysyi minulta").
    {U" välty vältty ", Governed_Case::Ablative, U""},
    {U" kysy kysel ", Governed_Case::Ablative, U"", true},
    // Looking, seeming, feeling, sounding, tasting and smelling like a thing
    // take the ablative as their complement: "näytti väkinäiseltä" looked
    // forced, "maistuu hyvältä" tastes good, "tuntui siltä" felt like it.
    {U" näyttä näytti näyttäi näyttän näyttäne näytä ", Governed_Case::Ablative, U"", false, true},
    {U" vaikutta vaikutti vaikuttan vaikuttane vaikuta ", Governed_Case::Ablative, U"", false, true},
    {U" tuntu tunnu ", Governed_Case::Ablative, U"", false, true},
    {U" kuulosta kuulosti kuulost ", Governed_Case::Ablative, U"", false, true},
    {U" maistu maistui ", Governed_Case::Ablative, U"", false, true},
    {U" haise haisi haista ", Governed_Case::Ablative, U"", false, true},
    // What is found is found in a place, or on it.
    {U" löyd löyt löysi löysin löysit löysimme löysitte ", Governed_Case::Elative, U"in"},
    {U" löyd löyt löysi löysin löysit löysimme löysitte ", Governed_Case::Ablative, U"on"},
    // Surviving a thing takes it straight.
    {U" selvisi selviää selviävät selvisivät selvinnyt selvinneet selviyty selviytyi selvitä selviäisi ",
     Governed_Case::Elative, U""},
    // Laughing, smiling and shouting at a person, being angry with one.
    {U" naura naure nauro ", Governed_Case::Allative, U"at"},
    {U" hymyil ", Governed_Case::Allative, U"at"},
    {U" huuta huusi ", Governed_Case::Allative, U"at"},
    {U" suuttu suutu vihainen vihaisia ", Governed_Case::Allative, U"with"},
    // The person called or shown a thing, right after the verb, takes no
    // preposition ("soitti poliisille": called the police); a place further
    // off keeps it ("soitettiin säännöllisesti paikalle").
    {U" soita soitt soiti soitet ", Governed_Case::Allative, U"", true},
    {U" näyttä näytti näyttäi näyttän näyttäne näytä ", Governed_Case::Allative, U"", true},
    // Believing, taking part, investing and concentrating in or on a thing;
    // getting to know takes it straight.
    {U" usko ", Governed_Case::Illative, U"in"},
    {U" osallistu ", Governed_Case::Illative, U"in"},
    {U" sijoit ", Governed_Case::Illative, U"in"},
    {U" rakastu ", Governed_Case::Illative, U"with"},
    {U" keskitty keskity ", Governed_Case::Illative, U"on"},
    {U" tyytyväi ", Governed_Case::Illative, U"with"},
    {U" tutustu ", Governed_Case::Illative, U""},
};
// clang-format on

// Words that begin as a governor does but are other words ("kertoja":
// times, "kerroin": coefficient, "pidättää": withhold, "sijoittaja":
// investor), framed by blanks and read as beginnings too.
constexpr RuleList kNoGovernors =
    U" kertoja kertojen kertoina kertoim kerroin kerros kerroks sijoittaj sijoitusrahast sijoituskohte "
    U"valitettava uskomat uskonto uskonno uskottava ";

// Words right before the governed word that govern it themselves: a
// direction ("pois talosta": away from the house) or a part of a whole
// ("puolet lipuista": half of the tickets).
constexpr RuleList kOwnGovernors =
    U" pois ulos irti eroon puolet osa osan osaa suurin useimmat moni monet monta kukaan kumpikaan "
    U"jokainen jotkut yksi kaksi kolme neljä viisi eniten enemmän vähemmän ";

// Postpositions that take the governed case themselves ("lapsesta asti":
// since childhood).
constexpr RuleList kCasePostpositions =
    U" asti saakka lähtien alkaen huolimatta riippumatta johtuen käsin lukien päin eteenpäin lähtöisin ";

// Words that open a new clause: the governor is looked for on this side of
// them only.
constexpr RuleList kClauseOpeners =
    U" ja tai mutta että kun koska jos vaikka joka jotka mikä mitkä jonka joiden kuin sekä eli ";

// Words that count a part of the elative whole after them: "yksi
// parhaista" one of the best, "jokainen näistä brändeistä" each of these
// brands, "suurin osa ihmisistä" most of the people, "kaksi kolmesta" two of
// the three.
constexpr RuleList kPartWords =
    U" yksi yhden yhtä yhdeksi yhtenä kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen "
    U"osa osan osaa osana suurin valtaosa enemmistö puolet useimmat moni monet monta kukaan kumpikaan "
    U"kumpikin kukin jokainen jotkut harva harvat muutama muutamat eräs ensimmäinen viimeinen "
    U"kuka kenet mikä kumpi ";

// The part words that are numbers, and the numbers in the elative.
constexpr RuleList kNumberParts =
    U" yksi yhden yhtä yhdeksi yhtenä kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen "
    U"eräs ";
constexpr RuleList kElativeNumbers =
    U" kahdesta kolmesta neljästä viidestä kuudesta seitsemästä kahdeksasta yhdeksästä kymmenestä ";

// The elative demonstratives: a phrase with one is left to the pronoun
// table, which gives the demonstrative its own preposition ("näistä": of
// these).
constexpr RuleList kElativeDemonstratives = U" tästä tuosta siitä näistä noista niistä ";

constexpr RuleList kGenitivePronouns =
    U" minun sinun hänen meidän teidän heidän sen niiden tämän tuon näiden noiden ";

// The personal pronouns as a verb's object, partitive or accusative.
constexpr RuleList kObjectPronounForms =
    U" minua sinua häntä meitä teitä heitä minut sinut hänet meidät teidät heidät ";

constexpr RuleList kObjectPronouns = U" me you him her it us them this that these those ";

// How many words the governor may stand before the governed word, and
// after it; a word that opens its clause is governed by a word anywhere
// later in the clause ("Jälkimmäiseltä on kuitenkin vaikea välttyä": the
// latter is hard to escape, "Uutisesta en tiennyt mitään": I knew nothing
// about the news).
constexpr long kReachBefore = 4;
constexpr long kReachAfter = 1;
constexpr long kReachAfterFromClauseStart = 8;

// The forms of "olla" and of the negation verb, which stand between a
// fronted word and the infinitive or participle that governs it.
constexpr RuleList kOllaAndNegationBeforeGovernor =
    U" on ovat oli olivat ole olla olisi olisivat olen olet olemme olette olin olit olimme olitte "
    U"ei en et emme ette eivät ";

// The modal verbs before the infinitive that governs the word ("Asiasta ei
// voi puhua": one cannot speak about the thing).
constexpr RuleList kModalsBeforeGovernor =
    U" voi voin voit voimme voitte voivat voisi voisin voisimme voisivat voinut voineet täytyy täytyi "
    U"pitää pitäisi kannattaa kannattaisi halusi haluaa haluan haluavat haluaisi aikoo aikovat ";

// Splits a waiting preposition and owner word ("from his") into the two;
// a waiting text of another shape is left whole.
void Split_Owner_Word(Text& leading, Text& owner) {
    const long blank = InStr(leading, U" ");
    if (blank < 2 || InStr(blank + 1, leading, U" ") > 0) return;
    const Text last = Mid(leading, blank + 1);
    if (!InList(last, U" my your his her its our their ")) return;
    owner = last;
    leading = Left(leading, blank - 1);
}

// `word` begins with one of `stems`.
bool Begins_With_One_Of(TextView word, const std::vector<TextView>& stems) {
    for (TextView stem : stems)
        if (word.size() >= stem.size() && word.substr(0, stem.size()) == stem) return true;
    return false;
}

// The stems of a blank-framed list of beginnings ("kerto kerro"), grouped
// by their first letter below 256: a word is compared with the stems of its
// own first letter only.
struct Stems_By_Letter {
    static constexpr size_t kLetters = 256;
    std::vector<TextView> of_letter[kLetters];
    explicit Stems_By_Letter(TextView stems) {
        for (size_t i = 0; i < stems.size(); ++i) {
            if (stems[i] == U' ' || (i > 0 && stems[i - 1] != U' ') || stems[i] >= kLetters) continue;
            const size_t end = stems.find(U' ', i);
            of_letter[stems[i]].push_back(stems.substr(i, end - i));
        }
    }
    // `word` (its first letter below 256) begins with one of the stems.
    bool Begins(TextView word) const { return Begins_With_One_Of(word, of_letter[word[0]]); }
};

// The source word at slot `k` is a word of the clause (not a mark), given
// in small letters; a mark or a clause opener ends the search.
bool Clause_Word(long k, Text& word) {
    if (k < 1 || k > SourceCount) return false;
    Lower_Into(word, SourceWords[k]);
    if (word.empty() || !Is_Letter(word[0])) return false;
    // An infinitive of the -ma form governs a phrase of its own
    // ("löytyi roikkumassa poijusta": was found hanging from the buoy).
    if (Ends_In(word, 5, U" massa mässä masta mästä ")) return false;
    return !InList(word, kClauseOpeners);
}

// The current word opens its clause: the sentence's first word, or one
// after a mark or a clause opener.
bool Governed_Word_Opens_Clause() {
    Text word;
    return SourceIndex <= 1 || SourceWords[SourceIndex - 1] != U" "sv || !Clause_Word(SourceIndex - 2, word);
}

enum class Governor_Found { None, Other, Governs };

// Whether `word` governs the case; a governor of another case or of a word
// further off ends the search as well ("pitäisi maksaa osuutensa
// veroista": the nearer "maksaa" is the verb of the phrase).
// The rows of kGovernors with a stem that begins with a letter, in the
// table's order, for each letter below 256, each with its stems of that
// letter: a word is compared with the rows of its first letter only (most
// words of a clause begin as no governor).
struct Governor_Rows_By_Letter {
    static constexpr size_t kLetters = Stems_By_Letter::kLetters;
    struct Row_Stems {
        uint8_t row;
        std::vector<TextView> stems;
    };
    std::vector<Row_Stems> rows[kLetters];
    Governor_Rows_By_Letter() {
        static_assert(std::size(kGovernors) < 256);
        for (uint8_t r = 0; r < std::size(kGovernors); ++r) {
            const TextView stems = kGovernors[r].stems.view;
            for (size_t i = 0; i < stems.size(); ++i) {
                if (stems[i] == U' ' || (i > 0 && stems[i - 1] != U' ') || stems[i] >= kLetters) continue;
                std::vector<Row_Stems>& of_letter = rows[stems[i]];
                if (of_letter.empty() || of_letter.back().row != r) of_letter.push_back({r, {}});
                of_letter.back().stems.push_back(stems.substr(i, stems.find(U' ', i) - i));
            }
        }
    }
};

Governor_Found Governs(const Text& word, Governed_Case governed, bool next_to, bool pronoun,
                       TextView& preposition) {
    static const Governor_Rows_By_Letter by_letter;
    static const Stems_By_Letter no_governors(kNoGovernors.view);
    if (word.empty() || word[0] >= Governor_Rows_By_Letter::kLetters) return Governor_Found::None;
    // A form that reads as the verb far more often is the verb ("Kerroin
    // hänelle": I told him, not the coefficient).
    if (no_governors.Begins(word)) {
        const FormReading* row = Find_Form_Reading(word);
        if (row == nullptr || !(row->flags & kFormReadingVerbLikelier)) return Governor_Found::None;
    }
    Governor_Found found = Governor_Found::None;
    for (const Governor_Rows_By_Letter::Row_Stems& of_row : by_letter.rows[word[0]]) {
        const Governor_Row& row = kGovernors[of_row.row];
        if (!Begins_With_One_Of(word, of_row.stems)) continue;
        if (row.governed != governed || (row.next_to && !next_to)) {
            found = Governor_Found::Other;
            continue;
        }
        preposition = row.complement && pronoun ? U"like"sv : row.preposition;
        return Governor_Found::Governs;
    }
    return found;
}

// The governor's preposition for the case, searched in the clause around
// the current word. Returns false when no governor of the case stands there.
// A genitive before the word (`across_genitive`) belongs to its phrase:
// the search starts before it, and looks back only.
bool Governor_Preposition(Governed_Case governed, long reach_before, bool pronoun, TextView& preposition,
                          bool across_genitive = false) {
    Text word;
    // Separators stand between words: the word before is two slots back.
    for (long k = SourceIndex - (across_genitive ? 4 : 2), n = 0; n < reach_before; k -= 2, ++n) {
        if (SourceWords[k + 1] != U" "sv || !Clause_Word(k, word)) break;
        const Governor_Found found = Governs(word, governed, n == 0, pronoun, preposition);
        if (found == Governor_Found::Governs) return true;
        if (found == Governor_Found::Other) return false;
    }
    if (across_genitive) return false;
    const long reach_after =
        reach_before > 1 && Governed_Word_Opens_Clause() ? kReachAfterFromClauseStart : kReachAfter;
    for (long k = SourceIndex + 2, n = 0; n < reach_after; k += 2, ++n) {
        // A slot emptied by a phrase joined into the next one ("ei voi").
        if (reach_after > 1 && k < SourceCount && SourceWords[k].empty() && SourceWords[k - 1] == U" "sv)
            continue;
        if (SourceWords[k - 1] != U" "sv || !Clause_Word(k, word)) break;
        const Governor_Found found = Governs(word, governed, false, pronoun, preposition);
        if (found == Governor_Found::Governs) return true;
        // Further off, the clause's own verb or a governor of another case
        // ends the search: "Kaupungista tuli mies kertomaan" (from the city
        // came a man to tell) is no telling about the city.
        if (found == Governor_Found::Other ||
            (Reads_As_Finite_Verb(word) && !InList(word, kOllaAndNegationBeforeGovernor) &&
             !InList(word, kModalsBeforeGovernor)))
            break;
    }
    return false;
}

// Whether a stem of `word` may end in one of `endings`: a stem is the word
// less a suffix of 0, 2, 3 or 4 letters (the lengths of In_Case's suffixes),
// of five letters or more, and one that ends in an ending ends in the last
// two letters of one, which the list's pair set holds. The letters are
// lowered one by one as LowerCaseWord lowers a word of up to 32 letters; a
// longer word is let through. False only where In_Case is false.
bool Stem_May_End_In(TextView word, const RuleList& endings) {
    if (word.size() > 32) return true;
    for (const size_t cut : {size_t{0}, size_t{2}, size_t{3}, size_t{4}}) {
        if (word.size() < cut + 5) break;
        const size_t end = word.size() - cut;
        if (endings.end_pairs & RuleList::Pair_Bit(LCase_Char(word[end - 2]), LCase_Char(word[end - 1])))
            return true;
    }
    return false;
}

// The word ends in one of the case's endings, or in one with a possessive
// suffix or a clitic after it ("matkastaan": from his trip, "johonkin": to
// some).
bool In_Case(TextView word, const Case_Endings& c) {
    // The endings after the case's own, the empty one first.
    static constexpr TextView kAfterCase[] = {U""sv,    U"ni"sv,   U"si"sv,  U"mme"sv, U"nne"sv,
                                              U"nsa"sv, U"nsä"sv,  U"an"sv,  U"än"sv,  U"en"sv,
                                              U"kin"sv, U"kaan"sv, U"kään"sv};
    // Every reading leaves a stem of five letters or more.
    if (word.size() < 5 || !Stem_May_End_In(word, c.endings)) return false;
    const LowerCaseWord lower(word);
    const TextView whole = lower;
    for (TextView suffix : kAfterCase) {
        // A suffix whose last letter is not the word's cannot end it: that
        // one letter is compared before the whole suffix.
        if (!suffix.empty() && suffix.back() != whole.back()) continue;
        if (whole.size() < suffix.size() + 5 || whole.substr(whole.size() - suffix.size()) != suffix)
            continue;
        const TextView stem = whole.substr(0, whole.size() - suffix.size());
        for (long k = 3; k <= 4; ++k)
            if (Ends_In(stem, k, c.endings)) return true;
    }
    return false;
}

// The case of the current word, by its ending and the preposition its
// analysis gave it.
const Case_Endings* Case_Of_Word(TextView waiting) {
    for (const Case_Endings& c : kCases)
        if (InList(waiting, c.plain) && In_Case(S(0), c)) return &c;
    return nullptr;
}

// The words of the elative phrase that ends with the current word (an
// adjective or a number before its noun) go back to `first`, 0 or a negative
// even offset; whether a word that counts a part of it stands right before
// the phrase.
bool Part_Before_Elative_Phrase(const Case_Endings& elative, long& first) {
    first = 0;
    while (SourceIndex + first - 2 >= 1 && Is_Word(S(first - 1), U" "sv) && In_Case(S(first - 2), elative)) {
        first -= 2;
        if (In_List_Lower(S(first), kElativeDemonstratives)) return false;
    }
    if (SourceIndex + first - 2 < 1 || !Is_Word(S(first - 1), U" "sv) ||
        !In_List_Lower(S(first - 2), kPartWords))
        return false;
    // A number before a plural noun ("kaksi miehistä": two of the men) has
    // a rule of its own; here only a counted whole that is a number ("kaksi
    // kolmesta": two of the three) or a part word that is not a number.
    if (!In_List_Lower(S(first - 2), kNumberParts)) return true;
    for (long k = first; k <= 0; k += 2)
        if (In_List_Lower(S(k), kElativeNumbers)) return true;
    return false;
}

}  // namespace

long GovernedAcrossGenitiveAt = 0;
bool GovernedAdjectiveOpensPhrase = false;

namespace {

// The adjective that opened a governed phrase after a genitive, and the
// governor's preposition it took: the noun after it in the same case joins
// the phrase under that preposition ("yhtiön uudesta johtajasta").
struct Opened_Phrase {
    long at = 0;
    Text word;
    Text preposition;
};
Opened_Phrase OpenedGovernedPhrase;

}  // namespace

bool Governed_Case_Preposition() {
    GovernedAcrossGenitiveAt = 0;
    GovernedAdjectiveOpensPhrase = false;
    // A noun, a name or an adjective with its case's preposition waiting;
    // a personal pronoun comes whole from its table ("minulta": from me),
    // or bare with the preposition waiting, or with none ("sinusta": you).
    const bool pronoun_class = WordClass == 9 || WordClass == 29;
    // Neither a pronoun nor a word with a preposition waiting: nothing to read.
    if (!pronoun_class && (WordClass > 5 || WordClass == 3 || WordClass == 4 || PendingWord.empty()))
        return false;
    const size_t blank_at = T(0).find(U' ');
    const long blank = blank_at == Text::npos ? 0 : static_cast<long>(blank_at) + 1;
    const bool bare_pronoun = pronoun_class && blank == 0 && InList(T(0), kObjectPronouns);
    const bool pronoun =
        bare_pronoun || (pronoun_class && blank > 0 && InList(Mid(T(0), blank + 1), kObjectPronouns));
    if (!pronoun && (WordClass > 5 || WordClass == 3 || WordClass == 4 || PendingWord.empty())) return false;
    const bool waiting = !PendingWord.empty() && (!pronoun || bare_pronoun);
    Text leading = waiting ? PendingWord : (blank > 0 ? Left(T(0), blank - 1) : Text());
    // A noun with a possessive suffix waits with its case's preposition and
    // its owner word ("lapsuudestaan": from his childhood, "äidilleen": to
    // her mother); the owner stays after the governor's preposition.
    Text owner;
    if (waiting && !pronoun) Split_Owner_Word(leading, owner);
    const Case_Endings* governed = nullptr;
    if (leading.empty()) {
        // A bare pronoun: the case by its ending alone.
        for (const Case_Endings& c : kCases)
            if (governed == nullptr && In_Case(S(0), c)) governed = &c;
    } else if (!Has_Blank(leading) && (waiting || In_Short_List(leading, U" from to about "))) {
        // A pronoun comes from its table with its case's preposition
        // ("sinusta": about you), which the governor's replaces: "ylpeä
        // sinusta" proud of you. One that its table gave "of" ("meistä": of
        // us) keeps it.
        governed = Case_Of_Word(leading);
    }
    if (governed == nullptr) return false;
    // A word that counts a part of the elative whole: the phrase takes "of"
    // ("yksi parhaista": one of the best, "kaksi kolmesta miehestä": two of
    // the three men).
    // A name in the elative is a place ("jokainen Suomesta tullut": each
    // who came from Finland).
    if (waiting && !pronoun && governed->name == Governed_Case::Elative &&
        !(SourceIndex > 1 && Capital_Proof(Left(S(0), 1)))) {
        long first = 0;
        const bool part = Part_Before_Elative_Phrase(*governed, first);
        // The phrase's last word carries its preposition.
        if (part && !In_Case(S(2), *governed)) {
            PendingWord = owner.empty() ? U"of" : U"of " + owner;
            return false;
        }
    }
    // A genitive before the word opens its phrase, which the governor before
    // the genitive governs whole ("puhui yhtiön uudesta johtajasta": spoke
    // about the company's new leader); the genitive rules then join the
    // genitive to it under the governor's preposition.
    // The noun after such an adjective takes its preposition.
    const Opened_Phrase& opened = OpenedGovernedPhrase;
    if (waiting && opened.at == SourceIndex - 2 && SourceIndex > 2 && opened.word == S(-2) &&
        In_Case(S(-2), *governed) && Starts_With(T(-2), opened.preposition + U" ")) {
        PendingWord = opened.preposition;
        GovernedAcrossGenitiveAt = SourceIndex;
        return false;
    }
    // The genitive is a noun's or a name's in -n, as the genitive rules
    // take it; a genitive pronoun (hänen omasta) is left to the pronoun's rules.
    const bool across_genitive = waiting && SourceIndex > 3 && TargetIndex > 2 && Last_Code_Is(U"01") &&
                                 Tagged(-2, U"g1") && Gen(-2) > 0 && PrevPendingWord.empty() &&
                                 SourceWords[SourceIndex - 1] == U" "sv && Ends_With(S(-2), U"n") &&
                                 !In_List_Lower(S(-2), kGenitivePronouns) && !In_Case(S(-2), *governed) &&
                                 (WordClass == 5 ? In_Case(S(2), *governed) : !In_Case(S(2), *governed));
    // An adjective and its noun in the same case are one phrase, which the
    // rules join under the case's own preposition; a genitive before the
    // word joins it in a phrase of its own ("of the X"). The tests change
    // nothing, so the two marks are read before the endings.
    if (!across_genitive && (Tagged(-2, U"g1") || Gen(-2) > 0 || In_Case(S(2), *governed) ||
                             In_Case(S(-2), *governed) || Ends_In(LowerCaseWord(S(-2)), 3, U" nsa nsä ")))
        return false;
    if (In_List_Lower(S(-2), kOwnGovernors) || In_List_Lower(S(2), kCasePostpositions)) return false;
    if (across_genitive) {
        // A governor that takes the phrase straight leaves the genitive to
        // the rules that read it as the object's.
        TextView governor_preposition;
        if (!Governor_Preposition(governed->name, kReachBefore - 1, false, governor_preposition, true) ||
            governor_preposition.empty() || governor_preposition == TextView(leading))
            return false;
        PendingWord = Text(governor_preposition);
        GovernedAcrossGenitiveAt = SourceIndex;
        GovernedAdjectiveOpensPhrase = WordClass == 5 && In_Case(S(2), *governed);
        if (GovernedAdjectiveOpensPhrase) OpenedGovernedPhrase = {SourceIndex, S(0), PendingWord};
        return false;
    }
    // A name in the case is a place more often than a topic: only the word
    // right before it governs it ("kertoi Suomesta", "tuli Suomesta").
    const bool name = SourceIndex > 1 && Capital_Proof(Left(S(0), 1));
    TextView preposition;
    if (!Governor_Preposition(governed->name, name ? 1 : kReachBefore, pronoun, preposition) ||
        preposition == TextView(leading))
        return false;
    if (waiting) {
        PendingWord = Text(preposition);
        if (!owner.empty()) {
            PendingWord = preposition.empty() ? owner : PendingWord + U" " + owner;
            return false;
        }
        // The object that the case's preposition led keeps the article it
        // had with it: "välttyi riidalta" escaped the quarrel.
        // The sentence's first word has its capital only for its place.
        // An adjective standing for its noun takes it too: "välttyi
        // pahimmalta" escaped the worst.
        const bool noun = WordClass == 1 || WordClass == 5;
        if (SourceIndex == 1 && noun && !T(0).empty() && Lower_Proof(Mid(T(0), 2)))
            T(0) = LCase(Left(T(0), 1)) + Mid(T(0), 2);
        if (preposition.empty() && noun && !Has_Blank(T(0)) && Lower_Proof(T(0)) && !T(0).empty())
            T(0) = U"the " + T(0);
        // After the verb's object pronoun the phrase is complete: the later
        // rules would take the pronoun for the noun's owner ("varoitti
        // meitä vaarasta": warned us about the danger).
        if (WordClass == 1 && TargetIndex > 2 && !preposition.empty() && Is_Word(S(-1), U" "sv) &&
            !Has_Blank(T(0)) && Lower_Proof(T(0)) && In_List_Lower(S(-2), kObjectPronounForms)) {
            T(0) = Text(preposition) + U" the " + T(0);
            PendingWord.clear();
            return Complete(U"88");
        }
    } else {
        // The pronoun and its governor's preposition are complete: left to
        // the later rules, "with me" would read as an adessive owner and
        // "to" as a case to translate again.
        const Text rest = blank > 0 ? Mid(T(0), blank + 1) : T(0);
        T(0) = preposition.empty() ? rest : Text(preposition) + U" " + rest;
        PendingWord.clear();
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
