/*
 * Draws a whole number from the injected random source; a reversed range is logged and gives min
 * without a draw.
 */
#include "core/RandomDraws.h"

#include <string>

#include "core/Services.h"

namespace lingka {

int RandomDraws::intBetween(int min, int max) {
    if (min > max) {
        logWarning("getRandomInt: 最小值 " + std::to_string(min) + " 大于最大值 " + std::to_string(max) +
                   "，按最小值处理");
        return min;
    }
    return services().random->uniformInt(min, max);
}

}  // namespace lingka
