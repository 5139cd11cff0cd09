// Fuzz target: opening a keyed file made of any bytes, as each of the four
// data files. A failed open leaves the file closed and its bytes as they
// were (a damaged key file, 46, is rebuilt as the program does); an open
// file can be read to its end in file order and in each key's order.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/records.h"
#include "platform/file_errors.h"
#include "platform/keyed_file.h"
#include "platform/real_mode.h"
#include "support/temp_folder.h"

namespace {

namespace fe = platform::file_error;

void Require(bool holds) {
  if (!holds) std::abort();
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& name, std::string_view bytes) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::error_code ignored;  // most are not there
    std::filesystem::remove(name + suffix, ignored);
  }
  std::ofstream(name, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads every record the order gives, never more than the file holds.
void ReadToTheEnd(platform::KeyedFile& file, bool forward) {
  const std::int32_t records = file.records_file();
  std::int32_t read = 0;
  while ((forward ? file.next() : file.previous()) == fe::kNone) {
    Require(++read <= records);
  }
}

// The four data files' declarations, their files in a folder of the
// target's own (removed at the end).
const std::vector<platform::RecordDeclaration>& Declarations() {
  static const drav_test::TempFolder folder;
  static const std::vector<platform::RecordDeclaration> declarations = [] {
    std::vector<platform::RecordDeclaration> in_folder;
    for (const platform::RecordDeclaration* d :
         {&drav::DravDataDeclaration, &drav::WhatIfDeclaration, &drav::SetupsDeclaration,
          &drav::SayingsDeclaration}) {
      in_folder.push_back(*d);
      in_folder.back().file_name = (folder.path() / d->file_name).string();
    }
    return in_folder;
  }();
  return declarations;
}

void Exercise(const platform::RecordDeclaration& declaration, std::string_view bytes) {
  const std::string& name = declaration.file_name;
  WriteFile(name, bytes);
  std::vector<std::byte> buffer(declaration.record_size);
  platform::KeyedFile file(declaration, std::span<std::byte>(buffer));
  int code = file.open();
  if (code == fe::kKeyFileMustBeRebuilt) {
    Require(!file.is_open());
    if (file.build() != fe::kNone) Require(!file.is_open());
    code = file.open();
  } else if (code != fe::kNone) {
    Require(!file.is_open());
    Require(FileBytes(name) == bytes);
  }
  if (code != fe::kNone) return;

  Require(file.set_file() == fe::kNone);
  ReadToTheEnd(file, true);
  for (platform::KeyIndex key = 0; key < declaration.keys.size(); ++key) {
    file.clear();
    if (file.set_key(key) != fe::kNone) continue;
    ReadToTheEnd(file, false);
    (void)file.get_key(key);  // the buffer's key value, whatever it is now
  }
  Require(file.close() == fe::kNone);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::set_arithmetic_mode();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const platform::RecordDeclaration& declaration : Declarations())
    Exercise(declaration, bytes);
  return 0;
}
