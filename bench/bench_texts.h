// Texts for the translation benchmark, made up for it: everyday Finnish and
// English sentences put together from templates and word lists, so that a
// long text holds thousands of different sentences rather than a few
// repeated ones, and lists of distinct made-up words for the scaling check.
// Every text is the same on every run (a fixed seed).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace quorva::bench {

// A small fixed-seed generator, so the texts do not depend on the standard
// library's distributions.
class Picker {
  public:
    // The seed is the whole state: equal seeds give equal sequences of picks, and copies of a
    // Picker go on independently. Zero is a usable seed because the added constant in Below moves
    // the state off it.
    explicit Picker(uint64_t seed) : state_(seed) {}
    // Gives an index in 0..n-1 and moves the state on one step, so every call, even one whose
    // result is dropped, changes all later picks. n must not be 0, since the remainder would
    // divide by zero.
    size_t Below(size_t n) {
        // A linear congruential step. The arithmetic is unsigned, so overflow simply wraps modulo
        // 2^64, which the generator relies on; a signed type would make the overflow undefined.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short cycles (the lowest one just
        // alternates), and a remainder by a small n leans on exactly those bits. Dropping 33 bits
        // leaves the upper 31, which are better mixed.
        return static_cast<size_t>((state_ >> 33) % n);
    }
    template <typename T>
    const T& From(const std::vector<T>& list) {
        // The list must hold at least one entry, as Below(0) is not allowed. The result refers
        // into the list itself, so the list has to outlive it; the sentence functions pass static
        // lists for that reason.
        return list[Below(list.size())];
    }

  private:
    // Changed by Below alone. The sentence functions take the Picker by reference so that this
    // state carries over from one sentence to the next; passing it by value would make each
    // sentence start from the same point.
    uint64_t state_;
};

// Counts the places where a visible character follows a blank or the start of the text.
// Punctuation belongs to the word it touches: "Matti ei lue kirjaa, kun ilta tuli." gives 7. An
// empty or all-blank text gives 0.
inline long Count_Words(TextView text) {
    long words = 0;
    bool in_word = false;
    for (Char c : text) {
        // Everything up to and including the space separates words, which covers tab, CR and LF,
        // so sentences joined by a blank or by a line break add up to the same count.
        bool visible = c > U' ';
        if (visible && !in_word) ++words;
        in_word = visible;
    }
    return words;
}

// Works on its own copy, so list entries passed in stay lower-case. The first character alone is
// changed: "joka päivä" becomes "Joka päivä". The empty check keeps s[0] from touching a character
// that is not there.
inline Text Capitalised(Text s) {
    if (!s.empty()) s[0] = UCase_Char(s[0]);
    return s;
}

// ---- Finnish -----------------------------------------------------------------

// A place in the cases the templates use.
struct FinnishPlace {
    // All forms are singular. For "talo" they run talo, talon, taloa, talossa, talosta, taloon,
    // talolla, talolle. The tables fill the members by position, so reordering these names would
    // silently put wrong cases into the sentences.
    Text nominative, genitive, partitive, inessive, elative, illative, adessive, allative;
};
// A person: singular and plural subject.
struct FinnishPerson {
    Text singular, plural;
};
// An adjective before a subject: singular and plural nominative.
struct FinnishAdjective {
    // The number has to match the noun that follows: "vanha mies" but "vanhat miehet". The
    // templates therefore take both words from the same member of their structs.
    Text singular, plural;
};
// A verb with a partitive object: present (he, they), past (he, they), the
// form after "ei", the form after "menee" (-maan), and objects it takes.
struct FinnishVerb {
    // Filled by position, as in lukee, lukevat, luki, lukivat, lue, lukemaan. The negative form
    // carries no person ending, because "ei" already shows the person: "Matti ei lue".
    Text present, present_plural, past, past_plural, negative, purpose;
    // Already in the partitive, which fits after the plain verb, after "ei" and after the -maan
    // form alike, so one list serves all templates. It must not be empty, because the templates
    // pick from it unconditionally.
    std::vector<Text> objects;
};
// A verb of moving: present and past, singular and plural, and the case of
// its place ('i' illative, 'e' elative).
struct FinnishMotion {
    Text present, present_plural, past, past_plural;
    // A plain char rather than a form of the place, because verb and place are picked separately
    // and joined in the template. Any value other than 'i' is treated as elative there.
    char place_case;
};

