// The save files' cost: encoding and decoding each record shape, and a whole atomic save with its
// flushes, each beside its floor (copying the same bytes; a bare write, fsync and rename of them).
// Figures and ratios: bench/nrbf_report.md.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "game/ads/gcrw_parametre.h"
#include "game/save/record_shape.h"
#include "game/save/save_file.h"
#include "game/save/save_records.h"

namespace {

using namespace ys::game;

template <class Record>
Record sample();

template <>
KaynakKYon sample() {
  return {1234567, -25};
}
template <>
KategoriBSayisiKYon sample() {
  return {0, 65535, 7, 300, 1};
}
template <>
ArayuzAyarlariKYon sample() {
  return {2, 1, 9, 1, 200};
}
template <>
KategoriStatuKYon sample() {
  return {true, false, true};
}
template <>
SesKYon sample() {
  return {false, true};
}
template <>
AyarNesneleriKYon sample() {
  AyarNesneleriKYon items;
  items.nesne101KY = items.nesne201KY = items.nesne309KY = items.nesne401KY = items.nesne501KY = true;
  return items;
}
template <>
GCRWParametre sample() {
  GCRWParametre session;
  session.sessionBParam = "bbb-İğ";
  session.sessionCParam = session.sessionBParam;
  session.sessionAParam = "ca-app-x";
  session.sesIOParam = -42;
  session.sesIIOParam = 9000000000;
  session.sesT = u'/';
  session.sesR = u'ş';
  session.sesW = u'~';
  session.sesC = u'€';
  return session;
}

template <class Record>
void BM_Encode(benchmark::State& state) {
  const Record record = sample<Record>();
  for (auto _ : state) {
    auto bytes = writeRecord(record);
    benchmark::DoNotOptimize(bytes);
  }
}

template <class Record>
void BM_Decode(benchmark::State& state) {
  const auto bytes = writeRecord(sample<Record>()).value();
  for (auto _ : state) {
    auto record = readRecord<Record>(bytes);
    benchmark::DoNotOptimize(record);
  }
}

// The floor of both: the same bytes copied into a fresh buffer, as every encode hands one back.
template <class Record>
void BM_Floor_Copy(benchmark::State& state) {
  const auto bytes = writeRecord(sample<Record>()).value();
  for (auto _ : state) {
    std::vector<std::uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

#define YS_RECORD_BENCHMARKS(Record)     \
  BENCHMARK_TEMPLATE(BM_Encode, Record); \
  BENCHMARK_TEMPLATE(BM_Decode, Record); \
  BENCHMARK_TEMPLATE(BM_Floor_Copy, Record);

YS_RECORD_BENCHMARKS(KaynakKYon)
YS_RECORD_BENCHMARKS(KategoriBSayisiKYon)
YS_RECORD_BENCHMARKS(ArayuzAyarlariKYon)
YS_RECORD_BENCHMARKS(KategoriStatuKYon)
YS_RECORD_BENCHMARKS(SesKYon)
YS_RECORD_BENCHMARKS(AyarNesneleriKYon)
YS_RECORD_BENCHMARKS(GCRWParametre)

// A folder on the disk the save files would use (not a RAM file system, where fsync costs nothing):
// YEDISORU_BENCH_DIR when set, else the system's temporary folder.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("YEDISORU_BENCH_DIR");
    std::string pattern =
        ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "ys-bench-XXXXXX")
            .string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The whole save of the largest record: encode, temporary file, write, fsync, close, rename, folder
// fsync.
void BM_AtomicSave(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = recordFilePath(folder.path(), AyarNesneleriKYon::fileName);
  const AyarNesneleriKYon items = sample<AyarNesneleriKYon>();
  for (auto _ : state) {
    if (!writeRecordFile(path, items)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_AtomicSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Its floor: the same bytes written to a file, flushed and renamed into place, with nothing else.
void BM_Floor_WriteFsyncRename(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = recordFilePath(folder.path(), AyarNesneleriKYon::fileName);
  const std::string temporary = path + ".tmp";
  const auto bytes = writeRecord(sample<AyarNesneleriKYon>()).value();
  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = fd >= 0 &&
                    ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                    ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) state.SkipWithError("the write failed");
  }
}
BENCHMARK(BM_Floor_WriteFsyncRename)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
