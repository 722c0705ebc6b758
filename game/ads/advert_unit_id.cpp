#include "game/ads/advert_unit_id.h"

#include "platform/nrbf/utf8.h"

namespace ys::game {

std::string joinAdvertUnitId(const GCRWParametre& session, std::string_view sesAID, std::string_view sesBID) {
  std::string id;
  // A character read from a session file is never a lone surrogate, so every one has a UTF-8 form.
  const auto textPiece = [&](const std::optional<std::string>& piece) {
    if (piece) id += *piece;
    nrbf::appendUtf8(id, session.sesT);
  };
  textPiece(session.sessionAParam);
  textPiece(session.sessionBParam);
  textPiece(session.sessionCParam);
  id += sesAID;
  id += std::to_string(session.sesIOParam);
  nrbf::appendUtf8(id, session.sesW);
  id += std::to_string(session.sesIIOParam);
  id += sesBID;
  return id;
}

}  // namespace ys::game