// Built on the first call and kept until the program ends, so references into it stay valid
// between calls; the other list functions work the same way. Adding, removing or moving an entry
// changes which words the fixed seed picks, and so changes every generated text that draws from
// the list.
inline const std::vector<FinnishPlace>& Finnish_Places() {
    static const std::vector<FinnishPlace> places = {
        {U"talo", U"talon", U"taloa", U"talossa", U"talosta", U"taloon", U"talolla", U"talolle"},
        {U"koulu", U"koulun", U"koulua", U"koulussa", U"koulusta", U"kouluun", U"koululla", U"koululle"},
        {U"kauppa", U"kaupan", U"kauppaa", U"kaupassa", U"kaupasta", U"kauppaan", U"kaupalla", U"kaupalle"},
        {U"kaupunki", U"kaupungin", U"kaupunkia", U"kaupungissa", U"kaupungista", U"kaupunkiin",
         U"kaupungilla", U"kaupungille"},
        {U"järvi", U"järven", U"järveä", U"järvessä", U"järvestä", U"järveen", U"järvellä", U"järvelle"},
        {U"metsä", U"metsän", U"metsää", U"metsässä", U"metsästä", U"metsään", U"metsällä", U"metsälle"},
        {U"kylä", U"kylän", U"kylää", U"kylässä", U"kylästä", U"kylään", U"kylällä", U"kylälle"},
        {U"puisto", U"puiston", U"puistoa", U"puistossa", U"puistosta", U"puistoon", U"puistolla",
         U"puistolle"},
        {U"asema", U"aseman", U"asemaa", U"asemassa", U"asemasta", U"asemaan", U"asemalla", U"asemalle"},
        {U"tori", U"torin", U"toria", U"torissa", U"torista", U"toriin", U"torilla", U"torille"},
        {U"sairaala", U"sairaalan", U"sairaalaa", U"sairaalassa", U"sairaalasta", U"sairaalaan",
         U"sairaalalla", U"sairaalalle"},
        {U"keittiö", U"keittiön", U"keittiötä", U"keittiössä", U"keittiöstä", U"keittiöön", U"keittiöllä",
         U"keittiölle"},
        {U"huone", U"huoneen", U"huonetta", U"huoneessa", U"huoneesta", U"huoneeseen", U"huoneella",
         U"huoneelle"},
        {U"ranta", U"rannan", U"rantaa", U"rannassa", U"rannasta", U"rantaan", U"rannalla", U"rannalle"},
        {U"mökki", U"mökin", U"mökkiä", U"mökissä", U"mökistä", U"mökkiin", U"mökillä", U"mökille"},
        {U"toimisto", U"toimiston", U"toimistoa", U"toimistossa", U"toimistosta", U"toimistoon",
         U"toimistolla", U"toimistolle"},
        {U"kirjasto", U"kirjaston", U"kirjastoa", U"kirjastossa", U"kirjastosta", U"kirjastoon",
         U"kirjastolla", U"kirjastolle"},
        {U"museo", U"museon", U"museota", U"museossa", U"museosta", U"museoon", U"museolla", U"museolle"},
        {U"ravintola", U"ravintolan", U"ravintolaa", U"ravintolassa", U"ravintolasta", U"ravintolaan",
         U"ravintolalla", U"ravintolalle"},
        {U"satama", U"sataman", U"satamaa", U"satamassa", U"satamasta", U"satamaan", U"satamalla",
         U"satamalle"},
        {U"tehdas", U"tehtaan", U"tehdasta", U"tehtaassa", U"tehtaasta", U"tehtaaseen", U"tehtaalla",
         U"tehtaalle"},
        {U"kirkko", U"kirkon", U"kirkkoa", U"kirkossa", U"kirkosta", U"kirkkoon", U"kirkolla", U"kirkolle"},
        {U"saari", U"saaren", U"saarta", U"saaressa", U"saaresta", U"saareen", U"saarella", U"saarelle"},
        {U"pelto", U"pellon", U"peltoa", U"pellossa", U"pellosta", U"peltoon", U"pellolla", U"pellolle"},
    };
    return places;
}

// Each pair is in the nominative, since the templates use people as subjects alone. Entries are
// lower-case because another word stands before them in each template.
inline const std::vector<FinnishPerson>& Finnish_People() {
    static const std::vector<FinnishPerson> people = {
        {U"mies", U"miehet"},        {U"nainen", U"naiset"},
        {U"poika", U"pojat"},        {U"tyttö", U"tytöt"},
        {U"opettaja", U"opettajat"}, {U"lääkäri", U"lääkärit"},
        {U"oppilas", U"oppilaat"},   {U"ystävä", U"ystävät"},
        {U"naapuri", U"naapurit"},   {U"kuljettaja", U"kuljettajat"},
        {U"myyjä", U"myyjät"},       {U"kirjailija", U"kirjailijat"},
        {U"lapsi", U"lapset"},       {U"isoäiti", U"isoäidit"},
        {U"sotilas", U"sotilaat"},   {U"maanviljelijä", U"maanviljelijät"},
        {U"pappi", U"papit"},        {U"kokki", U"kokit"},
        {U"turisti", U"turistit"},   {U"johtaja", U"johtajat"},
    };
    return people;
}

// Used as they stand at the start of a sentence, without Capitalised, so each entry needs its own
// capital. They are all third person singular subjects, to agree with "ei" and the singular verb
// forms.
inline const std::vector<Text>& Finnish_Names() {
    static const std::vector<Text> names = {U"Matti", U"Liisa", U"Pekka", U"Anna", U"Juha",
                                            U"Maija", U"Kalle", U"Sari",  U"Timo", U"Helena"};
    return names;
}

