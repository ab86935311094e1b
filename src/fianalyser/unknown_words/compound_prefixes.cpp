// The fixed English modifiers of frequent first parts of Finnish compounds,
// and the two last parts whose translation is fixed.
#include "fianalyser/unknown_words/compound_prefixes.h"

#include <algorithm>
#include <unordered_map>

#include "dictionary/text_hash.h"

namespace quorva {

namespace {

// The hash for a map keyed by views. The map compares keys by their letters, not their addresses,
// so a part cut out of a longer word finds its literal without a Text being built for the lookup.
struct Text_View_Hash {
    size_t operator()(TextView text) const { return static_cast<size_t>(Hash_Text(text)); }
};

}  // namespace

// Entries pair with EnglishPrefixes by position alone, so an insertion, removal or move here needs
// the same one there. The array size refuses a surplus entry, but a list one short still compiles:
// its last place becomes an empty view, and the pairs after the gap shift. Order also decides
// between repeats: "yli" stands at 14 and 31, so it gives "senior" and not "over"; "pako" gives
// "escape" and not "exhaust".
const std::array<TextView, kPrefixCount> FinnishPrefixes = {
    U"vale",     U"piiri",     U"vale",     U"uus",       U"arvo",     U"moni",      U"lisä",    U"levitys",
    U"löytö",    U"kauko",     U"loppu",    U"nuor",      U"pako",     U"erä",       U"yli",     U"jätti",
    U"johtaja",  U"kerros",    U"kanta",    U"pää",       U"jousto",   U"puu",       U"kohtaus", U"pien",
    U"nuor",     U"ihmis",     U"tuki",     U"pako",      U"yhteis",   U"täys",      U"eri",     U"yli",
    U"väli",     U"vara",      U"psyko",    U"moni",      U"sivistys", U"epä",       U"ensi",    U"tulos",
    U"varus",    U"luku",      U"keski",    U"erikois",   U"koe",      U"ala",       U"yö",      U"pää",
    U"puu",      U"vara",      U"syys",     U"sivu",      U"alku",     U"murto",     U"osuus",   U"elin",
    U"lisä",     U"mieli",     U"kanta",    U"etu",       U"ammatti",  U"purku",     U"keskus",  U"vaali",
    U"pika",     U"uudelleen", U"osto",     U"ala",       U"sotilas",  U"raha",      U"irto",    U"vasta",
    U"osto",     U"aloitus",   U"loppu",    U"oppi",      U"täysi",    U"onnen",     U"jälki",   U"asuin",
    U"tammi-",   U"helmi-",    U"yhtenäis", U"kasvis",    U"mies",     U"nais",      U"jätti",   U"vale",
    U"pakko",    U"erityis",   U"ennuste",  U"ydin",      U"erillis",  U"paluu",     U"alennus", U"teko",
    U"todistus", U"kunnia",    U"työväen",  U"kaupungin", U"kansan",   U"jäteveden", U"lääni",   U"virran",
    U"vian",     U"maata",     U"maa",      U"siirtymä",  U"kaivaus",  U"myöntä",    U"kesto",   U"oikeus",
    U"ennätys",  U"kolmas",    U"nelos",    U"vitos",
};

// The text is handed out exactly as written here, with the hyphen of "non-" and "re-" and the
// capital of "January".
const std::array<TextView, kPrefixCount> EnglishPrefixes = {
    U"fake",
    U"district",
    U"false",
    U"new",
    U"valuable",
    U"multi",
    U"additional",
    U"distribution",
    U"found",
    U"long-distance",
    U"final",
    U"young",
    U"escape",
    U"outback",
    U"senior",
    U"giant",
    U"leader",
    U"layer",
    U"stock",
    U"main",
    U"flexible",
    U"wooden",
    U"attack",
    U"small",
    U"young",
    U"human",
    U"support",
    U"exhaust",
    U"joint",
    U"full",
    U"different",
    U"over",
    U"interim",
    U"spare",
    U"psycho",
    U"multi",
    U"cultural",
    U"non-",
    U"first",
    U"result",
    U"equipment",
    U"reading",
    U"central",
    U"special",
    U"trial",
    U"bottom",
    U"night",
    U"main",
    U"wood",
    U"deputy",
    U"autumn",
    U"side",
    U"initial",
    U"fraction",
    U"cooperative",
    U"living",
    U"additional",
    U"favourite",
    U"regular",
    U"front",
    U"professional",
    U"demolishment",
    U"centre",
    U"election",
    U"quick",
    U"re-",
    U"shopping",
    U"bottom",
    U"military",
    U"finance",
    U"free",
    U"counter",
    U"purchase",
    U"initial",
    U"final",
    U"learning",
    U"full",
    U"lucky",
    U"after",
    U"residential",
    U"January",
    U"February",
    U"combined",
    U"plant",
    U"male",
    U"female",
    U"giant",
    U"fake",
    U"compulsory",
    U"special",
    U"forecast",
    U"core",
    U"separate",
    U"return",
    U"discount",
    U"artificial",
    U"certificate",
    U"honorary",
    U"workers",
    U"town",
    U"national",
    U"sewage",
    U"district",
    U"power",
    U"fault",
    U"countries",
    U"country",
    U"transition",
    U"excavation",
    U"favourable",
    U"long-lasting",
    U"court",
    U"record-breaking",
    U"third",
    U"fourth",
    U"fifth",
};

// Paired by position with the list below. These are separate from the prefixes: "syöpä" is no
// prefix entry, so Prefix_English gives nothing for it.
const std::array<TextView, 2> PartOverrideFinnish = {U"syöpä", U"piiri"};
const std::array<TextView, 2> PartOverrideEnglish = {U"cancer", U"district"};

// A plain pass from the front, which suits a very short list. It stops at the end of the shorter
// list, so an entry without a partner is never read.
Text Column_English(std::span<const TextView> finnish, std::span<const TextView> english, TextView part) {
    for (size_t i = 0; i < finnish.size() && i < english.size(); ++i)
        if (finnish[i] == part) return Text(english[i]);
    return Text();
}

// Both statics are built on the first call and only read afterwards. The map's keys are views of
// the string literals, which live as long as the program.
Text Prefix_English(TextView part) {
    // Every split of an unknown word asks for its first part: the column is
    // found by one hash probe instead of a pass over the whole list. A part
    // listed twice takes its first place, as the pass finds it.
    static const std::unordered_map<TextView, size_t, Text_View_Hash> places = [] {
        std::unordered_map<TextView, size_t, Text_View_Hash> made;
        // emplace leaves a key that is already there untouched, which keeps the first place:
        // "vale" stays at 0 ("fake") when 2 ("false") comes by. Assigning through the index
        // operator would let the last one win.
        for (size_t i = 0; i < FinnishPrefixes.size(); ++i)
            made.emplace(FinnishPrefixes[i], i);
        return made;
    }();
    // The part-by-part split asks for every first part of the word, most of
    // them longer than any listed part: those are told by their length,
    // without hashing them.
    static const size_t longest = [] {
        // Taken from the list itself, so a longer new entry raises the limit unaided. At present
        // it is 9, from "uudelleen", "kaupungin" and "jäteveden".
        size_t most = 0;
        for (TextView prefix : FinnishPrefixes)
            most = std::max(most, prefix.size());
        return most;
    }();
    // A part of exactly the longest length must still be looked up, hence the strict comparison:
    // ten letters return here, nine go on.
    if (part.size() > longest) return Text();
    const auto place = places.find(part);
    // The place is an index into the Finnish list; both arrays have kPrefixCount entries, so it is
    // in range for the English one.
    return place == places.end() ? Text() : Text(EnglishPrefixes[place->second]);
}

// Only the exact form matches: "piiri" gives "district", while the genitive "piirin" gives an
// empty text.
Text Part_Override_English(TextView headword) {
    return Column_English(PartOverrideFinnish, PartOverrideEnglish, headword);
}

}  // namespace quorva
