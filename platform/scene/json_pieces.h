#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ys {

/// One step from a JSON value to one inside it: a member of an object by its key, or an element of
/// an array by its position.
struct JsonStep {
  bool isKey = false;
  std::string_view key;  // the key as the text spells it, between its quotes (it holds no escape)
  std::size_t index = 0;
};

/// A value cut out of a JSON text: where it sits in the text, and where it goes in the skeleton. The
/// keys on its path are the text's own: the text must outlive it.
struct JsonPiece {
  std::vector<JsonStep> path;
  std::size_t offset = 0;
  std::size_t size = 0;
};

/// A JSON text cut in parts that can be parsed one at a time: the skeleton is the text with each
/// piece written as `null`; each piece is an object that is an element of an array, at most
/// `maxPiece` bytes long, and in no other piece. Parsed and put back in place, the parts are the
/// value the whole text parses to.
struct CutJson {
  std::string skeleton;
  std::vector<JsonPiece> pieces;
};

/// A cheap scan of the text's structure (strings, brackets, keys), no parse. None where the text
/// cannot be cut safely: one that is not well formed as far as the scan sees, a key with an escape or
/// a key given twice outside the pieces (where a later value would take the earlier one's place), or
/// nesting deeper than the scan goes. The whole text is parsed then, as before.
std::optional<CutJson> cutJson(std::string_view text, std::size_t maxPiece);

}  // namespace ys
