#pragma once

// The lines of a user's text, by one rule wherever a file of names or of a table is read: a
// line ends at LF, CR LF or a CR alone (as Windows, Unix and old Mac editors end them; no name
// holds a CR), and a last line break ends the last line rather than starting an empty one.

#include <string_view>

namespace tald {

// Splits text that comes a piece at a time (a file read in blocks), so that a CR LF cut
// between two pieces is still one line end.
class LineEnds {
 public:
  // Calls `take(part, ends)` for each run of a line in `piece`, in order: `ends` when the line
  // ends after it. A line cut between pieces comes as several parts, the last one ending it.
  template <typename Take>
  void Read(std::string_view piece, Take&& take) {
    if (afterCr_ && !piece.empty()) {
      afterCr_ = false;
      if (piece.front() == '\n') {
        piece.remove_prefix(1);
      }
    }
    while (!piece.empty()) {
      const std::size_t end = piece.find_first_of("\r\n");
      if (end == std::string_view::npos) {
        take(piece, false);
        return;
      }
      take(piece.substr(0, end), true);
      std::size_t next = end + 1;
      if (piece[end] == '\r') {
        if (next == piece.size()) {
          afterCr_ = true;  // its LF, if any, starts the next piece
        } else if (piece[next] == '\n') {
          ++next;
        }
      }
      piece.remove_prefix(next);
    }
  }

 private:
  bool afterCr_ = false;  // the last piece ended with a CR
};

// Calls `take(line)` with each line of a whole text.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take) {
  LineEnds ends;
  ends.Read(text, [&take](std::string_view line, bool /*ends*/) { take(line); });
}

}  // namespace tald
