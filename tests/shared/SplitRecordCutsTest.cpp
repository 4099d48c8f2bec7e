// SplitRecord cuts exactly where a walk over the characters cuts, for every layout, including
// lines where the two separators of a layout alternate.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shared/Splitters.h"

namespace {

// The fields as a walk over the characters finds them: a separator character cuts, except the
// last character of the line; at most fieldLimit fields; a cut field keeps its blank in the
// item-section layout.
std::vector<std::string> WalkedFields(const std::vector<std::string>& chars, const hyd::SplitterTraits& traits) {
  std::vector<std::string> fields;
  if (chars.empty()) return fields;
  std::string field;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const bool separator = chars[i] == traits.separators[0] || (!traits.separators[1].empty() && chars[i] == traits.separators[1]);
    if (separator && i + 1 < chars.size()) {
      if (traits.keepCuttingBlank) field += ' ';
      fields.push_back(field);
      field.clear();
      if (static_cast<int>(fields.size()) >= traits.fieldLimit) return fields;
    } else {
      field += chars[i];
    }
  }
  fields.push_back(field);
  return fields;
}

TEST(SplitRecord, CutsWhereAWalkOverTheCharactersCuts) {
  const std::vector<std::string> alphabet = {"a", "1", ",", "，", "|", "┊", " ", "中", "｜"};
  std::mt19937 random(20261217);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> chars(random() % 60);
    std::string line;
    for (std::string& ch : chars) line += ch = alphabet[random() % alphabet.size()];
    for (const hyd::SplitterTraits& traits : hyd::kSplitterTraits)
      ASSERT_EQ(hyd::SplitRecord(line, traits), WalkedFields(chars, traits)) << line;
  }
}

// The fields as views into the line are the fields SplitRecord copies, for every layout.
TEST(SplitRecord, ViewsHoldTheSameFields) {
  const std::vector<std::string> alphabet = {"a", "1", ",", "，", "|", "┊", " ", "中", "｜"};
  std::mt19937 random(20261218);
  std::vector<std::string_view> views = {"left over"};
  for (int round = 0; round < 3000; ++round) {
    std::string line;
    for (int n = static_cast<int>(random() % 60); n > 0; --n) line += alphabet[random() % alphabet.size()];
    for (std::size_t k = 0; k < hyd::kSplitterTraits.size(); ++k) {
      const auto splitter = static_cast<hyd::Splitter>(k);
      hyd::SplitRecordViews(line, splitter, views);
      const std::vector<std::string> copied(views.begin(), views.end());
      ASSERT_EQ(copied, hyd::SplitRecord(line, splitter)) << line << " layout " << k;
      for (const std::string_view v : views)
        ASSERT_TRUE(v.empty() || (v.data() >= line.data() && v.data() + v.size() <= line.data() + line.size()));
    }
  }
}

}  // namespace
