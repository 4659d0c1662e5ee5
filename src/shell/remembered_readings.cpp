#include "shell/remembered_readings.hpp"

#include <vector>

namespace tambrell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the plain number that begins `line` (digits, and at most
// one point between digits) when a blank follows it; 0 for any other line.
std::size_t LeadingNumberLength(std::string_view line) {
  std::size_t end = 0;
  while (end < line.size() && IsDigit(line[end])) ++end;
  if (end == 0) return 0;
  if (end + 1 < line.size() && line[end] == '.' && IsDigit(line[end + 1])) {
    ++end;
    while (end < line.size() && IsDigit(line[end])) ++end;
  }
  return end < line.size() && (line[end] == ' ' || line[end] == '\t') ? end : 0;
}

// The texts of a request that begin with the line's leading number: where
// another number of the same shape goes. None for a request that does not
// carry the number as it stands, which is then not remembered.
std::vector<std::string*> NumberTexts(Request& request, std::string_view number) {
  std::vector<std::string*> texts;
  if (auto* conversion = std::get_if<ConversionRequest>(&request)) {
    texts = {&conversion->what};
  } else if (auto* mixed = std::get_if<MixedConversionRequest>(&request)) {
    texts = {&mixed->what};
  } else if (auto* summed = std::get_if<SummedConversionRequest>(&request)) {
    if (!summed->groups.empty() && !summed->typed.empty()) texts = {&summed->groups.front(), &summed->typed.front()};
  } else if (auto* temperature = std::get_if<TemperatureRequest>(&request)) {
    texts = {&temperature->number};
  } else if (auto* quantity = std::get_if<QuantityOnlyRequest>(&request)) {
    texts = {&quantity->line};
  }
  for (const std::string* text : texts) {
    if (!text->starts_with(number)) return {};
  }
  return texts;
}

}  // namespace

Request RememberedReadings::Read(std::string_view line) {
  const std::size_t length = LeadingNumberLength(line);
  if (length == 0) return ReadRequest({std::string(line)});
  const std::string_view number = line.substr(0, length);
  // The shape: the digits of the number as one digit, so that numbers of
  // the same length and point share it.
  std::string shape(line);
  for (std::size_t i = 0; i < length; ++i) {
    if (IsDigit(shape[i])) shape[i] = '0';
  }
  if (const auto known = readings_.find(shape); known != readings_.end()) {
    Request request = known->second.request;
    for (std::string* text : NumberTexts(request, known->second.number)) text->replace(0, length, number);
    return request;
  }
  Request request = ReadRequest({std::string(line)});
  Request kept = request;
  if (!NumberTexts(kept, number).empty()) {
    if (readings_.size() == kShapesKept) readings_.clear();
    readings_.emplace(std::move(shape), Reading{std::string(number), std::move(kept)});
  }
  return request;
}

}  // namespace tambrell