inline const std::vector<FinnishAdjective>& Finnish_Adjectives() {
    static const std::vector<FinnishAdjective> adjectives = {
        {U"vanha", U"vanhat"},      {U"nuori", U"nuoret"},
        {U"pieni", U"pienet"},      {U"iso", U"isot"},
        {U"uusi", U"uudet"},        {U"kaunis", U"kauniit"},
        {U"hyvä", U"hyvät"},        {U"väsynyt", U"väsyneet"},
        {U"iloinen", U"iloiset"},   {U"ystävällinen", U"ystävälliset"},
        {U"vihainen", U"vihaiset"}, {U"rikas", U"rikkaat"},
        {U"köyhä", U"köyhät"},      {U"hiljainen", U"hiljaiset"},
        {U"laiska", U"laiskat"},
    };
    return adjectives;
}

// Some entries rightly hold the same word twice: "etsivät" is both the present and the past plural
// of "etsii", and "syö" is both the present and the form after "ei".
inline const std::vector<FinnishVerb>& Finnish_Verbs() {
    static const std::vector<FinnishVerb> verbs = {
        {U"lukee",
         U"lukevat",
         U"luki",
         U"lukivat",
         U"lue",
         U"lukemaan",
         {U"kirjaa", U"lehteä", U"kirjettä", U"tarinaa", U"viestiä", U"runoa"}},
        {U"syö",
         U"syövät",
         U"söi",
         U"söivät",
         U"syö",
         U"syömään",
         {U"leipää", U"omenaa", U"kalaa", U"kakkua", U"keittoa", U"puuroa", U"juustoa"}},
        {U"juo",
         U"juovat",
         U"joi",
         U"joivat",
         U"juo",
         U"juomaan",
         {U"maitoa", U"kahvia", U"vettä", U"teetä", U"mehua"}},
        {U"ostaa",
         U"ostavat",
         U"osti",
         U"ostivat",
         U"osta",
         U"ostamaan",
         {U"leipää", U"kenkiä", U"paitaa", U"sokeria", U"lihaa", U"kukkia", U"polttopuita"}},
        {U"katsoo",
         U"katsovat",
         U"katsoi",
         U"katsoivat",
         U"katso",
         U"katsomaan",
         {U"elokuvaa", U"kuvaa", U"peliä", U"lintuja", U"televisiota", U"merta"}},
        {U"kirjoittaa",
         U"kirjoittavat",
         U"kirjoitti",
         U"kirjoittivat",
         U"kirjoita",
         U"kirjoittamaan",
         {U"kirjettä", U"tarinaa", U"viestiä", U"laulua", U"raporttia", U"kirjaa"}},
        {U"kuuntelee",
         U"kuuntelevat",
         U"kuunteli",
         U"kuuntelivat",
         U"kuuntele",
         U"kuuntelemaan",
         {U"laulua", U"radiota", U"musiikkia", U"uutisia", U"opettajaa"}},
        {U"etsii",
         U"etsivät",
         U"etsi",
         U"etsivät",
         U"etsi",
         U"etsimään",
         {U"avainta", U"koiraa", U"työtä", U"kissaa", U"rahaa", U"ystävää"}},
        {U"odottaa",
         U"odottavat",
         U"odotti",
         U"odottivat",
         U"odota",
         U"odottamaan",
         {U"bussia", U"junaa", U"kirjettä", U"vastausta", U"kesää", U"lääkäriä"}},
        {U"maalaa",
         U"maalaavat",
         U"maalasi",
         U"maalasivat",
         U"maalaa",
         U"maalaamaan",
         {U"taloa", U"aitaa", U"kuvaa", U"venettä", U"seinää"}},
        {U"korjaa",
         U"korjaavat",
         U"korjasi",
         U"korjasivat",
         U"korjaa",
         U"korjaamaan",
         {U"autoa", U"kattoa", U"polkupyörää", U"tuolia", U"konetta"}},
        {U"rakentaa",
         U"rakentavat",
         U"rakensi",
         U"rakensivat",
         U"rakenna",
         U"rakentamaan",
         {U"taloa", U"siltaa", U"venettä", U"tietä", U"saunaa"}},
    };
    return verbs;
}

// The coming and leaving verbs, "tulee" and "lähtee", carry 'e' so that template 1 says from
// where; the others carry 'i' and say to where.
inline const std::vector<FinnishMotion>& Finnish_Motions() {
    static const std::vector<FinnishMotion> motions = {
        {U"menee", U"menevät", U"meni", U"menivät", 'i'},
        {U"palaa", U"palaavat", U"palasi", U"palasivat", 'i'},
        {U"kävelee", U"kävelevät", U"käveli", U"kävelivät", 'i'},
        {U"ajaa", U"ajavat", U"ajoi", U"ajoivat", 'i'},
        {U"tulee", U"tulevat", U"tuli", U"tulivat", 'e'},
        {U"lähtee", U"lähtevät", U"lähti", U"lähtivät", 'e'},
        {U"juoksee", U"juoksevat", U"juoksi", U"juoksivat", 'i'},
    };
    return motions;
}

