#include <sys/stat.h>

#include "platform/bundle/bundle.h"
#include "platform/files/files.h"

namespace ys::bundle {

Result<std::vector<std::uint8_t>> readBundleFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return Error{"Paket bulunamadı: " + path};
  if (S_ISDIR(info.st_mode)) return Error{"Bu bir klasör, paket dosyası değil: " + path};
  if (!S_ISREG(info.st_mode)) return Error{"Bu bir paket dosyası değil: " + path};
  if (static_cast<std::size_t>(info.st_size) > kMaxBundleBytes)
    return Error{"Paket çok büyük (" + std::to_string(info.st_size) + " bayt; bir oyun en çok " +
                 std::to_string(kMaxBundleBytes) + " bayt tutar): bu bir Yedi Soru paketi değil."};
  auto bytes = files::readAll(path, kMaxBundleBytes);
  if (!bytes) return Error{"Paket okunamadı: " + bytes.error().message};
  return bytes;
}

}  // namespace ys::bundle
