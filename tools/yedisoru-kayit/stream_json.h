#pragma once

#include <nlohmann/json.hpp>

#include "platform/nrbf/stream.h"

namespace ys::kayit {

// The stream as JSON: the header, the root's id and every class object with its class, library and
// members in order, each with its type and value. Objects are listed flat and name each other by id,
// so any graph prints in one pass.
nlohmann::ordered_json toJson(const nrbf::Stream& stream);

}  // namespace ys::kayit
