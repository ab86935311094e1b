// English nouns of buildings and workplaces that one goes to or is in,
// which Finnish says with the inner local cases ("koulussa", "kouluun",
// "sairaalassa"), and which after "to" are places, not verbs ("go to
// school": kouluun, not "kouluttamaan").
#pragma once

namespace quorva {

inline constexpr const char32_t* kBuildingWords =
    U" school hospital church library bank office university college shop store supermarket museum hotel "
    U"restaurant cafe café theatre theater cinema prison jail kindergarten pharmacy bakery pub bar mall "
    U"clinic work ";

// The verbs of going, coming and taking somewhere: their "to" opens such a
// place ("went to school", "was taken to hospital"), where after other
// verbs a "to" may open an infinitive ("I have to work"), and an adverb of
// place after them says where to ("go outside": ulos).
inline constexpr const char32_t* kGoingVerbsBeforePlaces =
    U" go goes went gone going come comes came coming get gets got return returns returned back walk walks "
    U"walked walking drive drives drove run runs ran running move moves moved moving step steps stepped "
    U"take takes took taken bring brings brought bringing send sends sent hurry hurries hurried rush "
    U"rushed ";

}  // namespace quorva