// Verbs that take a place in the inessive: present and past, singular and plural.
struct FinnishStay {
    Text present, present_plural, past, past_plural;
};
inline const std::vector<FinnishStay>& Finnish_Stays() {
    static const std::vector<FinnishStay> stays = {
        {U"istuu", U"istuvat", U"istui", U"istuivat"},
        {U"asuu", U"asuvat", U"asui", U"asuivat"},
        {U"työskentelee", U"työskentelevät", U"työskenteli", U"työskentelivät"},
        {U"nukkuu", U"nukkuvat", U"nukkui", U"nukkuivat"},
        {U"leikkii", U"leikkivät", U"leikki", U"leikkivät"},
        {U"laulaa", U"laulavat", U"lauloi", U"lauloivat"},
        {U"odottaa", U"odottavat", U"odotti", U"odottivat"},
    };
    return stays;
}

// Entries may be several words long and are lower-case, because they stand both at the end of a
// sentence and, through Capitalised, at its start. The tense is not matched to the verb, so
// "lukee" may meet "eilen"; the texts need variety more than sense.
inline const std::vector<Text>& Finnish_Times() {
    static const std::vector<Text> times = {
        U"tänään",     U"eilen",          U"huomenna",    U"aamulla",         U"illalla",
        U"joka päivä", U"viime viikolla", U"ensi kesänä", U"usein",           U"joskus",
        U"nyt",        U"heti",           U"myöhemmin",   U"koko päivän",     U"talvella",
        U"keväällä",   U"viime vuonna",   U"sunnuntaina", U"ennen aamiaista", U"kahden tunnin kuluttua",
    };
    return times;
}

// Whole clauses without a comma before or a full stop after them; the template adds both.
inline const std::vector<Text>& Finnish_Reasons() {
    static const std::vector<Text> reasons = {
        U"koska hän oli väsynyt",        U"mutta sää oli kylmä",     U"kun aurinko paistoi",
        U"vaikka satoi koko päivän",     U"koska kauppa oli kiinni", U"mutta kukaan ei vastannut",
        U"koska hänellä ei ollut aikaa", U"kun lapset nukkuivat",    U"vaikka tie oli huono",
        U"koska juna oli myöhässä",      U"mutta ovi oli lukossa",   U"kun ilta tuli",
    };
    return reasons;
}

// Each entry must take a noun in the partitive singular, as in "kaksi taloa" and "monta taloa",
// because template 6 puts that form after it. "yksi" would need the nominative and so does not fit
// here.
inline const std::vector<Text>& Finnish_Numbers() {
    static const std::vector<Text> numbers = {U"kaksi",     U"kolme",     U"neljä",    U"viisi", U"kuusi",
                                              U"seitsemän", U"kahdeksan", U"kymmenen", U"monta"};
    return numbers;
}

