/*
 * Chooses a round distance between major ticks and lays out an axis's ticks from it.
 * generateTicks() gives computeTickStep() the pixels per unit, takes an all-zero step to mean no
 * ticks, and otherwise walks from the first major tick towards the maximum. Offsets are counted
 * from the minimum and become pixel positions, flipped or not, as each tick is stored.
 */
#include "axisticks.h"

#include <array>
#include <cmath>

TickStep computeTickStep(double minValue, double maxValue, double pixelsPerUnit, int majorDivisions)
{
    const double range = maxValue - minValue;
    const double divisions = majorDivisions;
    // The logarithm below needs a range above zero.
    if (range <= 0 || pixelsPerUnit <= 0 || divisions > 100)
        return {};

    int power = int(std::floor(std::log10(range)));
    double units = range / std::pow(10.0, power);
    // Lowers the power until the range holds at least as many units as divisions. A range of 730
    // with 10 divisions goes from 7.3 hundreds to 73 tens.
    while (divisions > units) {
        --power;
        units = range / std::pow(10.0, power);
    }

    static constexpr std::array<double, 10> candidates { 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 500 };
    double multiplier = 1;
    auto next = candidates.begin();
    // Takes the first multiplier that leaves few enough parts: 73 tens over 10 divisions pass 2,
    // 2.5 and 5 and stop at 10, a step of 100.
    while (units / multiplier > divisions) {
        // Zero or negative divisions end here too, as no multiplier brings the quotient down to
        // them.
        if (next == candidates.end())
            return {};
        multiplier = *next++;
    }

    const double step = multiplier * std::pow(10.0, power);
    // Counting the first tick from a multiple of the next power of ten keeps the tick values
    // round even when the minimum is not.
    const double scale = std::pow(10.0, -(power + 1));
    const double base = std::floor(scale * minValue) / scale;
    TickStep result;
    // With a minimum of 130, a base of 0 and a step of 200, ceil(0.65) puts the first tick at 200,
    // 70 units into the axis.
    result.firstMajorValue = std::ceil((minValue - base) / step) * step + base;
    result.firstMajorPixelOffset = (result.firstMajorValue - minValue) * pixelsPerUnit;
    result.majorStepValue = step;
    result.majorStepPixels = step * pixelsPerUnit;
    return result;
}

AxisTicks generateTicks(double pixelStart, double pixelLength, double minValue, double maxValue,
                        int majorDivisions, int minorDivisions, bool flip)
{
    AxisTicks ticks;
    if (maxValue - minValue == 0)
        return ticks;
    const TickStep step = computeTickStep(minValue, maxValue, pixelLength / (maxValue - minValue),
                                          majorDivisions);
    if (step.majorStepValue <= 0)
        return ticks;

    const int minors = minorDivisions;
    const double spacing = minors > 0 ? step.majorStepPixels / minors : 0;
    const auto pixel = [&](double offset) {
        return flip ? pixelStart + (pixelLength - offset) : pixelStart + offset;
    };

    // Fills the stretch before the first major tick, counting from the major that would lie one
    // step earlier; ticks at or before the minimum are skipped.
    for (int i = 0; i < minors; ++i) {
        const double offset = step.firstMajorPixelOffset - step.majorStepPixels + spacing * i;
        if (offset > 0)
            ticks.minorTickPixelPositions.append(pixel(offset));
    }

    // Accumulated rather than recomputed, so a last value that sums to just under the maximum
    // still gets its tick.
    double value = step.firstMajorValue;
    double offset = step.firstMajorPixelOffset;
    // The comparison is strict: 0 to 10 in steps of 2 ends with the tick at 8.
    while (value < maxValue) {
        ticks.majorTickPixelPositions.append(pixel(offset));
        ticks.majorTickValues.append(value);
        // The first minor position, at i = 0, coincides with the major tick itself.
        for (int i = 0; i < minors; ++i)
            ticks.minorTickPixelPositions.append(pixel(offset + spacing * i));
        offset += step.majorStepPixels;
        value += step.majorStepValue;
    }
    return ticks;
}
