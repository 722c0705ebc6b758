#include "widgets.h"

namespace ys {

void Image::setFillAmount(float amount) {
  // NaN compares false both ways; it becomes 0 so the image never draws garbage.
  fill_ = amount > 1 ? 1 : (amount >= 0 ? amount : 0);
}

void Button::click() const {
  for (const Binding& b : onClick)
    if (b.invoke) b.invoke();
}

}  // namespace ys
