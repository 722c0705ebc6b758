#pragma once

// A bundle taken from, and put into, a data folder. The caller names the files that make up a game;
// nothing else in the folder is read or touched.

#include <span>
#include <string>

#include "platform/bundle/bundle.h"

namespace ys::bundle {

/// The members among `names` that `folder` holds, read whole, in the order of `names`; a file that is
/// not there is no member.
Result<Members> collect(const std::string& folder, std::span<const std::string> names);

/// What a replace did: the game that was there before (no members on a device that had none).
struct Replaced {
  Members before;
};

/// Makes the game of `folder` the one in `bundleBytes`: refused with the bundle's message and nothing
/// changed when it is not a good bundle. Otherwise the game there now is first kept aside whole in
/// `folder + "/" + asideName` (itself a bundle, so that putting it back is one more replace), then every
/// file among `names` is written from the bundle or, absent from it, removed. A write that fails halfway
/// puts the earlier files back before the error is returned.
Result<Replaced> replaceGame(const std::string& folder, std::span<const std::string> names,
                             std::span<const std::uint8_t> bundleBytes, const std::string& asideName);

}  // namespace ys::bundle
