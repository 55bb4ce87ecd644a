#include "names/CustomTables.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "names/Unicode.h"
#include "names/internal/CatalogueData.h"

namespace tald {

namespace {

// "U+202E"
std::string CodePoint(char32_t c) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (int shift = c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) {
    digits += kHex[(c >> static_cast<unsigned>(shift)) & 0xFU];
  }
  return "U+" + digits;
}

std::string_view KindWord(TableKind kind) {
  return kind == TableKind::Weighted ? "rows" : "a list of names";
}

std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    row[j] = j;
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t swap = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]) ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + swap});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::size_t CommonStart(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && LowerAscii(a[n]) == LowerAscii(b[n])) {
    ++n;
  }
  return n;
}

std::size_t IndexOfTable(const Table& table) {
  const auto at = static_cast<std::size_t>(&table - catalogue::gTablesInForce.data());
  if (at >= catalogue::kTableCount) {
    throw std::invalid_argument("not a table of the catalogue");
  }
  return at;
}

}  // namespace

std::string GroupedNumber(std::int64_t n) {
  // 1000000 as "1,000,000": a die's size is read more easily so. The magnitude is taken
  // unsigned, where the lowest int64_t has one.
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string digits = std::to_string(magnitude);
  for (std::size_t at = digits.size(); at > 3; at -= 3) {
    digits.insert(at - 3, ",");
  }
  return n < 0 ? "-" + digits : digits;
}

std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    c = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    c = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    c = lead & 0x07U;
  } else {
    return 0;
  }
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0U) != 0x80U) {
      return 0;
    }
    c = (c << 6U) | (next & 0x3FU);
  }
  // Overlong forms, surrogates and code points past Unicode's last are no UTF-8.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return 0;
  }
  return length;
}

std::string TextFault(std::string_view text, std::string_view subject) {
  // Besides the bytes, what the text shows: a character that shows nothing, or turns the text
  // around, would make two names look alike (and one of --exclude fail to keep out the other),
  // so none may be in it; nor may a mark with nothing before it to sit on, or blanks alone.
  const std::string what(subject);
  if (text.empty()) {
    return what + " is empty";
  }
  if (text.size() > kMaxTextBytes) {
    return what + " is " + std::to_string(text.size()) + " bytes long, more than " +
           std::to_string(kMaxTextBytes);
  }
  bool shows = false;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, i, c);
    if (length == 0) {
      return what + " is not UTF-8";
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      return what + " holds a control character";
    }
    const unicode::CharKind kind = unicode::KindOf(c);
    if (kind == unicode::CharKind::Invisible || unicode::IsDefaultIgnorable(c)) {
      return what + " holds " + CodePoint(c) +
             ", a character that shows nothing or turns the text around";
    }
    switch (kind) {
      case unicode::CharKind::CombiningMark:
        if (i == 0) {
          return what + " starts with " + CodePoint(c) +
                 ", a mark that belongs on the character before it";
        }
        break;
      case unicode::CharKind::Visible:
        shows = true;
        break;
      default:
        break;
    }
    i += length;
  }
  if (!shows) {
    return what + " is blank";
  }
  return {};
}

