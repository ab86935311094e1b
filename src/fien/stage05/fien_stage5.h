// The rule routines that belong to stage 5 of the Finnish-to-English chain.
// Stage 14 also turns a possessive before "is" or "are" into the subject.
#pragma once

namespace quorva {

// A partitive pronoun before a verb ("minua", "häntä", ...): the object
// pronoun in the previous slot joins the present verb ("helps me"), or
// becomes the subject with its be-form in the past ("i am").
void Apply_Experiencer_Rules();

// A possessive determiner before "is" or "are": the possessive becomes the
// subject pronoun and the be-form agrees with it ("my is" -> "i am").
void Possessive_To_Subject();

// Gives the current verb its negative English form ("does not", "do not",
// "did not", a pending pronoun or auxiliary in front) and clears the slot of
// the Finnish negative verb. Sets `handled` to 1 when it did; leaves it as it
// was otherwise.
void Make_Negative_Form(long& handled);

}  // namespace quorva
