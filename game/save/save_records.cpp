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
  static const RecordShape<R> shape{
      "AyarNesneleriKYon",
      {
          member<&R::nesne101KY>("nesne101KY"), member<&R::nesne102KY>("nesne102KY"),
          member<&R::nesne103KY>("nesne103KY"), member<&R::nesne104KY>("nesne104KY"),
          member<&R::nesne105KY>("nesne105KY"), member<&R::nesne201KY>("nesne201KY"),
          member<&R::nesne202KY>("nesne202KY"), member<&R::nesne203KY>("nesne203KY"),
          member<&R::nesne204KY>("nesne204KY"), member<&R::nesne205KY>("nesne205KY"),
          member<&R::nesne301KY>("nesne301KY"), member<&R::nesne302KY>("nesne302KY"),
          member<&R::nesne303KY>("nesne303KY"), member<&R::nesne304KY>("nesne304KY"),
          member<&R::nesne305KY>("nesne305KY"), member<&R::nesne306KY>("nesne306KY"),
          member<&R::nesne307KY>("nesne307KY"), member<&R::nesne308KY>("nesne308KY"),
          member<&R::nesne309KY>("nesne309KY"), member<&R::nesne401KY>("nesne401KY"),
          member<&R::nesne402KY>("nesne402KY"), member<&R::nesne403KY>("nesne403KY"),
          member<&R::nesne404KY>("nesne404KY"), member<&R::nesne405KY>("nesne405KY"),
          member<&R::nesne406KY>("nesne406KY"), member<&R::nesne407KY>("nesne407KY"),
          member<&R::nesne408KY>("nesne408KY"), member<&R::nesne409KY>("nesne409KY"),
          member<&R::nesne501KY>("nesne501KY"), member<&R::nesne502KY>("nesne502KY"),
          member<&R::nesne503KY>("nesne503KY"), member<&R::nesne504KY>("nesne504KY"),
          member<&R::nesne505KY>("nesne505KY"),
      }};
  return shape;
}

}  // namespace ys::game
