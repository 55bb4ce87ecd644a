// A result's text as Foundry shows it: the HTML the writer makes, read back as a browser reads
// it, text node by text node, which is where Foundry looks for its rolls, links and templates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/formats/Foundry.h"

namespace tald::cli {
namespace {

// The text nodes of an HTML fragment with its entities decoded; only the entities and tags the
// writer makes are known here, and anything else fails the test.
std::vector<std::string> TextNodes(std::string_view html) {
  std::vector<std::string> nodes(1);
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] == '<') {
      const std::size_t end = html.find('>', at);
      EXPECT_NE(end, std::string_view::npos) << html;
      const std::string_view tag = html.substr(at, end + 1 - at);
      EXPECT_TRUE(tag == "<span>" || tag == "</span>") << tag;
      nodes.emplace_back();
      at = end + 1;
    } else if (html[at] == '&') {
      const std::size_t end = html.find(';', at);
      EXPECT_NE(end, std::string_view::npos) << html;
      const std::string_view entity = html.substr(at, end + 1 - at);
      static const std::pair<std::string_view, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'},  {"&gt;", '>'},  {"&quot;", '"'},
          {"&#91;", '['}, {"&#64;", '@'}, {"&#123;", '{'}};
      bool known = false;
      for (const auto& [name, character] : kEntities) {
        if (entity == name) {
          nodes.back() += character;
          known = true;
        }
      }
      EXPECT_TRUE(known) << entity;
      at = end + 1;
    } else {
      EXPECT_TRUE(html[at] != '>' && html[at] != '"') << html;
      nodes.back() += html[at++];
    }
  }
  return nodes;
}

// What Foundry takes for its own in a text node: an inline roll, a link (@UUID[...], or a
// system's @Name[...]), a template.
bool HoldsFoundrySyntax(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("[[") || rest.starts_with("{{")) {
      return true;
    }
    if (rest.size() >= 2 && rest[0] == '@' &&
        (std::isalnum(static_cast<unsigned char>(rest[1])) || rest[1] == '_')) {
      return true;
    }
  }
  return false;
}

TEST(FoundryText, ShowsExactlyAsWrittenAndNothingInItIsARollOrALink) {
  struct Case {
    std::string_view text;
    std::string_view html;
  };
  const Case cases[] = {
      {"Anders", "Anders"},
      {"Íñigo (Ruiz) O'Brien", "Íñigo (Ruiz) O'Brien"},
      {"Tom & Jerry", "Tom &amp; Jerry"},
      {"&amp;", "&amp;amp;"},
      {"<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
      {"\"Bull\" Bengt", "&quot;Bull&quot; Bengt"},
      {"[[/roll 1d20]]", "<span>&#91;</span>[/roll 1d20]]"},
      {"[[[1d6]]]", "<span>&#91;</span><span>&#91;</span>[1d6]]]"},
      {"@UUID[Actor.abc]{Bob}", "<span>&#64;</span>UUID[Actor.abc]{Bob}"},
      {"@Check[dex]", "<span>&#64;</span>Check[dex]"},
      {"@@Embed[x]", "@<span>&#64;</span>Embed[x]"},
      {"@coc7.check[x]", "<span>&#64;</span>coc7.check[x]"},
      {"{{user.name}}", "<span>&#123;</span>{user.name}}"},
      {"Ulf [the Red] {Old} @ home, a@", "Ulf [the Red] {Old} @ home, a@"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string html = FoundryText(c.text);
    EXPECT_EQ(html, c.html);
    std::string shown;
    for (const std::string& node : TextNodes(html)) {
      EXPECT_FALSE(HoldsFoundrySyntax(node)) << node;
      shown += node;
    }
    EXPECT_EQ(shown, c.text);
  }
}

TEST(FoundryId, SixteenLettersAndDigitsThatTellTheKeysApart) {
  std::set<std::string> ids;
  for (const std::string_view key : {"", "a", "b", "EmpireSurnames", "EmpireSurnames/1",
                                     "EmpireSurnames/10", "EmpireSurnames/100"}) {
    SCOPED_TRACE(key);
    const std::string id = FoundryId(key);
    EXPECT_EQ(id.size(), 16U);
    EXPECT_EQ(
        id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
        std::string::npos)
        << id;
    EXPECT_EQ(FoundryId(key), id);
    EXPECT_TRUE(ids.insert(id).second) << id;
  }
}

}  // namespace
}  // namespace tald::cli
