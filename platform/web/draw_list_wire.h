#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/accessible_controls.h"
#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"

namespace ys::web {

/// The file that shows a sprite's resource path, or nothing when no file does.
using SpriteFileOf = std::function<const std::optional<std::string>&(const std::string& path)>;

/// A frame's draw list as the page's painter reads it: JSON in the canvas's device pixels, every
/// colour already dimmed, every size already scaled. `width` x `height` is the canvas.
///   {"w","h","area":[x,y,w,h],"cover":[x,y,w,h],"items":[
///     {"k":"img","file":F|null,"r":[x,y,w,h],"c":[r,g,b,a],"fill":f,"keep":b},
///     {"k":"text","r":[...],"runs":[[text,[r,g,b,a]],...],"px":n,"bold":b,"align":"l|c|r",
///      "valign":"t|m|b","wrap":b,"outline":{"c":[...],"px":n}|null},
///     {"k":"ring","r":[...],"c":[...],"edge":[...],"band":n,"edgePx":n}]}
/// An image over the whole layout carries "full":true: the page draws it at "cover" as well, over the
/// bars. Two frames that put the same pixels on the canvas have the same text.
std::string drawListWire(const render::DrawList& list, const render::Letterbox& box, int width, int height,
                         const SpriteFileOf& spriteFile);

/// The frame's accessible controls as the page's control layer reads them, in the canvas's device
/// pixels: [{"name":N,"role":"button|switch","checked":b,"r":[x,y,w,h]},...]. Rectangles are rounded
/// as drawList's are, so a control lies exactly over the button it stands for.
std::string controlsWire(const std::vector<render::AccessibleControl>& controls,
                         const render::Letterbox& box);

/// Files as the page reads a list of them: ["F",...].
std::string filesWire(const std::vector<std::string>& files);

}  // namespace ys::web
