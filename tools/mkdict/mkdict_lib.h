// The dictionary generator: builds "Finnish.db", "English.db", "English.wds",
// "finnish.wds" and the synonym lines of the messages file from the packaged
// Finnish-English dictionaries (dictd format), WordNet and a few small inputs
// of our own (frequency lists, phrase supplements).
//
// Everything is held as Text (UTF-32) while it is built and written in
// Windows-1252 with CR LF at the end. The same inputs always give the same
// bytes: every ordering below breaks its ties by the text itself.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/text.h"

namespace quorva::mkdict {

// ---- dictd input -------------------------------------------------------------

struct DictSense {
    std::vector<Text> translations;  // as written, split at the commas
    std::vector<Text> glosses;       // explanatory lines of the sense
};

struct DictEntry {
    Text headword;  // the display form of the entry's head line
    Text pos;       // the part-of-speech mark without "<" and ">", empty when none
    std::vector<DictSense> senses;
};

// The whole file, gunzipped when it is gzip data, as it stands otherwise.
// False with a message when the file cannot be read.
bool Read_Maybe_Gzip_File(const std::string& path, std::string& bytes, std::string& error);
// The entries of a dictd dictionary: `index` is the .index file (headword,
// base-64 offset and length per line), `data` the uncompressed .dict text.
// The database's own "00database..." entries are skipped.
std::vector<DictEntry> Parse_Dictd(std::string_view index, std::string_view data);
// One dictd base-64 number ("A" = 0, "BA" = 64); -1 for a character outside the alphabet.
long Decode_Base64_Number(std::string_view s);

// ---- cleaning and classes -----------------------------------------------------

enum class Language { Finnish, English };

// The class digit of a part-of-speech mark: 1 noun, 2 proper name, 3 verb,
// 5 adjective or numeral, 9 function word or phrase; 0 for what is left out
// (prefixes, suffixes, abbreviations, symbols, proverbs).
int Class_Of_Pos(TextView pos);
// An index headword: lower case, single blanks, articles inside an English
// phrase written "#"; empty when the headword is left out (affixes, text that
// Windows-1252 cannot hold, ";" or "*" in the key, more than five words).
Text Clean_Headword(TextView raw, Language language);
// An entry line: the target word or phrase cleaned of wiki residue, entities
// and parenthesised remarks, English verbs bare, nouns without a leading
// article, lower case but for names; empty when the text is no translation.
// `keep_case` keeps the capitals of a proper name or of a word that the
// language writes with a capital (Monday, English).
Text Clean_Translation(TextView raw, Language target, int class_digit, bool keep_case);
// Entities (&amp; &ndash; &#233; ...) replaced by their characters.
Text Decode_Entities(TextView s);
// The bucket key of an index line: the first three characters of
// "headword;", trimmed; a two-character key gets a blank appended.
Text Index_Key(TextView headword);
// True when every character has a Windows-1252 code.
bool Fits_Cp1252(TextView s);

// ---- WordNet --------------------------------------------------------------------

struct WordNetSynset {
    std::vector<Text> words;      // blanks for "_", markers "(a)" removed
    int lexicographer_file = -1;  // 6 noun.artifact, 17 noun.object, ... (see lexnames(5WN))
    // antonym pointers: source word number (0 = whole synset), target synset key, target word number
    struct Pointer {
        int source = 0;
        std::string target;  // pos letter and offset: "n00123456"
        int target_word = 0;
    };
    std::vector<Pointer> antonyms;
    // similar-to pointers: an adjective head's satellites, a satellite's head
    std::vector<std::string> similar;
    bool satellite = false;  // an adjective satellite ("s"), its head in `similar`
    // A verb's sentence frames by number (1 "Something ----s", 2 "Somebody
    // ----s", 8 "Somebody ----s something", 9 "Somebody ----s somebody" ...).
    std::set<int> frames;
    // "\" pointers: the noun that a relational adjective pertains to
    // (congressional: congress), the adjective that an adverb is derived
    // from (reportedly: reported); numbered as the antonyms.
    std::vector<Pointer> pertainyms;
    // "%m" pointers: the synsets of a group's members (police: policeman).
    std::vector<std::string> members;
    // ";u" pointers: the usage domains of the synset ("plural" for people,
    // headquarters, remains: nouns that are plural as they stand).
    std::vector<std::string> usage_domains;
};

struct WordNet {
    // Tagged-sense counts of a lemma by WordNet part of speech: [1] noun,
    // [2] verb, [3] adjective (satellites included), [4] adverb.
    std::unordered_map<Text, std::array<int, 5>> counts;
    // The lemma's synsets in sense order, by pos letter n, v, a, r.
    std::map<char, std::unordered_map<Text, std::vector<std::string>>> senses;
    std::unordered_map<std::string, WordNetSynset> synsets;
    // A word that WordNet writes with a capital: lower case -> as written.
    std::unordered_map<Text, Text> capitalised;
    // verb.exc: inflected form -> base forms, in file order.
    std::vector<std::pair<Text, std::vector<Text>>> verb_exceptions;
    // noun.exc: irregular plural -> singular (children -> child); empty when
    // the folder has no noun.exc.
    std::unordered_map<Text, Text> noun_exceptions;
    // adj.exc: an adjective's irregular comparative and superlative (good:
    // better, best; big: bigger, biggest); empty when the folder has none.
    std::unordered_map<Text, std::pair<Text, Text>> adjective_degrees;
    bool Has_Lemma(TextView lemma) const;
    // True when one of the first two noun senses of the word is a physical
    // thing: an artifact, an object, a plant, an animal, a body part, food or
    // a substance.
    bool Is_Physical_Noun(TextView lemma) const;
    int Count(TextView lemma, int wordnet_pos) const;
};

// Reads index.*, data.*, cntlist.rev and verb.exc from a WordNet "dict"
// folder. False with a message when a file is missing.
bool Load_WordNet(const std::string& folder, WordNet& wordnet, std::string& error);

// The synonym line of one English headword: "headword (" then its synonyms
// and then "antonyms: " and its antonyms, ")"; empty when WordNet has none.
Text Synonym_Line(const WordNet& wordnet, TextView headword);

// ---- our own inputs -------------------------------------------------------------

// A frequency list, most frequent first: word -> rank from 0.
struct FrequencyList {
    std::unordered_map<Text, int> rank;
    std::vector<Text> words;
    // 1 / (rank + 20), 0 for a word not listed.
    double Score(TextView word) const;
};
FrequencyList Parse_Frequency_List(std::string_view utf8);

// A hand-written supplement line: "headword | class | translation, translation".
struct SupplementEntry {
    Text headword;
    int class_digit = 0;
    std::vector<Text> translations;
};
// Lines starting with "#" and blank lines are skipped; a malformed line is
// reported in `errors` and skipped.
std::vector<SupplementEntry> Parse_Supplement(std::string_view utf8, std::vector<std::string>& errors);

// A frequent Finnish word form with the base and form that the Finnish
// morphology gives it: "lapset | nom pl | lapsi". Kinds: "nom pl", "par sg",
// "par pl", "gen sg", "gen pl", "past sg", "past pl", person forms of verbs
// ("pres 1sg" ...) and the imperative singular "imp 2sg".
struct InflectedForm {
    Text form;
    Text kind;
    Text base;
};
std::vector<InflectedForm> Parse_Inflected_Forms(std::string_view utf8, std::vector<std::string>& errors);
// A name of the Finnish name list: "Name [| word or | form] [| gen Genitive]
// [| rank R] [| given G] [| family]"
// a line. "form": the lower-case form is an inflected form of a common word
// (anna, karin); "word" (it is the base form of one) reads as a plain name.
// The genitive is given where it is not the name and "n" (Turku: Turun).
// "rank R": a family name's place in the name register's list of family
// names, most bearers first (0 the commonest); "family": a family name of the
// register that the morphology does not know as a name; "given G": a known
// given name's place among the register's given names of either sex.
struct FinnishName {
    Text name;
    bool form_of_a_word = false;
    Text genitive;         // empty when it is the name and "n"
    int family_rank = -1;  // -1: not in the register's list
    int given_rank = -1;   // the same among the register's given names
    bool register_only = false;
};
// Lines starting with "#" and blank lines are skipped.
std::vector<FinnishName> Parse_Name_List(std::string_view utf8);
// One lower-case phrase a line; lines starting with "#" and blank lines are skipped.
std::unordered_set<Text> Parse_Phrase_List(std::string_view utf8);

// ---- English word forms -------------------------------------------------------

// The plural of an English noun or noun phrase (its last word): WordNet's
// irregular plurals, otherwise the spelling rules (boxes, cities, books).
Text English_Plural(TextView noun, const WordNet& wordnet);
// The plural of `noun` among the other translations of its group: a group
// noun whose WordNet members are among them stands as it is (poliisi:
// police, policeman: "poliisit" police).
Text English_Plural_In_Group(const Text& noun, const std::vector<Text>& group, const WordNet& wordnet);
// The simple past of an English verb or verb phrase (its first word):
// `irregular_past` (base -> past) first, otherwise the spelling rules
// (played, carried, stopped, liked).
Text English_Past(TextView verb, const std::unordered_map<Text, Text>& irregular_past);
// The comparative or superlative of an English adjective: WordNet's
// irregular forms (better, best), the ending where the frequency list knows
// the form (deeper, happiest), "more"/"most" otherwise.
Text English_Comparison(TextView adjective, bool superlative, const WordNet& wordnet,
                        const FrequencyList& english);

// ---- the build ------------------------------------------------------------------

// Judges a Finnish word (lower case, letters and hyphens): true when it is a
// Finnish word form.
using Finnish_Spelling = std::function<bool(TextView)>;

struct Sources {
    std::vector<DictEntry> fin_eng;
    std::vector<DictEntry> eng_fin;
    WordNet wordnet;
    FrequencyList finnish_frequency;
    FrequencyList english_frequency;
    std::vector<SupplementEntry> finnish_phrases;  // Finnish headwords, English translations
    // The case forms of the Finnish pronouns and the question forms of
    // "olla" and the modals, read as written: function words whose lines no
    // inflected form of another word may take over.
    std::vector<SupplementEntry> finnish_function_forms;
    std::vector<SupplementEntry> english_phrases;  // English headwords, Finnish translations
    // Finnish inflected forms given by hand: headword = form, class 6 or 7, translation = base word
    std::vector<SupplementEntry> finnish_forms;
    // Frequent Finnish word forms with their base, from the Finnish morphology.
    std::vector<InflectedForm> finnish_inflected;
    // Comparatives and superlatives of Finnish adjectives in the nominative
    // ("syvin | sup | syvä"), from the morphology. Optional in a data folder.
    std::vector<InflectedForm> finnish_degrees;
    // English verb-and-preposition phrases that are real phrasal verbs or idioms.
    std::unordered_set<Text> english_phrasal_verbs;
    // English phrases that the rule stages build from their words ("going
    // to" + a verb: a form of "aikoa"); no dictionary line of their own, so
    // the look-up leaves the words to the rules. Optional in a data folder.
    std::unordered_set<Text> english_rule_phrases;
    // Finnish given names, surnames and place names as written (Vainio).
    // Optional in a data folder.
    std::vector<FinnishName> finnish_names;
    // The spell-checker that judges Finnish translations; empty when none is
    // at hand, and the translations are then taken as the data gives them.
    Finnish_Spelling finnish_spelling;
    // True for a Finnish word that is only a noun in its base form; empty
    // when no analyser is at hand.
    Finnish_Spelling finnish_bare_noun;
    // The base form of a Finnish word form; empty when no analyser is at hand.
    std::function<Text(TextView)> finnish_base_form;
    // True for a Finnish verb form bound to its subject or to the person
    // spoken to (unohda, ymmärrän): such a word cannot be conjugated. Empty
    // when no analyser is at hand.
    Finnish_Spelling finnish_finite_verb;
};

// The four files as bytes (Windows-1252, CR LF) and the synonym lines.
struct Built {
    std::string finnish_db;
    std::string english_db;
    std::string english_wds;
    std::string finnish_wds;
    std::vector<Text> synonym_lines;
    std::string report;  // counts for the issue note, UTF-8
};

// How many translations a class group keeps.
inline constexpr int MaxPositionsPerGroup = 6;
// At most this many distinct keys per index file; the loader drops the rest.
inline constexpr int MaxIndexKeys = 50000;

Built Build_Dictionary(const Sources& sources);

// voikko's spelling check, loaded from the installed library; empty with the
// reason in `problem` when the library or its Finnish morphology is missing.
Finnish_Spelling Voikko_Spelling(std::string& problem);
// voikko's analysis: true for a word that is only a noun in its base form
// (verkko, kansa; names aside), false for adjectives, participles, case forms
// and unknown words. Empty with the reason when voikko is missing.
Finnish_Spelling Voikko_Bare_Noun_Test(std::string& problem);
// voikko's base form of a Finnish word (verkossa: verkko); empty for a word it
// does not know. Empty with the reason when voikko is missing.
std::function<Text(TextView)> Voikko_Base_Form(std::string& problem);
// voikko's analysis: true for a verb form that stands for its subject or
// for the person spoken to, and for no infinitive or third person: an
// imperative of the second person (unohda), a question (ymmärrätkö), a first
// or second person (tajusin, olen), a negation verb with a clitic (eipä).
// Empty with the reason when voikko is missing.
Finnish_Spelling Voikko_Finite_Verb_Test(std::string& problem);

// Loads every input from the installed packages and our data folder.
bool Load_Sources(const std::string& freedict_folder, const std::string& wordnet_folder,
                  const std::string& data_folder, Sources& sources, std::string& error);

// Candidate genitive forms of a Finnish noun, singular (class 6) or plural
// (class 7), in order of preference; the build keeps those that the
// frequency list knows.
std::vector<Text> Finnish_Genitive_Candidates(TextView noun, bool plural);
// Every genitive singular that a Finnish noun may take, for a caller that
// judges each with the spell-checker: the candidates above, then the noun
// and "n" and, for a noun in -i, each weak grade and "n" (kongressin,
// kaupungin, pankin).
std::vector<Text> Finnish_Genitive_Singular_Forms(TextView noun);
// Candidate base words of a Finnish singular form in a local case (-lla,
// -lta, -lle, -ssa, -sta and their front-vowel forms): the stem as it stands
// (pihalla: piha) and in its strong grade (kadulla: katu).
std::vector<Text> Finnish_Case_Form_Bases(TextView form);
// First-person singular forms (present and past, roughly) of a Finnish verb:
// a genitive candidate that equals one of them is left out (tulen, jätin).
std::vector<Text> Finnish_Verb_Forms(TextView infinitive);
// The plural of the active past participle of a Finnish verb (juoda:
// juoneet, tulla: tulleet, haluta: halunneet, lukea: lukeneet), the form that
// "olla" takes in the plural perfect; empty for what is no infinitive.
std::vector<Text> Finnish_Past_Participle_Plurals(TextView infinitive);

// The passive past participles that a Finnish infinitive may form
// (ilmoittaa: ilmoitettu, raportoida: raportoitu, sanoa: sanottu, kertoa:
// kerrottu, tulla: tultu, haluta: haluttu), for the caller to judge with the
// spell-checker; empty for what is no infinitive.
std::vector<Text> Finnish_Passive_Participles(TextView infinitive);

// The English words an agent noun in "-er" may be formed from, the likeliest
// first (drinker: drink, drinke; mugger: mugg, mugge, mug; hoper: hope, hop); empty for a word
// that is no such noun.
std::vector<Text> English_Agent_Noun_Bases(const Text& noun);
// The Finnish agent nouns in -ja/-jä that a Finnish verb may form (juoda:
// juoja, lukea: lukija, tulla: tulija, ansaita: ansaitsija, pelata: pelaaja); the
// caller keeps those the spell-checker knows. Empty for what is no infinitive.
std::vector<Text> Finnish_Agent_Nouns(TextView infinitive);

// The British spelling of an English noun in -izer/-yzer or -ization
// (organizer: organiser, analyzer: analyser, realization: realisation); empty
// for any other word or form and where fewer than four letters stand before it (prize).
Text British_Spelling(const Text& word);

// Irregular English past forms from verb.exc: form -> (base, class 6 or 7).
struct IrregularForm {
    Text form;
    Text base;
    int class_digit = 7;
};
std::vector<IrregularForm> Irregular_Verb_Forms(const WordNet& wordnet);

}  // namespace quorva::mkdict