std::optional<TableFault> CheckCustomTable(const Table& builtIn, const CustomTable& table) {
  const bool wantRows = builtIn.kind == TableKind::Weighted;
  const bool hasRows = table.kind == TableKind::Weighted;
  if (wantRows != hasRows) {
    return TableFault{std::nullopt, std::string(builtIn.name) + " is " +
                                        std::string(KindWord(builtIn.kind)) + ", not " +
                                        std::string(KindWord(table.kind))};
  }
  if (!hasRows) {
    if (table.texts.empty()) {
      return TableFault{std::nullopt, "the table has no names"};
    }
    if (static_cast<std::int64_t>(table.texts.size()) > kMaxCustomDie) {
      return TableFault{
          std::nullopt,
          "the table has " + GroupedNumber(static_cast<std::int64_t>(table.texts.size())) +
              " names, more than the " + GroupedNumber(kMaxCustomDie) + " faces a die may have"};
    }
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
      if (std::string fault = TextFault(table.texts[i]); !fault.empty()) {
        return TableFault{i, fault};
      }
    }
    return std::nullopt;
  }
  if (table.rows.empty()) {
    return TableFault{std::nullopt, "the table has no rows"};
  }
  if (table.rows.size() > kMaxWeightedRows) {
    return TableFault{std::nullopt,
                      "the table has " +
                          GroupedNumber(static_cast<std::int64_t>(table.rows.size())) +
                          " rows, more than " + GroupedNumber(kMaxWeightedRows)};
  }
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const CustomRow& row = table.rows[i];
    const std::string range = GroupedNumber(row.low) + "-" + GroupedNumber(row.high);
    if (std::string fault = TextFault(row.text); !fault.empty()) {
      return TableFault{i, fault};
    }
    if (row.low > row.high) {
      return TableFault{i, "the low roll of " + range + " is above its high roll"};
    }
    if (i == 0 && row.low != 1) {
      return TableFault{i, "the first row starts at " + GroupedNumber(row.low) + ", not 1"};
    }
    if (row.high > kMaxCustomDie) {
      return TableFault{
          i, "the row " + range + " goes past the largest die, 1D" + GroupedNumber(kMaxCustomDie)};
    }
    if (i == 0) {
      continue;
    }
    const CustomRow& before = table.rows[i - 1];
    if (row.low <= before.low) {
      return TableFault{i, "the row " + range + " comes after " + GroupedNumber(before.low) + "-" +
                               GroupedNumber(before.high) + ": rows must go up in order"};
    }
    if (row.low <= before.high) {
      return TableFault{i, "the row " + range + " overlaps " + GroupedNumber(before.low) + "-" +
                               GroupedNumber(before.high)};
    }
    if (row.low > before.high + 1) {
      // A later row that starts in the hole or before it was only put in the wrong place.
      for (std::size_t later = i + 1; later < table.rows.size(); ++later) {
        if (table.rows[later].low < row.low) {
          const CustomRow& previous = table.rows[later - 1];
          return TableFault{later, "the row " + GroupedNumber(table.rows[later].low) + "-" +
                                       GroupedNumber(table.rows[later].high) + " comes after " +
                                       GroupedNumber(previous.low) + "-" +
                                       GroupedNumber(previous.high) + ": rows must go up in order"};
        }
      }
      return TableFault{
          i, "no row holds " + (row.low == before.high + 2 ? GroupedNumber(before.high + 1)
                                                           : GroupedNumber(before.high + 1) + "-" +
                                                                 GroupedNumber(row.low - 1))};
    }
  }
  return std::nullopt;
}

namespace {

// The tables added for the run, for every TableReplacement that lives, in the order they were
// added and by the key of their names: a campaign may bring tens of thousands, each found by
// name when it is loaded and again for each part of a race that rolls on it.
struct AddedTablesInForce {
  std::vector<const Table*> inOrder;
  std::unordered_map<std::string, const Table*> byKey;
};

AddedTablesInForce& TheAdded() {
  static AddedTablesInForce added;
  return added;
}

std::vector<const Table*>& Added() { return TheAdded().inOrder; }

// Of two names as far off, the one that starts the same way: the region or race a user types
// first is seldom the slip ("NorscaFemaleForenames" is Norsca's table, not Tilea's).
struct Nearest {
  std::string_view name;
  std::string_view best;
  std::size_t bestDistance = 0;
  std::size_t bestStart = 0;

  void Consider(std::string_view candidate) {
    // Only a name of about a table name's length can be a slip for it; and the distance of a
    // long text would take long to work out for nothing.
    const std::size_t gap = name.size() > candidate.size() ? name.size() - candidate.size()
                                                           : candidate.size() - name.size();
    if (gap > candidate.size() / 2) {
      return;
    }
    const std::size_t d = Distance(name, candidate);
    const std::size_t start = CommonStart(name, candidate);
    if (best.empty() || d < bestDistance || (d == bestDistance && start > bestStart)) {
      best = candidate;
      bestDistance = d;
      bestStart = start;
    }
  }
};

}  // namespace

std::string_view NearestTableName(std::string_view name) {
  Nearest nearest{name, {}};
  for (const Table& table : catalogue::kTables) {
    nearest.Consider(table.name);
  }
  return nearest.best;
}

std::string_view NearestTableInForce(std::string_view name) {
  Nearest nearest{name, {}};
  for (const Table& table : catalogue::kTables) {
    nearest.Consider(table.name);
  }
  for (const Table* table : Added()) {
    nearest.Consider(table->name);
  }
  return nearest.best;
}

