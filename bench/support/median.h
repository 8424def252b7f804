#pragma once

#include <algorithm>
#include <vector>

namespace lomvera::bench {

// Takes a copy: the samples keep their order for whoever reads them next.
inline double Median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    if (samples.size() % 2 == 1)
        return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(samples.begin(), middle);
    return (lower + upper) / 2;
}

} // namespace lomvera::bench
