#pragma once

#include <string>
#include <vector>

namespace ys {
class Engine;
}

namespace ys::render {

/// The sprites the shown scene holds one step from the screen: the own image of an object that is
/// off while its parent shows (a button revealed at the end of a wait, a mark after an answer), and
/// an image drained to no fill (a bar about to fill). A front end that decodes its pictures ahead
/// begins with these, so that the frame they first show in need not wait for them. Resource paths
/// in drawing order, each once; what lies deeper under a hidden object (a whole screen) is not here.
std::vector<std::string> waitingSprites(const Engine& engine);

}  // namespace ys::render