// One Finnish sentence, from one of the templates.
inline Text Finnish_Sentence(Picker& pick) {
    const auto& places = Finnish_Places();
    const auto& people = Finnish_People();
    const auto& adjectives = Finnish_Adjectives();
    const auto& verbs = Finnish_Verbs();
    const auto& motions = Finnish_Motions();
    const auto& stays = Finnish_Stays();
    const auto& times = Finnish_Times();
    const auto& reasons = Finnish_Reasons();
    const auto& names = Finnish_Names();
    const auto& numbers = Finnish_Numbers();
    // These follow a noun in the genitive, as in "talon takana", so template 3 uses the genitive
    // of the place before them.
    static const std::vector<Text> postpositions = {U"takana", U"edessä", U"vieressä", U"lähellä", U"alla"};
    static const std::vector<Text> passives = {U"avattiin",   U"rakennettiin", U"suljettiin",
                                               U"korjattiin", U"myytiin",      U"maalattiin"};
    // Pronoun and verb are kept in one pair because the verb form depends on the person: "Me"
    // needs "olimme". Two separate lists would produce mismatches such as "Me olin".
    static const std::vector<std::pair<Text, Text>> were = {
        {U"Minä", U"olin"}, {U"Sinä", U"olit"}, {U"Me", U"olimme"}, {U"Te", U"olitte"}};
    static const std::vector<Text> sayings = {U"sanoi", U"kertoi", U"kirjoitti", U"huomasi", U"uskoi"};

    // These three picks are made before the template is chosen and whether or not it uses them, so
    // they use up generator steps in every sentence. Moving them into the cases would change all
    // the texts. The two places are drawn independently and can be the same one.
    const FinnishVerb& verb = pick.From(verbs);
    const FinnishPlace& place = pick.From(places);
    const FinnishPlace& other = pick.From(places);
    // Below(10) gives 0 to 9; cases 0 to 8 are spelled out and 9 falls to default. A new template
    // needs both a larger number here and a case of its own, otherwise default takes it.
    switch (pick.Below(10)) {
        // Singular throughout: "Vanha mies lukee kirjaa talossa tänään." The braces around this
        // case and others limit the names declared inside; without them a jump to a later case
        // would pass over their initialisation, which C++ rejects.
        case 0: {
            const auto& adjective = pick.From(adjectives);
            return Capitalised(adjective.singular) + U" " + pick.From(people).singular + U" " + verb.present +
                   U" " + pick.From(verb.objects) + U" " + place.inessive + U" " + pick.From(times) + U".";
        }
        case 1: {
            const FinnishMotion& motion = pick.From(motions);
            // The verb decides the case of the place. With "menivät" and "talo" the sentence ends
            // in "taloon", with "tulivat" in "talosta": "Eilen vanhat miehet tulivat talosta."
            const Text& where = motion.place_case == 'i' ? place.illative : place.elative;
            return Capitalised(pick.From(times)) + U" " + pick.From(adjectives).plural + U" " +
                   pick.From(people).plural + U" " + motion.past_plural + U" " + where + U".";
        }
        // The object stays in the partitive after the negation, so the same list works as in the
        // positive sentences: "Matti ei lue kirjaa, kun ilta tuli."
        case 2:
            return pick.From(names) + U" ei " + verb.negative + U" " + pick.From(verb.objects) + U", " +
                   pick.From(reasons) + U".";
        case 3:
            // Two places at work: the first in the genitive before the postposition, the second as
            // the subject after "on", as in "Talon takana on vanha koulu."
            return Capitalised(place.genitive) + U" " + pick.From(postpositions) + U" on " +
                   pick.From(adjectives).singular + U" " + other.nominative + U".";
        case 4:
            // A second draw splits this template into two questions, "Missä mies istuu?" and
            // "Milloin Anna menee taloon?". Each therefore turns up about half as often as a
            // template with a single form.
            if (pick.Below(2) == 0)
                return U"Missä " + pick.From(people).singular + U" " + pick.From(stays).present + U"?";
            // The verb's place_case is not looked at here: all the motion verbs get a goal, either
            // illative "taloon" or allative "talolle", chosen by one more draw.
            return U"Milloin " + pick.From(names) + U" " + pick.From(motions).present + U" " +
                   (pick.Below(2) == 0 ? place.illative : place.allative) + U"?";
        case 5: {
            static const std::vector<Text> we_go = {U"menemme", U"lähdemme", U"kävelemme", U"ajamme"};
            // Drawn independently of the first verb, so both can be the same. Each purpose form is
            // followed by an object from its own verb's list, which avoids pairs such as "syömään
            // kirjaa".
            const FinnishVerb& second = pick.From(verbs);
            return U"Huomenna " + pick.From(we_go) + U" " + place.illative + U" " + verb.purpose + U" " +
                   pick.From(verb.objects) + U" ja " + second.purpose + U" " + pick.From(second.objects) +
                   U".";
        }
        // The verb stays singular, "oli", even with several things, because a number with a
        // partitive takes a singular verb in Finnish: "Kylässä oli kaksi taloa ja kolme järveä."
        // The third place is drawn inside the template.
        case 6:
            return Capitalised(place.inessive) + U" oli " + pick.From(numbers) + U" " + other.partitive +
                   U" ja " + pick.From(numbers) + U" " + pick.From(places).partitive + U".";
        // The comma before "että" is required in Finnish. The person is singular and so is the
        // past form: "Anna sanoi, että mies luki kirjaa torilla."
        case 7:
            return pick.From(names) + U" " + pick.From(sayings) + U", että " + pick.From(people).singular +
                   U" " + verb.past + U" " + pick.From(verb.objects) + U" " + other.adessive + U".";
        // The object of a Finnish passive stands in the nominative, hence adjective.singular with
        // other.nominative: "Kaupungissa rakennettiin uusi talo eilen."
        case 8:
            return Capitalised(place.inessive) + U" " + pick.From(passives) + U" " +
                   pick.From(adjectives).singular + U" " + other.nominative + U" " + pick.From(times) + U".";
        default: {
            const FinnishStay& stay = pick.From(stays);
            // Binds both halves of one pair by reference, so pronoun and verb agree. A full result
            // reads "Me olimme metsässä, kun lapset nukkuivat talossa."
            const auto& [pronoun, was] = pick.From(were);
            return pronoun + U" " + was + U" " + other.inessive + U", kun " + pick.From(people).plural +
                   U" " + stay.past_plural + U" " + place.inessive + U".";
        }
    }
}

// ---- English ----------------------------------------------------------------

struct EnglishNoun {
    Text singular, plural;
};
// A verb with its objects: base, third person, past.
struct EnglishVerb {
    // Base serves after "does not" and "to", third after a singular subject, past in reported
    // speech. A preposition belongs in all three, as in "wait for", "waits for", "waited for",
    // since the object is added directly after the form.
    Text base, third, past;
    // Each object brings its own article, or none where English has none ("a book", "bread"), so
    // the templates add nothing before it. The list must not be empty.
    std::vector<Text> objects;
};

