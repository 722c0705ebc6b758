#include "app/move_commands.h"

#include <iostream>

#include "game/save/move_steps.h"
#include "platform/bundle/bundle.h"
#include "platform/files/atomic_replace.h"
#ifdef YEDISORU_HAVE_QR
#include "platform/qr/qr_code.h"
#endif

namespace ys {

namespace {

constexpr int kRefused = 2;
#ifdef YEDISORU_HAVE_QR
// Big enough for a phone's camera from across a desk, small enough for any screen or page.
constexpr int kQrPixelsPerModule = 8;
#endif

int refuse(const std::string& message) {
  std::cerr << "yedisoru: " << message << '\n';
  return kRefused;
}

int said(const Result<std::string>& line) {
  if (!line) return refuse(line.error().message);
  std::cout << line.value() << '\n';
  return 0;
}

int exportTo(const std::string& dataDir, const std::string& file) {
  const auto bytes = game::exportGame(dataDir);
  if (!bytes) return refuse(bytes.error().message);
  if (auto written = files::replaceAtomically(file, bytes.value()); !written)
    return refuse("Paket yazılamadı: " + written.error().message);
  std::cout << "Oyun " << file << " dosyasına yazıldı (" << bytes.value().size() << " bayt).\n";
  return 0;
}

int exportQr(const std::string& dataDir, const std::string& file, const std::string& address) {
  if (address.empty())
    return refuse("Bu yapıda tarayıcı oyununun adresi yok (YEDISORU_WEB_ADDRESS): QR kodu yapılamaz.");
#ifndef YEDISORU_HAVE_QR
  (void)dataDir, (void)file;
  return refuse("Bu yapıda QR kodu yapılamaz: sayfa kendi kodunu çizer.");
#else
  const auto bytes = game::exportGame(dataDir);
  if (!bytes) return refuse(bytes.error().message);
  const auto code = qr::encode(game::browserLink(address, bundle::toText(bytes.value())));
  if (!code) return refuse(code.error().message);
  if (auto written = files::replaceAtomically(file, qr::toPng(code.value(), kQrPixelsPerModule)); !written)
    return refuse("QR kodu yazılamadı: " + written.error().message);
  std::cout << "QR kodu " << file << " dosyasına yazıldı (sürüm " << code.value().version << ", "
            << code.value().size << " x " << code.value().size << " modül).\n";
  return 0;
#endif
}

}  // namespace

std::string webAddressOf(const AppOptions& options) {
  return options.webAddress.empty() ? std::string(YEDISORU_WEB_ADDRESS) : options.webAddress;
}

#ifdef YEDISORU_HAVE_QR
std::vector<std::uint8_t> qrPictureOf(const std::string& text) {
  const auto code = qr::encode(text);
  return code ? qr::toPng(code.value(), kQrPixelsPerModule) : std::vector<std::uint8_t>{};
}
#endif

int runMoveCommand(const AppOptions& options, const std::string& dataDir) {
  if (!options.exportFile.empty()) return exportTo(dataDir, options.exportFile);
  if (!options.exportQrFile.empty()) return exportQr(dataDir, options.exportQrFile, webAddressOf(options));
  if (!options.importFile.empty()) {
    const auto bytes = bundle::readBundleFile(options.importFile);
    if (!bytes) return refuse(bytes.error().message);
    return said(game::importGame(dataDir, bytes.value()));
  }
  return said(game::undoImport(dataDir));
}

}  // namespace ys
