#pragma once

// Which controller value goes into which member of each save record, both ways. A write fills a fresh
// record from the controllers; a read copies every member back, as it stands, without range checks.

#include "game/save/save_records.h"

namespace ys::game {

class SCAyarlar;
class SCKategoriIslemleri;
class SCKaynaklar;

void fillRecord(KaynakKYon& record, const SCKaynaklar& kaynaklar);
void fillRecord(KategoriBSayisiKYon& record, const SCKategoriIslemleri& kategoriler);
void fillRecord(ArayuzAyarlariKYon& record, const SCAyarlar& ayarlar);
void fillRecord(KategoriStatuKYon& record, const SCKategoriIslemleri& kategoriler);
void fillRecord(SesKYon& record, const SCAyarlar& ayarlar);
void fillRecord(AyarNesneleriKYon& record, const SCAyarlar& ayarlar);

void copyRecord(const KaynakKYon& record, SCKaynaklar& kaynaklar);
void copyRecord(const KategoriBSayisiKYon& record, SCKategoriIslemleri& kategoriler);
void copyRecord(const ArayuzAyarlariKYon& record, SCAyarlar& ayarlar);
void copyRecord(const KategoriStatuKYon& record, SCKategoriIslemleri& kategoriler);
void copyRecord(const SesKYon& record, SCAyarlar& ayarlar);
void copyRecord(const AyarNesneleriKYon& record, SCAyarlar& ayarlar);

}  // namespace ys::game
