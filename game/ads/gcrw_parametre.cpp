#include "game/ads/gcrw_parametre.h"

#include "game/save/record_shape.h"

namespace ys::game {

// Laid out as the save files are (it is read and written by the same mapping), with text members.
const RecordShape<GCRWParametre>& GCRWParametre::shape() {
  using R = GCRWParametre;
  static const RecordShape<R> shape{"GCRWParametre",
                                    {
                                        member<&R::sessionBParam>("sessionBParam"),
                                        member<&R::sessionDParam>("sessionDParam"),
                                        member<&R::sessionCParam>("sessionCParam"),
                                        member<&R::sessionAParam>("sessionAParam"),
                                        member<&R::sesIOParam>("sesIOParam"),
                                        member<&R::sesIIOParam>("sesIIOParam"),
                                        member<&R::sesIIIOParam>("sesIIIOParam"),
                                        member<&R::sesT>("sesT"),
                                        member<&R::sesR>("sesR"),
                                        member<&R::sesW>("sesW"),
                                        member<&R::sesC>("sesC"),
                                    }};
  return shape;
}

}  // namespace ys::game