std::span<const Table* const> AddedTables() { return Added(); }

const Table* FindTableInForce(std::string_view name) {
  if (const Table* table = FindTable(name)) {
    return table;
  }
  const auto& byKey = TheAdded().byKey;
  const auto found = byKey.find(unicode::Folded(name));
  return found == byKey.end() ? nullptr : found->second;
}

struct TableReplacement::Held {
  static constexpr std::size_t kAdded = static_cast<std::size_t>(-1);
  std::size_t index = 0;  // in the catalogue, or kAdded
  std::string name;
  std::unique_ptr<Table> added;
  std::vector<std::string> texts;
  std::vector<std::string_view> views;
  std::vector<WeightedRow> rows;
  std::vector<std::uint16_t> rowOfFace;
};

TableReplacement::TableReplacement() : replaced_(catalogue::kTableCount, false) {}

void TableReplacement::Replace(const Table& builtIn, CustomTable table) {
  if (CheckCustomTable(builtIn, table)) {
    throw std::invalid_argument("an unchecked table");
  }
  if (Replaces(builtIn)) {
    throw std::invalid_argument("a table replaced twice");
  }
  auto held = std::make_unique<Held>();
  held->index = IndexOfTable(builtIn);
  replaced_[held->index] = true;
  Fill(*held, catalogue::gTablesInForce[held->index], std::move(table));
  held_.push_back(std::move(held));
}

const Table& TableReplacement::Add(std::string name, CustomTable table) {
  const TableKind kind = table.kind == TableKind::Weighted ? TableKind::Weighted : TableKind::Faces;
  auto held = std::make_unique<Held>();
  held->index = Held::kAdded;
  held->name = std::move(name);
  held->added = std::make_unique<Table>();
  held->added->name = held->name;
  held->added->kind = kind;
  const Table probe = *held->added;
  if (CheckCustomTable(probe, table)) {
    throw std::invalid_argument("an unchecked table");
  }
  if (FindTableInForce(held->name) != nullptr) {
    throw std::invalid_argument("a table added twice");
  }
  Fill(*held, *held->added, std::move(table));
  const Table& added = *held->added;
  Added().push_back(&added);
  TheAdded().byKey.emplace(unicode::Folded(added.name), &added);
  held_.push_back(std::move(held));
  return added;
}

void TableReplacement::Fill(Held& into, Table& inForce, CustomTable table) {
  Held* const held = &into;
  if (inForce.kind == TableKind::Weighted) {
    held->texts.reserve(table.rows.size());
    for (CustomRow& row : table.rows) {
      held->texts.push_back(std::move(row.text));
    }
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
      held->rows.push_back({static_cast<std::int32_t>(table.rows[i].low),
                            static_cast<std::int32_t>(table.rows[i].high), held->texts[i]});
      // Built when the table is loaded, as the catalogue's own are when the program is built.
      held->rowOfFace.insert(held->rowOfFace.end(),
                             static_cast<std::size_t>(table.rows[i].high - table.rows[i].low + 1),
                             static_cast<std::uint16_t>(i));
    }
    inForce.rows = held->rows;
    inForce.rowOfFace = held->rowOfFace;
  } else {
    held->texts = std::move(table.texts);
    held->views.assign(held->texts.begin(), held->texts.end());
    inForce.texts = held->views;
    if (inForce.list != nullptr) {
      inForce.list->Fill(inForce.texts);
    }
  }
}

bool TableReplacement::Replaces(const Table& builtIn) const {
  return replaced_[IndexOfTable(builtIn)];
}

TableReplacement::~TableReplacement() {
  // Its added tables leave the list in one pass: one by one, each would be looked for among
  // all the others.
  std::unordered_set<const Table*> mine;
  for (const auto& held : held_) {
    if (held->index == Held::kAdded) {
      mine.insert(held->added.get());
      TheAdded().byKey.erase(unicode::Folded(held->added->name));
    }
  }
  if (!mine.empty()) {
    std::erase_if(Added(), [&mine](const Table* table) { return mine.contains(table); });
  }
  for (const auto& held : held_) {
    if (held->index == Held::kAdded) {
      continue;
    }
    Table& inForce = catalogue::gTablesInForce[held->index];
    inForce = catalogue::kTables[held->index];
    if (inForce.list != nullptr) {
      inForce.list->Fill(inForce.texts);
    }
  }
}

}  // namespace tald
