// The game's draws from the injected random source (services().random):
// a whole number in a range, and a shuffle made of such draws, so a test
// that scripts the source scripts these too.
#pragma once

#include <utility>
#include <vector>

namespace lingka {

class RandomDraws {
public:
    // Uniform in [min, max]. A range with min > max (a content typo) is logged and gives min.
    static int intBetween(int min, int max);

    // In-place shuffle: while n > 1, k = random in [0, n), n -= 1, swap n and k.
    template <class T>
    static void shuffle(std::vector<T>& list) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = intBetween(0, n - 1);
            --n;
            std::swap(list[static_cast<std::size_t>(n)], list[static_cast<std::size_t>(k)]);
        }
    }
};

}  // namespace lingka
