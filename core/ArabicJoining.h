#pragma once
// ArabicJoining: contextual shaping of Arabic letters into presentation-form code points, in logical
// order. Each letter takes its isolated, final, initial or medial form by whether its neighbours join
// it; lam followed by an alef becomes one lam-alef ligature. Marks (harakat) neither break nor make a
// join and stay after the letter they sit on. Letters without presentation forms and every other
// character pass unchanged, so a tatweel, a digit or a space between two letters breaks the join only
// where it should (tatweel joins both sides, the others none).
//
// All static, no state: ArabicFixer (the public entry) calls it line by line before reordering.

#include <string>
#include <string_view>

namespace plimmo {

class ArabicJoining {
public:
    ArabicJoining() = delete;

    // The same text with every Arabic letter in its contextual presentation form; same order.
    static std::u32string Shape(std::u32string_view logical);
};

} // namespace plimmo
