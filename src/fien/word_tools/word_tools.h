// Word tools that every Finnish-to-English rule stage shares: letter case of
// the target word, articles, titles before names, and the phrases led by a
// preposition, "as", "to be" or "have". The letter case and the "to be"
// and "have" rules are declared with the analyser, which calls them too.
#pragma once

#include "fianalyser/word_tool_calls.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// The article ("a", "an", "the" or "") that the target word in slot `index`
// wants. May join a following "ja"/"tai" and its noun into T[0].
void Choose_Article(long& index, Text& article);
// "an" before a vowel letter, "a" otherwise ("an hour", "a university").
Text Vowel_Article(const Text& w);
// Takes a leading article off the target word in slot `index`.
void Strip_Article(long& index);

// A target word that spells the source word or its stem with other capitals
// takes the source's letters where the source has a capital inside it
// ("McCourt", "iPhone"; the analysis had given "mccourt"). Asked of every
// word, most of whose translations begin with another letter than the
// source word: that is told here, before the call that reads the rest.
void Keep_Source_Spelling_Past_First_Letter();
inline void Keep_Source_Spelling_Of_Name() {
    const Text& source = S(0);
    const Text& target = T(0);
    if (target.size() < 2 || target.size() > source.size() || LCase_Char(target[0]) != LCase_Char(source[0]))
        return;
    Keep_Source_Spelling_Past_First_Letter();
}

// Joins "ja"/"tai" before a capitalised word, places a held-back phrase or
// verb after the word, and merges a title with the name after it.
void Join_Title_And_Name();

// The target word before the current one ends with an English verb that
// takes an infinitive with "to" ("want", "tried", "begins").
bool Verb_Before_Infinitive();
// The current word ends a verb phrase that the dictionary reads whole and
// that opens with its infinitive as written ("mennä kotiin": go home), after
// a verb that takes an infinitive.
bool Infinitive_Opens_Phrase();

// The Finnish word has the ending of a first infinitive, the form of a
// verb's own dictionary line: "a" or "ä" (lähteä, tehdä), for a verb phrase
// at the end of its first word (lähteä pois). A finite form that the
// dictionary lists whole as a line of its own (lähti, lähtivät, lähde) ends
// otherwise, and takes no "to".
bool Has_Infinitive_Ending(TextView finnish);
// The current verb is a finite form with a dictionary line of its own: a
// past translated by an English past, or a headword equal to the source word
// without the infinitive's ending ("Kaikki lähti.": All left).
bool Listed_Finite_Form();
// The last word of the English `verb` is a form of a verb that takes no
// object ("lived", "is sitting").
bool Takes_No_Object(TextView verb);
// The genitive two slots back stands right after a finite verb that takes an
// object, and is that object ("näki miehen pöydällä": saw the man on the
// table), not the owner of the current word.
bool Genitive_Is_Verb_Object();
// The same after a verb that moves or puts its object somewhere ("vei
// laukun junaan": took the bag to the train), where an illative follows.
bool Genitive_Is_Moved_Object();
// The active past participle read as an adjective after the negative verb,
// with at most two adverbs between, becomes "was not" or "were not" and the
// participle ("Hän ei vielä syntynyt": He was not yet born); true when it did.
bool Negated_Participle_Adjective();
// The target offset (-2, -4 or -6) of the negative verb before the current
// active past participle, with at most two adverbs between and the negation
// said as "no", "not" or "not ..."; 0 for none.
long Negative_Verb_Before_Participle();
// Source slot of the word to be made plural because a number word stands
// before it; 0 for none. Cleared at the first word of every sentence.
extern long PluralNextPos;
// OriginalWordClass of the previous word, kept by stage 1 for later stages.
extern long PrevOriginalWordClass;

}  // namespace quorva