// The singular is used after "the" or after an adjective with its article, the plural after a
// number. Irregular spellings such as "cities" and "churches" are written out, as no code here
// forms plurals.
inline const std::vector<EnglishNoun>& English_Places() {
    static const std::vector<EnglishNoun> places = {
        {U"house", U"houses"},
        {U"school", U"schools"},
        {U"shop", U"shops"},
        {U"city", U"cities"},
        {U"lake", U"lakes"},
        {U"forest", U"forests"},
        {U"village", U"villages"},
        {U"park", U"parks"},
        {U"station", U"stations"},
        {U"market", U"markets"},
        {U"hospital", U"hospitals"},
        {U"kitchen", U"kitchens"},
        {U"room", U"rooms"},
        {U"beach", U"beaches"},
        {U"cottage", U"cottages"},
        {U"office", U"offices"},
        {U"library", U"libraries"},
        {U"museum", U"museums"},
        {U"restaurant", U"restaurants"},
        {U"harbour", U"harbours"},
        {U"factory", U"factories"},
        {U"church", U"churches"},
        {U"island", U"islands"},
        {U"field", U"fields"},
        {U"garden", U"gardens"},
        {U"bridge", U"bridges"},
    };
    return places;
}

inline const std::vector<EnglishNoun>& English_People() {
    static const std::vector<EnglishNoun> people = {
        {U"man", U"men"},
        {U"woman", U"women"},
        {U"boy", U"boys"},
        {U"girl", U"girls"},
        {U"teacher", U"teachers"},
        {U"doctor", U"doctors"},
        {U"pupil", U"pupils"},
        {U"friend", U"friends"},
        {U"neighbour", U"neighbours"},
        {U"driver", U"drivers"},
        {U"seller", U"sellers"},
        {U"writer", U"writers"},
        {U"child", U"children"},
        {U"grandmother", U"grandmothers"},
        {U"soldier", U"soldiers"},
        {U"farmer", U"farmers"},
        {U"priest", U"priests"},
        {U"cook", U"cooks"},
        {U"tourist", U"tourists"},
        {U"manager", U"managers"},
    };
    return people;
}

inline const std::vector<Text>& English_Names() {
    static const std::vector<Text> names = {U"John",  U"Mary",  U"Peter", U"Anna", U"Tom",
                                            U"Sarah", U"David", U"Emma",  U"Mark", U"Helen"};
    return names;
}

inline const std::vector<Text>& English_Adjectives() {
    static const std::vector<Text> adjectives = {U"old",       U"young", U"small", U"big",   U"new",
                                                 U"beautiful", U"good",  U"tired", U"happy", U"friendly",
                                                 U"angry",     U"rich",  U"poor",  U"quiet", U"lazy"};
    return adjectives;
}

// "read" stands as both base and past on purpose: the two are spelled alike.
inline const std::vector<EnglishVerb>& English_Verbs() {
    static const std::vector<EnglishVerb> verbs = {
        {U"read",
         U"reads",
         U"read",
         {U"a book", U"the newspaper", U"a letter", U"a story", U"the message", U"a poem"}},
        {U"eat",
         U"eats",
         U"ate",
         {U"bread", U"an apple", U"fish", U"a cake", U"soup", U"porridge", U"cheese"}},
        {U"drink", U"drinks", U"drank", {U"milk", U"coffee", U"water", U"tea", U"juice"}},
        {U"buy",
         U"buys",
         U"bought",
         {U"bread", U"new shoes", U"a shirt", U"sugar", U"meat", U"flowers", U"firewood"}},
        {U"watch", U"watches", U"watched", {U"a film", U"the birds", U"a game", U"television", U"the sea"}},
        {U"write",
         U"writes",
         U"wrote",
         {U"a letter", U"a story", U"a message", U"a song", U"a report", U"a book"}},
        {U"hear", U"hears", U"heard", {U"a song", U"the radio", U"music", U"the news", U"the teacher"}},
        {U"find", U"finds", U"found", {U"the key", U"a dog", U"work", U"the cat", U"money", U"a friend"}},
        {U"wait for",
         U"waits for",
         U"waited for",
         {U"the bus", U"the train", U"a letter", U"an answer", U"the summer"}},
        {U"paint", U"paints", U"painted", {U"the house", U"a fence", U"a picture", U"the boat", U"the wall"}},
        {U"repair",
         U"repairs",
         U"repaired",
         {U"the car", U"the roof", U"a bicycle", U"the chair", U"the machine"}},
        {U"build", U"builds", U"built", {U"a house", U"a bridge", U"a boat", U"a road", U"a sauna"}},
    };
    return verbs;
}

