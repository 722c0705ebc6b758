#include "game/save/moved_game.h"

#include "game/save/record_shape.h"
#include "game/save/save_record_table.h"
#include "game/save/save_records.h"

namespace ys::game {

namespace {

template <class Record>
Record recordIn(const bundle::Members& members) {
  const std::string name = std::string(Record::fileName).substr(1);
  for (const bundle::Member& member : members)
    if (member.name == name)
      if (auto record = readRecord<Record>(member.bytes)) return record.value();
  return Record{};
}

}  // namespace

const std::vector<std::string>& gameFileNames() {
  // The save-record table's files, so that a record added there travels too.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const std::string& fileName : saveRecords().fileNames()) list.push_back(fileName.substr(1));
    return list;
  }();
  return names;
}

OyunOzeti summarize(const bundle::Members& members) {
  OyunOzeti ozet;
  ozet.altin = recordIn<KaynakKYon>(members).altinSRC;
  const auto statu = recordIn<KategoriStatuKYon>(members);
  ozet.acikKategori +=
      int{statu.kategoriPopulerKulturAK} + int{statu.kategoriBilimAK} + int{statu.kategoriSanatAK};
  const auto nesneler = recordIn<AyarNesneleriKYon>(members);
#define YS_COUNT_OWNED(id) ozet.sahipOlunanNesne += int{nesneler.nesne##id##KY};
  YS_OWNED_ITEMS(YS_COUNT_OWNED)
#undef YS_COUNT_OWNED
  const auto sayilar = recordIn<KategoriBSayisiKYon>(members);
  ozet.oynananSoru = sayilar.karistiripBaslatma + sayilar.genelKulturBaslatma +
                     sayilar.populerKulturBaslatma + sayilar.bilimBaslatma + sayilar.sanatBaslatma;
  return ozet;
}

std::string describe(const bundle::Members& members) {
  if (members.empty()) return "yeni oyun";
  const OyunOzeti o = summarize(members);
  return std::to_string(o.altin) + " altın, " + std::to_string(o.acikKategori) + " kategori açık, " +
         std::to_string(o.sahipOlunanNesne) + " nesne, " + std::to_string(o.oynananSoru) + " soru";
}

}  // namespace ys::game
