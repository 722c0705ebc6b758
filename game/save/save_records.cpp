#include "game/save/save_records.h"

#include "game/save/record_shape.h"

namespace ys::game {

const RecordShape<KaynakKYon>& KaynakKYon::shape() {
  static const RecordShape<KaynakKYon> shape{"KaynakKYon",
                                             {
                                                 member<&KaynakKYon::altinSRC>("altinSRC"),
                                                 member<&KaynakKYon::elmasSRC>("elmasSRC"),
                                             }};
  return shape;
}

const RecordShape<KategoriBSayisiKYon>& KategoriBSayisiKYon::shape() {
  using R = KategoriBSayisiKYon;
  static const RecordShape<R> shape{"KategoriBSayisiKYon",
                                    {
                                        member<&R::karistiripBaslatma>("karistiripBaslatma"),
                                        member<&R::genelKulturBaslatma>("genelKulturBaslatma"),
                                        member<&R::populerKulturBaslatma>("populerKulturBaslatma"),
                                        member<&R::bilimBaslatma>("bilimBaslatma"),
                                        member<&R::sanatBaslatma>("sanatBaslatma"),
                                    }};
  return shape;
}

const RecordShape<ArayuzAyarlariKYon>& ArayuzAyarlariKYon::shape() {
  using R = ArayuzAyarlariKYon;
  static const RecordShape<R> shape{"ArayuzAyarlariKYon",
                                    {
                                        member<&R::arkaPlanIDKY>("arkaPlanIDKY"),
                                        member<&R::secenekBTNStilIDKY>("secenekBTNStilIDKY"),
                                        member<&R::secenekMTNRenkIDKY>("secenekMTNRenkIDKY"),
                                        member<&R::soruMTNRenkIDKY>("soruMTNRenkIDKY"),
                                        member<&R::sayacLineIDKY>("sayacLineIDKY"),
                                    }};
  return shape;
}

const RecordShape<KategoriStatuKYon>& KategoriStatuKYon::shape() {
  using R = KategoriStatuKYon;
  static const RecordShape<R> shape{"KategoriStatuKYon",
                                    {
                                        member<&R::kategoriPopulerKulturAK>("kategoriPopulerKulturAK"),
                                        member<&R::kategoriBilimAK>("kategoriBilimAK"),
                                        member<&R::kategoriSanatAK>("kategoriSanatAK"),
                                    }};
  return shape;
}

const RecordShape<SesKYon>& SesKYon::shape() {
  static const RecordShape<SesKYon> shape{"SesKYon",
                                          {
                                              member<&SesKYon::sesAK>("sesAK"),
                                              member<&SesKYon::muzikAK>("muzikAK"),
                                          }};
  return shape;
}

const RecordShape<AyarNesneleriKYon>& AyarNesneleriKYon::shape() {
  using R = AyarNesneleriKYon;
  static const RecordShape<R> shape{"AyarNesneleriKYon",
                                    {
#define YS_OWNED_ITEM_SHAPE(id) member<&R::nesne##id##KY>("nesne" #id "KY"),
                                        YS_OWNED_ITEMS(YS_OWNED_ITEM_SHAPE)
#undef YS_OWNED_ITEM_SHAPE
                                    }};
  return shape;
}

}  // namespace ys::game