// Lower-case except for proper names such as "Sunday", since an entry can end a sentence or,
// through Capitalised, open one.
inline const std::vector<Text>& English_Times() {
    static const std::vector<Text> times = {
        U"today",
        U"yesterday",
        U"tomorrow",
        U"in the morning",
        U"in the evening",
        U"every day",
        U"last week",
        U"next summer",
        U"often",
        U"sometimes",
        U"now",
        U"at once",
        U"later",
        U"all day",
        U"in the winter",
        U"in the spring",
        U"last year",
        U"on Sunday",
        U"before breakfast",
        U"in two hours",
    };
    return times;
}

inline const std::vector<Text>& English_Reasons() {
    static const std::vector<Text> reasons = {
        U"because she was tired",      U"but the weather was cold",         U"when the sun was shining",
        U"although it rained all day", U"because the shop was closed",      U"but nobody answered",
        U"because he had no time",     U"while the children were sleeping", U"although the road was bad",
        U"because the train was late", U"but the door was locked",          U"when the evening came",
    };
    return reasons;
}

inline Text With_Article(TextView word) {
    Char first = word.empty() ? U' ' : LCase_Char(word[0]);
    bool vowel = first == U'a' || first == U'e' || first == U'i' || first == U'o' || first == U'u';
    return (vowel ? U"an " : U"a ") + Text(word);
}

// One English sentence, from one of the templates.
inline Text English_Sentence(Picker& pick) {
    const auto& places = English_Places();
    const auto& people = English_People();
    const auto& adjectives = English_Adjectives();
    const auto& verbs = English_Verbs();
    const auto& times = English_Times();
    const auto& reasons = English_Reasons();
    const auto& names = English_Names();
    // Every entry asks for a plural, as template 6 puts "There were" before it and a plural noun
    // after it; "one" would not fit.
    static const std::vector<Text> numbers = {U"two",   U"three", U"four", U"five", U"six",
                                              U"seven", U"eight", U"ten",  U"many", U"a few"};
    static const std::vector<Text> relations = {U"behind", U"in front of", U"next to", U"near", U"under"};
    static const std::vector<Text> passives = {U"opened",   U"built", U"closed",
                                               U"repaired", U"sold",  U"painted"};
    static const std::vector<Text> goes = {U"went", U"walked", U"drove", U"returned", U"ran", U"came back"};
    // This list and the -ing list below it are drawn from separately, the base forms after "does"
    // and the others after "were", so their order need not match.
    static const std::vector<Text> stays = {U"sit", U"live", U"work", U"sleep", U"play", U"sing", U"wait"};
    static const std::vector<Text> staying = {U"sitting", U"living",  U"working", U"sleeping",
                                              U"playing", U"singing", U"waiting"};
    static const std::vector<Text> sayings = {U"said", U"told us", U"wrote", U"noticed", U"believed"};

    // As in Finnish_Sentence, three draws are spent before the template is chosen, used or not,
    // and the two places can coincide.
    const EnglishVerb& verb = pick.From(verbs);
    const EnglishNoun& place = pick.From(places);
    const EnglishNoun& other = pick.From(places);
    switch (pick.Below(10)) {
        case 0:
            return U"The " + pick.From(adjectives) + U" " + pick.From(people).singular + U" " + verb.third +
                   U" " + pick.From(verb.objects) + U" in the " + place.singular + U" " + pick.From(times) +
                   U".";
        // The verbs in this list must all go with "to the", because the template fixes the
        // preposition: "Yesterday the tired boys ran to the lake."
        case 1:
            return Capitalised(pick.From(times)) + U" the " + pick.From(adjectives) + U" " +
                   pick.From(people).plural + U" " + pick.From(goes) + U" to the " + place.singular + U".";
        // "does not" already carries the person, so the base form follows: "Mary does not eat
        // fish", where the third person would give "does not eats".
        case 2:
            return pick.From(names) + U" does not " + verb.base + U" " + pick.From(verb.objects) + U", " +
                   pick.From(reasons) + U".";
        // The article must agree with the adjective rather than the noun, so With_Article receives
        // the adjective: "There is an old house near the lake."
        case 3:
            return U"There is " + With_Article(pick.From(adjectives)) + U" " + other.singular + U" " +
                   pick.From(relations) + U" the " + place.singular + U".";
        case 4:
            if (pick.Below(2) == 0)
                return U"Where does the " + pick.From(people).singular + U" " + pick.From(stays) + U"?";
            return U"When will " + pick.From(names) + U" come to the " + place.singular + U"?";
        case 5: {
            // An independent draw that may repeat the first verb; its object comes from its own
            // list so that verb and object fit together.
            const EnglishVerb& second = pick.From(verbs);
            return U"Tomorrow we will go to the " + place.singular + U" to " + verb.base + U" " +
                   pick.From(verb.objects) + U" and to " + second.base + U" " + pick.From(second.objects) +
                   U".";
        }
        case 6:
            return U"There were " + pick.From(numbers) + U" " + other.plural + U" and " + pick.From(numbers) +
                   U" " + pick.From(places).plural + U" in the " + place.singular + U".";
        case 7:
            return pick.From(names) + U" " + pick.From(sayings) + U" that the " + pick.From(people).singular +
                   U" " + verb.past + U" " + pick.From(verb.objects) + U" at the " + other.singular + U".";
        case 8:
            // The order matters: the article is added first and the capital second, giving "An old
            // house was sold in the city today." Capitalising the adjective first would give "an
            // Old".
            return Capitalised(With_Article(pick.From(adjectives))) + U" " + other.singular + U" was " +
                   pick.From(passives) + U" in the " + place.singular + U" " + pick.From(times) + U".";
        default:
            return U"We were in the " + other.singular + U" when the " + pick.From(people).plural +
                   U" were " + pick.From(staying) + U" in the " + place.singular + U".";
    }
}

