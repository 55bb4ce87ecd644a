// Tables that must not compile, one per TALD_FAULT value; with none, a sound table that must.
#include <array>
#include <string_view>

#include "names/internal/TableChecks.h"

namespace tald {

#if TALD_FAULT == 1
// The first row ends at 2 and the second starts at 4, so face 3 has no row.
inline constexpr std::array<WeightedRow, 2> GapTable{{{1, 2, "Ada"}, {4, 5, "Bea"}}};
TALD_CHECK_WEIGHTED_TABLE(GapTable);
#elif TALD_FAULT == 2
// Face 3 lies in both rows.
inline constexpr std::array<WeightedRow, 2> OverlapTable{{{1, 3, "Ada"}, {3, 5, "Bea"}}};
TALD_CHECK_WEIGHTED_TABLE(OverlapTable);
#elif TALD_FAULT == 3
// The second row ends at 3, below its start at 5.
inline constexpr std::array<WeightedRow, 2> UpsideDownTable{{{1, 2, "Ada"}, {5, 3, "Bea"}}};
TALD_CHECK_WEIGHTED_TABLE(UpsideDownTable);
#elif TALD_FAULT == 4
// Sorted, these rows would cover 1 to 6 without a gap or an overlap; their order alone is wrong.
inline constexpr std::array<WeightedRow, 3> UnorderedTable{
    {{1, 2, "Ada"}, {5, 6, "Cid"}, {3, 4, "Bea"}}};
TALD_CHECK_WEIGHTED_TABLE(UnorderedTable);
#elif TALD_FAULT == 5
inline constexpr std::array<WeightedRow, 2> BlankRowTable{{{1, 2, "Ada"}, {3, 5, ""}}};
TALD_CHECK_WEIGHTED_TABLE(BlankRowTable);
#elif TALD_FAULT == 6
inline constexpr std::array<std::string_view, 3> BlankFaceTable{"Ada", "", "Cid"};
TALD_CHECK_TEXTS(BlankFaceTable);
#elif TALD_FAULT == 7
// The rows join up, but face 1 has no row.
inline constexpr std::array<WeightedRow, 2> LateStartTable{{{2, 3, "Ada"}, {4, 5, "Bea"}}};
TALD_CHECK_WEIGHTED_TABLE(LateStartTable);
#else
// Holds a row of one face, 3 to 3, and rows of unequal width, so a check that grew too strict
// would fail here.
inline constexpr std::array<WeightedRow, 3> SoundTable{
    {{1, 2, "Ada"}, {3, 3, "Bea"}, {4, 9, "Cid"}}};
TALD_CHECK_WEIGHTED_TABLE(SoundTable);
inline constexpr std::array<std::string_view, 2> SoundFaces{"Ada", "Bea"};
TALD_CHECK_TEXTS(SoundFaces);
#endif

}  // namespace tald
