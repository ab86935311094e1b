// Irregular English past forms from WordNet's verb exception list. The list
// gives form -> base without saying which form is the simple past and which
// the past participle, and it also holds regular spellings (abetted,
// abetting); those are dropped and the rest is split by the shape of the
// forms of one verb.
#include <map>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

namespace {

bool Is_Regular(const Text& form, const Text& base) {
    if (form == base || form.ends_with(U"ing")) return true;
    // Present forms (has, is, chevies) and spellings with a hyphen or an apostrophe.
    if ((form.ends_with(U"s") && form != U"was") || form.find_first_of(U"-'") != Text::npos) return true;
    if (form == base + U"ed" || form == base + U"d" || form == base + U"s" || form == base + U"es")
        return true;
    if (!base.empty()) {
        Text stem = base.substr(0, base.size() - 1);
        if (base.back() == U'y' && (form == stem + U"ied" || form == stem + U"ies")) return true;
        if (form == base + base.back() + U"ed") return true;            // stopped
        if (base.back() == U'c' && form == base + U"ked") return true;  // panicked
        if (base.back() == U'e' && form == stem + U"ed") return true;
    }
    return false;
}

// sang/sung, began/begun: the form with "u" where the other has "a" is the participle.
bool Is_U_Variant(const Text& form, const std::vector<Text>& others) {
    for (auto& other : others) {
        if (other.size() != form.size() || other == form) continue;
        int differences = 0;
        bool a_to_u = false;
        for (size_t i = 0; i < form.size(); ++i)
            if (form[i] != other[i]) {
                differences++;
                a_to_u = form[i] == U'u' && other[i] == U'a';
            }
        if (differences == 1 && a_to_u) return true;
    }
    return false;
}

bool Has_A_Variant(const Text& form, const std::vector<Text>& others) {
    for (auto& other : others)
        if (Is_U_Variant(other, {form})) return true;
    return false;
}

bool Participle_Ending(const Text& form, bool several) {
    if (form.ends_with(U"en") || form.ends_with(U"wn") || form.ends_with(U"rn")) return true;
    return several && (form.ends_with(U"ne") || form.ends_with(U"ain"));
}

}  // namespace

std::vector<IrregularForm> Irregular_Verb_Forms(const WordNet& wordnet) {
    std::vector<Text> base_order;
    std::map<Text, std::vector<Text>> forms_of;
    std::unordered_set<Text> taken;
    for (auto& [form, bases] : wordnet.verb_exceptions) {
        if (bases.empty() || form.find(U' ') != Text::npos) continue;
        const Text& base = bases.front();
        if (Is_Regular(form, base) || !taken.insert(form).second) continue;
        if (!forms_of.count(base)) base_order.push_back(base);
        forms_of[base].push_back(form);
    }
    std::vector<IrregularForm> out;
    for (auto& base : base_order) {
        const std::vector<Text>& forms = forms_of[base];
        bool several = forms.size() > 1;
        for (auto& form : forms) {
            int class_digit = 7;
            if (Is_U_Variant(form, forms))
                class_digit = 6;
            else if (!Has_A_Variant(form, forms) && Participle_Ending(form, several))
                class_digit = 6;
            out.push_back({form, base, class_digit});
        }
    }
    return out;
}

}  // namespace quorva::mkdict