// ---- whole texts ------------------------------------------------------------------

// Sentences of one language up to `words` words, five or six to a paragraph,
// paragraphs on lines of their own.
inline Text Varied_Text(bool english, long words, uint64_t seed = 20240611) {
    Picker pick(seed);
    Text text;
    long count = 0;
    long in_paragraph = 0;
    while (count < words) {
        Text sentence = english ? English_Sentence(pick) : Finnish_Sentence(pick);
        // Counting each sentence alone keeps the work linear in the length; recounting the growing
        // text would not. The separators added below hold no visible characters, so the sum equals
        // the count of the joined text.
        count += Count_Words(sentence);
        text += sentence;
        // The limit is drawn anew after each sentence. Sentences 1 to 4 cannot reach it, the fifth
        // ends the paragraph if the draw is 0, and the sixth ends it in either case. The draw is
        // made even when it cannot matter, so skipping it would change the sentences that follow.
        if (++in_paragraph >= 5 + static_cast<long>(pick.Below(2))) {
            text += U"\r\n";
            in_paragraph = 0;
        } else {
            text += U" ";
        }
    }
    return text;
}

// Made-up word number `i`: four syllables of the language by the digits of
// i in the syllables' base, so no two numbers give the same word.
inline Text Distinct_Word(bool english, long i) {
    // The syllables must all be different and of equal length, two letters here and three in the
    // English list. Then a word splits back into its syllables in one way, which is what makes
    // different digits give different words.
    static const std::vector<Text> finnish = {U"ka", U"lo", U"mi", U"su", U"ta", U"ve", U"ro", U"pu",
                                              U"ni", U"jä", U"hö", U"le", U"sa", U"ko", U"ti", U"ru",
                                              U"mä", U"ne", U"pa", U"vi", U"tu", U"la", U"ho", U"ky",
                                              U"se", U"ma", U"ri", U"no", U"hu", U"pe", U"li", U"va"};
    static const std::vector<Text> english_syllables = {
        U"bel", U"tor", U"mun", U"das", U"fen", U"gri", U"hal", U"ket", U"lin", U"mor", U"nep",
        U"pra", U"quo", U"ris", U"sto", U"tam", U"ver", U"wal", U"bro", U"cal", U"dun", U"fis",
        U"gan", U"hob", U"jer", U"kil", U"lum", U"mip", U"nob", U"pel", U"rut", U"sil"};
    const auto& syllables = english ? english_syllables : finnish;
    // Both lists hold 32 syllables, so four digits cover 32^4 = 1048576 numbers. Words differ for
    // i from 0 to 1048575; number 1048576 gives the word of 0 again.
    const size_t base = syllables.size();
    // i must not be negative: the conversion would turn it into a huge unsigned number whose low
    // digits repeat the word of some valid i.
    size_t n = static_cast<size_t>(i);
    Text word;
    // The lowest digit comes first. For i = 33 the digits are 1, 1, 0, 0, giving "lolokaka" in
    // Finnish and "tortorbelbel" in English. Small numbers are padded with syllable 0, so all
    // words of a language have the same number of letters.
    for (int k = 0; k < 4; ++k) {
        word += syllables[n % base];
        n /= base;
    }
    return word;
}

// `count` made-up words, all different, one to a line.
inline Text Distinct_Words(bool english, long count) {
    Text text;
    for (long i = 0; i < count; ++i) {
        text += Distinct_Word(english, i);
        text += U"\r\n";
    }
    return text;
}

// Distinct made-up words, a blank between them, on one line of at least
// `bytes` bytes of UTF-8, with no full stop anywhere.
inline Text Distinct_Words_On_One_Line(bool english, size_t bytes) {
    Text text;
    size_t utf8_bytes = 0;
    for (long i = 0; utf8_bytes < bytes; ++i) {
        // The blank goes before each word except the first, so the line neither starts nor ends
        // with one. It is a single byte in UTF-8 and counts towards the size.
        if (i > 0) {
            text += U' ';
            ++utf8_bytes;
        }
        Text word = Distinct_Word(english, i);
        // UTF-8 takes one byte below 0x80 and two up to 0x7FF. The syllables go no further than
        // "ä" and "ö", so two cases are enough; a syllable with a character from 0x800 on would be
        // counted too short.
        for (Char c : word)
            utf8_bytes += c < 0x80 ? 1 : 2;
        text += word;
    }
    return text;
}

}  // namespace quorva::bench
