/*
 * Merges colour stops and opacity stops into one list, and turns such a list into a table of
 * pixels looked up by position. Each channel is filled only from the stops that carry it, so
 * colour and opacity run independently. This relies on the stop of both types that mergeStops puts
 * at either end.
 */
#include "flaexport/effects/gradient.h"

#include <algorithm>

namespace kestrow {
namespace {

using Type = GradientStop::Type;

bool comesBefore(const GradientStop& a, const GradientStop& b) { return a.location < b.location; }

GradientStop joined(const GradientStop& color, const GradientStop& opacity, int32_t location) {
  return {color.value.withAlpha(opacity.value.alpha), location, Type::kBoth};
}

void dropEnds(Gradient& stops) {
  std::erase_if(stops, [](const GradientStop& stop) {
    return stop.location <= 0 || stop.location >= kGradientEnd;
  });
}

}  // namespace

Gradient mergeStops(Gradient colors, Gradient opacities) {
  if (colors.empty() || opacities.empty()) return {};
  // Stable, so that stops at one location keep their order. Two colours at 50 then make a hard
  // edge: the run between them is empty, and the next starts from the second.
  std::stable_sort(colors.begin(), colors.end(), comesBefore);
  std::stable_sort(opacities.begin(), opacities.end(), comesBefore);
  Gradient merged = {joined(colors.front(), opacities.front(), 0)};
  const GradientStop last = joined(colors.back(), opacities.back(), kGradientEnd);
  // The end stops are built before this, as it may empty both lists. A first colour at 20 is
  // copied to 0 and also stays at 20, which leaves a flat run between.
  dropEnds(colors);
  dropEnds(opacities);

  auto opacity = opacities.begin();
  for (const GradientStop& color : colors) {
    while (opacity != opacities.end() && comesBefore(*opacity, color)) merged.push_back(*opacity++);
    const bool coincide = opacity != opacities.end() && opacity->location == color.location;
    merged.push_back(coincide ? joined(color, *opacity++, color.location) : color);
  }
  merged.insert(merged.end(), opacity, opacities.end());
  merged.push_back(last);
  return merged;
}

GradientRamp::GradientRamp(const Gradient& gradient, int32_t size, Layout layout, int32_t repeat)
    : entries_(std::max(size, 1), gradient.front().value), repeat_(repeat) {
  // The table has one entry even then, so that the clamp in pixelAt has a valid range.
  if (size < 1) return;
  for (const Channel channel : {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha}) {
    fillChannel(gradient, channel, layout);
  }
}

void GradientRamp::fillChannel(const Gradient& gradient, Channel channel, Layout layout) {
  const Type unrelated = channel == &Pixel::alpha ? Type::kColor : Type::kOpacity;
  const GradientStop* previous = nullptr;
  for (const GradientStop& stop : gradient) {
    if (stop.type == unrelated) continue;
    if (previous) fillSegment(channel, *previous, stop, layout);
    previous = &stop;
  }
}

void GradientRamp::fillSegment(Channel channel, const GradientStop& from, const GradientStop& to,
                               Layout layout) {
  const auto fill = [&](int32_t direction, auto indexOf) {
    const int32_t first = indexOf(from.location);
    // One past the end of a run is size() going forwards and -1 going backwards. A centred ramp of
    // 10 fills 5 to 9, then 4 down to 0.
    const int32_t end = std::clamp(indexOf(to.location), -1, size());
    fillRun(channel, first, (end - first) * direction, direction, from.value.*channel,
            to.value.*channel);
  };
  if (layout == Layout::kPlain) {
    fill(+1, [&](int32_t location) { return size() * location / kGradientEnd; });
    return;
  }
  const double middle = size() * 0.5;
  fill(+1, [=](int32_t location) { return truncateToInt(middle + middle * location * 0.01); });
  fill(-1, [=](int32_t location) { return truncateToInt(middle - 1 - middle * location * 0.01); });
}

void GradientRamp::fillRun(Channel channel, int32_t first, int32_t count, int32_t direction,
                           double value, double target) {
  if (count <= 0) return;
  // The target itself is left to the next run: 0 to 255 over 5 entries gives 0, 51, 102, 153, 204.
  const double step = (target - value) / count;
  for (int32_t i = 0; i < count; ++i) {
    entries_[first + i * direction].*channel = truncateToByte(value);
    value += step;
  }
}

Pixel GradientRamp::pixelAt(int32_t position) const {
  // Each round moves the position by one ramp length at most. With 100 entries and a repeat of 1,
  // 130 becomes 30, but 250 becomes 150 and takes the last entry.
  for (int32_t i = 0; i < repeat_; ++i) {
    if (position < 0) position += size();
    if (position >= size()) position -= size();
  }
  return entries_[std::clamp(position, 0, size() - 1)];
}

}  // namespace kestrow
