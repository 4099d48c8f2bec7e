#pragma once
// The pages a preview lays out one at a time against the pages laid out whole: every page of
// `lazy`, visited last page first and then from the first (a preview is scrolled either way),
// must be the same page, text for text and cell for cell, as the same page of `whole`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/print/Layout.h"
#include "platform/print/Page.h"

namespace test {

inline void ExpectSameFont(const ui::FontSpec& a, const ui::FontSpec& b, const std::string& where) {
  EXPECT_EQ(a.name, b.name) << where;
  EXPECT_EQ(a.size, b.size) << where;
  EXPECT_EQ(a.bold, b.bold) << where;
  EXPECT_EQ(a.italic, b.italic) << where;
  EXPECT_EQ(a.underline, b.underline) << where;
}

inline void ExpectSamePage(const print::Page& a, const print::Page& b, int index) {
  const std::string page = "page " + std::to_string(index + 1);
  EXPECT_EQ(a.width, b.width) << page;
  EXPECT_EQ(a.height, b.height) << page;
  ASSERT_EQ(a.texts.size(), b.texts.size()) << page;
  for (std::size_t i = 0; i < a.texts.size(); ++i) {
    const print::PageText &x = a.texts[i], &y = b.texts[i];
    const std::string where = page + ", text " + std::to_string(i) + " " + x.text;
    EXPECT_EQ(x.text, y.text) << where;
    EXPECT_EQ(x.x, y.x) << where;
    EXPECT_EQ(x.y, y.y) << where;
    EXPECT_EQ(x.width, y.width) << where;
    EXPECT_EQ(x.height, y.height) << where;
    ExpectSameFont(x.font, y.font, where);
  }
  ASSERT_EQ(a.cells.size(), b.cells.size()) << page;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    const print::PageCell &x = a.cells[i], &y = b.cells[i];
    const std::string where = page + ", cell " + std::to_string(i) + (x.lines.empty() ? "" : " " + x.lines[0]);
    EXPECT_EQ(x.lines, y.lines) << where;
    EXPECT_EQ(x.x, y.x) << where;
    EXPECT_EQ(x.y, y.y) << where;
    EXPECT_EQ(x.width, y.width) << where;
    EXPECT_EQ(x.height, y.height) << where;
    EXPECT_EQ(x.lineHeight, y.lineHeight) << where;
    EXPECT_EQ(x.align, y.align) << where;
    EXPECT_EQ(x.valign, y.valign) << where;
    EXPECT_EQ(x.backColor, y.backColor) << where;
    EXPECT_EQ(x.edges.left, y.edges.left) << where;
    EXPECT_EQ(x.edges.top, y.edges.top) << where;
    EXPECT_EQ(x.edges.right, y.edges.right) << where;
    EXPECT_EQ(x.edges.bottom, y.edges.bottom) << where;
    ExpectSameFont(x.font, y.font, where);
  }
}

inline void ExpectSamePages(const std::vector<print::Page>& whole, print::Pagination& lazy) {
  const int count = static_cast<int>(whole.size());
  ASSERT_EQ(lazy.Count(), count);
  if (count == 0) return;
  std::vector<int> order{count - 1};
  for (int i = 0; i + 1 < count; ++i) order.push_back(i);
  for (int i : order) {
    EXPECT_EQ(lazy.Frame(i).width, whole[i].width);
    ExpectSamePage(lazy.At(i), whole[i], i);
  }
  // Asked again, a page is the one laid out before.
  ExpectSamePage(lazy.At(count - 1), whole[count - 1], count - 1);
}

}  // namespace test
